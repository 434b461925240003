// Return in the program under a window manager as main() sets it up, on the sample house
// calculated:
// - on the focused button: in every window a command of the menus opens and in every result
//   table, each button focused in a window opened afresh presses that button and no other, as a
//   click does;
// - in a box, a list, a check box, an option or a tool button, pressed on the X server's keyboard:
//   in every window of the menus and the windows they open, it presses the default the window
//   has on purpose ("OK" of "Descrizione Set carico", of the result tables, of the tab in front
//   of "Risultati") and nothing anywhere else, the focused control itself included;
// - held down on the X server's keyboard, with its repeats as the server sends them: Return,
//   Enter or Space on a button presses it once; Return in the first box of "Parametri Fondazione"
//   presses nothing; held with its repeats handed through Qt unmarked, as X11 sends them when Qt
//   does not find a repeat's release and press together, Return on an option of "Risultati"
//   presses "OK" once;
// - and the cases met first: "Inserisci nodi" typed through with Return adds the node;
//   "Selezione singolo panello (numericamente)" closes on the key, Return, Return with the panel
//   selected; "Descrizione Set carico" left with Tab to "Annulla" and Return stores no set.
#include "cartellarisultati.h"
#include "finestredeicomandi.h"
#include "nomicasi.h"
#include "programmaxvfb.h"
#include "tastierax.h"
#include "tastotenuto.h"

#include "editing/formattributi.h"
#include "loads/frmcaricononuovo.h"
#include "finestredeimenu.h"
#include "mainwindow/idcomandi.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "results/frmtabella.h"
#include "results/tabelle.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace idcomandi;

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

