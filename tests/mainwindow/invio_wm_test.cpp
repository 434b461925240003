// Return on the focused button, in the program under a window manager as main() sets it up, on
// the sample house calculated: in every window a command of the menus opens and in every result
// table, each button focused in a window opened afresh presses that button and no other, as a
// click does. And the cases met first: "Inserisci nodi" typed through with Return adds the node;
// "Selezione singolo panello (numericamente)" closes on the key, Return, Return with the panel
// selected; "Descrizione Set carico" left with Tab to "Annulla" and Return stores no set.
#include "cartellarisultati.h"
#include "finestredeicomandi.h"
#include "nomicasi.h"
#include "programmaxvfb.h"

#include "loads/frmcaricononuovo.h"
#include "mainwindow/barrecomandi.h"
#include "mainwindow/idcomandi.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "results/frmtabella.h"
#include "results/tabelle.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace idcomandi;

// Commands left out: their boxes are the platform's, or they would end the test's project.
const std::set<int32_t> Esclusi = {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE_AS, ID_APP_EXIT};

// The push buttons of `finestra` a user reaches with Tab.
std::vector<QPushButton*> Pulsanti(QWidget& finestra)
{
    std::vector<QPushButton*> pulsanti;
    for (QPushButton* pulsante : finestra.findChildren<QPushButton*>())
        if (pulsante->window() == &finestra && pulsante->isVisible() && pulsante->isEnabled() &&
            (pulsante->focusPolicy() & Qt::TabFocus))
            pulsanti.push_back(pulsante);
    return pulsanti;
}

std::string Nome(const QPushButton& pulsante)
{
    return "\"" + pulsante.text().toStdString() + "\" (" + pulsante.objectName().toStdString() + ")";
}

// Whether `finestra` has the keyboard, as the window manager gives it.
bool Attiva(QWidget* finestra)
{
    finestra->activateWindow();
    return QTest::qWaitFor([finestra] { return QApplication::activeWindow() == finestra; }, 10000);
}

// A key as the user types it: to what has the keyboard in `finestra`.
void TastoAlFuoco(QWidget* finestra, Qt::Key tasto)
{
    QWidget* fuoco = finestra->focusWidget();
    ASSERT_NE(fuoco, nullptr) << finestra->windowTitle().toStdString();
    QTest::keyClick(fuoco, tasto);
}

// Whether the button that reads `testo` has the keyboard in `finestra`.
bool Fuoco(QWidget* finestra, const char* testo)
{
    const auto* pulsante = qobject_cast<const QPushButton*>(finestra->focusWidget());
    return pulsante && pulsante->text() == QString::fromUtf8(testo);
}

// `testo` typed over the whole text of the box that has the keyboard.
void Testo(QWidget* finestra, const QString& testo)
{
    auto* casella = qobject_cast<QLineEdit*>(finestra->focusWidget());
    ASSERT_NE(casella, nullptr) << finestra->windowTitle().toStdString();
    casella->selectAll();
    QTest::keyClicks(casella, testo);
}

class InvioWm : public ProgrammaXvfb {
protected:
    void SetUp() override
    {
        ProgrammaXvfb::SetUp();
        ASSERT_TRUE(CalcolaEsempio(progetto / "calcolato", 1));
        Riapri();
    }

    // The calculated house opened afresh from the "File" menu, as a copy.
    void Riapri()
    {
        const std::filesystem::path copia = progetto / "prova";
        std::filesystem::remove_all(copia);
        std::filesystem::copy(progetto / "calcolato", copia, std::filesystem::copy_options::recursive);
        globals::StatoModello->Variato = false;
        piattaforma.fileDialogs.Answer(copia / "casa.mur");
        principale->Esegui(ID_FILE_OPEN);
        ASSERT_EQ(globals::FileAperto, (copia / "casa.mur").string());
        for (int32_t k = 1; k <= globals::NodiEdificio->Count(); ++k)
            globals::NodiEdificio->Item(k)->Sel = false;
        // A panel and a node selected, as the commands on a selection ask.
        globals::QuoteEdificio->Item(1)->Muro->Item(2)->Sel = true;
        globals::NodiEdificio->Item(1)->Sel = true;
    }

