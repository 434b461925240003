/*
 * Refuses a type change that crosses the floor boundary, by looking the key up in the model and
 * collecting the panels that carry the load.
 */
#include "loads/cambiotipo.h"

#include "loads/assegnazione.h"
#include "model/carichi.h"
#include "textio/numbers.h"

namespace carichi {

std::optional<TipoBloccato> CambioTipoBloccato(const std::string& chiave, int16_t tipo)
{
    if (chiave.empty())
        return std::nullopt;
    const int32_t k = textio::TextToInt32(chiave);
    const Ccarico* carico = CaricoBase(k);
    // Equal answers mean no crossing: type 0 to 1 compares false with false and passes, 0 to
    // TipoSolaio does not.
    if (!carico || (carico->Tipo == TipoSolaio) == (tipo == TipoSolaio))
        return std::nullopt;
    const auto pannelli = PannelliCheLoPortano(k);
    if (pannelli.empty())
        return std::nullopt;
    return TipoBloccato{carico->descr, carico->Tipo, static_cast<int32_t>(pannelli.size()), pannelli.front()};
}

}  // namespace carichi
