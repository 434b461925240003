#include "model/caricoaste.h"

#include "model/riservarecord.h"
#include "textio/numbers.h"

const CaricoAste::Ptr& CaricoAste::Add(const std::string& TipoCarico, float N, float Ecc, float M,
                                float QOrtog, float IncidenzaSolaio, const std::string& sKey)
{
    return Add(CaricoAsta{.IncidenzaSolaio = textio::SingleToText(IncidenzaSolaio),
                          .IDCHIAVE = sKey,
                          .QOrtog = textio::SingleToText(QOrtog),
                          .M = textio::SingleToText(M),
                          .Ecc = textio::SingleToText(Ecc),
                          .N = textio::SingleToText(N),
                          .TipoCarico = TipoCarico});
}

const CaricoAste::Ptr& CaricoAste::Add(CaricoAsta carico)
{
    const std::string chiave = carico.IDCHIAVE;
    return Append(riservarecord::Nuovo<CaricoAsta>(std::move(carico)), chiave);
}
