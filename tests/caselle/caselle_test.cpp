// Every window with numeric boxes, each box found by walking the window's children and taking
// those with a key filter, and the whole-number rows of the panels pane, each confirmed by Return
// in it: every box takes "12,5" as "12.5", typed or pasted, and does with it at
// confirmation what it does with "12.5", and a whole-number box keeps a typed point; a negative
// value where the box refuses a sign, a pasted 1e50, 1e9 in a 16-bit field, an empty strictly
// read box and, in every box, a text that is not one whole number ("2,5,3", "2.5.3", "2-5",
// "2.5x") are refused at confirmation (as they are typed, in a window that takes each change at
// once), the box red as drawn with the focus, and nothing the window writes changes.
#include "../materials/ambientemateriali.h"
#include "applicazione.h"
#include "casaduepiani.h"

#include "dialogs/casellenumeriche.h"
#include "editing/formattributi.h"
#include "editing/formcopie.h"
#include "editing/formdistanze.h"
#include "editing/formnodi.h"
#include "editing/formselezione.h"
#include "editing/formtrasformazioni.h"
#include "editing/frminspannellonum.h"
#include "editing/frmproprieta.h"
#include "editing/proprietapannelli.h"
#include "editing/frmquote.h"
#include "loads/condizionicarico.h"
#include "loads/elencocarichibase.h"
#include "loads/frmcaricononuovo.h"
#include "loads/frmcdc.h"
#include "loads/frmeditaassegnacarichi.h"
#include "loads/frmsceglicarico.h"
#include "materials/frmmaterialinuovo.h"
#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "model/vista.h"
#include "platform/qt/qtgrigliaproprieta.h"
#include "resultfiles/percorsorisultati.h"
#include "resultfiles/suffissi.h"
#include "results/frmnummodo.h"
#include "results/frmvedivibrazione.h"
#include "seismic/frmdatisismici.h"
#include "view3d/frmvisualizza.h"
#include "nomicasi.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>

