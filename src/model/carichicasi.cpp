/*
 * Creates the eight load lists of a panel or pier in one allocation and gives access to them by
 * load case number. Both Carico overloads share one range check and one table of members.
 */
#include "model/carichicasi.h"

#include "model/modelerror.h"
#include "model/riservarecord.h"

#include <array>
#include <string>
#include <utility>

CarichiCasi::CarichiCasi()
{
    auto blocco = riservarecord::Nuovo<std::array<CaricoAste, NumeroCasiCarico>>();
    CaricoAste* const liste = blocco->data();
    // Each slot points at its own list but shares ownership of the whole array, which is freed
    // when the last of these pointers goes.
    for (int16_t K = 1; K < NumeroCasiCarico; ++K)
        Carico(K) = std::shared_ptr<CaricoAste>(blocco, liste + K - 1);
    Carico(NumeroCasiCarico) = std::shared_ptr<CaricoAste>(std::move(blocco), liste + NumeroCasiCarico - 1);
}

const std::shared_ptr<CaricoAste>& CarichiCasi::Carico(int16_t K) const
{
    // A table, not a switch: K changes from call to call, which an indirect jump mispredicts.
    static constexpr std::shared_ptr<CaricoAste> CarichiCasi::*Liste[] = {
        &CarichiCasi::Carico1, &CarichiCasi::Carico2, &CarichiCasi::Carico3, &CarichiCasi::Carico4,
        &CarichiCasi::Carico5, &CarichiCasi::Carico6, &CarichiCasi::Carico7, &CarichiCasi::Carico8};
    static_assert(std::size(Liste) == NumeroCasiCarico);
    if (K < 1 || K > NumeroCasiCarico)
        throw ModelError("Indice fuori dell'intervallo: " + std::to_string(K));
    // Case numbers start at 1 and the table at 0: K = 8 reads entry 7, Carico8.
    return this->*Liste[K - 1];
}

std::shared_ptr<CaricoAste>& CarichiCasi::Carico(int16_t K)
{
    return const_cast<std::shared_ptr<CaricoAste>&>(std::as_const(*this).Carico(K));
}
