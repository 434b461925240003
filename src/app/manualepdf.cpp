// Build tool: writes the HTML manual as a PDF with Qt's PDF writer, laid out in pages as
// app/manualeinpagine.h says, its pages numbered, with an outline of its chapters (h1) and their
// sections (h2), and its links to its own sections jumps within it. Its pictures are looked up
// beside the HTML and then in the folders given (those the build draws).
//   manualepdf MANUALE.html USCITA.pdf [CARTELLA...]
#include "app/manualeinpagine.h"
#include "app/segnalibripdf.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// The document, laid out, drawn page by page onto the writer, each page numbered at its foot.
void Disegna(QTextDocument& documento, QPdfWriter& pdf)
{
    const QRectF corpo = pdf.pageLayout().paintRectPixels(manuale::Risoluzione);
    const QSizeF pagina = documento.pageSize();
    QPainter pittore(&pdf);
    for (int i = 0; i < documento.pageCount(); ++i) {
        if (i > 0)
            pdf.newPage();
        pittore.save();
        pittore.scale(manuale::Scala, manuale::Scala);
        const QRectF vista(QPointF(0, i * pagina.height()), pagina);
        pittore.translate(0, -vista.top());
        pittore.setClipRect(vista);
        QAbstractTextDocumentLayout::PaintContext contesto;
        contesto.clip = vista;
        documento.documentLayout()->draw(&pittore, contesto);
        pittore.restore();
        pittore.drawText(QRectF(0, corpo.height() - manuale::Piede(), corpo.width(), manuale::Piede()),
                         Qt::AlignHCenter | Qt::AlignBottom, QString::number(i + 1));
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "uso: manualepdf MANUALE.html USCITA.pdf [CARTELLA...]\n");
        return 2;
    }
    QFile html(QString::fromLocal8Bit(argv[1]));
    if (!html.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "manualepdf: impossibile leggere %s\n", argv[1]);
        return 1;
    }
    std::vector<std::string> cartelle{QFileInfo(html).absolutePath().toStdString()};
    for (int i = 3; i < argc; ++i)
        cartelle.emplace_back(argv[i]);
    const std::unique_ptr<QTextDocument> letto = manuale::LeggiManuale(cartelle, html.readAll().toStdString());
    QTextDocument& documento = *letto;

    QBuffer scritto;
    scritto.open(QIODevice::WriteOnly);
    std::vector<manuale::Segnalibro> voci;
    std::map<std::string, manuale::Punto> ancore;
    {
        QPdfWriter pdf(&scritto);
        pdf.setTitle(documento.metaInformation(QTextDocument::DocumentTitle));
        pdf.setCreator(QStringLiteral("Lapidara"));
        pdf.setResolution(manuale::Risoluzione);
        pdf.setPageLayout(manuale::FoglioA4());
        manuale::Impagina(documento, pdf.pageLayout());
        Disegna(documento, pdf);
        voci = manuale::Titoli(documento, pdf.pageLayout());
        ancore = manuale::Ancore(documento, pdf.pageLayout());
    }
    std::string byte = scritto.data().toStdString();
    if (!manuale::AggiungiSegnalibri(byte, voci, ancore)) {
        std::fprintf(stderr, "manualepdf: indice del PDF non scritto\n");
        return 1;
    }
    QFile uscita(QString::fromLocal8Bit(argv[2]));
    if (!uscita.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        uscita.write(byte.data(), static_cast<qint64>(byte.size())) != static_cast<qint64>(byte.size())) {
        std::fprintf(stderr, "manualepdf: impossibile scrivere %s\n", argv[2]);
        return 1;
    }
    return 0;
}
