#include "model/caricoaste.h"

#include "model/riservarecord.h"
#include "textio/numbers.h"

#include <utility>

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
    return Add(std::move(carico));
}
