// "Crea DXF": an empty drawing under the chosen path, the offer to open it, and a file that
// cannot be written named in a box; the drawing passes ezdxf's reading and audit.
#include "ambiente.h"
#include "ambienteprogetto.h"

#include "auditdxf.h"
#include "mainwindow/comandifile.h"
#include "platform/apridocumento.h"
#include "textio/filefaults.h"
#include "textio/files.h"

#include <gmock/gmock.h>

using platform::Button;

namespace {

// Each test queues the answers for the scripted file dialog and message boxes, runs
// comandifile::CreaDxf, then compares what the scripted platform recorded with what is on disk.
// Answers have to be queued before the call, because the command asks for them while it runs. A
// chosen path leads to a written file, then to the question about opening it, and only Yes reaches
// the shell. A failed write puts an error box in place of that question.
class CreaDxf : public Ambiente {
protected:
    const std::vector<platform::MessageBox>& Boxes() const { return piattaforma.messageBoxes.Shown(); }
};

TEST_F(CreaDxf, WritesTheHeaderAndTablesAndOpensTheFileOnYes)
{
    piattaforma.fileDialogs.Answer(Cartella() / "vuoto");
    piattaforma.messageBoxes.Answer(Button::Yes);
    comandifile::CreaDxf();

    // The dialog was answered with "vuoto", so the command itself has to add the extension.
    const auto file = Cartella() / "vuoto.dxf";
    ASSERT_EQ(piattaforma.fileDialogs.Calls().size(), 1u);
    const auto& richiesta = piattaforma.fileDialogs.Calls()[0].request;
    EXPECT_EQ(richiesta.filter, "File di interscambio DXF (*.dxf)|*.dxf");
    EXPECT_EQ(richiesta.initialFile, "*.dxf");
    const std::string byte = textio::ReadFileBytes(file);
    // A DXF file is made of pairs of lines, a group code and its value, so 180 line ends are 90
    // pairs; one pair more or less in the header or tables shows here.
    EXPECT_EQ(std::count(byte.begin(), byte.end(), '\n'), 180);
    EXPECT_TRUE(byte.ends_with("  0\r\nENDSEC\r\n  0\r\nEOF\r\n"));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], (platform::MessageBox{"Vuoi far partire il disegno in formato DXF da Autocad?",
                                                platform::ButtonSet::YesNo, platform::Icon::Question, "Lapidara"}));
    EXPECT_EQ(piattaforma.shell.Opened(), std::vector<std::string>{file.string()});
    EXPECT_EQ(piattaforma.mousePointer.Current(), platform::Pointer::Default);

    const AuditDxf audit = LeggiConEzdxf(file);
    EXPECT_THAT(audit.errori, ::testing::IsEmpty());
    EXPECT_THAT(audit.conteggi, ::testing::IsEmpty());
}

TEST_F(CreaDxf, ADrawingTheDesktopCannotOpenIsNamed)
{
    piattaforma.fileDialogs.Answer(Cartella() / "vuoto.dxf");
    piattaforma.messageBoxes.Answer(Button::Yes);
    piattaforma.shell.SetOpenSucceeds(false);
    comandifile::CreaDxf();
    // Box 0 is the question answered Yes, box 1 the error that follows when the shell refuses the
    // file.
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1], (platform::MessageBox{platform::TestoNonAperto(Cartella() / "vuoto.dxf"),
                                                platform::ButtonSet::Ok, platform::Icon::Critical, "ERRORE"}));
    EXPECT_EQ(piattaforma.mousePointer.Current(), platform::Pointer::Default);
}

TEST_F(CreaDxf, ProposesTheProjectPathWithDxfAndOpensNothingOnNo)
{
    globals::FileAperto = (Cartella() / "casa.mur").string();
    piattaforma.fileDialogs.Answer(Cartella() / "casa.mur.dxf");
    piattaforma.messageBoxes.Answer(Button::No);
    comandifile::CreaDxf();
    // The extension is added to the whole name, not put in place of .mur: casa.mur gives
    // casa.mur.dxf.
    EXPECT_EQ(piattaforma.fileDialogs.Calls()[0].request.initialFile, globals::FileAperto + ".dxf");
    EXPECT_TRUE(std::filesystem::exists(Cartella() / "casa.mur.dxf"));
    EXPECT_TRUE(piattaforma.shell.Opened().empty());

    globals::FileAperto = (Cartella() / "disegno.dxf").string();
    piattaforma.fileDialogs.Cancel();
    comandifile::CreaDxf();
    // A current path that already ends in .dxf is not proposed again, and the name starts empty.
    EXPECT_EQ(piattaforma.fileDialogs.Calls()[1].request.initialFile, "");
    // The one box is still the question of the first call; the cancelled dialog adds none.
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(CreaDxf, AFileThatCannotBeWrittenIsNamedAndNothingIsOffered)
{
    // The folder "manca" is not created by the test, which is what makes the write fail.
    const auto file = Cartella() / "manca" / "vuoto.dxf";
    piattaforma.fileDialogs.Answer(file);
    comandifile::CreaDxf();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Impossibile scrivere il File " + file.string());
    EXPECT_EQ(Boxes()[0].icon, platform::Icon::Critical);
    EXPECT_TRUE(piattaforma.shell.Opened().empty());
    EXPECT_EQ(piattaforma.mousePointer.Current(), platform::Pointer::Default);
}

TEST_F(CreaDxf, AFailedWriteOrRenameLeavesTheOldDrawingByteForByte)
{
    const auto file = Cartella() / "vecchio.dxf";
    for (const textio::FileOperation operazione : {textio::FileOperation::Write, textio::FileOperation::Rename}) {
        SCOPED_TRACE(static_cast<int>(operazione));
        textio::WriteFileAtomic(file, "vecchio disegno\r\n");
        // The whole folder is compared, so a temporary file left behind fails the test as much as
        // a changed drawing does.
        const auto prima = FileDellaCartella(Cartella());
        piattaforma.fileDialogs.Answer(file);
        // The fault is set only after the old drawing is written and is reset before the next
        // round, whose own setup write would otherwise fail.
        textio::FailFileOperation(operazione, 1);
        comandifile::CreaDxf();
        textio::ResetFileFaults();
        EXPECT_EQ(FileDellaCartella(Cartella()), prima);
        ASSERT_FALSE(Boxes().empty());
        // Boxes add up over the two rounds, so the latest one is read.
        EXPECT_EQ(Boxes().back().text, "Impossibile scrivere il File " + file.string());
        EXPECT_TRUE(piattaforma.shell.Opened().empty());
    }
}

}  // namespace