    // Runs `visita` on each window an opening brings, in the order they come.
    using Apertura = std::function<void(const std::function<void(QWidget&)>& visita)>;

    Apertura DelComando(int32_t id)
    {
        return [this, id](const std::function<void(QWidget&)>& visita) { FinestreDelComando(*principale, id, visita); };
    }

    static Apertura Tabella(risultati::FinestraTabella tipo)
    {
        return [tipo](const std::function<void(QWidget&)>& visita) {
            risultati::FrmTabella tabella(risultati::CreaTabella(tipo), [](const std::string&) {});
            tabella.show();
            visita(tabella);
        };
    }

    // The buttons of each window of the opening, by the order the windows come.
    static std::vector<std::vector<std::string>> PulsantiDi(const Apertura& apri)
    {
        std::vector<std::vector<std::string>> finestre;
        apri([&finestre](QWidget& finestra) {
            std::vector<std::string> nomi;
            for (const QPushButton* pulsante : Pulsanti(finestra))
                nomi.push_back(Nome(*pulsante));
            finestre.push_back(nomi);
        });
        return finestre;
    }

    // The buttons of window `w` of the opening clicked when button `b` has the focus and Return
    // is pressed, the house opened afresh. A window the press opens is closed at once.
    std::string Premuti(const Apertura& apri, std::size_t w, std::size_t b)
    {
        Riapri();
        std::size_t viste = 0;
        std::string premuti;
        apri([&](QWidget& finestra) {
            if (viste++ != w)
                return;
            ASSERT_TRUE(Attiva(&finestra));
            const std::vector<QPushButton*> pulsanti = Pulsanti(finestra);
            if (b >= pulsanti.size()) {
                premuti = "no button " + std::to_string(b);
                return;
            }
            QObject collegamenti;
            for (QPushButton* pulsante : pulsanti)
                QObject::connect(pulsante, &QPushButton::clicked, &collegamenti,
                                 [&premuti, nome = Nome(*pulsante)] { premuti += nome + ";"; });
            QTimer custode;
            QObject::connect(&custode, &QTimer::timeout, [&finestra] {
                QWidget* modale = QApplication::activeModalWidget();
                if (modale && modale != &finestra)
                    modale->close();
            });
            custode.start(40);
            pulsanti[b]->setFocus();
            TastoAlFuoco(&finestra, Qt::Key_Return);
        });
        return premuti;
    }

    // Every button of every window of the opening, each in a window opened afresh; how many.
    std::size_t OgniPulsante(const std::string& nome, const Apertura& apri)
    {
        Riapri();
        const auto finestre = PulsantiDi(apri);
        std::size_t provati = 0;
        for (std::size_t w = 0; w < finestre.size(); ++w)
            for (std::size_t b = 0; b < finestre[w].size(); ++b, ++provati) {
                SCOPED_TRACE(nome + ", window " + std::to_string(w) + ", button " + finestre[w][b]);
                EXPECT_EQ(Premuti(apri, w, b), finestre[w][b] + ";");
            }
        return provati;
    }
};

// The windows of the menus, and the result tables, which the result chooser opens.
TEST_F(InvioWm, ReturnOnTheFocusedButtonOfEveryWindowOfTheMenusPressesThatButtonAlone)
{
    std::size_t provati = 0;
    for (const barrecomandi::Barra& menu : barrecomandi::Menu())
        for (const barrecomandi::ControlloComando& controllo : menu.Controlli)
            if (!Esclusi.count(controllo.Id))
                provati += OgniPulsante("command " + std::to_string(controllo.Id), DelComando(controllo.Id));
    EXPECT_GT(provati, 100u);
    for (int f = static_cast<int>(risultati::FinestraTabella::DatiMuratura);
         f <= static_cast<int>(risultati::FinestraTabella::VerSismaModale); ++f)
        EXPECT_GT(OgniPulsante("table " + std::to_string(f), Tabella(static_cast<risultati::FinestraTabella>(f))), 0u);
}