namespace {

// A window open on a valid state, how it confirms, what it writes, and which of its boxes are
// read leniently and which hold 16 bits.
struct Aperta {
    std::unique_ptr<QWidget> finestra;
    std::function<void()> conferma;
    std::function<std::string()> scritto;
    std::set<const QLineEdit*> tolleranti, interi16;
    // The boxes the confirmation reads; all numeric boxes when empty.
    std::function<bool(const QLineEdit*)> letta;
    // The window takes every change of a box as it is typed.
    bool alVolo = false;
};

struct Finestra {
    const char* nome;
    std::function<Aperta()> apri;
};

std::vector<QLineEdit*> CaselleNumeriche(const Aperta& aperta)
{
    std::vector<QLineEdit*> caselle;
    for (QLineEdit* casella : aperta.finestra->findChildren<QLineEdit*>())
        if (dialogs::FiltroDi(casella) && casella->isEnabled() && !casella->isReadOnly() &&
            (!aperta.letta || aperta.letta(casella)))
            caselle.push_back(casella);
    return caselle;
}

QColor ColoreDisegnato(QLineEdit* casella)
{
    const QImage immagine = casella->grab().toImage();
    return immagine.pixelColor(immagine.width() - 4, immagine.height() / 2);
}

void Digita(QLineEdit* casella, const QString& testo)
{
    casella->setFocus();
    casella->selectAll();
    casella->del();
    QTest::keyClicks(casella, testo);
}

void Incolla(QLineEdit* casella, const QString& testo)
{
    casella->setFocus();
    casella->selectAll();
    casella->insert(testo);
}

struct Rifiuto {
    const char* descrizione;
    QString testo;
    bool incollato;
};

// The refusals a box of this filter and field must show.
std::vector<Rifiuto> Rifiuti(dialogs::FiltroTasti filtro, bool tollerante, bool intero16)
{
    std::vector<Rifiuto> rifiuti{{"1e50 pasted", QStringLiteral("1e50"), true}};
    if (!dialogs::AccettaNegativi(filtro))
        rifiuti.push_back({"-5 typed", QStringLiteral("-5"), false});
    if (intero16)
        rifiuti.push_back({"1e9 pasted in 16 bits", QStringLiteral("1000000000"), true});
    if (!tollerante)
        rifiuti.push_back({"empty", QString(), true});
    return rifiuti;
}

// Writes the refused text into the box and returns what the window wrote just before: in a
// window that takes every change as it is typed, before the last key of a typed text.
std::string ScriviRifiuto(const Aperta& aperta, QLineEdit* casella, const Rifiuto& rifiuto)
{
    if (rifiuto.incollato) {
        std::string prima = aperta.scritto();
        Incolla(casella, rifiuto.testo);
        return prima;
    }
    Digita(casella, aperta.alVolo ? rifiuto.testo.chopped(1) : QString());
    std::string prima = aperta.scritto();
    QTest::keyClicks(casella, aperta.alVolo ? rifiuto.testo.right(1) : rifiuto.testo);
    return prima;
}

std::string Descrivi(const QLineEdit* casella, int indice)
{
    std::ostringstream testo;
    testo << "box " << indice << " '" << casella->objectName().toStdString() << "' tip '"
          << casella->toolTip().toStdString() << "'";
    return testo.str();
}

// Box `i` of a freshly opened window, given `rifiuto` and confirmed: red as drawn, with the
// focus, and nothing the window writes changed.
void VerificaRifiuto(const Finestra& f, std::size_t i, const Rifiuto& rifiuto)
{
    Aperta aperta = f.apri();
    QLineEdit* box = CaselleNumeriche(aperta)[i];
    SCOPED_TRACE(Descrivi(box, static_cast<int>(i)) + ", " + rifiuto.descrizione);
    const std::string prima = ScriviRifiuto(aperta, box, rifiuto);
    try {
        aperta.conferma();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "exception: " << e.what();
    }
    EXPECT_TRUE(dialogs::Errata(box)) << box->text().toStdString();
    EXPECT_EQ(box->window()->focusWidget(), box) << box->text().toStdString();
    if (box->isVisible()) {
        EXPECT_EQ(ColoreDisegnato(box), QColor(Qt::red));
    }
    EXPECT_EQ(aperta.scritto(), prima);
}

std::size_t NumeroCaselle(const Finestra& f)
{
    const std::size_t numero = CaselleNumeriche(f.apri()).size();
    EXPECT_GT(numero, 0u);
    return numero;
}

void VerificaFinestra(const Finestra& f)
{
    SCOPED_TRACE(f.nome);
    for (std::size_t i = 0, numero = NumeroCaselle(f); i < numero; ++i) {
        Aperta prova = f.apri();
        QLineEdit* casella = CaselleNumeriche(prova)[i];
        const dialogs::FiltroTasti filtro = *dialogs::FiltroDi(casella);
        SCOPED_TRACE(Descrivi(casella, static_cast<int>(i)));
        Digita(casella, QStringLiteral("12,5"));
        EXPECT_EQ(casella->text(), QStringLiteral("12.5"));
        Incolla(casella, QStringLiteral("2,57"));
        EXPECT_EQ(casella->text(), QStringLiteral("2.57"));
        // A point reaches a whole-number box as typed: "3.2" never becomes 32.
        Digita(casella, QStringLiteral("3.2"));
        EXPECT_EQ(casella->text(), QStringLiteral("3.2"));
        for (const Rifiuto& rifiuto : Rifiuti(filtro, prova.tolleranti.contains(casella), prova.interi16.contains(casella)))
            VerificaRifiuto(f, i, rifiuto);
    }
}

class CaselleFinestre : public AmbienteMateriali {
protected:
    void SetUp() override
    {
        AmbienteMateriali::SetUp();
        ApplicazioneDiProva();
        CostruisciCasaDuePiani();
        ASSERT_TRUE(Salva(Percorso()));
        salvato_ = FileDelSet(Percorso());
        lista.Carica();
    }

    // The project and the material list as saved at the start.
    void Ricarica()
    {
        for (const auto& [nome, byte] : salvato_)
            ScriviByte(std::filesystem::path(Percorso()).parent_path() / nome, byte);
        ASSERT_TRUE(AmbienteProgetto::Apri(Percorso()));
        lista.Carica();
    }

