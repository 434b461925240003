// The one QApplication of a widget-test program, on the offscreen platform, with Qt's Italian
// texts, numbers kept in the C locale and every box selecting its whole text on focus as the
// program does. The platform has no OpenGL: a 3-D view shown there stays empty without its fatal
// error, unless a test asks for it.
#pragma once

#include "dialogs/selezionealfuoco.h"
#include "platform/qt/qtservices.h"
#include "platform/separatoredecimale.h"
#include "view3d/vistagl.h"

#include <QApplication>
#include <QEvent>

inline QApplication& ApplicazioneDiProva()
{
    static int argc = 1;
    static char nome[] = "lapidara_ui_tests";
    static char* argv[] = {nome, nullptr};
    static QApplication* applicazione = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* app = new QApplication(argc, argv);
        platform::qt::LoadItalianTranslation(*app);
        dialogs::SelezionaAlFuoco(*app);
        steelgenerale::VerificaSeparatoreDecimale();
        OpenGL::VistaGL::ImpostaProvaContesto(OpenGL::VistaGL::ProvaContesto::Ignorato);
        return app;
    }();
    return *applicazione;
}

// Deletes now the windows closed with Qt::WA_DeleteOnClose, which would otherwise go at the next
// event loop pass, in a later test: a test calls it before its platform and model go.
inline void EliminaFinestreChiuse() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
