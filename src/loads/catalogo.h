// The names the load windows show: load types, use categories with their default load case,
// and the letters of the load cases.
#pragma once

#include "model/carichi.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace carichi {

inline constexpr int32_t NumeroTipi = 4;
inline constexpr int32_t NumeroCategorie = 11;

// Ccarico::Tipo 0..3.
inline constexpr std::array<const char*, NumeroTipi> NomiTipi = {
    "Carico Verticale Ripartito", "Momento Flettente Ripartito", "Carico Ortogonale Ripartito",
    "Solaio"};
using ::TipoSolaio;

// Ccarico::Categoria 0..10.
inline constexpr std::array<const char*, NumeroCategorie> NomiCategorie = {
    "Peso Proprio",
    "Ambienti ad uso residenziale",
    "Uffici",
    "Ambienti suscettibili di affollamento",
    "Ambienti ad uso commerciale",
    "Biblioteche, archivi, magazzini e ambienti ad uso industriale",
    "Rimesse e parcheggi (per autoveicoli di peso <= 30 kN)",
    "Rimesse e parcheggi (per autoveicoli di peso > 30 kN)",
    "Coperture",
    "Vento",
    "Neve"};

// The load case a category takes when it is chosen (0..7 = A..H); no category takes H.
inline constexpr std::array<int16_t, NumeroCategorie> CasoPredefinito = {0, 1, 1, 2, 2, 3, 2, 1, 4, 5, 6};

// "A".."H" for 0..7; empty for any other case.
std::string LetteraCaso(int32_t caso);
// The category's name; empty outside 0..10.
std::string NomeCategoria(int32_t categoria);

// The small picture of a base-load row by its type: vertical loads and floors, moments,
// out-of-plane loads; empty for any other type.
std::string_view IconaTipo(int32_t tipo);
// The picture of a node of the base-load editor's tree (its image keys "car0" to "car03"): the
// root (-1) shows type 0's, and the floor has its own, unlike the list's rows.
std::string_view ImmagineNodo(int32_t tipo);

}  // namespace carichi
