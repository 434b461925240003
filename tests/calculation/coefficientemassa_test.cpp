// Coefficient A of the SLU seismic masses at 0, which the seismic-parameters dialog only warns
// about, on the sample house: it leaves the masonry's own weight out of the masses that load the
// walls, the roof panels without a load in the cases counted weigh nothing, and the walls cannot
// be formed; the stop names that coefficient. Storey 2 holds panels 8 (1-2) to 14; 8 carries no
// load.
#include "ambientecalcolo.h"

#include "calculation/finestracalcolo.h"
#include "model/globals.h"
#include "model/sisma.h"
#include "nomicasi.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>

namespace {

using Analisi::Esecuzione;

struct CasoVerifica {
    const char* nome;
    AnalisiSismica verifica;
};

void PrintTo(const CasoVerifica& caso, std::ostream* os) { *os << caso.nome; }

class CoefficienteANelleMasseSLU : public AmbienteCalcolo, public ::testing::WithParamInterface<CasoVerifica> {
protected:
    void SetUp() override
    {
        AmbienteCalcolo::SetUp();
        ApriEsempio();
        globals::ParametriSismici->Verifica = GetParam().verifica;
        globals::ParametriSismici->SluA = 0;
        NuoveFinestre();
    }
};

TEST_P(CoefficienteANelleMasseSLU, LaFermataDeiSettiNeNominaLaCausa)
{
    Analisi::FinestraCalcolo finestra;
    EXPECT_FALSE(finestra.Esegui(Esecuzione::Sequenza));
    const platform::MessageBox fermata{
        "Impossibile creare i setti: peso sismico nullo nel pannello 8 alla quota n. 2 (600 cm).\r\nProbabile "
        "causa: il coefficiente A di \"Masse nello spettro SLU:\" (pagina \"Masse Associate\" dei \"Parametri "
        "Sismici\") è 0, quindi il peso proprio della muratura non entra nelle masse sismiche.",
        platform::ButtonSet::Ok, platform::Icon::Exclamation, "Verifica input"};
    EXPECT_THAT(NuoveFinestre(), ::testing::Contains(fermata));
    EXPECT_FALSE(Esiste(".cal"));
}

INSTANTIATE_TEST_SUITE_P(Esempio, CoefficienteANelleMasseSLU,
                         ::testing::Values(CasoVerifica{"Lineare", AnalisiSismica::StaticaLineare},
                                           CasoVerifica{"Modale", AnalisiSismica::Modale}),
                         PerNome());

}  // namespace
