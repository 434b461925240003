// The vertical-load check of one pier section for one load condition, and the checks of a
// pier. Numbers are held as the text of a Single (7 significant digits).
#pragma once

#include "textio/singletext.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Lengths and eccentricities in cm, forces in daN, moments in daN*cm.
struct CdcMaschio {
    using Numero = textio::SingleText;

    int16_t CdcM = 0;  // 1-based position of the load condition
    const std::string& Sezione() const { return *sezione; }  // "Testa", "Mezzeria" or "Piede"
    Numero N1;  // axial force from above
    Numero d1;
    Numero es1;
    Numero N2;  // axial force of the pier's own applied loads
    Numero d2;
    Numero es2;
    Numero es;
    Numero ea;  // accidental eccentricity
    Numero M;
    Numero Mv;
    Numero ev;
    Numero e1;
    Numero e2;
    Numero e3;
    Numero Mfi;      // 6 e / t
    Numero CoeffFi;  // reduction coefficient
    Numero Nd;       // design axial force
    Numero Nrd;      // design resistance
    const std::string& Spettro() const { return *spettro; }  // "STU", "SLU" or "SLD"
    Numero WMaschio;
    Numero WSismaSLU;
    Numero WVertSismaSLU;

private:
    friend class CdcMaschi;
    // Texts shared by every record that holds them, kept as long as the program runs.
    inline static const std::string vuoto;
    const std::string* sezione = &vuoto;
    const std::string* spettro = &vuoto;
};

// The checks of a pier, in order of addition; they have no keys. For load condition c the
// records at positions 3c - 2, 3c - 1, 3c are the sections "Testa", "Mezzeria", "Piede";
// readers rely on these positions.
class CdcMaschi {
public:
    const CdcMaschio& Add(int16_t CdcM, std::string_view Sez, float N1, float d1, float es1,
                          float N2, float d2, float es2, float es, float ea, float M, float Mv,
                          float ev, float e1, float e2, float e3, float Mfi, float CoeffFi,
                          float Nd, float Nrd, std::string_view Spettro, float WMaschio,
                          float WSismaSLU, float WVertSismaSLU);

    // By 1-based position; a position outside the list throws ModelError.
    const CdcMaschio* Item(int32_t position) const;
    // No record has a key: throws ModelError.
    const CdcMaschio* Item(std::string_view key) const;
    int32_t Count() const { return static_cast<int32_t>(verifiche_.size()); }
    void Clear() { verifiche_.clear(); }
    // Room for `count` records in all, taken at once.
    void Reserve(int32_t count) { verifiche_.reserve(static_cast<std::size_t>(count)); }

    auto begin() const { return verifiche_.begin(); }
    auto end() const { return verifiche_.end(); }

private:
    std::vector<CdcMaschio> verifiche_;
};
