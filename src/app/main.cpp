// Lapidara: the command line is the path of a project to open.
#include "mainwindow/benvenuto.h"
#include "mainwindow/preparaapplicazione.h"
#include "platform/qt/immagini.h"
#include "platform/qt/qtservices.h"
#include "view3d/opengl.h"
#include "view3d/vistagl.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char* argv[])
{
    OpenGL::VistaGL::ImpostaFormatoPredefinito();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lapidara"));
    QApplication::setDesktopFileName(QStringLiteral("lapidara"));
    QApplication::setWindowIcon(platform::qt::IconaProgramma());
    mainwindow::PreparaApplicazione(app);
    platform::qt::QtServices servizi;
    // A display without OpenGL: the fatal box, and the program ends before any window shows.
    if (!OpenGL::VistaGL::ContestoDisponibile())
        return 1;
    OpenGL::InizializzaGlut();

    // The whole command line is one path, blanks included.
    const QString rigaComando = QApplication::arguments().mid(1).join(QLatin1Char(' '));
    mainwindow::Benvenuto benvenuto(rigaComando.toStdString());
    benvenuto.show();
    return QApplication::exec();
}
