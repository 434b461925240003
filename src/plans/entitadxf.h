// The drawing records of a plan, as values: what the plan geometry computes, what the
// writer writes and what the viewer reads back.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace plans {

class clsfiledxf;

// The layers the storey plans draw on.
inline constexpr const char* LayerMuri = "MURI";
inline constexpr const char* LayerAssi = "ASSI";
inline constexpr const char* LayerNodi = "NODI";
inline constexpr const char* LayerBuco = "BUCO";
inline constexpr const char* LayerTesto = "TESTO";

// Plan coordinates in cm, single precision as the plan computes them.
struct PuntoPiano {
    float X = 0;
    float Y = 0;
    bool operator==(const PuntoPiano&) const = default;
};

struct LineaDxf {
    PuntoPiano Da;
    PuntoPiano A;
    std::string Layer;
    bool operator==(const LineaDxf&) const = default;
};

// Inserted at the left end of its baseline, rotation in degrees.
struct TestoDxf {
    std::string Testo;
    float Altezza = 0;
    PuntoPiano Punto;
    float Rotazione = 0;
    std::string Layer;
    bool operator==(const TestoDxf&) const = default;
};

struct CerchioDxf {
    PuntoPiano Centro;
    float Raggio = 0;
    std::string Layer;
    bool operator==(const CerchioDxf&) const = default;
};

// Counter-clockwise from Inizio to Fine, degrees.
struct ArcoDxf {
    PuntoPiano Centro;
    float Raggio = 0;
    float Inizio = 0;
    float Fine = 0;
    std::string Layer;
    bool operator==(const ArcoDxf&) const = default;
};

using EntitaDxf = std::variant<LineaDxf, TestoDxf, CerchioDxf, ArcoDxf>;

// Every entity through the writer, in order, at Z = 0.
void ScriviEntita(clsfiledxf& file, const std::vector<EntitaDxf>& entita);

}  // namespace plans
