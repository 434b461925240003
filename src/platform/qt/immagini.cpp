/*
 * Turns picture names into icons, pointers and labels. Each name passes through Risorsa, which
 * builds the resource path and registers the resources before the first look-up. Only Puntatore
 * checks that its picture exists, because it renders the SVG itself and needs the mark inside it.
 */
#include "platform/qt/immagini.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QtMath>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <stdexcept>
#include <string>

// The resources live in a static library: register them before the first look-up.
static void RegistraImmagini() { Q_INIT_RESOURCE(immagini); }

namespace platform::qt {

namespace {

QString Risorsa(std::string_view relativo)
{
    // A local static is initialised once, at the first call, so later calls only build the path.
    // The registering macro must stand outside any namespace, hence the global function.
    [[maybe_unused]] static const bool registrate = [] {
        RegistraImmagini();
        return true;
    }();
    return QStringLiteral(":/immagini/") + QString::fromUtf8(relativo.data(), static_cast<qsizetype>(relativo.size()));
}

}  // namespace

QIcon IconaComando(std::string_view immagine, std::string_view tema)
{
    QIcon nostra(Risorsa("comandi/" + std::string(immagine) + ".svg"));
    if (tema.empty())
        return nostra;
    // Our picture is the fallback for a desktop theme that lacks the icon.
    return QIcon::fromTheme(QString::fromUtf8(tema.data(), static_cast<qsizetype>(tema.size())), nostra);
}

QCursor Puntatore(std::string_view nome)
{
    const QString file = Risorsa("puntatori/" + std::string(nome) + ".svg");
    if (!QFile::exists(file))
        throw std::invalid_argument("pointer without a picture: " + std::string(nome));
    QSvgRenderer disegno(file);
    constexpr int lato = 32;
    QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, which would show through wherever the drawing
    // leaves gaps.
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    disegno.render(&pittore);
    // Painting must end before the image is converted to a pixmap.
    pittore.end();
    // The hot spot is the invisible mark "hotspot" of the picture, in its own 32-unit grid.
    const QPointF caldo = disegno.boundsOnElement(QStringLiteral("hotspot")).center() * lato /
                          disegno.viewBoxF().width();
    // The mark's centre is scaled to pixels and rounded down: at 9 in a view box 64 wide it gives
    // 4.5, hence pixel 4.
    return QCursor(QPixmap::fromImage(immagine), qFloor(caldo.x()), qFloor(caldo.y()));
}

QIcon IconaProgramma() { return QIcon(Risorsa("lapidara.svg")); }

QIcon ImmagineModulo(std::string_view nome) { return QIcon(Risorsa("moduli/" + std::string(nome) + ".svg")); }

QLabel* FiguraModulo(std::string_view nome, QSize misura, QWidget* genitore)
{
    // The parent owns the label and deletes it.
    auto* figura = new QLabel(genitore);
    figura->setPixmap(ImmagineModulo(nome).pixmap(misura));
    return figura;
}

}  // namespace platform::qt
