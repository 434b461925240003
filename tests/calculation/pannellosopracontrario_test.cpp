// Every upper panel of the sample house and of a three-storey building with openings on every
// storey drawn the other way, one at a time (its end nodes exchanged, its opening mirrored to
// stay where it is): every seismic result of the walls, piers, storeys and modes is the one of
// the building as drawn, walls and piers matched by their plan position, and no box is shown.
#include "casaduepiani.h"
#include "edificiogenerato.h"
#include "risultatiperposizione.h"

#include "editing/comandimodello.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CasoContrario {
    std::string nome;
    bool casa;  // the sample house, or 3 storeys of one room under the 2008 code
    AnalisiSismica verifica;
};

void PrintTo(const CasoContrario& caso, std::ostream* os) { *os << caso.nome; }

class PannelloSopraContrario : public ConfrontoPerPosizione, public ::testing::WithParamInterface<CasoContrario> {
protected:
    void Costruisci()
    {
        if (GetParam().casa)
            CostruisciCasaDuePiani();
        else
            CostruisciEdificio({3, 1, 1}, static_cast<int16_t>(GetParam().verifica), 1);
        globals::ParametriSismici->Verifica = GetParam().verifica;
    }
    // The building with panel `pannello` of storey `piano` drawn the other way (none for 0),
    // calculated in full.
    RisultatiPerPosizione Calcola(int32_t piano, int32_t pannello)
    {
        Costruisci();
        if (piano > 0)
            editing::Rovescia(*globals::QuoteEdificio->Item(piano)->Muro->Item(pannello));
        return CalcolaTutto(piano > 0 ? "contrario" : "disegnato");
    }
};

TEST_P(PannelloSopraContrario, OgniRisultatoComeNellEdificioDisegnato)
{
    const RisultatiPerPosizione disegnato = Calcola(0, 0);
    ASSERT_GT(disegnato.size(), 50u);
    const int32_t piani = globals::QuoteEdificio->Count();
    for (int32_t piano = 2; piano <= piani; ++piano) {
        const int32_t pannelli = globals::QuoteEdificio->Item(piano)->Muro->Count();
        for (int32_t pannello = 1; pannello <= pannelli; ++pannello) {
            SCOPED_TRACE("storey " + std::to_string(piano) + ", panel " + std::to_string(pannello));
            ConfrontaRisultati(disegnato, Calcola(piano, pannello));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Edifici, PannelloSopraContrario,
                         ::testing::Values(CasoContrario{"CasaLineare", true, AnalisiSismica::StaticaLineare},
                                           CasoContrario{"CasaModale", true, AnalisiSismica::Modale},
                                           CasoContrario{"TrePianiLineare", false, AnalisiSismica::StaticaLineare},
                                           CasoContrario{"TrePianiModale", false, AnalisiSismica::Modale}),
                         PerNome());

}  // namespace