// While it lives, a modal window opened over `finestra` is closed at once.
class ChiudeLeAltre {
public:
    explicit ChiudeLeAltre(QWidget& finestra)
    {
        QObject::connect(&custode_, &QTimer::timeout, [&finestra] {
            QWidget* modale = QApplication::activeModalWidget();
            if (modale && modale != &finestra)
                modale->close();
        });
        custode_.start(40);
    }

private:
    QTimer custode_;
};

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

    // The window the button that reads `testo` opens from the first window of `apri`.
    static Apertura Dentro(Apertura apri, const char* testo)
    {
        return [apri = std::move(apri), testo](const std::function<void(QWidget&)>& visita) {
            bool prima = true;
            apri([&](QWidget& finestra) {
                if (!std::exchange(prima, false))
                    return;
                ASSERT_TRUE(Attiva(&finestra));
                AllaProssimaModale(
                    [&visita](QWidget* aperta) {
                        visita(*aperta);
                        if (aperta->isVisible())
                            qobject_cast<QDialog*>(aperta)->reject();
                    },
                    &finestra);
                Premi(&finestra, testo);
            });
        };
    }

    // The buttons of each window of the opening, by the order the windows come.
    static std::vector<std::vector<std::string>> PulsantiDi(const Apertura& apri)
    {
        std::vector<std::vector<std::string>> finestre;
        apri([&finestre](QWidget& finestra) {
            std::vector<std::string> nomi;
            for (const QPushButton* pulsante : PulsantiRaggiungibili(finestra))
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
            const std::vector<QPushButton*> pulsanti = PulsantiRaggiungibili(finestra);
            if (b >= pulsanti.size()) {
                premuti = "no button " + std::to_string(b);
                return;
            }
            QObject collegamenti;
            for (QPushButton* pulsante : pulsanti)
                QObject::connect(pulsante, &QPushButton::clicked, &collegamenti,
                                 [&premuti, nome = Nome(*pulsante)] { premuti += nome + ";"; });
            const ChiudeLeAltre custode(finestra);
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
    for (const int32_t comando : ComandiDeiMenu())
        provati += OgniPulsante("command " + std::to_string(comando), DelComando(comando));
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

// A window of the menus, or one a window of the menus opens, and what Return in each of its
// boxes and lists presses.
struct FinestraDeiMenu {
    const char* nome;  // its title
    int32_t comando;
    std::vector<const char*> percorso;  // the buttons, by their text, from the command's window to it
    const char* premuto;  // the button Return in a box presses, by its text; "" for none
};

void PrintTo(const FinestraDeiMenu& finestra, std::ostream* os) { *os << finestra.nome; }

// The boxes, lists, check boxes, options and tool buttons of `finestra` a user reaches with Tab,
// each with the tab of the window's tab control it stands on (-1 for none).
std::vector<std::pair<int, QWidget*>> Controlli(QWidget& finestra)
{
    auto* schede = finestra.findChild<QTabWidget*>();
    std::vector<std::pair<int, QWidget*>> controlli;
    for (int s = 0; s < (schede ? schede->count() : 1); ++s) {
        if (schede && !schede->isTabEnabled(s))
            continue;
        if (schede)
            schede->setCurrentIndex(s);
        for (QWidget* w : finestra.findChildren<QWidget*>()) {
            const bool controllo = w->window() == &finestra && w->isVisible() && w->isEnabled() &&
                                   (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QPushButton*>(w) &&
                                   !qobject_cast<QComboBox*>(w->parentWidget()) &&
                                   !qobject_cast<QAbstractSpinBox*>(w->parentWidget());
            const bool nuovo =
                std::none_of(controlli.begin(), controlli.end(), [w](const auto& c) { return c.second == w; });
            if (controllo && nuovo)
                controlli.emplace_back(schede ? s : -1, w);
        }
    }
    return controlli;
}

std::string NomeControllo(const std::pair<int, QWidget*>& controllo)
{
    const QWidget& w = *controllo.second;
    const auto* pulsante = qobject_cast<const QAbstractButton*>(&w);
    return (controllo.first >= 0 ? "tab " + std::to_string(controllo.first) + ", " : std::string()) +
           w.metaObject()->className() + " " + w.objectName().toStdString() + " \"" +
           (pulsante ? pulsante->text() : w.toolTip()).toStdString() + "\"";
}

// Each button of `finestra` clicked, push button or not, is written in `premuti` by its text,
// "hidden" after one the user cannot see now, while `collegamenti` lives.
void Registra(QWidget& finestra, const QObject& collegamenti, std::string& premuti)
{
    for (QAbstractButton* pulsante : finestra.findChildren<QAbstractButton*>())
        if (pulsante->window() == &finestra)
            QObject::connect(pulsante, &QAbstractButton::clicked, &collegamenti,
                             [&premuti, nome = pulsante->text().toStdString() +
                                               (pulsante->isVisible() ? ";" : " hidden;")] { premuti += nome; });
}

class InvioNeiControlli : public InvioWm, public ::testing::WithParamInterface<FinestraDeiMenu> {
protected:
    Apertura DellaRiga()
    {
        Apertura apri = DelComando(GetParam().comando);
        for (const char* pulsante : GetParam().percorso)
            apri = Dentro(std::move(apri), pulsante);
        return apri;
    }

    // The buttons of `finestra`, push buttons or not, clicked when Return goes down on the X
    // server's keyboard with `controllo` focused; "hidden" after one the user could not see.
    static std::string Premuti(QWidget& finestra, const std::pair<int, QWidget*>& controllo, TastieraX& invio)
    {
        if (controllo.first >= 0)
            finestra.findChild<QTabWidget*>()->setCurrentIndex(controllo.first);
        controllo.second->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(controllo.second->hasFocus());
        std::string premuti;
        QObject collegamenti;
        Registra(finestra, collegamenti, premuti);
        const ChiudeLeAltre custode(finestra);
        invio.Premi();
        return premuti;
    }

    // For each control of the row's window, what Return in it pressed; the window is opened
    // afresh after a Return that pressed something.
    std::vector<std::pair<std::string, std::string>> Esiti()
    {
        std::vector<std::pair<std::string, std::string>> esiti;
        TastieraX invio("Return");
        for (bool finiti = false; !finiti;) {
            Riapri();
            bool aperta = false;
            DellaRiga()([&](QWidget& finestra) {
                if (std::exchange(aperta, true))
                    return;
                EXPECT_EQ(finestra.windowTitle().toStdString(), GetParam().nome);
                ASSERT_TRUE(Attiva(&finestra));
                const auto controlli = Controlli(finestra);
                std::size_t k = esiti.size();
                for (bool premuto = false; k < controlli.size() && !premuto; ++k) {
                    esiti.emplace_back(NomeControllo(controlli[k]), Premuti(finestra, controlli[k], invio));
                    premuto = !esiti.back().second.empty();
                }
                finiti = k >= controlli.size();
            });
            EXPECT_TRUE(aperta) << GetParam().nome;
            finiti = finiti || !aperta;
        }
        return esiti;
    }
};

TEST_P(InvioNeiControlli, ReturnInABoxPressesTheWindowsOwnDefaultAlone)
{
    const auto esiti = Esiti();
    EXPECT_FALSE(esiti.empty()) << "no box nor list";
    const std::string atteso = *GetParam().premuto ? std::string(GetParam().premuto) + ";" : std::string();
    for (const auto& [controllo, premuti] : esiti)
        EXPECT_EQ(premuti, atteso) << controllo;
}

const FinestraDeiMenu FinestreDeiMenu[] = {
    {"Stampe", ID_FILE_STAMPA, {}, ""},
    {"Dati generali struttura", ID_DATI_DATIGENERALI, {}, ""},
    {"Parametri sismici", ID_DATI_PARAMETRISISMICI, {}, ""},
    {"Gestione QUOTE della struttura", ID_DATI_QUOTE, {}, ""},
    {"Gestione materiali del progetto", ID_DATI_MATERIALI, {}, ""},
    {"Materiale", ID_DATI_MATERIALI, {"Nuovo"}, ""},
    {"Parametri Fondazione", ID_DATI_PARAMETRIFONDAZIONE, {}, ""},
    {"Inserisci nodi", ID_NODI_INSERISCINODO, {}, ""},
    {"Modifica nodo n\u00b0 1", ID_NODI_MODIFICACOORDINATENODO, {}, ""},
    {"Sposta Nodi", ID_NODI_SPOSTANODI, {}, ""},
    {"Copia Nodi", ID_NODI_COPIANODI, {}, ""},
    {"Ruota Nodi", ID_NODI_RUOTANODI, {}, ""},
    {"Modifica coordinate nodo (numericamente)", ID_NODI_MODIFICACOORDINATENODOSCELTANUMERICA, {}, ""},
    {"Verifica vicinanza nodi", ID_NODI_VERIFICADUPLICATINODI, {}, ""},
    {"Lista dei nodi", ID_NODI_RIEPILOGONODI, {}, ""},
    {"Inserimento Pannello Singolo", ID_PANNELLO_PANNELLOINPUTNUMERICO, {}, ""},
    {"Copia Pannelli", ID_PANNELLO_COPIAPANNELLI, {}, ""},
    {"Copia Pannelli intero Piano", ID_PANNELLO_COPIAINTEROPIANO, {}, ""},
    {"Assegna Bucature", ID_PANNELLO_FORATURAPANNELLI, {}, ""},
    {"Applicazione disassamenti Pannelli", ID_CA_DISASSAMENTI, {}, ""},
    {"Lista Muri che compongono la strutttura", ID_PANNELLO_RIEPILOGOPANNELLI, {}, ""},
    {"Spessore attivo", ID_PANNELLO_SPESSOREATTIVO, {}, ""},
    {"Gestione Carichi base da applicare ai pannelli", ID_CARICHI_DEFINISCICARICHIBASE, {}, ""},
    {"Inserimento Nuovo Carico", ID_CARICHI_DEFINISCICARICHIBASE, {"Nuovo"}, ""},
    {"Descrizione Set carico", ID_CARICHI_DEFINISCICARICHIBASE, {"Nuovo", "Nuovo Set"}, "OK"},
    {"Scelta carico da assegnare", ID_CARICHI_ASSEGNACARICHIALLETRAVI, {}, ""},
    {"Modifica o Elimina Carico", ID_CARICHI_AZZERACARICHISUIPANNELLI, {}, ""},
    {"Scelta carico da visualizzare", ID_CARICHI_VEDICARICHISULLETRAVI, {}, ""},
    {"Lista Pannelli Caricati", ID_CARICHI_LISTACARICHIALLEASTE, {}, ""},
    {"Gestione Condizioni di Carico", ID_CARICHI_COMBINAZIONIDICARICO, {}, ""},
    {"Risultati", ID_ELABORA_VERIFICAMURATURA, {}, "OK"},
    {"Dati Muratura", ID_ELABORA_VERIFICAMURATURA, {"OK"}, "OK"},
    {"Gestione DXF Carpenterie", ID_RISULTATI_DISEGNOCARPENTERIE, {}, ""},
    {"Selezione nodo singolo (numericamente)", ID_SELEZIONE_SELEZIONASINGOLONODONUMERICAMENTE, {}, ""},
    {"Selezione singolo panello (numericamente)", ID_SELEZIONE_SELEZIONASINGOLAASTANUMERICAMENTE, {}, ""},
    {"Seleziona per QUOTA", ID_SELEZIONE_SELEZIONALEASTECONCOLOREATTIVO, {}, ""},
    {"Seleziona per MATERIALE", ID_SELEZIONE_SELEZIONALEASTECONMATERIALEATTIVO, {}, ""},
    {"Seleziona per SPESSORE", ID_SELEZIONE_SELEZIONALEASTECONSEZIONEATTIVA, {}, ""},
    {"Zoom fattore X", ID_VISUALIZZA_ZOOMXX, {}, ""},
    {"Modulo di Assistenza", ID_HELP_MODULOASSISTENZA, {}, ""},
};

INSTANTIATE_TEST_SUITE_P(Finestre, InvioNeiControlli, ::testing::ValuesIn(FinestreDeiMenu), PerNome());

// A key held down on a control of a window of the menus, and the buttons it presses.
struct TastoTenutoNellaFinestra {
    const char* nome;
    int32_t comando;
    std::function<QWidget*(QWidget& finestra)> controllo;  // the control focused
    Qt::Key tasto;
    bool sullaTastiera;  // held on the X server's keyboard, else handed through Qt as X11 sends it
    const char* premuti;
};

void PrintTo(const TastoTenutoNellaFinestra& riga, std::ostream* os) { *os << riga.nome; }

// The control of a window by its name.
std::function<QWidget*(QWidget&)> Chiamato(const char* nome)
{
    return [nome](QWidget& finestra) { return finestra.findChild<QWidget*>(QString::fromLatin1(nome)); };
}

// The X name of a key.
const char* NomeX(Qt::Key tasto)
{
    switch (tasto) {
    case Qt::Key_Enter: return "KP_Enter";
    case Qt::Key_Space: return "space";
    default: return "Return";
    }
}

class TastiTenuti : public InvioWm, public ::testing::WithParamInterface<TastoTenutoNellaFinestra> {};

// Held through 40 presses, the repeats included, the key presses what one press of it presses; a
// window a press opens is closed at once.
TEST_P(TastiTenuti, OnePressHeldDownIsOnePress)
{
    const TastoTenutoNellaFinestra& riga = GetParam();
    bool aperta = false;
    AllaProssimaModale([&](QWidget* finestra) {
        aperta = true;
        ASSERT_TRUE(Attiva(finestra));
        QWidget* controllo = riga.controllo(*finestra);
        ASSERT_NE(controllo, nullptr);
        std::string premuti;
        QObject collegamenti;
        Registra(*finestra, collegamenti, premuti);
        const ChiudeLeAltre custode(*finestra);
        controllo->setFocus();
        ASSERT_TRUE(controllo->hasFocus());
        if (riga.sullaTastiera)
            TastieraX(NomeX(riga.tasto)).Tieni(40);
        else
            TastoTenuto(riga.tasto, Ripetizioni::ComeX11, 39, controllo);
        EXPECT_EQ(premuti, riga.premuti);
        EXPECT_TRUE(finestra->isVisible());
        qobject_cast<QDialog*>(finestra)->reject();
    });
    principale->Esegui(riga.comando);
    EXPECT_TRUE(aperta);
}

const TastoTenutoNellaFinestra TastiTenutiNelleFinestre[] = {
    {"ReturnOnTheHelpButton", ID_DATI_PARAMETRIFONDAZIONE, Chiamato("xpCmdHelp"), Qt::Key_Return, true, "?;"},
    {"EnterOnTheHelpButton", ID_DATI_PARAMETRIFONDAZIONE, Chiamato("xpCmdHelp"), Qt::Key_Enter, true, "?;"},
    {"SpaceOnTheHelpButton", ID_DATI_PARAMETRIFONDAZIONE, Chiamato("xpCmdHelp"), Qt::Key_Space, true, "?;"},
    // The first box of "Parametri Fondazione", where Return moves to the next box.
    {"ReturnInTheFirstBox", ID_DATI_PARAMETRIFONDAZIONE,
     [](QWidget& finestra) -> QWidget* { return dynamic_cast<editing::FrmFondazione&>(finestra).Winkler(); },
     Qt::Key_Return, true, ""},
    // An option of "Risultati", where Return presses "OK" of the tab in front, which opens a table.
    {"ReturnOnAnOptionOfRisultati", ID_ELABORA_VERIFICAMURATURA, Chiamato("xpOpt11"), Qt::Key_Return, false,
     "OK;"},
};

INSTANTIATE_TEST_SUITE_P(Finestre, TastiTenuti, ::testing::ValuesIn(TastiTenutiNelleFinestre), PerNome());

}  // namespace
