#include "ambienteediting.h"
#include "applicazione.h"
#include "gesti.h"
#include "dialogs/casellenumeriche.h"
#include "editing/frmquote.h"
#include "finestremodali.h"
#include "model/globals.h"
#include "model/quote.h"
#include "nomicasi.h"
#include "platform/qt/immagini.h"

#include <QAccessible>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>

namespace editing {
namespace {

class FormQuote : public AmbienteEditing {
protected:
    void SetUp() override
    {
        ApplicazioneDiProva();
        AmbienteEditing::SetUp();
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

INSTANTIATE_TEST_SUITE_P(
    , UscitaSenzaChiudi,
    ::testing::Values(CasoUscita{"Annulla", [](FrmQuote& g) { PremiPerNome(&g, "xpCmdAnnulla"); }},
                      CasoUscita{"CloseBox", [](FrmQuote& g) { g.close(); }},
                      CasoUscita{"Escape", [](FrmQuote& g) { QTest::keyClick(&g, Qt::Key_Escape); }}),
    PerNome());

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
