// The model check of a run on the sample house, saved and read back as a project file holds
// it: a door from a panel's end I, and two node keys of one number, stop the static run and
// the sequence with a message naming the storey and the panel, or the two keys.
// Storey 2 holds panels 8 (1-2), 9 (2-3), 10 (3-4) ... and 14 (2-5, the inner door).
#include "ambientecalcolo.h"

#include "calculation/finestracalcolo.h"
#include "calculation/pannelliesclusi.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "nomicasi.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace {

using Analisi::Esecuzione;

Cpannello& PannelloDi(int32_t piano, int32_t posizione)
{
    return *globals::QuoteEdificio->Item(piano)->Muro->Item(posizione);
}

// A second node at the place of node `chiave`, under the key `altra`, as the start of `pannello`.
void NodoRiscritto(const std::string& chiave, std::string altra, Cpannello& pannello)
{
    const Cnodo& nodo = *globals::NodiEdificio->Item(chiave);
    globals::NodiEdificio->Add(nodo.X, nodo.Y, nodo.Z, true, false, "", 0, altra);
    pannello.ini = altra;
}

struct CasoFermata {
    const char* nome;
    std::function<void()> modifica;
    std::string testo;
};

void PrintTo(const CasoFermata& caso, std::ostream* os) { *os << caso.nome; }

const CasoFermata CasiFermata[] = {
    {"PortaAlNodoI", [] { PannelloDi(2, 7).BucoL = 0; },
     "L'apertura deve iniziare all'interno del pannello: la sua distanza dal nodo I deve essere "
     "maggiore di 0.\r\nQuota 2  IDPannello 14"},
    {"ChiaveZeroUno", [] { NodoRiscritto("1", "01", PannelloDi(2, 1)); },
     "Due nodi con chiavi dello stesso valore numerico: 1 e 01."},
    {"ChiaveConDecimale", [] { NodoRiscritto("3", "3.0", PannelloDi(2, 3)); },
     "Due nodi con chiavi dello stesso valore numerico: 3 e 3.0."},
};

class FermataDelModello : public AmbienteCalcolo, public ::testing::WithParamInterface<CasoFermata> {};

TEST_P(FermataDelModello, LEsecuzioneSiFermaColMessaggio)
{
    ApriEsempio();
    GetParam().modifica();
    SalvaProgetto();
    ASSERT_TRUE(Riapri(globals::FileAperto));
    NuoveFinestre();
    const platform::MessageBox fermata{GetParam().testo, platform::ButtonSet::Ok, platform::Icon::Critical,
                                       "Verifica input"};
    for (const Esecuzione esecuzione : {Esecuzione::Statica, Esecuzione::Sequenza}) {
        SCOPED_TRACE(static_cast<int>(esecuzione));
        Analisi::FinestraCalcolo finestra;
        EXPECT_FALSE(finestra.Esegui(esecuzione));
        // No box before the stop says that the run goes on.
        const auto finestre = NuoveFinestre();
        EXPECT_THAT(finestre, ::testing::Contains(fermata));
        EXPECT_THAT(finestre, ::testing::Each(::testing::Field(&platform::MessageBox::title,
                                                               ::testing::Ne(Analisi::TitoloPannelliEsclusi))));
    }
}

INSTANTIATE_TEST_SUITE_P(Esempio, FermataDelModello, ::testing::ValuesIn(CasiFermata), PerNome());

}  // namespace
