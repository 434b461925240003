// Every window whose changes the project's files keep, opened by its command on a copy of the
// sample project with its results, and the main window's list of the active material; a row for
// each field that marks the project changed: left after one change, File > Nuovo first asks
// "Registrare il disegno ?"; left with nothing changed, whichever way, Nuovo asks nothing. A
// change to a material the panels use also drops the results (<base>.cal goes); the other
// changes keep them.
#include "ambiente.h"
#include "applicazione.h"
#include "finestremodali.h"
#include "gesti.h"
#include "nomeeditor.h"
#include "nomicasi.h"

#include "editing/formattributi.h"
#include "editing/frmquote.h"
#include "mainwindow/comandifile.h"
#include "mainwindow/idcomandi.h"
#include "mainwindow/princ.h"
#include "model/gestione.h"
#include "platform/pannellistato.h"
#include "platform/qt/qtstatusbar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <tuple>

using namespace idcomandi;

namespace {

namespace fs = std::filesystem;

using platform::Button;
using platform::ScriptedPlatform;

const char* const MaterialeMattoni = "Mattoni pieni fbk 20 - M10";
const char* const MaterialeBlocchi = "Blocchi semipieni fbk 10 - M5";

// A box of a window found by its object name, its text replaced as the user does.
void ScriviIn(QWidget* finestra, const char* nome, const char* testo)
{
    ::Scrivi(finestra->findChild<QLineEdit*>(nome), QString::fromUtf8(testo));
}

// The material editor's "Inserisci Materiale" or "Modifica Materiale"; a refusal, which would
// leave it open over the test, is a failure.
void ConfermaEditore(QWidget* editor)
{
    PremiPerNome(editor, "xpCmd3");
    if (editor->isVisible()) {
        ADD_FAILURE() << "the editor refused the material";
        static_cast<QDialog*>(editor)->reject();
    }
}

void AnnullaEditore(QWidget* editor) { static_cast<QDialog*>(editor)->reject(); }

// The material list's row of `nome` made the selected one.
void ScegliMateriale(QWidget* lista, const char* nome)
{
    auto* righe = lista->findChild<QTreeWidget*>("lstmateriali");
    const QList<QTreeWidgetItem*> trovate = righe->findItems(QString::fromUtf8(nome), Qt::MatchExactly);
    ASSERT_EQ(trovate.size(), 1) << nome;
    Clic(righe, trovate.front());
}

// "Modifica" on the row of `nome`, the editor handled by `editore`.
void ModificaMateriale(QWidget* lista, const char* nome, std::function<void(QWidget*)> editore)
{
    ScegliMateriale(lista, nome);
    AllaProssimaModale(std::move(editore), lista);
    PremiPerNome(lista, "xpCmdModifica");
}

// A new masonry of fbk 10 with M10, named "ZZ tre".
void NuovoMateriale(QWidget* editor)
{
    ScriviNome(editor, "ZZ tre");
    auto* malta = editor->findChild<QComboBox*>("CmbM4");
    Tasto(malta, Qt::Key_Down);
    Tasto(malta, Qt::Key_Down);
    for (const auto& [nome, testo] : {std::pair{"TxtM2", "10"}, {"TxtM3", "300"}, {"TxtM4", "6"}, {"TxtM5", "10"},
                                      {"TxtM6", "2"}, {"TxtM10", "18"}})
        ScriviIn(editor, nome, testo);
    ConfermaEditore(editor);
}

// The bricks' fbk from 20 to 5: their fk and fd follow.
void FbkDaVentiACinque(QWidget* editor)
{
    ScriviIn(editor, "TxtM5", "5");
    ConfermaEditore(editor);
}

// The storey manager's "Modifica" on storey 1, its colour chosen anew, confirmed.
void RicoloraPrimoPiano(QWidget* quote, ScriptedPlatform& piattaforma)
{
    auto* gestione = static_cast<editing::FrmQuote*>(quote);
    Clic(gestione->Elenco(), gestione->Elenco()->topLevelItem(0));
    piattaforma.colourDialog.Answer(0x0000FF);
    AllaProssimaModale(
        [](QWidget* dialogo) {
            QTest::mouseClick(static_cast<editing::FrmQuotaNuova*>(dialogo)->Colore(), Qt::LeftButton);
            PremiPerNome(dialogo, "CmdOk");
        },
        quote);
    PremiPerNome(quote, "xpCmdModifica");
}

// The text of "Dati generali struttura" captioned `etichetta` replaced by `testo`, confirmed.
void CambiaDatoGenerale(QWidget* finestra, const char* etichetta, const char* testo)
{
    QWidget* casella = nullptr;
    for (const QLabel* didascalia : finestra->findChildren<QLabel*>())
        if (didascalia->text() == QString::fromUtf8(etichetta))
            casella = didascalia->buddy();
    ASSERT_NE(casella, nullptr) << etichetta;
    casella->setFocus();
    QTest::keyClick(casella, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(casella, QString::fromUtf8(testo));
    Premi(finestra, "OK");
}

// In the main window's list "Materiale Attivo", the active material chosen again or, when
// `altro`, the first other one: the drop-down opened with F4, the arrows, Return.
void ScegliMaterialeAttivo(QWidget* principale, bool altro)
{
    QComboBox* lista = nullptr;
    for (QComboBox* elenco : principale->findChildren<QComboBox*>())
        if (elenco->accessibleName() == QStringLiteral("Materiale Attivo"))
            lista = elenco;
    ASSERT_NE(lista, nullptr);
    ASSERT_GE(lista->count(), 2);
    const int attiva = lista->currentIndex();
    const int riga = !altro ? attiva : attiva == 0 ? 1 : 0;
    QAbstractItemView* tendina = lista->view();
    QTest::keyClick(lista, Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([tendina] { return tendina->isVisible(); }, 5000));
    for (int r = attiva; r != riga; r += r < riga ? 1 : -1)
        QTest::keyClick(tendina, r < riga ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(tendina, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([tendina] { return !tendina->isVisible(); }, 5000));
}

using AzioneInFinestra = void (*)(QWidget* finestra, ScriptedPlatform& piattaforma);

// The command of a change made in the main window itself, with no window of its own.
constexpr int32_t NellaFinestraPrincipale = 0;

struct FinestraDelProgetto {
    const char* nome;
    int32_t comando;          // the command that opens it, or NellaFinestraPrincipale
    AzioneInFinestra cambia;  // one change, and the window left as the change names it
    AzioneInFinestra lascia;  // the window left with nothing changed
    bool calcoloValido;       // whether the results hold after the change
};

const FinestraDelProgetto FinestreDaRegistrare[] = {
    {"MaterialNew", ID_DATI_MATERIALI,
     [](QWidget* lista, ScriptedPlatform&) {
         AllaProssimaModale(NuovoMateriale, lista);
         PremiPerNome(lista, "xpCmdNuovo");
         PremiPerNome(lista, "xpCmdChiudi");
     },
     [](QWidget* lista, ScriptedPlatform&) {
         AllaProssimaModale(AnnullaEditore, lista);
         PremiPerNome(lista, "xpCmdNuovo");
         PremiPerNome(lista, "xpCmdChiudi");
     },
     true},
    {"UsedMaterialsValues", ID_DATI_MATERIALI,
     [](QWidget* lista, ScriptedPlatform&) {
         ModificaMateriale(lista, MaterialeMattoni, FbkDaVentiACinque);
         PremiPerNome(lista, "xpCmdChiudi");
     },
     [](QWidget* lista, ScriptedPlatform&) {
         ModificaMateriale(lista, MaterialeMattoni, AnnullaEditore);
         PremiPerNome(lista, "xpCmdChiudi");
     },
     false},
    // The second "Modifica" writes the first one's row back: "Annulla" keeps it.
    {"UsedMaterialsValuesThenModificaThenAnnulla", ID_DATI_MATERIALI,
     [](QWidget* lista, ScriptedPlatform&) {
         ModificaMateriale(lista, MaterialeMattoni, FbkDaVentiACinque);
         ModificaMateriale(lista, MaterialeBlocchi, AnnullaEditore);
         PremiPerNome(lista, "xpCmdAnnulla");
     },
     [](QWidget* lista, ScriptedPlatform&) {
         ModificaMateriale(lista, MaterialeMattoni, AnnullaEditore);
         PremiPerNome(lista, "xpCmdAnnulla");
     },
     false},
    {"UsedMaterialRenamed", ID_DATI_MATERIALI,
     [](QWidget* lista, ScriptedPlatform&) {
         ModificaMateriale(lista, MaterialeMattoni, [](QWidget* editor) {
             ScriviNome(editor, "Mattoni pieni");
             ConfermaEditore(editor);
         });
         PremiPerNome(lista, "xpCmdChiudi");
     },
     [](QWidget* lista, ScriptedPlatform&) { QTest::keyClick(lista, Qt::Key_Escape); }, false},
    {"OtherActiveMaterial", ID_DATI_MATERIALI,
     [](QWidget* lista, ScriptedPlatform&) {
         ScegliMateriale(lista, MaterialeMattoni);
         PremiPerNome(lista, "xpCmdAttiva");
         PremiPerNome(lista, "xpCmdChiudi");
     },
     [](QWidget* lista, ScriptedPlatform&) {
         ScegliMateriale(lista, MaterialeMattoni);
         PremiPerNome(lista, "xpCmdAttiva");
         PremiPerNome(lista, "xpCmdAnnulla");
     },
     true},
    {"ActiveThickness", ID_PANNELLO_SPESSOREATTIVO,
     [](QWidget* finestra, ScriptedPlatform&) {
         ::Scrivi(static_cast<editing::FrmSpessore*>(finestra)->Spessore(), QStringLiteral("25"));
         PremiPerNome(finestra, "xpCmdOK");
     },
     [](QWidget* finestra, ScriptedPlatform&) { PremiPerNome(finestra, "xpCmdOK"); }, true},
    {"FoundationParameters", ID_DATI_PARAMETRIFONDAZIONE,
     [](QWidget* finestra, ScriptedPlatform&) {
         ::Scrivi(static_cast<editing::FrmFondazione*>(finestra)->Winkler(), QStringLiteral("3"));
         PremiPerNome(finestra, "CmdOk");
     },
     [](QWidget* finestra, ScriptedPlatform&) { PremiPerNome(finestra, "CmdOk"); }, true},
    {"FoundationLeanConcreteWidth", ID_DATI_PARAMETRIFONDAZIONE,
     [](QWidget* finestra, ScriptedPlatform&) {
         ::Scrivi(static_cast<editing::FrmFondazione*>(finestra)->Magrone(), QStringLiteral("73"));
         PremiPerNome(finestra, "CmdOk");
     },
     [](QWidget* finestra, ScriptedPlatform&) { PremiPerNome(finestra, "CmdOk"); }, true},
    {"StoreyColour", ID_DATI_QUOTE,
     [](QWidget* quote, ScriptedPlatform& piattaforma) {
         RicoloraPrimoPiano(quote, piattaforma);
         PremiPerNome(quote, "xpCmdChiudi");
     },
     [](QWidget* quote, ScriptedPlatform&) { PremiPerNome(quote, "xpCmdChiudi"); }, true},
    {"GeneralDataMunicipality", ID_DATI_DATIGENERALI,
     [](QWidget* finestra, ScriptedPlatform&) { CambiaDatoGenerale(finestra, "Comune:", "Spoleto"); },
     [](QWidget* finestra, ScriptedPlatform&) { Premi(finestra, "OK"); }, true},
    {"GeneralDataProvince", ID_DATI_DATIGENERALI,
     [](QWidget* finestra, ScriptedPlatform&) { CambiaDatoGenerale(finestra, "Provincia:", "TR"); },
     [](QWidget* finestra, ScriptedPlatform&) { Premi(finestra, "OK"); }, true},
    {"GeneralDataClient", ID_DATI_DATIGENERALI,
     [](QWidget* finestra, ScriptedPlatform&) { CambiaDatoGenerale(finestra, "Committente:", "Verdi Anna"); },
     [](QWidget* finestra, ScriptedPlatform&) { Premi(finestra, "OK"); }, true},
    {"GeneralDataDesigner", ID_DATI_DATIGENERALI,
     [](QWidget* finestra, ScriptedPlatform&) { CambiaDatoGenerale(finestra, "Progettista:", "Arch. Paolo Neri"); },
     [](QWidget* finestra, ScriptedPlatform&) { Premi(finestra, "OK"); }, true},
    {"GeneralDataDescription", ID_DATI_DATIGENERALI,
     [](QWidget* finestra, ScriptedPlatform&) {
         CambiaDatoGenerale(finestra, "Descrizione Progetto:", "Ampliamento al piano terra");
     },
     [](QWidget* finestra, ScriptedPlatform&) { Premi(finestra, "OK"); }, true},
    {"ActiveMaterialFromTheToolbarList", NellaFinestraPrincipale,
     [](QWidget* principale, ScriptedPlatform&) { ScegliMaterialeAttivo(principale, true); },
     [](QWidget* principale, ScriptedPlatform&) { ScegliMaterialeAttivo(principale, false); }, true},
};

void PrintTo(const FinestraDelProgetto& finestra, std::ostream* os) { *os << finestra.nome; }

class ModificheDaRegistrare : public Ambiente,
                              public ::testing::WithParamInterface<std::tuple<FinestraDelProgetto, bool>> {
protected:
    // The sample opened with the shipped material tables and archives beside the program, and
    // its results marked valid.
    ModificheDaRegistrare()
    {
        ApplicazioneDiProva();
        fs::copy(fs::path(LAPIDARA_SOURCE_DIR) / "Files" / "Materiale", Cartella() / "Files" / "Materiale",
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        principale = std::make_unique<mainwindow::PRINC>();
        comandifile::ApriFile(*principale, Esempio());
        Tocca(Cartella() / "casa-due-piani.cal");
    }
    ~ModificheDaRegistrare() override
    {
        principale.reset();
        EliminaFinestreChiuse();
    }

    // Whether File > Nuovo asked "Registrare il disegno ?" (answered Annulla).
    bool NuovoChiedeDiRegistrare()
    {
        const std::size_t prima = piattaforma.messageBoxes.Shown().size();
        piattaforma.messageBoxes.Answer(Button::Cancel);
        principale->Esegui(ID_FILE_NEW);
        const auto& mostrati = piattaforma.messageBoxes.Shown();
        return mostrati.size() == prima + 1 && mostrati.back().text == "Registrare il disegno ?";
    }

    std::unique_ptr<mainwindow::PRINC> principale;
};

TEST_P(ModificheDaRegistrare, NuovoAsksToSaveOnlyAfterAChange)
{
    const auto& [finestra, cambia] = GetParam();
    ASSERT_FALSE(globals::StatoModello->Variato);
    const AzioneInFinestra azione = cambia ? finestra.cambia : finestra.lascia;
    if (finestra.comando == NellaFinestraPrincipale) {
        azione(principale.get(), piattaforma);
    } else {
        AllaProssimaModale([this, azione](QWidget* aperta) { azione(aperta, piattaforma); });
        principale->Esegui(finestra.comando);
    }
    ASSERT_EQ(QApplication::activeModalWidget(), nullptr);
    const bool calcoloValido = !cambia || finestra.calcoloValido;
    EXPECT_EQ(fs::exists(Cartella() / "casa-due-piani.cal"), calcoloValido);
    if (!calcoloValido) {
        EXPECT_EQ(principale->BarraStato().Text(steelgenerale::PannelloStatoFEM), "Calcolo Non Eseguito");
    }
    EXPECT_EQ(NuovoChiedeDiRegistrare(), cambia);
}

INSTANTIATE_TEST_SUITE_P(, ModificheDaRegistrare,
                         ::testing::Combine(::testing::ValuesIn(FinestreDaRegistrare), ::testing::Bool()),
                         NomeDa([](const std::tuple<FinestraDelProgetto, bool>& caso) {
                             return std::string(std::get<0>(caso).nome) +
                                    (std::get<1>(caso) ? " OneChange" : " NoChange");
                         }));

}  // namespace
