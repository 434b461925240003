// Every test double of the platform in one object, installed for its lifetime: a test or fixture
// declares one, queues answers, runs the code and reads back what the user would have seen.
#pragma once

#include "platform/fixedfolders.h"
#include "platform/memorysettings.h"
#include "platform/scripteddialogs.h"
#include "platform/scriptedfeedback.h"
#include "platform/scriptedhelp.h"
#include "platform/scriptedmessageboxes.h"
#include "platform/scriptedshell.h"
#include "platform/services.h"

namespace platform {

class ScriptedPlatform {
public:
    // Installs the doubles; the folders start empty until the test sets them.
    ScriptedPlatform();
    ScriptedPlatform(const ScriptedPlatform&) = delete;
    ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

    // The services as installed, to build on when one double is to be replaced.
    Services AsServices();

    ScriptedMessageBoxes messageBoxes;
    ScriptedMousePointer mousePointer;
    ScriptedStatusBar statusBar;
    ScriptedProgress progress;
    ScriptedFileDialogs fileDialogs;
    ScriptedColourDialog colourDialog;
    ScriptedInputBoxes inputBoxes;
    MemorySettingsStore settings;
    ScriptedShell shell;
    FixedFolders folders;
    ScriptedHelpViewer help;

private:
    ServicesGuard guard_;  // last: installed after the doubles exist, restored before they go
};

}  // namespace platform
