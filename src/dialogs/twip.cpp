/*
 * Builds pixel rectangles from twips: Posto(150, 300, 1500, 450) gives 10, 20, 100, 30.
 */
#include "dialogs/twip.h"

#include <QRect>

namespace dialogs {

QRect Posto(int sinistra, int alto, int larghezza, int altezza)
{
    return {Pixel(sinistra), Pixel(alto), Pixel(larghezza), Pixel(altezza)};
}

}  // namespace dialogs
