/*
 * Stores the check results of a pier's sections in order of addition and returns them by 1-based
 * position. Numbers are kept in each record as text, while section and spectrum names live once in
 * a shared set that the records point into.
 */
#include "model/cdcmaschi.h"

#include "model/modelerror.h"

#include <unordered_set>

namespace {

// One copy of each section and spectrum text, for the life of the program: the records
// point at it. Its elements never move.
const std::string* TestoComune(std::string_view testo)
{
    static std::unordered_set<std::string> testi{"Testa", "Mezzeria", "Piede", "STU", "SLU", "SLD"};
    // emplace returns the element already there when the text is known, so equal texts give one
    // address. The set allocates each element separately, so growth leaves these addresses valid.
    return &*testi.emplace(testo).first;
}

}  // namespace

const CdcMaschio& CdcMaschi::Add(int16_t CdcM, std::string_view Sez, float N1, float d1,
                                 float es1, float N2, float d2, float es2, float es, float ea,
                                 float M, float Mv, float ev, float e1, float e2, float e3,
                                 float Mfi, float CoeffFi, float Nd, float Nrd,
                                 std::string_view Spettro, float WMaschio, float WSismaSLU,
                                 float WVertSismaSLU)
{
    using N = CdcMaschio::Numero;
    // The reference returned to the caller lasts only until the vector grows or is cleared; a
    // Reserve large enough for all records avoids the growth.
    CdcMaschio& v = verifiche_.emplace_back();
    v.CdcM = CdcM;
    v.sezione = TestoComune(Sez);
    v.N1 = N(N1);
    v.d1 = N(d1);
    v.es1 = N(es1);
    v.N2 = N(N2);
    v.d2 = N(d2);
    v.es2 = N(es2);
    v.es = N(es);
    v.ea = N(ea);
    v.M = N(M);
    v.Mv = N(Mv);
    v.ev = N(ev);
    v.e1 = N(e1);
    v.e2 = N(e2);
    v.e3 = N(e3);
    v.Mfi = N(Mfi);
    v.CoeffFi = N(CoeffFi);
    v.Nd = N(Nd);
    v.Nrd = N(Nrd);
    v.spettro = TestoComune(Spettro);
    v.WMaschio = N(WMaschio);
    v.WSismaSLU = N(WSismaSLU);
    v.WVertSismaSLU = N(WVertSismaSLU);
    return v;
}

const CdcMaschio* CdcMaschi::Item(int32_t position) const
{
    if (position < 1 || position > Count())
        throw ModelError("Indice fuori dell'intervallo: " + std::to_string(position));
    // Position 4 reads index 3, which is the "Testa" record of load condition 2.
    return &verifiche_[static_cast<std::size_t>(position - 1)];
}

const CdcMaschio* CdcMaschi::Item(std::string_view key) const
{
    throw ModelError("Chiave non presente nella collezione: " + std::string(key));
}
