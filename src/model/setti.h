// A seismic wall of one storey and the list of a storey's walls. Wall keys are unique over
// the whole building.
#pragma once

#include "model/grafica.h"
#include "model/keyedcollection.h"

#include <cstdint>
#include <string>

// Lengths in cm, stiffnesses in daN/cm, forces in daN, moments in daN*cm, moduli in N/mm².
struct CSetto {
    GraficaValue Grafica;  // left by the colour maps
    float alfa = 0;        // plan angle, radians
    int16_t Muro = 0;      // 1-based position of the wall's panel in the storey's Muro
    float Vu = 0;
    float Mu = 0;
    // Mean vertical stress, daN/cm²: set in double precision, held in single precision.
    double Sigmasetto() const { return sigmasetto_; }
    void SetSigmasetto(double value);
    int16_t CdcSisma = 0;
    float Ky = 0;
    float Kx = 0;
    float k = 0;
    float MomentoI = 0;  // cm⁴
    float ModulG = 0;
    float ModulE = 0;
    std::string Material;  // description of the material
    int32_t hSetto = 0;    // floor-to-floor height
    int32_t Area = 0;      // cm²
    int16_t Lunghezza = 0;
    std::string IDCHIAVE;
    bool Sel = false;
    bool Ved = false;
    int16_t spessore = 0;
    std::string fin;
    std::string ini;

private:
    float sigmasetto_ = 0;
};

class CSetti : public KeyedCollection<CSetto> {
public:
    // An empty sKey receives the generated key before the wall is stored. hSetto is
    // rounded half to even; a key already in this storey's list throws.
    Ptr Add(const std::string& ini, const std::string& fin, int16_t Muro, int16_t spessore,
            int16_t Lunghezza, int32_t Area, float hSetto, const std::string& Material,
            float ModulE, float ModulG, float MomentoI, float k, float Kx, float Ky,
            int16_t CdcSisma, float Sigmasetto, float Mu, float Vu, float alfa, bool Sel,
            bool Ved, std::string& sKey);
    Ptr Add(const std::string& ini, const std::string& fin, int16_t Muro, int16_t spessore,
            int16_t Lunghezza, int32_t Area, float hSetto, const std::string& Material,
            float ModulE, float ModulG, float MomentoI, float k, float Kx, float Ky,
            int16_t CdcSisma, float Sigmasetto, float Mu, float Vu, float alfa, bool Sel,
            bool Ved);

    // One more than the largest wall key of every storey of globals::QuoteEdificio,
    // 1 when no storey holds a wall; throws when the building has no storey.
    static int16_t ultimachiave();
};
