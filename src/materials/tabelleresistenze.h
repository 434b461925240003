// The code tables of masonry strengths shipped in Files/Materiale: fk of new masonry from
// the element and the mortar, fvk0 under either code edition, and the rows of existing
// masonry. Each look-up reads its table whole and keeps nothing.
#pragma once

#include "model/tipisisma.h"

#include <filesystem>
#include <optional>

namespace materials {

// Positions in the editor's lists.
enum class TipoElemento { Laterizio = 0, Calcestruzzo = 1, PietraNaturale = 2 };
enum class TipoMalta { Garantita = 0, Prescritta = 1 };  // "A prestazione garantita" / "A composizione prescritta"

// The table range of fbk, N/mm²: outside it the code gives no fk.
inline constexpr float FbkMinimo = 2;
inline constexpr float FbkMassimo = 40;

// The fbk, N/mm², for which the table of fk gives a value with the mortar class at
// `posizioneMalta` of the editor's list: the M2,5 column has none above 30.
struct IntervalloFbk {
    float minimo;
    float massimo;
};
IntervalloFbk FbkCoperto(int posizioneMalta);

// Files/Materiale of the program folder.
std::filesystem::path CartellaTabelle();

// fk of fk.txt for the element, the mortar kind and the mortar class position (0 "M2,5",
// 1 "M5", 2 "M10" or "M8", 3 "M15" or "M12"): the row of fbk, or the line between the two
// rows around it; for prescribed mortar the mortar strength is interpolated between the
// columns around it as well. nullopt where the table gives no value: fbk outside 2-40, a
// cell without a number ("-", M2,5 above 30), a mortar position outside the list.
// Throws textio::FileError when the table cannot be read.
std::optional<float> ResistenzaCaratteristica(const std::filesystem::path& cartella, TipoElemento tipo,
                                              TipoMalta malta, int posizioneMalta, float fbk);

// fvk0: from fvo.txt under the 2005 code, the same for every fbk; from fvoDM08.txt under
// the 2008 code, by fbk band. The prescribed M8 reads the M5
// column (M5 <= M < M10), M12 the M15 one. nullopt for another edition, an fbk outside
// the table range or a cell without a number. Throws textio::FileError.
std::optional<float> TaglioCaratteristico(const std::filesystem::path& cartella, Normativa decreto,
                                          TipoElemento tipo, TipoMalta malta, int posizioneMalta, float fbk);

// One row of Esistente.txt.
struct RigaEsistente {
    float fk = 0;
    float fvk0 = 0;
    float E = 0;
    float G = 0;
    float peso = 0;  // kN/m³
};

// The row of the existing-masonry type at `posizione` (0 to 10) of the editor's list; a
// row the file lacks reads as zeros. Throws textio::FileError.
RigaEsistente MuraturaEsistente(const std::filesystem::path& cartella, int posizione);

}  // namespace materials
