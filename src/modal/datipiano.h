// What the modal steps take of a storey, with the refusals they share: a storey without its
// equivalent static result, or with a mass or stiffness that is not positive.
#pragma once

#include <cstdint>
#include <string>

struct Cquota;
struct CSismaStatico;

namespace Analisi {

// The storey's equivalent static result (position 1); refused with PassoRifiutato when the
// storey at position `piano` has none.
const CSismaStatico& RisultatoStatico(const Cquota& quota, int32_t piano);

// Refuses with PassoRifiutato, naming `grandezza` (feminine: "la massa") and the storey, a
// value that is not strictly positive.
void ControllaPositivo(double valore, const std::string& grandezza, int32_t piano,
                       const Cquota& quota);

}  // namespace Analisi
