/*
 * Fits pictures in two passes: the first walks the blocks and their fragments and notes a new
 * format for each picture that is too wide, the second writes those formats through a cursor.
 */
#include "platform/qt/figuretesto.h"

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>
#include <vector>

namespace platform::qt {

void AdattaFigure(QTextDocument& documento, double larghezza)
{
    // Held back until the walk is over, since changing formats can regroup the fragments it is
    // iterating. A new format leaves the text length alone, so the noted positions stay right.
    std::vector<std::pair<QTextFragment, QTextImageFormat>> strette;
    for (QTextBlock blocco = documento.begin(); blocco.isValid(); blocco = blocco.next())
        for (auto i = blocco.begin(); !i.atEnd(); ++i) {
            QTextImageFormat formato = i.fragment().charFormat().toImageFormat();
            if (!formato.isValid())
                continue;
            const QVariant risorsa = documento.resource(QTextDocument::ImageResource, QUrl(formato.name()));
            QImage immagine = risorsa.value<QImage>();
            // The resource may be held as encoded bytes instead of a ready image.
            if (immagine.isNull())
                immagine.loadFromData(risorsa.toByteArray());
            const QSizeF propria = immagine.deviceIndependentSize();
            const double w = formato.width() > 0 ? formato.width() : propria.width();
            // A missing height follows the image's proportions: 400 x 200 shown 300 wide counts as
            // 150 high, and at a limit of 240 becomes 240 x 120. qMax avoids dividing by zero when
            // no image loads.
            const double h =
                formato.height() > 0 ? formato.height() : propria.height() * w / qMax(1.0, propria.width());
            if (w <= larghezza)
                continue;
            formato.setWidth(larghezza);
            formato.setHeight(h * larghezza / w);
            strette.emplace_back(i.fragment(), formato);
        }
    for (const auto& [frammento, formato] : strette) {
        QTextCursor cursore(&documento);
        cursore.setPosition(frammento.position());
        cursore.setPosition(frammento.position() + frammento.length(), QTextCursor::KeepAnchor);
        cursore.setCharFormat(formato);
    }
}

}  // namespace platform::qt
