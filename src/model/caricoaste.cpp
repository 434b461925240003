#include "model/caricoaste.h"

#include "textio/numbers.h"

CaricoAste::Ptr CaricoAste::Add(const std::string& TipoCarico, float N, float Ecc, float M,
                                float QOrtog, float IncidenzaSolaio, const std::string& sKey)
{
    auto carico = std::make_shared<CaricoAsta>();
    carico->TipoCarico = TipoCarico;
    carico->N = textio::SingleToText(N);
    carico->Ecc = textio::SingleToText(Ecc);
    carico->M = textio::SingleToText(M);
    carico->QOrtog = textio::SingleToText(QOrtog);
    carico->IDCHIAVE = sKey;
    carico->IncidenzaSolaio = textio::SingleToText(IncidenzaSolaio);
    return Append(std::move(carico), sKey);
}
