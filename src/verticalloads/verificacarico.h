// The vertical-load verification: every pier, for every load condition, at its top,
// mid-height and foot, with the reduction coefficient Phi of the masonry code.
#pragma once

namespace Analisi {

enum class ArrestoVerticale {
    Nessuno,  // every section verified
    Limiti,   // a section beyond the eccentricity or slenderness limits
    Dati,     // a material or the table of Phi the verification cannot do without
};

struct EsitoVerificaVerticale {
    ArrestoVerticale arresto = ArrestoVerticale::Nessuno;
    explicit operator bool() const { return arresto == ArrestoVerticale::Nessuno; }
};

// Run after CreaMaschi and AssegnaCarichiMaschi. Empties every pier's check list, then
// verifies the storeys from the top down (a pier's top takes the foot forces of the piers
// above) and appends per condition c the records "Testa", "Mezzeria", "Piede" at positions
// 3c - 2, 3c - 1, 3c. Completes when every section was verified (also with no storey or no
// condition). Stops, after a box naming the cause, at the first section beyond the limits
// (e1 or e2 above 0.33 t, slenderness above 20; the failing record is not appended), at a
// pier whose panel material is not a project material, or when the table of Phi cannot be
// read; the records appended before the stop stay. A value of a record that is not finite throws
// ValoreNonFinito naming the pier.
EsitoVerificaVerticale VerificaCaricoVerticale();

}  // namespace Analisi
