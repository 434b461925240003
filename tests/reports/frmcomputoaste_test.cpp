// The take-off window on the offscreen platform: its columns and summaries as the window opens,
// and its RTF button writing <base>Computo.rtf.
#include "ambientestampa.h"
#include "applicazione.h"

#include "model/globals.h"
#include "reports/frmcomputoaste.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace {

// Opens the take-off window over a path at which no project was saved, so the list is empty and
// both totals are zero, then presses the RTF button and looks for the result on disk and in the
// record kept by the scripted shell.
class FinestraComputo : public AmbienteStampa {
protected:
    void SetUp() override
    {
        // Comes first because Qt needs an application object before the first widget is made.
        ApplicazioneDiProva();
        AmbienteStampa::SetUp();
    }
};

TEST_F(FinestraComputo, ElencoVuotoRiepiloghiEEsportazione)
{
    // The report takes its base name from this path: casa.mur gives casaComputo.rtf in the same
    // folder.
    globals::FileAperto = (progetto / "casa.mur").string();
    FrmComputoAste finestra;
    EXPECT_EQ(finestra.windowTitle(), QStringLiteral("Computo Aste che compongono la strutttura"));
    auto* elenco = finestra.findChild<QTreeWidget*>(QStringLiteral("lstaste"));
    ASSERT_NE(elenco, nullptr);
    EXPECT_EQ(elenco->columnCount(), 8);
    EXPECT_EQ(elenco->topLevelItemCount(), 0);
    EXPECT_EQ(finestra.findChild<QLabel*>(QStringLiteral("LblAste"))->text(), QStringLiteral("Le aste computate sono: 0"));
    EXPECT_EQ(finestra.findChild<QLabel*>(QStringLiteral("lblPeso"))->text(),
              QStringLiteral("Il Peso complessivo è pari a: 0.00 daN"));
    finestra.findChild<QPushButton*>(QStringLiteral("CmdRtf"))->click();
    EXPECT_TRUE(std::filesystem::is_regular_file(progetto / "casaComputo.rtf"));
    EXPECT_EQ(piattaforma.shell.Opened().size(), 1u);
}

}  // namespace
