/*
 * Turns numeric cases, categories and types into the letters, names and picture keys that are
 * shown; an out-of-range case or category gives empty text.
 */
#include "loads/catalogo.h"

#include "model/carichicasi.h"

namespace carichi {

std::string LetteraCaso(int32_t caso)
{
    if (caso < 0 || caso >= NumeroCasiCarico)
        return {};
    return std::string(1, static_cast<char>('A' + caso));
}

std::string NomeCategoria(int32_t categoria)
{
    if (categoria < 0 || categoria >= NumeroCategorie)
        return {};
    return NomiCategorie[static_cast<std::size_t>(categoria)];
}

std::string_view IconaTipo(int32_t tipo)
{
    switch (tipo) {
    case 0:
    case TipoSolaio: return "carico-verticale";
    case 1: return "carico-momento";
    case 2: return "carico-fuori-piano";
    default: return {};
    }
}

std::string_view ImmagineNodo(int32_t tipo)
{
    if (tipo == TipoSolaio)
        return "carico-solaio";
    // Negative types, such as the root's -1, borrow the picture of type 0; unknown positive ones
    // get none.
    return IconaTipo(tipo < 0 ? 0 : tipo);
}

}  // namespace carichi
