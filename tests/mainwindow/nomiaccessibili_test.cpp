// What a screen reader calls the controls that show no caption of their own, or share one: the
// storey list, the result grids, the floor-width boxes of the load windows, the ψ boxes, the
// description of a load condition, the mass boxes of "Parametri sismici" and the "?" that shows an
// icon. Each has a name of its own, which no control of its window that the keyboard reaches bears
// besides. And in every window of the program with a box or a list (the main window with its panes,
// the windows of each menu's commands, the windows other windows open, every result table, the
// mode picker and the file dialogs) every box and list the keyboard reaches has a name that is not
// empty, not the value it holds, and no other's of those shown with it.
#include "applicazione.h"
#include "cartellarisultati.h"
#include "finestredeicomandi.h"
#include "finestredeimenu.h"
#include "finestreinterne.h"
#include "nomicasi.h"

#include "editing/frmquote.h"
#include "editing/gestionepanel.h"
#include "loads/condizionicarico.h"
#include "loads/elencocarichibase.h"
#include "loads/frmcaricononuovo.h"
#include "loads/frmcdc.h"
#include "loads/frmeditaassegnacarichi.h"
#include "loads/frmsceglicarico.h"
#include "mainwindow/barrecomandi.h"
#include "mainwindow/princ.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "platform/qt/qtfiledialogs.h"
#include "results/frmnummodo.h"
#include "results/frmtabella.h"
#include "results/regolarita.h"
#include "results/tabellemodali.h"
#include "results/tabellestatiche.h"
#include "seismic/frmdatisismici.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace nomiaccessibili {
namespace {

// The window a row opens, with whatever it works on.
struct Finestra {
    std::shared_ptr<void> dati;
    std::unique_ptr<QWidget> widget;
};

struct CasoNome {
    std::string nome;  // window and control
    std::function<Finestra()> apri;
    std::function<QWidget*(QWidget&)> controllo;
    std::string atteso;
};

std::string NomeAccessibile(QWidget* controllo)
{
    QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(controllo);
    return accessibile ? accessibile->text(QAccessible::Name).toStdString() : std::string();
}

template <class Classe>
Classe& Di(QWidget& finestra)
{
    return static_cast<Classe&>(finestra);
}

Finestra Quote() { return {nullptr, std::make_unique<editing::FrmQuote>([] {})}; }

Finestra Tabella(risultati::Tabella (*crea)())
{
    return {nullptr, std::make_unique<risultati::FrmTabella>(crea(), [](const std::string&) {})};
}

QWidget* Griglia(QWidget& finestra, int numero)
{
    return finestra.findChild<QTableWidget*>(QStringLiteral("MSHFlexGrid%1").arg(numero));
}

Finestra Carico()
{
    auto elenco = std::make_shared<carichi::ElencoCarichiBase>(carichi::ElencoCarichiBase::DaModello());
    return {elenco, std::make_unique<FrmCaricoNuovo>(*elenco, std::nullopt)};
}

Finestra Condizione()
{
    auto elenco = std::make_shared<carichi::ElencoCondizioni>(carichi::ElencoCondizioni::DaModello());
    return {elenco, std::make_unique<FrmCdcNuova>(*elenco, 0)};
}

Finestra DatiSismici() { return {nullptr, std::make_unique<FrmDatiSismici>(nullptr)}; }

std::vector<CasoNome> Casi()
{
    std::vector<CasoNome> casi{
        {"Gestione QUOTE elenco", Quote, [](QWidget& f) { return Di<editing::FrmQuote>(f).Elenco(); }, "Quote"},
        {"Parametri modali griglia X", [] { return Tabella(risultati::TabellaParametriModali); },
         [](QWidget& f) { return Griglia(f, 1); }, "Sisma in direzione X"},
        {"Parametri modali griglia massa", [] { return Tabella(risultati::TabellaParametriModali); },
         [](QWidget& f) { return Griglia(f, 2); }, "Massa totale"},
        {"Parametri modali griglia Y", [] { return Tabella(risultati::TabellaParametriModali); },
         [](QWidget& f) { return Griglia(f, 3); }, "Sisma in direzione Y"},
        {"Dati Muratura griglia", [] { return Tabella(risultati::TabellaDatiMuratura); },
         [](QWidget& f) { return Griglia(f, 1); }, "Dati Muratura"},
        {"Parametri di regolarita aiuto", [] { return Tabella(risultati::TabellaRegolarita); },
         [](QWidget& f) { return f.findChild<QPushButton*>(QStringLiteral("xpCmdAiuto")); }, "?"},
        {"Scelta carico Incidenza", [] { return Finestra{nullptr, std::make_unique<FrmScegliCarico>()}; },
         [](QWidget& f) { return Di<FrmScegliCarico>(f).Larghezza(); }, "Incidenza solaio"},
        {"Modifica o Elimina Carico Incidenza",
         [] { return Finestra{nullptr, std::make_unique<FrmEditaAssegnaCarichi>()}; },
         [](QWidget& f) { return Di<FrmEditaAssegnaCarichi>(f).Larghezza(); },
         "Incidenza Carico (cm), attivo solo per carico solaio"},
        {"Modifica Condizione di carico descrizione", Condizione,
         [](QWidget& f) { return Di<FrmCdcNuova>(f).Descrizione(); }, "Descrizione C. di C.:"},
    };
    for (int i = 0; i < 3; ++i) {
        const std::string psi = "\u03c8" + std::to_string(i) + "j";
        casi.push_back({"Nuovo Carico psi" + std::to_string(i), Carico,
                        [i](QWidget& f) { return Di<FrmCaricoNuovo>(f).Psi()[static_cast<std::size_t>(i)]; }, psi});
    }
    for (int casella = 0; casella < 2 * NumeroCasiCarico; ++casella) {
        const std::string massa = std::string(casella < NumeroCasiCarico ? "SLD " : "SLU ") +
                                  char('A' + casella % NumeroCasiCarico);
        casi.push_back({"Masse Associate " + massa, DatiSismici,
                        [casella](QWidget& f) { return Di<FrmDatiSismici>(f).CasellaMassa(casella); }, massa});
    }
    return casi;
}

class NomeAccessibileProprio : public CartellaRisultati, public ::testing::WithParamInterface<CasoNome> {
protected:
    void SetUp() override
    {
        ApplicazioneDiProva();
        CartellaRisultati::SetUp();
        Apri("modale");
    }
};

TEST_P(NomeAccessibileProprio, NamesTheControlAndNoOtherOfItsWindow)
{
    const Finestra finestra = GetParam().apri();
    finestra.widget->show();
    QWidget* controllo = GetParam().controllo(*finestra.widget);
    ASSERT_NE(controllo, nullptr);
    EXPECT_EQ(NomeAccessibile(controllo), GetParam().atteso);
    for (QWidget* altro : finestra.widget->findChildren<QWidget*>())
        if (altro != controllo && (altro->focusPolicy() & Qt::TabFocus)) {
            EXPECT_NE(NomeAccessibile(altro), GetParam().atteso)
                << altro->metaObject()->className() << " " << altro->objectName().toStdString();
        }
}

INSTANTIATE_TEST_SUITE_P(, NomeAccessibileProprio, ::testing::ValuesIn(Casi()), PerNome());

// The name a screen reader gives a control: its accessible name or, for a list, whose accessible
// name on this platform is the entry it shows, the label that names it.
std::string NomeLetto(QWidget* controllo)
{
    QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(controllo);
    if (!accessibile)
        return {};
    if (!qobject_cast<QComboBox*>(controllo))
        return accessibile->text(QAccessible::Name).toStdString();
    for (const auto& [etichetta, relazione] : accessibile->relations(QAccessible::Label))
        if (!etichetta->text(QAccessible::Name).isEmpty())
            return etichetta->text(QAccessible::Name).toStdString();
    return accessibile->text(QAccessible::Name).toStdString();
}

std::string ValoreLetto(QWidget* controllo)
{
    QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(controllo);
    return accessibile ? accessibile->text(QAccessible::Value).toStdString() : std::string();
}

// Boxes and lists: what the user types a value in or picks one from, the keyboard reaching it
// (check and option boxes, like buttons, are named by their own captions).
bool Ingresso(const QWidget& controllo)
{
    if (!(controllo.focusPolicy() & Qt::TabFocus) || controllo.focusProxy())
        return false;
    if (auto* testo = qobject_cast<const QPlainTextEdit*>(&controllo))
        return !testo->isReadOnly();
    return qobject_cast<const QLineEdit*>(&controllo) || qobject_cast<const QComboBox*>(&controllo) ||
           qobject_cast<const QAbstractSpinBox*>(&controllo) || qobject_cast<const QAbstractItemView*>(&controllo);
}

// The inputs of `finestra`, also those hidden on another of its pages or disabled for now.
std::vector<QWidget*> Ingressi(QWidget& finestra)
{
    std::vector<QWidget*> ingressi;
    for (QWidget* controllo : finestra.findChildren<QWidget*>())
        if (controllo->window() == &finestra && Ingresso(*controllo))
            ingressi.push_back(controllo);
    return ingressi;
}

// A box or a list of entries: a control whose value a screen reader reads besides its name.
bool HaUnValore(const QWidget& controllo)
{
    return qobject_cast<const QLineEdit*>(&controllo) || qobject_cast<const QComboBox*>(&controllo) ||
           qobject_cast<const QAbstractSpinBox*>(&controllo) || qobject_cast<const QPlainTextEdit*>(&controllo);
}

std::string Descritto(const QWidget& finestra, QWidget* controllo)
{
    return "\"" + finestra.windowTitle().toStdString() + "\": " + controllo->metaObject()->className() + " " +
           controllo->objectName().toStdString() + " \"" + NomeLetto(controllo) + "\"";
}

// Every input of `finestra` has a name, not the value it holds; those shown together have names of
// their own. Returns how many inputs the window has.
int ControllaNomi(QWidget& finestra)
{
    const std::vector<QWidget*> ingressi = Ingressi(finestra);
    for (QWidget* ingresso : ingressi) {
        const std::string nome = NomeLetto(ingresso);
        EXPECT_FALSE(nome.empty()) << Descritto(finestra, ingresso) << " has no name";
        if (HaUnValore(*ingresso) && !nome.empty()) {
            EXPECT_NE(nome, ValoreLetto(ingresso)) << Descritto(finestra, ingresso) << " is named by its value";
        }
        if (!ingresso->isVisibleTo(&finestra) || nome.empty())
            continue;
        for (QWidget* altro : ingressi)
            if (altro != ingresso && altro->isVisibleTo(&finestra)) {
                EXPECT_NE(NomeLetto(altro), nome) << Descritto(finestra, ingresso) << " shares its name with "
                                                  << altro->metaObject()->className() << " "
                                                  << altro->objectName().toStdString();
            }
    }
    return static_cast<int>(ingressi.size());
}

// The same on each page of "Parametri sismici", which shows one at a time.
int ControllaNomiSuOgniPagina(QWidget& finestra)
{
    auto* sismici = dynamic_cast<FrmDatiSismici*>(&finestra);
    if (!sismici)
        return ControllaNomi(finestra);
    int ingressi = 0;
    for (int pagina = 0; pagina < 4; ++pagina) {
        sismici->MostraPagina(pagina);
        EXPECT_EQ(sismici->PaginaVisibile(), pagina);
        ingressi = ControllaNomi(finestra);
    }
    return ingressi;
}

using Visita = std::function<void(QWidget&)>;

struct CasoFinestra {
    std::string nome;
    std::function<void(mainwindow::PRINC&, const Visita&)> apri;
};

// The main window with a panel and a node selected, so that its panes show their rows.
void Principale(mainwindow::PRINC& principale, const Visita& visita)
{
    globals::QuoteEdificio->Item(1)->Muro->Item(2)->Sel = true;
    globals::NodiEdificio->Item(1)->Sel = true;
    GestionePanel::AggiornaProprietaPannello();
    GestionePanel::AggiornaProprietaNodo();
    visita(principale);
}

// Windows without a box or a list, whose buttons and option boxes are named by their captions (the
// plan viewer too, its drawing and its toolbar).
const std::set<std::string> SenzaIngressi = {"Menu File", "Menu Elaborazione", "Eccentricita solaio",
                                             "Descrizione dati", "Benvenuto"};

std::vector<CasoFinestra> CasiFinestre()
{
    std::vector<CasoFinestra> casi{{"Lapidara", Principale}};
    for (const barrecomandi::Barra& menu : barrecomandi::Menu()) {
        std::string titolo = menu.Titolo;
        titolo.erase(std::remove(titolo.begin(), titolo.end(), '&'), titolo.end());
        if (SenzaIngressi.count("Menu " + titolo))
            continue;
        std::vector<int32_t> comandi;
        for (const barrecomandi::ControlloComando& controllo : menu.Controlli)
            for (const int32_t id : ComandiDeiMenu())
                if (id == controllo.Id)
                    comandi.push_back(id);
        casi.push_back({"Menu " + titolo, [comandi](mainwindow::PRINC& principale, const Visita& visita) {
                            for (const int32_t id : comandi)
                                FinestreDelComando(principale, id, visita);
                        }});
    }
    for (const FinestraInterna& interna : FinestreInterne())
        if (!SenzaIngressi.count(interna.nome))
            casi.push_back({interna.nome, [&interna](mainwindow::PRINC&, const Visita& visita) {
                                ElenchiFinestre elenchi;
                                const std::unique_ptr<QWidget> finestra = interna.crea(elenchi);
                                finestra->show();
                                visita(*finestra);
                            }});
    using risultati::FinestraTabella;
    const std::pair<const char*, FinestraTabella> tabelle[] = {
        {"DatiMuratura", FinestraTabella::DatiMuratura},     {"RegElevazione", FinestraTabella::RegElevazione},
        {"FStaticaTesta", FinestraTabella::FStaticaTesta},   {"FStaticaMezzeria", FinestraTabella::FStaticaMezzeria},
        {"FStaticaPiede", FinestraTabella::FStaticaPiede},   {"VerFlessione", FinestraTabella::VerFlessione},
        {"VerPressoFlessione", FinestraTabella::VerPressoFlessione},
        {"TensFonStatica", FinestraTabella::TensFonStatica}, {"ForzeDiPiano", FinestraTabella::ForzeDiPiano},
        {"Baricentri", FinestraTabella::Baricentri},         {"VerSismaOrto", FinestraTabella::VerSismaOrto},
        {"VerSismaStatico", FinestraTabella::VerSismaStatico},
        {"TensFonSismica", FinestraTabella::TensFonSismica}, {"VerSLD", FinestraTabella::VerSLD},
        {"SpostSLU", FinestraTabella::SpostSLU},             {"SpostSettiSLU", FinestraTabella::SpostSettiSLU},
        {"DeformataSLU", FinestraTabella::DeformataSLU},     {"ParModale", FinestraTabella::ParModale},
        {"VerSismaModale", FinestraTabella::VerSismaModale},
    };
    for (const auto& [nome, tabella] : tabelle)
        casi.push_back({std::string("Tabella ") + nome, [tabella = tabella](mainwindow::PRINC&, const Visita& visita) {
                            risultati::FrmTabella finestra(risultati::CreaTabella(tabella), [](const std::string&) {});
                            finestra.show();
                            visita(finestra);
                        }});
    using platform::qt::FileDialogKind;
    for (const auto& [nome, tipo] : {std::pair{"Dialogo dei file Apri", FileDialogKind::Open},
                                     std::pair{"Dialogo dei file Salva", FileDialogKind::Save}})
        casi.push_back({nome, [tipo = tipo](mainwindow::PRINC&, const Visita& visita) {
                            platform::FileDialogRequest richiesta;
                            richiesta.filter = "Struttura(*.mur)|*.mur|Tutti i file(*.*)|*.*";
                            const auto dialogo = platform::qt::CreateFileDialog(richiesta, tipo);
                            dialogo->show();
                            visita(*dialogo);
                        }});
    for (const auto& [nome, marca] : {std::pair{"Modo di vibrazione dei piani", risultati::MarcaModo::Piani},
                                      std::pair{"Modo di vibrazione dei setti", risultati::MarcaModo::Setti}})
        casi.push_back({nome, [marca = marca](mainwindow::PRINC&, const Visita& visita) {
                            risultati::FrmNumModo modo(marca, [](risultati::FinestraTabella) {});
                            modo.show();
                            visita(modo);
                        }});
    return casi;
}

class OgniFinestra : public CartellaRisultati, public ::testing::WithParamInterface<CasoFinestra> {
protected:
    void SetUp() override
    {
        ApplicazioneDiProva();
        CartellaRisultati::SetUp();
        // Not shown: its OpenGL view has no context on this platform.
        principale_ = std::make_unique<mainwindow::PRINC>();
        Apri("modale");
    }
    void TearDown() override
    {
        principale_.reset();
        EliminaFinestreChiuse();
        CartellaRisultati::TearDown();
    }

    std::unique_ptr<mainwindow::PRINC> principale_;
};

TEST_P(OgniFinestra, EveryInputTheKeyboardReachesHasANameOfItsOwnThatIsNotItsValue)
{
    int ingressi = 0;
    GetParam().apri(*principale_, [&ingressi](QWidget& finestra) { ingressi += ControllaNomiSuOgniPagina(finestra); });
    EXPECT_GT(ingressi, 0) << "no window with an input reached";
}

INSTANTIATE_TEST_SUITE_P(, OgniFinestra, ::testing::ValuesIn(CasiFinestre()), PerNome());

}  // namespace
}  // namespace nomiaccessibili
