/*
 * Keeps one table of service pointers for the whole process. The accessors read it at each call
 * and go through Require, which turns a missing service into a PlatformError naming it.
 * ServicesGuard installs a set for its own lifetime and puts the previous one back.
 */
#include "platform/services.h"

#include "platform/platformerror.h"

#include <string>

namespace platform {

namespace {

Services& Installed()
{
    // Constructed on first use, so the table is ready even for a caller that runs during static
    // initialisation.
    static Services services;
    return services;
}

template <class Service>
Service& Require(Service* service, const char* name)
{
    if (!service)
        throw PlatformError(std::string("Servizio della piattaforma non installato: ") + name);
    return *service;
}

}  // namespace

const Services& CurrentServices() { return Installed(); }

// Replaces the whole table: a service left null in the new set is no longer installed, even if it
// was before.
void InstallServices(const Services& services) { Installed() = services; }

// The previous set is taken before the new one goes in. Nested guards must end in reverse order,
// or an older set comes back too early.
ServicesGuard::ServicesGuard(const Services& services) : previous_(Installed())
{
    InstallServices(services);
}

ServicesGuard::~ServicesGuard() { InstallServices(previous_); }

MessageBoxes& MessageBoxService() { return Require(Installed().messageBoxes, "messageBoxes"); }
MousePointer& MousePointerService() { return Require(Installed().mousePointer, "mousePointer"); }
StatusBar& StatusBarService() { return Require(Installed().statusBar, "statusBar"); }
Progress& ProgressService() { return Require(Installed().progress, "progress"); }
FileDialogs& FileDialogService() { return Require(Installed().fileDialogs, "fileDialogs"); }
ColourDialog& ColourDialogService() { return Require(Installed().colourDialog, "colourDialog"); }
InputBoxes& InputBoxService() { return Require(Installed().inputBoxes, "inputBoxes"); }
SettingsStore& SettingsService() { return Require(Installed().settings, "settings"); }
Shell& ShellService() { return Require(Installed().shell, "shell"); }
Folders& FoldersService() { return Require(Installed().folders, "folders"); }
HelpViewer& HelpService() { return Require(Installed().help, "help"); }

}  // namespace platform
