/*
 * Creates the panels of the panel tools: ForoDi takes the opening of a source panel, and
 * NuovoPannello appends a panel carrying it to one storey's list.
 */
#include "editing/nuovopannello.h"

#include "model/globals.h"
#include "model/quote.h"

namespace editing {

Foro ForoDi(const Cpannello& pannello, bool copia)
{
    // The empty result is Foro's defaults: Buco false and the four sizes 0.
    if (!copia)
        return {};
    return {pannello.Buco, pannello.BucoL, pannello.BucoHv, pannello.BucoB, pannello.BucoH};
}

Cpannelli::Ptr NuovoPannello(int32_t quota, const std::string& ini, const std::string& fin, int16_t spessore,
                             const std::string& mat, const Foro& foro, float magrone)
{
    std::string chiave;
    return globals::Required(globals::QuoteEdificio)
        .Item(quota)
        ->Muro->Add(ini, fin, spessore, mat, foro.Buco, foro.BucoL, foro.BucoHv, foro.BucoB, foro.BucoH, false, true,
                    0, 0, 0, 0, 0, magrone, chiave);
}

}  // namespace editing
