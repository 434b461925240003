// The panel property pane "Pannelli": the geometry and characteristics of the one selected panel;
// an entry in an editable row changes every selected panel of every storey.
#pragma once

#include "editing/schedaproprieta.h"

namespace editing {

inline constexpr int32_t IdSpessore = 10000010;
inline constexpr int32_t IdMateriale = 10000011;
inline constexpr int32_t IdBucatura = 10000013;
inline constexpr int32_t IdDistanzaForo = 10000014;
inline constexpr int32_t IdBaseForo = 10000015;
inline constexpr int32_t IdAltezzaForo = 10000016;
inline constexpr int32_t IdQuotaForo = 10000017;
inline constexpr int32_t IdMagrone = 10000018;

// Rows, fill and entry handling of the pane.
SchedaProprieta SchedaPannelli();

// The material and storey lists rebuilt, then the one selected panel's values, or blank rows
// when none or several are selected.
Riempimento RiempiPannelli();

// An entry after its checks and the confirmation, on every selected panel: a thickness of at
// least 1 cm, a material by its position, a default opening or none, an opening size or blinding
// width above 0 (openings within the panel as the openings dialog wants them, the distance and
// the width only to panels with an opening, refused when none has one; blinding on the first
// storey only). A text of a whole-number row that is no such number is `errata`, and asks
// nothing; one stored comes back among the rows, as the number the panels hold. The results
// are invalidated when a panel changes; the view is redrawn unless the blinding is refused.
EsitoProprieta ApplicaPannelli(int32_t id, const platform::ValoreProprieta& valore);

// Whether `valore` is a text of a whole-number row that reads as no whole number of 16 bits, as
// the windows' whole-number boxes read theirs: what ApplicaPannelli refuses without asking.
bool TestoErratoPannelli(int32_t id, const platform::ValoreProprieta& valore);

}  // namespace editing
