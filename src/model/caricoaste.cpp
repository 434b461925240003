/*
 * Converts between the text fields of an applied load and numbers: Add formats the values into a
 * new record, ChiaveApplicata reads the base-load key back.
 */
#include "model/caricoaste.h"

#include "model/riservarecord.h"
#include "textio/numbers.h"

#include <cmath>
#include <limits>
#include <utility>

std::optional<int32_t> ChiaveApplicata(const CaricoAsta& applicato)
{
    const auto valore = textio::ParseNumber(applicato.TipoCarico);
    // Checked before the cast, which is undefined outside the 32-bit range: "12" gives 12, "12.5"
    // gives none.
    if (!valore || *valore != std::trunc(*valore) || *valore < std::numeric_limits<int32_t>::min() ||
        *valore > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*valore);
}

const CaricoAste::Ptr& CaricoAste::Add(const std::string& TipoCarico, float N, float Ecc, float M,
                                float QOrtog, float IncidenzaSolaio, const std::string& sKey)
{
    auto carico = riservarecord::Nuovo<CaricoAsta>();
    carico->IncidenzaSolaio = textio::SingleToText(IncidenzaSolaio);
    carico->IDCHIAVE = sKey;
    carico->QOrtog = textio::SingleToText(QOrtog);
    carico->M = textio::SingleToText(M);
    carico->Ecc = textio::SingleToText(Ecc);
    carico->N = textio::SingleToText(N);
    carico->TipoCarico = TipoCarico;
    // This overload files the record under its IDCHIAVE, so sKey had to be stored there first.
    return Add(std::move(carico));
}
