// Build tool: writes the HTML manual as a PDF with Qt's PDF writer.
//   manualepdf MANUALE.html USCITA.pdf
#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "uso: manualepdf MANUALE.html USCITA.pdf\n");
        return 2;
    }
    QFile manuale(QString::fromLocal8Bit(argv[1]));
    if (!manuale.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "manualepdf: impossibile leggere %s\n", argv[1]);
        return 1;
    }
    QTextDocument documento;
    documento.setHtml(QString::fromUtf8(manuale.readAll()));
    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    pdf.setTitle(documento.metaInformation(QTextDocument::DocumentTitle));
    pdf.setCreator(QStringLiteral("Lapidara"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setResolution(300);
    documento.print(&pdf);
    return 0;
}
