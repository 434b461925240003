// A storey level with everything that belongs to it, and the list of storeys in ascending
// height: the root of the building model.
#pragma once

#include "model/keyedcollection.h"
#include "model/pannelli.h"
#include "model/setti.h"
#include "model/sismastatici.h"
#include "model/versetti.h"

#include <cstdint>
#include <memory>
#include <string>

// Heights in cm.
struct Cquota {
    std::shared_ptr<CSetti> Setto = std::make_shared<CSetti>();  // seismic walls
    std::shared_ptr<Cpannelli> Muro = std::make_shared<Cpannelli>();  // masonry panels
    // Equivalent static analysis of the storey and seismic checks of its walls.
    std::shared_ptr<CSismaStatici> SismaStatico = std::make_shared<CSismaStatici>();
    std::shared_ptr<CVerSetti> VerSetto = std::make_shared<CVerSetti>();
    float GammaCord = 0;         // ring-beam unit weight, kN/m³
    float SpesSolaio = 0;        // slab thickness
    int32_t colore = 0;          // RGB
    bool Vedi = false;
    int16_t QuotaIni = 0;        // level of the storey below, 0 for the first
    std::string Sismico;         // "SI" or "NO"
    std::string Tag;             // slab thickness as text, the form the project file keeps
    int16_t IDQuota = 0;         // position, as the storey editor last numbered it
    int16_t Quota = 0;           // level above the base
};

// No key rule: storeys are reached by position.
class CQuote : public KeyedCollection<Cquota> {
public:
    // Sets neither QuotaIni nor IDQuota: the callers do.
    Ptr Add(int16_t Quota, const std::string& Sismico, bool Vedi, int32_t colore,
            const std::string& Tag, int16_t SpesSolaio, float GammaCord,
            const std::string& sKey = {});
};
