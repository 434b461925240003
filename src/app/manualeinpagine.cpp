#include "app/manualeinpagine.h"

#include "app/paragrafipdf.h"
#include "app/tabellepdf.h"
#include "platform/qt/figuretesto.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QStringList>
#include <QTextDocument>
#include <QTextBlock>
#include <QUrl>

namespace manuale {

namespace {

constexpr double MargineMm = 20;
constexpr double PiedeMm = 8;       // inside the bottom margin's line
constexpr double CorpoPunti = 10.5;  // the text's size

// A drawing (SVG) drawn at the page's resolution, at its own size on the page.
QImage Leggi(const QString& file)
{
    QImageReader lettore(file);
    if (!file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return lettore.read();
    lettore.setScaledSize(lettore.size() * Scala);
    QImage immagine = lettore.read();
    immagine.setDevicePixelRatio(Scala);
    return immagine;
}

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
    QStringList cartelle_;
};

// Headings and tables placed on the pages in reading order, the layout made whole after each
// change: a change moves only what follows it.
void TitoliETabelle(QTextDocument& documento)
{
    documento.pageCount();
    for (QTextBlock blocco = documento.begin(); blocco.isValid(); blocco = blocco.next())
        if (TieniTitoloColTesto(documento, blocco) || TieniRigheNellaPagina(documento, blocco))
            documento.pageCount();
}

}  // namespace

QPageLayout FoglioA4()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(MargineMm, MargineMm, MargineMm, MargineMm), QPageLayout::Millimeter);
}

double Piede() { return PiedeMm / 25.4 * Risoluzione; }

std::unique_ptr<QTextDocument> LeggiManuale(const std::vector<std::string>& cartelle, const std::string& html)
{
    QStringList dove;
    for (const std::string& cartella : cartelle)
        dove << QString::fromStdString(cartella);
    auto documento = std::make_unique<Manuale>(dove);
    QFont carattere = documento->defaultFont();
    carattere.setPointSizeF(CorpoPunti);
    documento->setDefaultFont(carattere);
    documento->setHtml(QString::fromStdString(html));
    return documento;
}

void Impagina(QTextDocument& documento, const QPageLayout& foglio)
{
    const QRectF corpo = foglio.paintRectPixels(Risoluzione);
    documento.setPageSize(QSizeF(corpo.width() / Scala, (corpo.height() - Piede()) / Scala));
    platform::qt::AdattaFigure(documento, documento.pageSize().width() - 2 * documento.documentMargin());
    ParoleIntere(documento);
    TitoliETabelle(documento);
    SpezzaAllePagine(documento);
}

}  // namespace manuale