    // The project's files as a save writes them.
    std::string Progetto()
    {
        EXPECT_TRUE(Salva(Percorso()));
        std::string testo;
        for (const auto& [nome, byte] : FileDelSet(Percorso()))
            testo += nome + "\n" + byte;
        return testo;
    }

    // A dialog shown, confirmed by its button of that object name.
    Aperta Apri(std::unique_ptr<QDialog> dialogo, const char* ok, std::set<const QLineEdit*> tolleranti = {},
                std::set<const QLineEdit*> interi16 = {})
    {
        Aperta aperta;
        aperta.tolleranti = std::move(tolleranti);
        aperta.interi16 = std::move(interi16);
        QPushButton* pulsante = dialogo->findChild<QPushButton*>(QString::fromLatin1(ok));
        EXPECT_NE(pulsante, nullptr) << ok;
        aperta.conferma = [pulsante] { pulsante->click(); };
        aperta.scritto = [this] { return Progetto(); };
        dialogo->show();
        aperta.finestra = std::move(dialogo);
        return aperta;
    }

    // The same, with the one box the accessor `intero16` answers holding 16 bits.
    template <class D>
    Aperta ApriConIntero16(std::unique_ptr<D> dialogo, const char* ok, QLineEdit* (D::*intero16)() const)
    {
        QLineEdit* casella = ((*dialogo).*intero16)();
        return Apri(std::move(dialogo), ok, {}, {casella});
    }

    std::vector<Finestra> Finestre();
    Aperta ParametriSismici();
    Aperta QuotaNuova();
    Aperta CaricoBase();
    Aperta Condizione();
    Aperta LarghezzaSolaio();
    Aperta LarghezzaAssegnata();
    Aperta Materiale();
    Aperta ParametriVista();
    Aperta ScalaDeformata();
    Aperta ModoDiVibrazione();
    Aperta SelezionePannello();
    Aperta PannelloProprieta();

