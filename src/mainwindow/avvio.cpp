/*
 * Holds the version text, the wheel zoom rule and the restoring of the older material archive, as
 * free functions that keep no state of their own.
 */
#include "mainwindow/avvio.h"

#include "model/versione.h"
#include "platform/messageboxes.h"
#include "projectfiles/cartellaarchivi.h"
#include "textio/filecopy.h"

#include <stdexcept>

namespace steelgenerale {

std::string TestoVersione()
{
    return "Ver.:" + std::to_string(versione::Maggiore) + "." + std::to_string(versione::Minore) + " - " +
           versione::Commenti;
}

}  // namespace steelgenerale

namespace avvio {

double ZoomRotella(double distanza, bool su, int yPos)
{
    const double passo = yPos * 0.3;
    const double nuova = su ? distanza + passo : distanza - passo;
    // With distanza 500 and yPos 400 the step is 120, giving 620 or 380. From 100 a step down
    // would give -20, so 100 is kept.
    return nuova > 0.0 ? nuova : distanza;
}

void RipristinaArchivioMateriali()
{
    // Without an archive folder there is nothing to copy from or to.
    const auto cartella = materials::CartellaArchivi();
    if (!cartella)
        return;
    textio::CopyFileIfAbsent(*cartella / materials::NomeArchivioGeneralePrecedente,
                             *cartella / materials::NomeArchivioProgettoPrecedente);
}

}  // namespace avvio
