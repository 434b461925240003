#include "ambienteediting.h"
#include "applicazione.h"
#include "gesti.h"
#include "dialogs/casellenumeriche.h"
#include "editing/frmquote.h"
#include "finestremodali.h"
#include "mainwindow/barrastato.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "model/quote.h"
#include "nomicasi.h"
#include "platform/qt/immagini.h"

#include <QAccessible>
#include <QCheckBox>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>
#include <tuple>

namespace editing {
namespace {

using platform::Button;

void Seleziona(FrmQuote& gestione, int riga)
{
    gestione.Elenco()->setCurrentItem(gestione.Elenco()->topLevelItem(riga - 1));
}

// "Modifica" on a row, the storey-level dialog changed by `cambia` and confirmed.
void ModificaRiga(FrmQuote& gestione, int riga, std::function<void(FrmQuotaNuova&)> cambia)
{
    Seleziona(gestione, riga);
    AllaProssimaModale(
        [cambia = std::move(cambia)](QWidget* finestra) {
            cambia(*static_cast<FrmQuotaNuova*>(finestra));
            PremiPerNome(finestra, "CmdOk");
        },
        &gestione);
    PremiPerNome(&gestione, "xpCmdModifica");
}

// "Modifica" on a row, its level changed and confirmed.
void ModificaQuota(FrmQuote& gestione, int riga, const QString& livello)
{
    ModificaRiga(gestione, riga, [livello](FrmQuotaNuova& dialogo) { ::Scrivi(dialogo.Quota(), livello); });
}

void RendiAttiva(FrmQuote& gestione, int riga)
{
    Seleziona(gestione, riga);
    PremiPerNome(&gestione, "xpCmdAttiva");
}

class FormQuote : public AmbienteEditing {
protected:
    void SetUp() override
    {
        ApplicazioneDiProva();
        AmbienteEditing::SetUp();
    }

    // Storeys at the given levels, confirmed as such.
    static void Piani(std::initializer_list<int16_t> livelli)
    {
        for (const int16_t livello : livelli) {
            globals::QuoteEdificio->Add(livello, "SI", true, 0, "20", 20, 25);
            globals::QuoteBak->Add(livello, "SI", true, 0, "20", 20, 25);
        }
    }

