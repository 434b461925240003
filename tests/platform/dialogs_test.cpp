// The scripted file, colour and input dialogs: requests recorded, answers from the queue,
// cancel when nothing is queued.
#include "platform/scripteddialogs.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {
namespace {

// Exercises the scripted dialogs that stand in for a user: a test queues answers or cancellations
// first, then makes the calls, and each call takes the next entry from the front. A cancelled
// dialog and an exhausted queue both give nullopt. Requests are recorded whatever the answer, so
// tests can check what the program asked. This request is the common starting point that the file
// dialog tests copy and alter.
const FileDialogRequest SaveAsMur{.title = "Salva Con Nome",
                                  .filter = "Struttura(*.mur)|*.mur",
                                  .initialFolder = {},
                                  .initialFile = "*.mur",
                                  .defaultExtension = "mur"};

TEST(ScriptedFileDialogs, OpenAndSaveShareOneQueueAndRecordEachRequest)
{
    ScriptedFileDialogs dialogs;
    dialogs.Answer("/progetti/casa.mur");
    // A cancellation takes its own place in the queue, so the Save in between gets nullopt while
    // an answer is still waiting behind it.
    dialogs.Cancel();
    dialogs.Answer("/progetti/scuola.mur");

    FileDialogRequest open = SaveAsMur;
    // Filter and extension differ from SaveAsMur, so the recorded requests show which call
    // received which.
    open.filter = "Struttura(*.mur)|*.mur|Tutti i file(*.*)|*.*";
    open.defaultExtension.clear();

    EXPECT_EQ(dialogs.Open(open), std::filesystem::path("/progetti/casa.mur"));
    EXPECT_EQ(dialogs.Save(SaveAsMur), std::nullopt);
    EXPECT_EQ(dialogs.Save(SaveAsMur), std::filesystem::path("/progetti/scuola.mur"));
    EXPECT_EQ(dialogs.Open(open), std::nullopt);  // nothing left: cancelled

    // The last call found the queue empty and is recorded all the same.
    ASSERT_EQ(dialogs.Calls().size(), 4u);
    EXPECT_EQ(dialogs.Calls()[0].kind, FileDialogCall::Kind::Open);
    EXPECT_EQ(dialogs.Calls()[0].request, open);
    EXPECT_EQ(dialogs.Calls()[1].kind, FileDialogCall::Kind::Save);
    EXPECT_EQ(dialogs.Calls()[1].request, SaveAsMur);
    EXPECT_EQ(dialogs.PendingAnswers(), 0u);
}

// One typed name with the default extension offered and the path expected back; nome labels the
// case in the test's name.
struct ExtensionCase {
    const char* typed;
    const char* defaultExtension;
    const char* chosen;
    const char* nome = "";
    friend std::ostream& operator<<(std::ostream& out, const ExtensionCase& c)
    {
        return out << c.typed << " + " << c.defaultExtension;
    }
};

class TypedName : public ::testing::TestWithParam<ExtensionCase> {};

// As the real dialog: only a name without any extension gets the default one.
TEST_P(TypedName, GetsTheDefaultExtensionOnlyWhenItHasNone)
{
    ScriptedFileDialogs dialogs;
    dialogs.Answer(GetParam().typed);
    FileDialogRequest request = SaveAsMur;
    request.defaultExtension = GetParam().defaultExtension;
    EXPECT_EQ(dialogs.Save(request), std::filesystem::path(GetParam().chosen));
}

// What counts is an extension on the file name itself: the dot in "/p.d/casa" belongs to the
// folder, so ".bmp" is added, while ".MUR" and ".txt" are left as typed. An empty default adds
// nothing, not even a dot.
INSTANTIATE_TEST_SUITE_P(Names, TypedName,
                         ::testing::Values(ExtensionCase{"/p/casa", "mur", "/p/casa.mur", "NoExtension"},
                                           ExtensionCase{"/p/casa.MUR", "mur", "/p/casa.MUR", "TheDefaultInCapitals"},
                                           ExtensionCase{"/p/casa.txt", "mur", "/p/casa.txt", "AnotherExtension"},
                                           ExtensionCase{"/p.d/casa", "bmp", "/p.d/casa.bmp", "DotInTheFolderOnly"},
                                           ExtensionCase{"/p/casa", "", "/p/casa", "NoDefault"}),
                         PerNome());

TEST(ScriptedColourDialog, RecordsThePreselectedColourAndAnswersOrCancels)
{
    ScriptedColourDialog dialog;
    dialog.Answer(0x0000FF);
    dialog.Cancel();
    EXPECT_EQ(dialog.Choose(0x808000), 0x0000FF);
    // This call uses up the queued cancellation; the next one finds nothing queued and ends the
    // same way.
    EXPECT_EQ(dialog.Choose(0x0000FF), std::nullopt);
    EXPECT_EQ(dialog.Choose(0x0000FF), std::nullopt);
    EXPECT_EQ(dialog.InitialColours(), (std::vector<int32_t>{0x808000, 0x0000FF, 0x0000FF}));
}

TEST(ScriptedInputBoxes, RecordsEachQuestionAndAnswersOrCancels)
{
    ScriptedInputBoxes boxes;
    // An empty answer is still an answer: it comes back as an empty string, distinct from the
    // nullopt of a cancelled box.
    boxes.Answer("");
    EXPECT_EQ(boxes.Ask("Raggio di ricerca:", "Lapidara", "10"), std::string());
    EXPECT_EQ(boxes.Ask("Raggio di ricerca:", "Lapidara", "10"), std::nullopt);
    EXPECT_EQ(boxes.Calls(), (std::vector<InputBoxCall>(2, InputBoxCall{"Raggio di ricerca:", "Lapidara", "10"})));
}

}  // namespace
}  // namespace platform
