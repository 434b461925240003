// A load applied to a panel (or its share on a pier) under one load case, and the list of
// such loads. Every value is held as text, numbers included.
#pragma once

#include "model/keyedcollection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

struct CaricoAsta {
    CaricoAsta() = default;
    // Every field from its text, in the order of the fields.
    CaricoAsta(std::string_view IncidenzaSolaio, std::string_view IDCHIAVE, std::string_view QOrtog,
               std::string_view M, std::string_view Ecc, std::string_view N, std::string_view TipoCarico)
        : IncidenzaSolaio(IncidenzaSolaio), IDCHIAVE(IDCHIAVE), QOrtog(QOrtog), M(M), Ecc(Ecc), N(N),
          TipoCarico(TipoCarico)
    {
    }

    std::string IncidenzaSolaio;  // floor width carried, cm (1 for other load types)
    std::string IDCHIAVE;
    std::string QOrtog;           // out-of-plane load (piers)
    std::string M;                // moment, daN*cm (piers)
    std::string Ecc;              // eccentricity sign on panels, eccentricity term on piers
    std::string N;                // vertical force, daN (piers)
    std::string TipoCarico;       // key of the base load applied
};

// The base-load key an applied load names: its TipoCarico as a whole 32-bit number; none for any
// other text.
std::optional<int32_t> ChiaveApplicata(const CaricoAsta& applicato);

// No key rule: an empty key stores the load without key.
class CaricoAste : public KeyedCollection<CaricoAsta> {
public:
    const Ptr& Add(const std::string& TipoCarico, float N, float Ecc, float M, float QOrtog,
                   float IncidenzaSolaio, const std::string& sKey = {});
    // A load whose fields hold their stored form already (numbers as textio::SingleToText
    // writes them), under its IDCHIAVE.
    const Ptr& Add(Ptr carico)
    {
        // The key stays in the record, which the list holds from here on.
        const std::string& chiave = carico->IDCHIAVE;
        return Append(std::move(carico), chiave);
    }
};