    // "Nuova", then the storey-level dialog filled and confirmed.
    static void NuovaQuota(FrmQuote& gestione, const QString& livello)
    {
        AllaProssimaModale(
            [livello](QWidget* finestra) {
                auto* dialogo = static_cast<FrmQuotaNuova*>(finestra);
                ::Scrivi(dialogo->Quota(), livello);
                ::Scrivi(dialogo->Solaio(), QStringLiteral("20"));
                ::Scrivi(dialogo->Cordolo(), QStringLiteral("25"));
                PremiPerNome(dialogo, "CmdOk");
            },
            &gestione);
        PremiPerNome(&gestione, "xpCmdNuova");
    }
};

TEST_F(FormQuote, TwoStoreysMadeActivatedAndClosed)
{
    int aggiornamenti = 0;
    FrmQuote gestione([&] { ++aggiornamenti; });
    gestione.show();
    EXPECT_EQ(gestione.Attiva()->text(), QStringLiteral("Nessuna quota attiva"));
    NuovaQuota(gestione, QStringLiteral("300"));
    NuovaQuota(gestione, QStringLiteral("600"));
    ASSERT_EQ(gestione.Elenco()->topLevelItemCount(), 2);
    EXPECT_EQ(gestione.Elenco()->topLevelItem(1)->text(0), QStringLiteral("Quota Nuova"));
    const QImage icona = platform::qt::ImmagineModulo("riga-quota").pixmap(16).toImage();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(gestione.Elenco()->topLevelItem(i)->icon(0).pixmap(16).toImage(), icona) << i;
    EXPECT_FALSE(icona.isNull());
    EXPECT_EQ(gestione.Elenco()->topLevelItem(1)->text(1), QStringLiteral("600"));
    EXPECT_EQ(globals::QuoteEdificio->Count(), 0);

    gestione.Elenco()->setCurrentItem(gestione.Elenco()->topLevelItem(0));
    PremiPerNome(&gestione, "xpCmdAttiva");
    EXPECT_EQ(gestione.Attiva()->text(), QString::fromUtf8("Quota Attiva n° 1 (300 cm )"));
    PremiPerNome(&gestione, "xpCmdChiudi");
    EXPECT_FALSE(gestione.isVisible());
    EXPECT_EQ(aggiornamenti, 1);
    ASSERT_EQ(globals::QuoteEdificio->Count(), 2);
    EXPECT_EQ(globals::QuoteEdificio->Item(2)->Quota, 600);
    EXPECT_EQ(globals::QuotaAttiva, 1);
}

// The ways of leaving the window without "Chiudi".
struct CasoUscita {
    const char* nome;
    void (*esci)(FrmQuote& gestione);
};

void PrintTo(const CasoUscita& caso, std::ostream* os) { *os << caso.nome; }

class UscitaSenzaChiudi : public FormQuote, public ::testing::WithParamInterface<CasoUscita> {};

// A row added with "Nuova" and made active, then the window left: the row never reaches the
// model, so no storey is active, and the status bar and the toolbar lists say so.
TEST_P(UscitaSenzaChiudi, LeavesNoActiveStoreyOnARowNeverConfirmed)
{
    globals::QuoteEdificio->Add(300, "SI", true, 0, "20", 20, 25);
    globals::QuoteBak->Add(300, "SI", true, 0, "20", 20, 25);
    globals::QuotaAttiva = 1;
    int aggiornamenti = 0;
    FrmQuote gestione([&] { ++aggiornamenti; });
    gestione.show();
    NuovaQuota(gestione, QStringLiteral("600"));
    ASSERT_EQ(gestione.Elenco()->topLevelItemCount(), 2);
    gestione.Elenco()->setCurrentItem(gestione.Elenco()->topLevelItem(1));
    PremiPerNome(&gestione, "xpCmdAttiva");
    EXPECT_EQ(piattaforma.statusBar.Text(1), "Quota Attiva n° 2 (600 cm )");
    GetParam().esci(gestione);
    QTRY_VERIFY(!gestione.isVisible());
    EXPECT_EQ(globals::QuotaAttiva, 0);
    EXPECT_EQ(piattaforma.statusBar.Text(1), "Nessuna Quota attiva");
    EXPECT_EQ(aggiornamenti, 1);
    EXPECT_EQ(globals::QuoteEdificio->Count(), 1);
}

const CasoUscita UsciteSenzaChiudi[] = {
    {"Annulla", [](FrmQuote& g) { PremiPerNome(&g, "xpCmdAnnulla"); }},
    {"CloseBox", [](FrmQuote& g) { g.close(); }},
    {"Escape", [](FrmQuote& g) { QTest::keyClick(&g, Qt::Key_Escape); }}};

INSTANTIATE_TEST_SUITE_P(, UscitaSenzaChiudi, ::testing::ValuesIn(UsciteSenzaChiudi), PerNome());

const CasoUscita Chiudi{"Chiudi", [](FrmQuote& g) { PremiPerNome(&g, "xpCmdChiudi"); }};

// What is done in the window, on storeys at 300 and 600 cm with the second active, before it is left.
struct CasoLavoro {
    const char* nome;
    void (*lavora)(FrmQuote& gestione, platform::ScriptedPlatform& piattaforma);
    // Panel 1 of the status bar once the window is left by "Chiudi", and by another way.
    std::string barraChiudi, barraSenzaChiudi;
    // Whether the project then differs from the one saved.
    bool variatoChiudi, variatoSenzaChiudi;
};

void PrintTo(const CasoLavoro& caso, std::ostream* os) { *os << caso.nome; }

class UscitaDopoUnLavoro : public FormQuote,
                           public ::testing::WithParamInterface<std::tuple<CasoLavoro, CasoUscita>> {};

// Whichever way the window is left, the status bar names the active storey as the toolbar list
// does, at the level the model holds; a change of the active storey that stays marks the project
// changed, so that closing it asks to save.
TEST_P(UscitaDopoUnLavoro, TheStatusBarNamesTheActiveStoreyAsTheModelHoldsIt)
{
    const auto& [lavoro, uscita] = GetParam();
    Piani({300, 600});
    globals::QuotaAttiva = 2;
    FrmQuote gestione([] {});
    gestione.show();
    lavoro.lavora(gestione, piattaforma);
    uscita.esci(gestione);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gestione.isVisible(); }));
    const bool chiuso = std::string_view(uscita.nome) == Chiudi.nome;
    EXPECT_EQ(piattaforma.statusBar.Text(1), chiuso ? lavoro.barraChiudi : lavoro.barraSenzaChiudi);
    const steelgenerale::ContenutoListe liste = steelgenerale::ContenutoListeBarra();
    ASSERT_TRUE(liste.QuotaSelezionata);
    EXPECT_EQ(piattaforma.statusBar.Text(1), liste.Quote[static_cast<std::size_t>(*liste.QuotaSelezionata)]);
    EXPECT_EQ(globals::StatoModello->Variato, chiuso ? lavoro.variatoChiudi : lavoro.variatoSenzaChiudi);
}

