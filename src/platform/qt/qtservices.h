// The Qt implementations of the platform services, owned together and installed at once.
// The status bar and the progress display belong to the windows that show them: a window
// installs its own while it lives.
#pragma once

#include "platform/folders.h"
#include "platform/qt/qtcolourdialog.h"
#include "platform/qt/qtfiledialogs.h"
#include "platform/qt/qthelpviewer.h"
#include "platform/qt/qtinputboxes.h"
#include "platform/qt/qtmessageboxes.h"
#include "platform/qt/qtmousepointer.h"
#include "platform/qt/qtsettingsstore.h"
#include "platform/qt/qtshell.h"
#include "platform/services.h"

class QCoreApplication;

namespace platform::qt {

class QtServices {
public:
    // Installs the services for the object's lifetime, then puts back the ones it found.
    QtServices();

    QtSettingsStore& Settings() { return settings_; }

private:
    QtMessageBoxes messageBoxes_;
    QtMousePointer mousePointer_;
    QtFileDialogs fileDialogs_;
    QtColourDialog colourDialog_;
    QtInputBoxes inputBoxes_;
    QtSettingsStore settings_;
    QtShell shell_;
    QtHelpViewer help_;
    SystemFolders folders_;
    ServicesGuard guard_;
};

// Loads Qt's own Italian texts (the buttons "Sì", "No", "Annulla" of the message boxes, the
// file dialogs). False when the translation is not installed.
bool LoadItalianTranslation(QCoreApplication& application);

}  // namespace platform::qt
