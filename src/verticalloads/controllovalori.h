// The values the windows refuse, met in a project file: the check of a run, of the plans and of
// the maps stops on them, as the window would have.
#pragma once

#include <optional>
#include <string>

namespace Analisi {

// What a path reads besides the building drawn (the nodes of its panels, the storeys, the
// materials its panels use), and so checks.
struct ValoriLetti {
    bool carichi = false;  // every load applied to a panel: its base load and its width
    bool masse = false;    // the mass coefficients of both spectra
    bool analisi = false;  // the analysis kind, which chooses the steps of a run
};
inline constexpr ValoriLetti ValoriDelDisegno{};                 // the plans
inline constexpr ValoriLetti ValoriDeiCarichi{.carichi = true};  // the maps
inline constexpr ValoriLetti ValoriDelCalcolo{.carichi = true, .analisi = true};  // every run
inline constexpr ValoriLetti ValoriDelSisma{.carichi = true, .masse = true, .analisi = true};  // a seismic run

// The first value refused, as the message to show; nullopt when every value passes. In this order:
// a coordinate of a panel's end node beyond CoordinataMassima (panels in storey and list order),
// which no later step could compute; a storey's slab thickness, then its ring-beam unit weight,
// storeys from the lowest; the numbers the calculation reads (NumeriDelCalcolo) of the materials
// the panels use, in the order they are first used; with `letti.carichi`, each load applied to a
// panel (storeys from the lowest, panels in list order, cases A..H): the type of its base load,
// a floor load's second and fourth values, then its width, whose box counts the panels that carry
// a refused width of that base load; with `letti.masse`, a mass coefficient, SLU row then SLD
// row, cases A..H; with `letti.analisi`, the analysis kind. The rules are those of the windows
// (model/nodi.h, model/regolequota.h, model/regolemateriale.h, model/regolecarico.h,
// model/regolemasse.h, model/tipisisma.h).
std::optional<std::string> ControllaValori(ValoriLetti letti);

}  // namespace Analisi