const CasoLavoro Lavori[] = {
    {"Nothing", [](FrmQuote&, platform::ScriptedPlatform&) {}, "Quota n°2 (600 cm)", "Quota n°2 (600 cm)", false,
     false},
    {"ActiveStoreyRaised", [](FrmQuote& g, platform::ScriptedPlatform&) { ModificaQuota(g, 2, QStringLiteral("650")); },
     "Quota n°2 (650 cm)", "Quota n°2 (600 cm)", true, false},
    {"FirstLoweredAndMadeActive",
     [](FrmQuote& g, platform::ScriptedPlatform&) {
         ModificaQuota(g, 1, QStringLiteral("280"));
         RendiAttiva(g, 1);
     },
     "Quota n°1 (280 cm)", "Quota n°1 (300 cm)", true, true},
    {"ActiveRaisedAndFirstDeleted",
     [](FrmQuote& g, platform::ScriptedPlatform& p) {
         ModificaQuota(g, 2, QStringLiteral("650"));
         p.messageBoxes.Answer(Button::Yes);
         Seleziona(g, 1);
         PremiPerNome(&g, "xpCmdElimina");
     },
     "Quota n°1 (650 cm)", "Quota n°1 (600 cm)", true, true},
    {"FirstMadeActive", [](FrmQuote& g, platform::ScriptedPlatform&) { RendiAttiva(g, 1); }, "Quota n°1 (300 cm)",
     "Quota n°1 (300 cm)", true, true},
    // The storey file keeps the colour.
    {"FirstRecoloured",
     [](FrmQuote& g, platform::ScriptedPlatform& p) {
         p.colourDialog.Answer(0x0000FF);
         ModificaRiga(g, 1, [](FrmQuotaNuova& dialogo) { QTest::mouseClick(dialogo.Colore(), Qt::LeftButton); });
     },
     "Quota n°2 (600 cm)", "Quota n°2 (600 cm)", true, false},
    // Not the visibility: every storey opens visible, so a project saved with a hidden one is the
    // project as it was.
    {"FirstHidden",
     [](FrmQuote& g, platform::ScriptedPlatform&) {
         ModificaRiga(g, 1, [](FrmQuotaNuova& dialogo) { Tasto(dialogo.Vedi(), Qt::Key_Space); });
         ASSERT_EQ(g.Elenco()->topLevelItem(0)->text(3).toStdString(), TestoVedi(false));
     },
     "Quota n°2 (600 cm)", "Quota n°2 (600 cm)", false, false},
};

std::vector<CasoUscita> Uscite()
{
    std::vector<CasoUscita> uscite{Chiudi};
    uscite.insert(uscite.end(), std::begin(UsciteSenzaChiudi), std::end(UsciteSenzaChiudi));
    return uscite;
}

INSTANTIATE_TEST_SUITE_P(, UscitaDopoUnLavoro,
                         ::testing::Combine(::testing::ValuesIn(Lavori), ::testing::ValuesIn(Uscite())),
                         NomeDa([](const std::tuple<CasoLavoro, CasoUscita>& caso) {
                             return std::string(std::get<0>(caso).nome) + " " + std::get<1>(caso).nome;
                         }));

// "Modifica" opens on the row's level wholly selected, so the keys typed replace it.
TEST_F(FormQuote, TheLevelOfAnEditedRowIsReplacedByWhatIsTyped)
{
    Piani({300, 600});
    FrmQuote gestione([] {});
    gestione.show();
    Seleziona(gestione, 2);
    AllaProssimaModale(
        [](QWidget* finestra) {
            auto* dialogo = static_cast<FrmQuotaNuova*>(finestra);
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == dialogo->Quota(); }));
            EXPECT_TRUE(QTest::qWaitFor([&] { return dialogo->Quota()->selectedText() == QStringLiteral("600"); }));
            QTest::keyClicks(dialogo->Quota(), QStringLiteral("650"));
            EXPECT_EQ(dialogo->Quota()->text().toStdString(), "650");
            PremiPerNome(dialogo, "CmdAnnulla");
        },
        &gestione);
    PremiPerNome(&gestione, "xpCmdModifica");
}

TEST_F(FormQuote, ARefusedLevelTurnsTheBoxRedAndKeepsTheDialogOpen)
{
    globals::QuoteEdificio->Add(300, "SI", true, 0, "20", 20, 25);
    globals::QuoteBak->Add(300, "SI", true, 0, "20", 20, 25);
    FrmQuotaNuova dialogo(0, CampiQuota{});
    dialogo.show();
    EXPECT_TRUE(dialogo.Sismico()->isChecked());
    ::Scrivi(dialogo.Quota(), QStringLiteral("300.4"));
    ::Scrivi(dialogo.Solaio(), QStringLiteral("20"));
    ::Scrivi(dialogo.Cordolo(), QStringLiteral("25"));
    PremiPerNome(&dialogo, "CmdOk");
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_TRUE(dialogs::Errata(dialogo.Quota()));
    EXPECT_FALSE(dialogo.Riga());
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Boxes()[0].text.starts_with("Quota coincidente. "));
}

// What a screen reader says of each control Tab reaches: the colour swatch, which shows no text,
// and the boxes are named by the labels beside them.
TEST_F(FormQuote, EveryControlTheKeyboardReachesHasAName)
{
    FrmQuotaNuova dialogo(0, CampiQuota{});
    dialogo.show();
    std::vector<std::string> nomi;
    for (QWidget* controllo : dialogo.findChildren<QWidget*>())
        if (controllo->focusPolicy() & Qt::TabFocus) {
            QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(controllo);
            ASSERT_NE(accessibile, nullptr) << controllo->metaObject()->className();
            nomi.push_back(accessibile->text(QAccessible::Name).toStdString());
        }
    EXPECT_EQ(nomi, (std::vector<std::string>{"Nuova Quota (cm):", "SI", "NO", "Vedi", "Colore:",
                                              "Spessore solaio (cm):", "Peso specifico cordolo", "OK", "Annulla",
                                              "?"}));
}

}  // namespace
}  // namespace editing
