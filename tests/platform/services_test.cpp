// The access point: missing services are reported, guards install and restore, the scripted
// platform replaces everything for one test.
#include "platform/platformerror.h"
#include "platform/scriptedplatform.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Services, UsingAServiceThatIsNotInstalledThrows)
{
    // Installing an empty set hides whatever was there before, so the result does not depend on
    // what the test program has installed.
    ServicesGuard none{Services{}};
    EXPECT_THROW(MessageBoxService(), PlatformError);
    EXPECT_THROW(StatusBarService(), PlatformError);
    EXPECT_THROW(SettingsService(), PlatformError);
    EXPECT_THROW(FilesFolder(), PlatformError);
}

TEST(ServicesGuard, NestedGuardsRestoreWhatTheyFound)
{
    ScriptedMessageBoxes outer;
    ScriptedMessageBoxes inner;
    MemorySettingsStore settings;
    {
        // The pointers not named in the initializer stay null, and a null pointer is what makes an
        // accessor throw.
        ServicesGuard first{Services{.messageBoxes = &outer, .settings = &settings}};
        {
            ServicesGuard second{Services{.messageBoxes = &inner}};
            EXPECT_EQ(&MessageBoxService(), &inner);
            // A guard replaces the whole set and does not merge it with the outer one: the
            // settings installed by the first guard are out of reach until the second ends.
            EXPECT_THROW(SettingsService(), PlatformError);
        }
        EXPECT_EQ(&MessageBoxService(), &outer);
        EXPECT_EQ(&SettingsService(), &settings);
    }
    // The set found before the first guard is unknown here, so the check is that these two doubles
    // are gone, not that the pointers are null.
    EXPECT_NE(CurrentServices().messageBoxes, &outer);
    EXPECT_NE(CurrentServices().settings, &settings);
}

TEST(ScriptedPlatform, InstallsEveryDoubleAndRestoresThePreviousServices)
{
    ScriptedMessageBoxes before;
    // An outer guard with one known service gives the scripted platform something recognisable to
    // put back.
    ServicesGuard previous{Services{.messageBoxes = &before}};
    {
        ScriptedPlatform fake;
        EXPECT_EQ(&MessageBoxService(), &fake.messageBoxes);
        EXPECT_EQ(&MousePointerService(), &fake.mousePointer);
        EXPECT_EQ(&StatusBarService(), &fake.statusBar);
        EXPECT_EQ(&ProgressService(), &fake.progress);
        EXPECT_EQ(&FileDialogService(), &fake.fileDialogs);
        EXPECT_EQ(&ColourDialogService(), &fake.colourDialog);
        EXPECT_EQ(&InputBoxService(), &fake.inputBoxes);
        EXPECT_EQ(&SettingsService(), &fake.settings);
        EXPECT_EQ(&ShellService(), &fake.shell);
        EXPECT_EQ(&FoldersService(), &fake.folders);
        EXPECT_EQ(&HelpService(), &fake.help);
    }
    EXPECT_EQ(&MessageBoxService(), &before);
    // Help was not among the previous services, so restoring them must take the scripted one away
    // again.
    EXPECT_THROW(HelpService(), PlatformError);
}

// A dialog with a progress display of its own puts it in place of the scripted one for a while.
TEST(ScriptedPlatform, OneServiceCanBeReplacedOnTopOfIt)
{
    ScriptedPlatform fake;
    ScriptedProgress dialogProgress;
    // A copy of the scripted set with one pointer changed: the other services still lead to the
    // doubles of `fake`, so the box shown under the guard is recorded there while the progress
    // goes elsewhere.
    Services services = fake.AsServices();
    services.progress = &dialogProgress;
    {
        ServicesGuard during{services};
        ProgressService().Start(3);
        ShowMessage("Calcolo");
    }
    EXPECT_TRUE(dialogProgress.Started());
    EXPECT_FALSE(fake.progress.Started());
    EXPECT_EQ(fake.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(&ProgressService(), &fake.progress);
}

TEST(ScriptedPlatform, ShellAndHelpRecordRequestsWithoutActing)
{
    ScriptedPlatform fake;
    int nonAperti = 0;
    ShellService().OpenDocument("/tmp/casa.Relazione.rtf", [&] { ++nonAperti; });
    EXPECT_EQ(nonAperti, 0);
    // From here an opening counts as failed and the callback runs before OpenDocument returns,
    // taking the count from 0 to 1. The request is recorded whether it succeeds or not.
    fake.shell.SetOpenSucceeds(false);
    ShellService().OpenDocument("mailto:supporto@example.com?Subject=Lapidara", [&] { ++nonAperti; });
    EXPECT_EQ(nonAperti, 1);
    ShellService().Pause(200);
    HelpService().ShowContext(22);

    EXPECT_EQ(fake.shell.Opened(),
              (std::vector<std::string>{"/tmp/casa.Relazione.rtf", "mailto:supporto@example.com?Subject=Lapidara"}));
    EXPECT_EQ(fake.shell.Pauses(), std::vector<int32_t>{200});
    EXPECT_EQ(fake.help.Contexts(), std::vector<int32_t>{22});
}

}  // namespace
}  // namespace platform
