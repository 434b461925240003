// Build tool: renders an SVG picture at a size in pixels, as PNG (transparent) or, for the
// pictures of the forms, as BMP (on white).
//     rendiicona PICTURE.svg SIDE|WIDTHxHEIGHT OUT.png|OUT.bmp
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "rendiicona PICTURE.svg SIDE|WIDTHxHEIGHT OUT.png|OUT.bmp\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QSvgRenderer disegno(QString::fromLocal8Bit(argv[1]));
    const QStringList misure = QString::fromLocal8Bit(argv[2]).split(QLatin1Char('x'));
    const int larghezza = misure.front().toInt();
    const int altezza = misure.back().toInt();
    const QString uscita = QString::fromLocal8Bit(argv[3]);
    if (!disegno.isValid() || larghezza <= 0 || altezza <= 0 || misure.size() > 2)
        return 1;
    QImage immagine(larghezza, altezza, QImage::Format_ARGB32_Premultiplied);
    // A BMP has no transparency: the picture stands on white, as on a form.
    immagine.fill(uscita.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) ? Qt::white : Qt::transparent);
    QPainter pittore(&immagine);
    disegno.render(&pittore);
    pittore.end();
    return immagine.save(uscita) ? 0 : 1;
}
