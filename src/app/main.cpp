// Lapidara: the command line is the path of a project to open.
#include <QApplication>
#include <QMainWindow>

#include <clocale>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Project and result files always use a point as decimal separator.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Lapidara");

    QMainWindow window;
    window.setWindowTitle("Lapidara");
    window.show();
    return QApplication::exec();
}