    std::unique_ptr<carichi::ElencoCarichiBase> carichiBase;
    std::unique_ptr<carichi::ElencoCondizioni> condizioni;
    std::unique_ptr<materials::EditorMateriale> editor;
    std::map<std::string, std::string> salvato_;
};

std::vector<Finestra> CaselleFinestre::Finestre()
{
    using namespace editing;
    const auto di = [this](const char* nome, auto apri) { return Finestra{nome, [this, apri] { return apri(); }}; };
    return {
        di("Parametri sismici", [this] { return ParametriSismici(); }),
        di("Inserimento nodi", [this] { return Apri(std::make_unique<frminseriscinodi>(), "CmdOk"); }),
        di("Modifica nodo", [this] { return Apri(std::make_unique<frmmodificanodo>(1), "CmdOk"); }),
        di("Modifica nodo per chiave", [this] { return Apri(std::make_unique<frmmodificanodotxt>(), "CmdOk"); }),
        di("Selezione nodo", [this] { return Apri(std::make_unique<FrmSelezioneNodoTxt>(), "CmdOk"); }),
        di("Nodi vicini", [this] {
            auto dialogo = std::make_unique<frmraggionodo>();
            const std::set<const QLineEdit*> raggio{dialogo->Raggio()};
            return Apri(std::move(dialogo), "CmdOk", raggio, raggio);
        }),
        di("Sposta nodi", [this] { return Apri(std::make_unique<frmspostanodi>(), "CmdOk"); }),
        di("Copia nodi",
           [this] { return ApriConIntero16(std::make_unique<frmcopianodi>(), "CmdOk", &frmcopianodi::Copie); }),
        di("Ruota nodi",
           [this] { return ApriConIntero16(std::make_unique<frmruotanodi>(), "CmdOk", &frmruotanodi::Copie); }),
        di("Genera nodi", [this] { return Apri(std::make_unique<frmgenerannodi>("1", "2"), "CmdOk"); }),
        di("Genera nodo", [this] { return Apri(std::make_unique<frmgenerannodo>("1", "2"), "CmdOk"); }),
        di("Copia pannelli",
           [this] { return ApriConIntero16(std::make_unique<FrmCopiaPannelli>(), "CmdOk", &FrmCopiaPannelli::Copie); }),
        di("Pannello (Input Numerico)", [this] {
            return ApriConIntero16(std::make_unique<FrmInsPannelloNum>(nullptr), "CmdOk", &FrmInsPannelloNum::Spessore);
        }),
        di("Bucature", [this] {
            auto dialogo = std::make_unique<FrmBucature>();
            const auto misure = dialogo->Misure();
            const std::set<const QLineEdit*> caselle(misure.begin(), misure.end());
            return Apri(std::move(dialogo), "xpCmdOk", caselle, caselle);
        }),
        di("Disassamenti", [this] {
            return ApriConIntero16(std::make_unique<FrmDisassamenti>(), "CmdApplica", &FrmDisassamenti::Disassamento);
        }),
        di("Spessore",
           [this] { return ApriConIntero16(std::make_unique<FrmSpessore>(), "xpCmdOK", &FrmSpessore::Spessore); }),
        di("Fondazione", [this] { return Apri(std::make_unique<FrmFondazione>(), "CmdOk"); }),
        di("Cambia i e j", [this] { return Apri(std::make_unique<FrmCambiaij>("1", "2"), "CmdOk"); }),
        di("Quota", [this] { return QuotaNuova(); }),
        di("Carico base", [this] { return CaricoBase(); }),
        di("Condizione di carico", [this] { return Condizione(); }),
        di("Larghezza solaio", [this] { return LarghezzaSolaio(); }),
        di("Larghezza solaio assegnata", [this] { return LarghezzaAssegnata(); }),
        di("Materiale", [this] { return Materiale(); }),
        di("Parametri di visualizzazione", [this] { return ParametriVista(); }),
        di("Deformate modali", [this] { return ScalaDeformata(); }),
        di("Modo di vibrazione", [this] { return ModoDiVibrazione(); }),
        di("Selezione pannello", [this] { return SelezionePannello(); }),
        di("Pannelli", [this] { return PannelloProprieta(); }),
    };
}

Aperta CaselleFinestre::ParametriSismici()
{
    auto dialogo = std::make_unique<FrmDatiSismici>(nullptr);
    Aperta aperta;
    for (QPushButton* pulsante : dialogo->findChildren<QPushButton*>())
        if (pulsante->text() == QStringLiteral("OK"))
            aperta.conferma = [pulsante] { pulsante->click(); };
    const auto caselle = dialogo->findChildren<QLineEdit*>();
    // The nominal life and the eight site boxes are read leniently; the mass boxes strictly.
    for (QLineEdit* casella : caselle)
        if (dialogs::FiltroDi(casella) == dialogs::FiltroTasti::DecimaleSenzaSegnoConInvio)
            aperta.tolleranti.insert(casella);
    aperta.scritto = [this] { return Progetto(); };
    // ag, Fo and T*c derive the spectrum into the record as they are typed.
    aperta.alVolo = true;
    dialogo->show();
    aperta.finestra = std::move(dialogo);
    return aperta;
}

Aperta CaselleFinestre::QuotaNuova()
{
    using editing::FrmQuotaNuova;
    editing::CampiQuota campi;
    campi.quota = "900", campi.solaio = "20", campi.cordolo = "25";
    auto dialogo = std::make_unique<FrmQuotaNuova>(0, campi);
    const FrmQuotaNuova* finestra = dialogo.get();
    Aperta aperta = Apri(std::move(dialogo), "CmdOk", {finestra->Solaio(), finestra->Cordolo()},
                         {finestra->Quota(), finestra->Solaio()});
    aperta.scritto = [this, finestra] { return Progetto() + (finestra->Riga() ? "riga" : ""); };
    return aperta;
}

std::string Righe(const carichi::ElencoCarichiBase& elenco)
{
    std::string testo;
    for (const auto& riga : elenco.Righe())
        for (const std::string& colonna : elenco.Colonne(riga))
            testo += colonna + "|";
    return testo;
}

Aperta CaselleFinestre::CaricoBase()
{
    carichiBase = std::make_unique<carichi::ElencoCarichiBase>(carichi::ElencoCarichiBase::DaModello());
    auto dialogo = std::make_unique<FrmCaricoNuovo>(*carichiBase, carichiBase->Righe().front().id);
    QPushButton* ok = dialogo->findChild<QPushButton*>(QStringLiteral("CmdOK"));
    Aperta aperta;
    aperta.conferma = [ok] { ok->click(); };
    aperta.scritto = [elenco = carichiBase.get()] { return Righe(*elenco); };
    QDialog* finestra = dialogo.get();
    // Only the boxes of the chosen kind of load are read.
    aperta.letta = [finestra](const QLineEdit* casella) { return casella->isVisibleTo(finestra); };
    dialogo->show();
    aperta.finestra = std::move(dialogo);
    return aperta;
}

Aperta CaselleFinestre::Condizione()
{
    condizioni = std::make_unique<carichi::ElencoCondizioni>(carichi::ElencoCondizioni::DaModello());
    auto dialogo = std::make_unique<FrmCdcNuova>(*condizioni, 0);
    QPushButton* ok = dialogo->findChild<QPushButton*>(QStringLiteral("CmdOk"));
    Aperta aperta;
    aperta.conferma = [ok] { ok->click(); };
    aperta.scritto = [elenco = condizioni.get()] {
        std::string testo;
        for (const auto& riga : elenco->Righe())
            for (const std::string& coefficiente : riga.coeff)
                testo += coefficiente + "|";
        return testo;
    };
    dialogo->show();
    aperta.finestra = std::move(dialogo);
    return aperta;
}

void SelezionaPannelli()
{
    for (const auto& quota : *globals::QuoteEdificio)
        for (const auto& pannello : *quota->Muro)
            pannello->Sel = true;
}

Aperta CaselleFinestre::LarghezzaSolaio()
{
    SelezionaPannelli();
    auto dialogo = std::make_unique<FrmScegliCarico>();
    dialogo->show();
    QTreeWidget* albero = dialogo->Albero();
    for (QTreeWidgetItemIterator voce(albero); *voce && !dialogo->Larghezza()->isEnabled(); ++voce) {
        albero->setCurrentItem(*voce);
        emit albero->itemClicked(*voce, 0);
    }
    EXPECT_TRUE(dialogo->Larghezza()->isEnabled());
    Aperta aperta;
    aperta.conferma = [ok = dialogo->PulsanteAssegna()] { ok->click(); };
    aperta.scritto = [this] { return Progetto(); };
    aperta.finestra = std::move(dialogo);
    return aperta;
}

// The edit of an assigned floor load's width: an empty box keeps the width of 1.
Aperta CaselleFinestre::LarghezzaAssegnata()
{
    SelezionaPannelli();
    auto dialogo = std::make_unique<FrmEditaAssegnaCarichi>();
    dialogo->show();
    QTreeWidget* elenco = dialogo->Elenco();
    for (int r = 0; r < elenco->topLevelItemCount() && !dialogo->Larghezza()->isEnabled(); ++r) {
        elenco->setCurrentItem(elenco->topLevelItem(r));
        dialogo->ScegliRiga();
    }
    EXPECT_TRUE(dialogo->Larghezza()->isEnabled());
    Aperta aperta;
    aperta.conferma = [modifica = dialogo->findChild<QPushButton*>(QStringLiteral("CmdModifica"))] { modifica->click(); };
    aperta.scritto = [elenco] {
        std::string testo;
        for (QTreeWidgetItemIterator voce(elenco); *voce; ++voce)
            for (int c = 0; c < elenco->columnCount(); ++c)
                testo += (*voce)->text(c).toStdString() + "|";
        return testo;
    };
    aperta.tolleranti.insert(dialogo->Larghezza());
    aperta.finestra = std::move(dialogo);
    return aperta;
}

Aperta CaselleFinestre::Materiale()
{
    lista.Seleziona(0);
    editor = EditorModifica(Normativa::NTC2008, lista.Riga(0)[0]);
    auto dialogo = std::make_unique<materials::FrmMaterialiNuovo>(*editor);
    EXPECT_TRUE(dialogo->Prepara());
    QPushButton* inserisci = dialogo->findChild<QPushButton*>(QStringLiteral("xpCmd3"));
    Aperta aperta;
    aperta.conferma = [inserisci] { inserisci->click(); };
    aperta.scritto = [this] {
        std::string testo;
        for (int r = 0; r < lista.NumeroRighe(); ++r)
            for (const std::string& cella : lista.Riga(r))
                testo += cella + "|";
        return testo;
    };
    aperta.interi16.insert(dialogo->Casella(materials::Casella::TxtM2));
    dialogo->show();
    aperta.finestra = std::move(dialogo);
    return aperta;
}

// The pane takes each change as it is typed: no confirmation. An empty box leaves the settings
// as they were without red.
Aperta CaselleFinestre::ParametriVista()
{
    Aperta aperta;
    aperta.finestra = std::make_unique<FrmVisualizza::Pannello>();
    aperta.conferma = [] {};
    aperta.alVolo = true;
    aperta.scritto = [] {
        const Cvista& vista = *globals::OpzioniVista;
        return std::to_string(vista.npassi) + "|" + std::to_string(vista.passo) + "|" +
               std::to_string(globals::DistanzaMinimaNodi);
    };
    for (const QLineEdit* casella : aperta.finestra->findChildren<QLineEdit*>()) {
        aperta.tolleranti.insert(casella);
        aperta.interi16.insert(casella);
    }
    aperta.finestra->show();
    return aperta;
}

// The scale of the mode shapes, read leniently, applied by its button.
Aperta CaselleFinestre::ScalaDeformata()
{
    auto finestra = std::make_unique<risultati::FrmVediVibrazione>();
    Aperta aperta;
    for (QPushButton* pulsante : finestra->findChildren<QPushButton*>())
        if (pulsante->text() == QStringLiteral("✓"))
            aperta.conferma = [pulsante] { pulsante->click(); };
    aperta.scritto = [] { return std::to_string(globals::OpzioniVista->ScDiagrammi); };
    aperta.tolleranti.insert(finestra->findChild<QLineEdit*>(QStringLiteral("Txtsc")));
    finestra->show();
    aperta.finestra = std::move(finestra);
    return aperta;
}

// The mode picker, on the saved project: what it writes is the mode file of the tables.
Aperta CaselleFinestre::ModoDiVibrazione()
{
    globals::FileAperto = Percorso();
    auto finestra = std::make_unique<risultati::FrmNumModo>(risultati::MarcaModo::Piani, [](risultati::FinestraTabella) {});
    Aperta aperta;
    aperta.conferma = [ok = finestra->findChild<QPushButton*>(QStringLiteral("Visualizza"))] { ok->click(); };
    aperta.scritto = [] {
        std::ifstream file(Analisi::FileRisultati(Analisi::SuffissoNumeroModo));
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    aperta.tolleranti.insert(finestra->findChild<QLineEdit*>(QStringLiteral("Txt1")));
    finestra->show();
    aperta.finestra = std::move(finestra);
    return aperta;
}

// The choice of a panel by its key: what it writes is the selection.
Aperta CaselleFinestre::SelezionePannello()
{
    Aperta aperta = Apri(std::make_unique<editing::frmselezioneastatxt>(), "CmdOk");
    aperta.scritto = [] {
        std::string selezione;
        for (const auto& quota : *globals::QuoteEdificio)
            for (const auto& pannello : *quota->Muro)
                selezione += pannello->Sel ? '1' : '0';
        return selezione;
    };
    return aperta;
}

// The panels pane on one selected panel: a row takes its text when the edit ends, at Return in
// it. What it writes is the project and the boxes it has asked since it opened.
Aperta CaselleFinestre::PannelloProprieta()
{
    for (const auto& quota : *globals::QuoteEdificio)
        for (const auto& pannello : *quota->Muro)
            pannello->Sel = false;
    globals::QuoteEdificio->Item(1)->Muro->Item(1)->Sel = true;
    auto pannello = std::make_unique<editing::FrmProprieta>(editing::SchedaPannelli());
    pannello->Riempi();
    Aperta aperta;
    aperta.conferma = [forma = pannello.get()] { QTest::keyClick(forma->focusWidget(), Qt::Key_Return); };
    aperta.scritto = [this, prima = piattaforma.messageBoxes.Shown().size()] {
        return Progetto() + std::to_string(piattaforma.messageBoxes.Shown().size() - prima) + " boxes";
    };
    for (const auto& riga : pannello->Griglia().Righe())
        if (riga->Tipo() == platform::TipoProprieta::Numero)
            aperta.interi16.insert(qobject_cast<QLineEdit*>(&riga->Editor()));
    pannello->show();
    aperta.finestra = std::move(pannello);
    return aperta;
}

TEST_F(CaselleFinestre, EveryNumericBoxTakesACommaAsAPointAndRefusesInRedWhatItsFieldCannotHold)
{
    for (const Finestra& finestra : Finestre())
        VerificaFinestra(finestra);
}

// What a box and its window show and write once `testo` is typed in box `i` of a freshly opened
// window, on the project as saved, and the window confirmed; a window the confirmation opens over
// it is named and closed.
std::string EsitoDi(const Finestra& f, std::size_t i, const QString& testo)
{
    Aperta aperta = f.apri();
    QLineEdit* box = CaselleNumeriche(aperta)[i];
    Digita(box, testo);
    std::string aperte;
    QTimer custode;
    QObject::connect(&custode, &QTimer::timeout, [&aperte] {
        if (QWidget* modale = QApplication::activeModalWidget()) {
            aperte += "opens '" + modale->windowTitle().toStdString() + "'\n";
            modale->close();
        }
    });
    custode.start(20);
    try {
        aperta.conferma();
    } catch (const std::exception& e) {
        return std::string("exception: ") + e.what();
    }
    return aperte + "text '" + box->text().toStdString() + "'" + (dialogs::Errata(box) ? " red" : "") +
           (box->window()->focusWidget() == box ? " with the focus" : "") + "\n" + aperta.scritto();
}

TEST_F(CaselleFinestre, EveryNumericBoxDoesWithACommaWhatItDoesWithAPoint)
{
    for (const Finestra& finestra : Finestre()) {
        SCOPED_TRACE(finestra.nome);
        for (std::size_t i = 0, numero = NumeroCaselle(finestra); i < numero; ++i) {
            SCOPED_TRACE(Descrivi(CaselleNumeriche(finestra.apri())[i], static_cast<int>(i)));
            std::string esiti[2];
            for (int v = 0; v < 2; ++v) {
                Ricarica();
                esiti[v] = EsitoDi(finestra, i, v == 0 ? QStringLiteral("12.5") : QStringLiteral("12,5"));
            }
            EXPECT_EQ(esiti[1], esiti[0]);
        }
    }
}

// Texts that are not one whole number, refused by every numeric box of every window, lenient
// ones included: a comma typed goes in as a point in every box, so "2,5,3" reaches it as
// "2.5.3".
struct NonUnNumero {
    const char* nome;
    Rifiuto rifiuto;
};

const NonUnNumero NonNumeri[] = {
    {"SecondaVirgola", {"2,5,3 typed", QStringLiteral("2,5,3"), false}},
    {"SecondoPunto", {"2.5.3 typed", QStringLiteral("2.5.3"), false}},
    {"SegnoInterno", {"2-5 typed", QStringLiteral("2-5"), false}},
    {"SegnoDopoIlNumero", {"2.5- typed", QStringLiteral("2.5-"), false}},
    {"LettereDopoIlNumero", {"2.5x pasted", QStringLiteral("2.5x"), true}},
    {"SoloUnSegno", {"- typed", QStringLiteral("-"), false}},
};

void PrintTo(const NonUnNumero& caso, std::ostream* os) { *os << caso.nome; }

class TestiNonNumerici : public CaselleFinestre, public ::testing::WithParamInterface<NonUnNumero> {};

TEST_P(TestiNonNumerici, EveryNumericBoxRefusesThemInRedWithTheFocusAndStoresNothing)
{
    for (const Finestra& finestra : Finestre()) {
        SCOPED_TRACE(finestra.nome);
        for (std::size_t i = 0, numero = NumeroCaselle(finestra); i < numero; ++i)
            VerificaRifiuto(finestra, i, GetParam().rifiuto);
    }
}

INSTANTIATE_TEST_SUITE_P(Testi, TestiNonNumerici, ::testing::ValuesIn(NonNumeri),
                         PerNome());

}  // namespace
