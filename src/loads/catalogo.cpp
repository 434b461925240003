#include "loads/catalogo.h"

namespace carichi {

std::string LetteraCaso(int32_t caso)
{
    if (caso < 0 || caso >= NumeroCasi)
        return {};
    return std::string(1, static_cast<char>('A' + caso));
}

std::string NomeCategoria(int32_t categoria)
{
    if (categoria < 0 || categoria >= NumeroCategorie)
        return {};
    return NomiCategorie[static_cast<std::size_t>(categoria)];
}

}  // namespace carichi
