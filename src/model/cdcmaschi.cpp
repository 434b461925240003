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
    // Each text is made in its place: no empty string first, then replaced.
    return Append(std::make_shared<CdcMaschio>(CdcMaschio{
                      .CdcM = std::to_string(CdcM),
                      .Sezione = Sez,
                      .N1 = SingleToText(N1),
                      .d1 = SingleToText(d1),
                      .es1 = SingleToText(es1),
                      .N2 = SingleToText(N2),
                      .d2 = SingleToText(d2),
                      .es2 = SingleToText(es2),
                      .es = SingleToText(es),
                      .ea = SingleToText(ea),
                      .M = SingleToText(M),
                      .Mv = SingleToText(Mv),
                      .ev = SingleToText(ev),
                      .e1 = SingleToText(e1),
                      .e2 = SingleToText(e2),
                      .e3 = SingleToText(e3),
                      .Mfi = SingleToText(Mfi),
                      .CoeffFi = SingleToText(CoeffFi),
                      .Nd = SingleToText(Nd),
                      .Nrd = SingleToText(Nrd),
                      .Spettro = Spettro,
                      .WMaschio = SingleToText(WMaschio),
                      .WSismaSLU = SingleToText(WSismaSLU),
                      .WVertSismaSLU = SingleToText(WVertSismaSLU),
                  }),
                  sKey);
}
