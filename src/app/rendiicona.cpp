// Build tool: renders an SVG picture as a square PNG of the given side, for the desktop's icon
// theme.  rendiicona PICTURE.svg SIDE OUT.png
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "rendiicona PICTURE.svg SIDE OUT.png\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer disegno(QString::fromLocal8Bit(argv[1]));
    const int lato = QString::fromLocal8Bit(argv[2]).toInt();
    if (!disegno.isValid() || lato <= 0)
        return 1;
    QImage immagine(lato, lato, QImage::Format_ARGB32_Premultiplied);
    immagine.fill(Qt::transparent);
    QPainter pittore(&immagine);
    disegno.render(&pittore);
    pittore.end();
    return immagine.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
