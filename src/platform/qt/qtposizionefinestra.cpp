/*
 * Keeps a window's placement in the settings store as lengths in twips, converting with the
 * window's own logical resolution. Both functions walk the four keys in the order of Chiavi, which
 * the arrays of values must match.
 */
#include "platform/qt/qtposizionefinestra.h"

#include "platform/services.h"

#include <QWidget>

#include <cmath>

namespace platform::qt {

namespace {

constexpr const char* Chiavi[] = {"MainLeft", "MainTop", "MainWidth", "MainHeight"};

// Twips (1/1440 inch) of a length in pixels, as a number with a point, and back.
std::string Twips(int pixel, double dpi)
{
    // At 96 dpi, 100 pixels are 100 * 1440 / 96 = 1500 twips, and Pixel turns 1500 back into 100.
    return QString::number(static_cast<float>(pixel * 1440.0 / dpi), 'g', 7).toStdString();
}
int Pixel(double twips, double dpi) { return static_cast<int>(std::lround(twips * dpi / 1440.0)); }

}  // namespace

void SalvaPosizioneFinestra(const QWidget& finestra, const std::string& sezione)
{
    const QRect posto = finestra.frameGeometry();
    // Indexed by i % 2: left and width use the horizontal resolution, top and height the vertical
    // one.
    const double dpi[] = {double(finestra.logicalDpiX()), double(finestra.logicalDpiY())};
    const int valori[] = {posto.x(), posto.y(), posto.width(), posto.height()};
    for (int i = 0; i < 4; ++i)
        SettingsService().Save(sezione, Chiavi[i], Twips(valori[i], dpi[i % 2]));
}

void LeggiPosizioneFinestra(QWidget& finestra, const std::string& sezione)
{
    const QRect posto = finestra.geometry();
    const double dpi[] = {double(finestra.logicalDpiX()), double(finestra.logicalDpiY())};
    int valori[] = {posto.x(), posto.y(), posto.width(), posto.height()};
    for (int i = 0; i < 4; ++i) {
        bool numero = false;
        const double twips = QString::fromStdString(SettingsService().Get(sezione, Chiavi[i], "")).toDouble(&numero);
        // Text that does not parse as a number leaves the window's current value.
        if (numero)
            valori[i] = Pixel(twips, dpi[i % 2]);
    }
    finestra.move(valori[0], valori[1]);
    // A stored zero or negative size becomes one pixel.
    finestra.resize(std::max(valori[2], 1), std::max(valori[3], 1));
}

}  // namespace platform::qt
