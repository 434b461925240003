#include "model/carichicasi.h"

#include "model/modelerror.h"
#include "model/riservarecord.h"

#include <array>
#include <string>
#include <utility>

CarichiCasi::CarichiCasi()
{
    auto blocco = riservarecord::Nuovo<std::array<CaricoAste, 8>>();
    CaricoAste* const liste = blocco->data();
    for (int16_t K = 1; K < 8; ++K)
        Carico(K) = std::shared_ptr<CaricoAste>(blocco, liste + K - 1);
    Carico8 = std::shared_ptr<CaricoAste>(std::move(blocco), liste + 7);
}

const std::shared_ptr<CaricoAste>& CarichiCasi::Carico(int16_t K) const
{
    switch (K) {
    case 1: return Carico1;
    case 2: return Carico2;
    case 3: return Carico3;
    case 4: return Carico4;
    case 5: return Carico5;
    case 6: return Carico6;
    case 7: return Carico7;
    case 8: return Carico8;
    default: throw ModelError("Indice fuori dell'intervallo: " + std::to_string(K));
    }
}

std::shared_ptr<CaricoAste>& CarichiCasi::Carico(int16_t K)
{
    return const_cast<std::shared_ptr<CaricoAste>&>(std::as_const(*this).Carico(K));
}
