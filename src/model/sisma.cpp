#include "model/sisma.h"

#include "textio/numbers.h"

// RoundToInt16 throws before the assignment, so an overflow keeps the old value.
void Csisma::SetStatiLimite(float value) { statiLimite_ = textio::RoundToInt16(value); }
void Csisma::SetTopografia(float value) { topografia_ = textio::RoundToInt16(value); }
void Csisma::SetClasseUso(float value) { classeUso_ = textio::RoundToInt16(value); }
void Csisma::SetVitaNominale(float value) { vitaNominale_ = textio::RoundToInt16(value); }
