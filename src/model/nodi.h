// A node of the plan and the one collection of all nodes of the building.
#pragma once

#include "model/keyedcollection.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

// The largest magnitude of a coordinate or move typed, in cm: lengths between nodes, their
// squares and cubes ((2·√2·1e9)³ ≈ 2.3e28) stay far within a Single.
inline constexpr double CoordinataMassima = 1e9;
inline bool CoordinataAmmessa(double valore) { return std::fabs(valore) <= CoordinataMassima; }

// Coordinates and displacements in cm, rotations in radians.
struct Cnodo {
    int16_t IDBak = 0;  // 1-based position, written by the picking of the 3-D view
    int16_t Traspa = 0;
    std::optional<float> Rz;  // empty until assigned; readers take empty as 0
    float Ry = 0;
    float Rx = 0;
    float Uz = 0;
    float Uy = 0;
    float Ux = 0;
    int16_t Temp = 0;  // temperature, or 1 for a helper node of the analysis
    std::string IDCHIAVE;
    std::string Tag;

    // Restraint code of degree of freedom Index (1..6: ux, uy, uz, rX, rY, rZ; 0 unused):
    // 1 restrained, 0 free. An Index outside 0..6 throws ModelError.
    int16_t Vincolo(int16_t Index) const;
    void SetVincolo(int16_t Index, int16_t value);

    bool Sel = false;
    bool Ved = false;
    float Z = 0;
    float Y = 0;
    float X = 0;

private:
    std::array<int16_t, 7> vincolo_{};
};

// Every node is stored under its key IDCHIAVE.
class Cnodi : public KeyedCollection<Cnodo> {
public:
    // One more than the largest key of globals::NodiEdificio, whichever instance is called.
    static int16_t ultimachiave();

    // An empty sKey first receives the generated key.
    Ptr Add(float X, float Y, float Z, bool Ved, bool Sel, const std::string& Tag, int16_t Temp,
            std::string& sKey);
    Ptr Add(float X, float Y, float Z, bool Ved, bool Sel, const std::string& Tag, int16_t Temp);
};
