// The one access point to the platform services: the program installs its implementations at
// start, a test installs the scripted doubles for its own duration.
#pragma once

#include "platform/dialogs.h"
#include "platform/feedback.h"
#include "platform/folders.h"
#include "platform/help.h"
#include "platform/messageboxes.h"
#include "platform/settingsstore.h"
#include "platform/shell.h"

namespace platform {

// Not owned: whoever installs the services keeps them alive while they are installed.
struct Services {
    MessageBoxes* messageBoxes = nullptr;
    MousePointer* mousePointer = nullptr;
    StatusBar* statusBar = nullptr;
    Progress* progress = nullptr;
    FileDialogs* fileDialogs = nullptr;
    ColourDialog* colourDialog = nullptr;
    InputBoxes* inputBoxes = nullptr;
    SettingsStore* settings = nullptr;
    Shell* shell = nullptr;
    Folders* folders = nullptr;
    HelpViewer* help = nullptr;
};

// The services installed now; before any installation every member is null.
const Services& CurrentServices();
void InstallServices(const Services& services);

// Installs `services` for its own lifetime and then puts back the ones it found. Guards nest:
// destroy them in the reverse order of their creation.
class ServicesGuard {
public:
    explicit ServicesGuard(const Services& services);
    ~ServicesGuard();
    ServicesGuard(const ServicesGuard&) = delete;
    ServicesGuard& operator=(const ServicesGuard&) = delete;

private:
    Services previous_;
};

// The installed services one by one; each throws PlatformError when its service is missing.
MessageBoxes& MessageBoxService();
MousePointer& MousePointerService();
StatusBar& StatusBarService();
Progress& ProgressService();
FileDialogs& FileDialogService();
ColourDialog& ColourDialogService();
InputBoxes& InputBoxService();
SettingsStore& SettingsService();
Shell& ShellService();
Folders& FoldersService();
HelpViewer& HelpService();

}  // namespace platform
