#include "model/cdcmaschi.h"

#include "textio/numbers.h"

CdcMaschi::Ptr CdcMaschi::Add(int16_t CdcM, const std::string& Sez, float N1, float d1,
                              float es1, float N2, float d2, float es2, float es, float ea,
                              float M, float Mv, float ev, float e1, float e2, float e3,
                              float Mfi, float CoeffFi, float Nd, float Nrd,
                              const std::string& Spettro, float WMaschio, float WSismaSLU,
                              float WVertSismaSLU, const std::string& sKey)
{
    using textio::SingleToText;
    auto check = std::make_shared<CdcMaschio>();
    check->CdcM = std::to_string(CdcM);
    check->Sezione = Sez;
    check->N1 = SingleToText(N1);
    check->d1 = SingleToText(d1);
    check->es1 = SingleToText(es1);
    check->N2 = SingleToText(N2);
    check->d2 = SingleToText(d2);
    check->es2 = SingleToText(es2);
    check->es = SingleToText(es);
    check->ea = SingleToText(ea);
    check->M = SingleToText(M);
    check->Mv = SingleToText(Mv);
    check->ev = SingleToText(ev);
    check->e1 = SingleToText(e1);
    check->e2 = SingleToText(e2);
    check->e3 = SingleToText(e3);
    check->Mfi = SingleToText(Mfi);
    check->CoeffFi = SingleToText(CoeffFi);
    check->Nd = SingleToText(Nd);
    check->Nrd = SingleToText(Nrd);
    check->Spettro = Spettro;
    check->WMaschio = SingleToText(WMaschio);
    check->WSismaSLU = SingleToText(WSismaSLU);
    check->WVertSismaSLU = SingleToText(WVertSismaSLU);
    return Append(std::move(check), sKey);
}
