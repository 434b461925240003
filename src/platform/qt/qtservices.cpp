/*
 * Hands the Qt services to the program as one set and loads Qt's Italian texts.
 */
#include "platform/qt/qtservices.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace platform::qt {

// guard_ is the last member, so it is built after the services it points to and destroyed before
// them.
QtServices::QtServices()
    : guard_(Services{.messageBoxes = &messageBoxes_,
                      .mousePointer = &mousePointer_,
                      .fileDialogs = &fileDialogs_,
                      .colourDialog = &colourDialog_,
                      .inputBoxes = &inputBoxes_,
                      .settings = &settings_,
                      .shell = &shell_,
                      .folders = &folders_,
                      .help = &help_})
{
}

bool LoadItalianTranslation(QCoreApplication& application)
{
    // installTranslator takes no ownership; the application, as parent, keeps the translator
    // alive.
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace platform::qt
