// One vibration mode and the modes of the last modal analysis: the X modes first, then
// the Y modes, so Y mode k stands at position Count() / 2 + k.
#pragma once

#include "model/keyedcollection.h"

#include <cstdint>
#include <string>

// Every value is held as text: Periodo with 15 significant digits, the others with 7.
struct CAnalisiModale {
    std::string PercMassaAcc;     // accumulated mass of the direction up to this mode, %
    std::string PercMassaModale;  // %
    std::string MassaModale;      // daN/(cm/s²)
    std::string MassaTotale;      // daN/(cm/s²)
    std::string Periodo;          // s
    std::string FattPart;
    std::string Frequenza;  // circular frequency, rad/s
    std::string Modo;       // number within its direction, from 1
};

// No key rule: an empty key stores the mode without key.
class CAnalisiModali : public KeyedCollection<CAnalisiModale> {
public:
    Ptr Add(int16_t Modo, float Frequenza, double Periodo, float FattPart, float MassaTotale,
            float MassaModale, float PercMassaModale, float PercMassaAcc,
            const std::string& sKey = {});
};