// A case met first: the command, what the keys do in the window it opens, what the model holds.
struct Caso {
    const char* nome;
    int32_t comando;
    std::function<void(QWidget*)> tasti;
    std::function<void()> verifica;
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nome; }

class CasiInvio : public InvioWm, public ::testing::WithParamInterface<Caso> {};

TEST_P(CasiInvio, TheKeysDoWhatTheButtonsDo)
{
    bool aperta = false;
    AllaProssimaModale([&aperta](QWidget* finestra) {
        aperta = true;
        ASSERT_TRUE(Attiva(finestra));
        GetParam().tasti(finestra);
        if (finestra->isVisible())
            qobject_cast<QDialog*>(finestra)->reject();
    });
    principale->Esegui(GetParam().comando);
    EXPECT_TRUE(aperta);
    GetParam().verifica();
}

const Caso Casi[] = {
    {"InserisciNodi", ID_NODI_INSERISCINODO,
     [](QWidget* finestra) {
         const int32_t nodi = globals::NodiEdificio->Count();
         Testo(finestra, QStringLiteral("1200"));
         TastoAlFuoco(finestra, Qt::Key_Return);
         Testo(finestra, QStringLiteral("300"));
         TastoAlFuoco(finestra, Qt::Key_Return);
         ASSERT_EQ(finestra->focusWidget()->objectName(), QStringLiteral("CmdOk"));
         TastoAlFuoco(finestra, Qt::Key_Return);
         ASSERT_EQ(globals::NodiEdificio->Count(), nodi + 1);
     },
     [] {
         const Cnodo& nuovo = *globals::NodiEdificio->Item(globals::NodiEdificio->Count());
         EXPECT_EQ(nuovo.X, 1200);
         EXPECT_EQ(nuovo.Y, 300);
     }},
    {"SelezioneSingoloPanello", ID_SELEZIONE_SELEZIONASINGOLAASTANUMERICAMENTE,
     [](QWidget* finestra) {
         Testo(finestra, QStringLiteral("3"));
         TastoAlFuoco(finestra, Qt::Key_Return);
         TastoAlFuoco(finestra, Qt::Key_Return);
         EXPECT_FALSE(finestra->isVisible());
     },
     [] {
         bool selezionato = false;
         for (const auto& quota : *globals::QuoteEdificio)
             for (const auto& pannello : *quota->Muro)
                 selezionato = selezionato || (pannello->Sel && pannello->IDCHIAVE == "3");
         EXPECT_TRUE(selezionato);
     }},
    {"DescrizioneSetCaricoAnnullata", ID_CARICHI_DEFINISCICARICHIBASE,
     [](QWidget* lista) {
         AllaProssimaModale(
             [](QWidget* finestra) {
                 auto* editor = qobject_cast<FrmCaricoNuovo*>(finestra);
                 ASSERT_NE(editor, nullptr);
                 const int set = editor->Set()->count();
                 AllaProssimaModale(
                     [](QWidget* descrizione) {
                         ASSERT_TRUE(Attiva(descrizione));
                         Testo(descrizione, QStringLiteral("Solai"));
                         for (int passi = 0; passi < 5 && !Fuoco(descrizione, "Annulla"); ++passi)
                             TastoAlFuoco(descrizione, Qt::Key_Tab);
                         ASSERT_TRUE(Fuoco(descrizione, "Annulla"));
                         TastoAlFuoco(descrizione, Qt::Key_Return);
                         EXPECT_FALSE(descrizione->isVisible());
                     },
                     finestra);
                 PremiPerNome(finestra, "xpCmdNuovoSet");
                 EXPECT_EQ(editor->Set()->count(), set);
                 qobject_cast<QDialog*>(finestra)->reject();
             },
             lista);
         PremiPerNome(lista, "CmdNuovo");
     },
     [] {}},
};

INSTANTIATE_TEST_SUITE_P(Finestre, CasiInvio, ::testing::ValuesIn(Casi), PerNome());

}  // namespace
