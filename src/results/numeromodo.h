// The mode number file <base>.NumModo: the mode the modal displacement tables show, 0 for the
// combination over all modes; and the mode picker's choice of a number.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace risultati {

// Replaces <base>.NumModo with the number; false, after "Impossibile scrivere il File " and the
// path, when it cannot, the file then unchanged.
bool ScriviNumModo(int32_t modo);

// The number of <base>.NumModo; none, after "Impossibile leggere il File " and the path, when
// the file cannot be read as one.
std::optional<int16_t> LeggiNumModo();

// What the mode picker opens: "1" the storey displacements, "2" the walls'.
enum class MarcaModo { Piani = 1, Setti = 2 };

// The modes whose files the table of `marca` reads are there: 1 to the count returned.
int32_t ModiConFile(MarcaModo marca);

// The text read as one whole number (blanks around it skipped) when it is an integer in 1 to
// `modi`; none for any other text.
std::optional<int16_t> ModoAccettato(std::string_view testo, int32_t modi);

// "Visualizza" of the mode picker with the text typed: a mode outside 1 to `modi` is refused
// with "Modo di pulsazione inesistente." and nothing written; an accepted one is written into
// <base>.NumModo (Scritto), or reported when it cannot be (NonScritto).
enum class EsitoModo { Rifiutato, NonScritto, Scritto };
EsitoModo ScegliModo(std::string_view testo, int32_t modi);

}  // namespace risultati
