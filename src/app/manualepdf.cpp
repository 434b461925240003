// Build tool: writes the HTML manual as a PDF with Qt's PDF writer, A4 with its pages numbered,
// each line of text only on the page where it begins, no heading at a page's foot apart from its
// text, an outline of its chapters (h1) and their sections (h2), and its links to its own
// sections jumps within it. Its pictures are looked up beside the HTML and then in the folders
// given (those the build draws); a picture wider than the text is narrowed to it.
//   manualepdf MANUALE.html USCITA.pdf [CARTELLA...]
#include "app/paragrafipdf.h"
#include "app/segnalibripdf.h"
#include "app/titolipdf.h"
#include "platform/qt/figuretesto.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>
#include <vector>

namespace {

constexpr int Risoluzione = 300;
constexpr qreal MargineMm = 20;
constexpr qreal PiedeMm = 8;        // the strip of the page number, inside the bottom margin's line
constexpr qreal CorpoPunti = 10.5;  // the text's size
constexpr qreal Scala = Risoluzione / manuale::UnitaDocumento;  // the page's pixels per layout unit

qreal DaMm(qreal mm, qreal perPollice) { return mm / 25.4 * perPollice; }

// The manual, its relative pictures read from the first folder that has them.
class Manuale : public QTextDocument {
public:
    explicit Manuale(QStringList cartelle) : cartelle_(std::move(cartelle)) {}

protected:
    QVariant loadResource(int tipo, const QUrl& nome) override
    {
        if (tipo == QTextDocument::ImageResource && nome.isRelative())
            for (const QString& cartella : cartelle_)
                if (const QImage immagine = Leggi(QDir(cartella).filePath(nome.path())); !immagine.isNull())
                    return immagine;
        return QTextDocument::loadResource(tipo, nome);
    }

private:
    // A drawing (SVG) drawn at the page's resolution, at its own size on the page.
    static QImage Leggi(const QString& file)
    {
        QImageReader lettore(file);
        if (!file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
            return lettore.read();
        lettore.setScaledSize(lettore.size() * Scala);
        QImage immagine = lettore.read();
        immagine.setDevicePixelRatio(Scala);
        return immagine;
    }

    QStringList cartelle_;
};

// The document drawn page by page onto the writer, each page numbered at its foot.
void Disegna(QTextDocument& documento, QPdfWriter& pdf)
{
    const QRectF corpo = pdf.pageLayout().paintRectPixels(Risoluzione);
    const qreal piede = DaMm(PiedeMm, Risoluzione);
    documento.setPageSize(QSizeF(corpo.width() / Scala, (corpo.height() - piede) / Scala));
    platform::qt::AdattaFigure(documento, documento.pageSize().width() - 2 * documento.documentMargin());
    manuale::TieniTitoliColTesto(documento);
    manuale::SpezzaAllePagine(documento);
    const QSizeF pagina = documento.pageSize();
    QPainter pittore(&pdf);
    for (int i = 0; i < documento.pageCount(); ++i) {
        if (i > 0)
            pdf.newPage();
        pittore.save();
        pittore.scale(Scala, Scala);
        const QRectF vista(QPointF(0, i * pagina.height()), pagina);
        pittore.translate(0, -vista.top());
        pittore.setClipRect(vista);
        QAbstractTextDocumentLayout::PaintContext contesto;
        contesto.clip = vista;
        documento.documentLayout()->draw(&pittore, contesto);
        pittore.restore();
        pittore.drawText(QRectF(0, corpo.height() - piede, corpo.width(), piede), Qt::AlignHCenter | Qt::AlignBottom,
                         QString::number(i + 1));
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
    QStringList cartelle{QFileInfo(html).absolutePath()};
    for (int i = 3; i < argc; ++i)
        cartelle << QString::fromLocal8Bit(argv[i]);
    Manuale documento(cartelle);
    QFont carattere = documento.defaultFont();
    carattere.setPointSizeF(CorpoPunti);
    documento.setDefaultFont(carattere);
    documento.setHtml(QString::fromUtf8(html.readAll()));

    QBuffer scritto;
    scritto.open(QIODevice::WriteOnly);
    std::vector<manuale::Segnalibro> voci;
    std::map<std::string, manuale::Punto> ancore;
    {
        QPdfWriter pdf(&scritto);
        pdf.setTitle(documento.metaInformation(QTextDocument::DocumentTitle));
        pdf.setCreator(QStringLiteral("Lapidara"));
        pdf.setResolution(Risoluzione);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(MargineMm, MargineMm, MargineMm, MargineMm), QPageLayout::Millimeter));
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
