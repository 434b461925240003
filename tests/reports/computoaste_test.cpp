// The take-off table: its summary lines and its RTF export beside the project as
// <base>Computo.rtf, opened by the desktop; the spreadsheet export fails with its box.
#include "ambientestampa.h"

#include "model/globals.h"
#include "platform/apridocumento.h"
#include "reports/computoaste.h"
#include "textio/filefaults.h"
#include "textio/files.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class Computo : public AmbienteStampa {};

// An empty table is still a valid export: the heading, the column titles and totals of zero are
// written, and the file is handed to the desktop.
TEST_F(Computo, ElencoVuotoTestataERiepiloghiAZero)
{
    // The report's name and folder come from the open project: casa.mur gives casaComputo.rtf
    // beside it.
    globals::FileAperto = (progetto / "casa.mur").string();
    const reports::ComputoAste vuoto;
    const auto file = reports::EsportaComputoRtf(vuoto);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->filename(), "casaComputo.rtf");
    EXPECT_THAT(piattaforma.shell.Opened(), ElementsAre(file->string()));
    // Continuo drops the line ends, so the match does not depend on where the RTF source breaks
    // its lines.
    EXPECT_THAT(Continuo(*file),
                HasSubstr("{\\b TABELLA COMPUTO METRICO ASTE}\\par \\par \\ql\\tx650\\tx1300\\tx2000\\tx6000\\tx7250\\tx8250"
                          "\\tx9250\\par N°Asta \\tab Ini \\tab Fin \\tab Sez \\tab Mat \\tab Lungh. \\tab Volume \\tab Peso"
                          "\\par \\par Le aste computate sono: 0\\par Il volume complessivo è pari a: 0.00 cm³   (0.000 m³)"
                          "\\par Il Peso complessivo è pari a: 0.00 daN\\par .\\plain\\f2\\fs20\\par }"));
}

// A desktop that refuses the file does not undo the export: the path is still returned, and one
// box names the written table.
TEST_F(Computo, UnaTabellaCheIlDesktopNonApreENominata)
{
    globals::FileAperto = (progetto / "casa.mur").string();
    piattaforma.shell.SetOpenSucceeds(false);
    const auto file = reports::EsportaComputoRtf({});
    ASSERT_TRUE(file.has_value());
    EXPECT_THAT(NuoveFinestre(), ElementsAre(platform::MessageBox{platform::TestoNonAperto(progetto / "casaComputo.rtf"),
                                                                  platform::ButtonSet::Ok, platform::Icon::Critical,
                                                                  "ERRORE"}));
}

TEST_F(Computo, UnaRigaPerAstaEITotali)
{
    globals::FileAperto = (progetto / "casa.mur").string();
    // The totals are given with the rows. 11400 cm³ is 0.0114 m³, shown as 0.011 with three
    // decimals. The braces in the section name must come out escaped, because bare ones would open
    // and close an RTF group.
    const reports::ComputoAste computo{{{"1", {"1", "2", "IPE{200}", "S235", "400", "11400", "89.5"}}}, 11400, 89.5};
    EXPECT_EQ(reports::EtichettaVolume(computo), "Il volume complessivo è pari a: 11400.00 cm³   (0.011 m³)");
    EXPECT_THAT(Continuo(*reports::EsportaComputoRtf(computo)),
                HasSubstr("\\par 1 \\tab 1 \\tab 2 \\tab IPE\\{200\\} \\tab S235 \\tab 400 \\tab 11400 \\tab 89.5\\par "
                          "\\par Le aste computate sono: 1"));
}

// With no project path set, the RTF export returns no file and shows its box; the spreadsheet
// export shows its own. ElementsAre also checks that the boxes come in the order of the calls.
TEST_F(Computo, SenzaPercorsoEFoglioElettronicoIRiquadri)
{
    EXPECT_FALSE(reports::EsportaComputoRtf({}).has_value());
    reports::EsportaComputoFoglio();
    EXPECT_THAT(NuoveFinestre(),
                ElementsAre(platform::MessageBox{"Non è possibile salvare il file in formato rtf.", platform::ButtonSet::Ok,
                                                 platform::Icon::Critical, "ERRORE"},
                            platform::MessageBox{"Non è possibile Esportare la tabella in EXCEL.",
                                                 platform::ButtonSet::Ok, platform::Icon::Critical, "ERRORE"}));
    EXPECT_TRUE(piattaforma.shell.Opened().empty());
}

TEST_F(Computo, UnaTabellaNonScrittaLasciaLaPrecedenteENonVieneAperta)
{
    globals::FileAperto = (progetto / "casa.mur").string();
    const auto file = progetto / "casaComputo.rtf";
    // Both the write and the rename are made to fail in turn, since the previous table must
    // survive a failure at either step.
    for (const textio::FileOperation operazione : {textio::FileOperation::Write, textio::FileOperation::Rename}) {
        SCOPED_TRACE(static_cast<int>(operazione));
        // The old table is written before the fault is set, otherwise this write could be the one
        // that fails.
        textio::WriteFileAtomic(file, "tabella precedente");
        textio::FailFileOperation(operazione, 1);
        EXPECT_FALSE(reports::EsportaComputoRtf({}).has_value());
        // Faults are cleared before the file is read back and before the next round writes its own
        // starting table.
        textio::ResetFileFaults();
        EXPECT_EQ(textio::ReadFileBytes(file), "tabella precedente");
        // Only the latest box is compared: the general message, then on a second line the file
        // that could not be written.
        EXPECT_EQ(NuoveFinestre().back(),
                  (platform::MessageBox{"Non è possibile salvare il file in formato rtf.\r\nImpossibile scrivere il "
                                        "File " + file.string(),
                                        platform::ButtonSet::Ok, platform::Icon::Critical, "ERRORE"}));
    }
    // Checked after both rounds: a failed export must not open the older table still on disk as if
    // it were the new one.
    EXPECT_TRUE(piattaforma.shell.Opened().empty());
}

}  // namespace
