// Lines that the notes of several result tables share.
#pragma once

#include <string_view>

namespace risultati {

// Each line carries its own leading blank and closing punctuation. As views of string literals
// they stay valid for the whole run, and inline gives the including files one shared definition.
inline constexpr std::string_view NotaIDQuota = " IDQuota: Numero della quota; ";
inline constexpr std::string_view NotaQuota = " Quota (cm): Quota dove è presente il pannello e i relativi maschi; ";
inline constexpr std::string_view NotaPannello = " ID Pannello: Numero del pannello presente nel progetto;";
inline constexpr std::string_view NotaMaschio = " Maschio: Numero del maschio relativo al pannello;";
inline constexpr std::string_view NotaSetto
    = " Setto: Numero del setto,la numerazione è relativa alla quota di appartenenza;";
inline constexpr std::string_view NotaComb
    = " Comb: Combinazione di carico che viene considerata nelle verifiche(condizione più gravosa);";
inline constexpr std::string_view NotaMagrone
    = " L Magrone: Larghezza del magrone considerato per il calcolo della pressione in fondazione;";
// This line and the two below end in a full stop, the ones above in a semicolon.
inline constexpr std::string_view NotaSigmat = " Sigmat: Tensione in fondazione.";
// Tells the reader that a zero here is a result with a meaning, not a gap in the data.
inline constexpr std::string_view NotaTrazione = " Sigmat=0, indica un diagramma tensionale di trazione per il terreno.";
inline constexpr std::string_view NotaControllo
    = " Stringa di controllo: Stringa di controllo che indica se la verifica è soddisfatta.";

}  // namespace risultati
