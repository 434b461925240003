// The model check of a run on the sample house, saved and read back as a project file holds
// it: a door from a panel's end I, and two node keys of one whole number once rounded, stop the
// static run and the sequence with a message naming the storey and the panel, or the two keys.
// An opening on a panel without "Bucatura", as a file of an earlier build holds it, stops the
// run, the plans and the maps.
// Storey 2 holds panels 8 (1-2), 9 (2-3), 10 (3-4) ... and 14 (2-5, the inner door).
#include "ambientecalcolo.h"

#include "calculation/finestracalcolo.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "nomicasi.h"
#include "plans/generapianta.h"
#include "results/caricamappa.h"
#include "textio/files.h"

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

// Node 3 under the key `altra` too, as the start of panel 3-4 on both storeys: a building that
// stands, each panel on the one below.
void TreQuattroDa(std::string altra)
{
    NodoRiscritto("3", altra, PannelloDi(2, 3));
    PannelloDi(1, 3).ini = altra;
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
     "Due nodi con chiavi che il calcolo legge come lo stesso numero intero: 1 e 01."},
    {"ChiaveConDecimale", [] { NodoRiscritto("3", "3.0", PannelloDi(2, 3)); },
     "Due nodi con chiavi che il calcolo legge come lo stesso numero intero: 3 e 3.0."},
    {"ChiaveCheSiArrotonda", [] { TreQuattroDa("2.6"); },
     "Due nodi con chiavi che il calcolo legge come lo stesso numero intero: 3 e 2.6."},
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
    OgniEsecuzioneSiFermaCon(fermata);
}

INSTANTIATE_TEST_SUITE_P(Esempio, FermataDelModello, ::testing::ValuesIn(CasiFermata), PerNome());

// Panel 6 of storey 1, a solid wall 800 cm long from node 6 to node 1, written with the sizes of
// an opening 120 cm wide, 200 cm from node I, and "Bucatura" unticked: the drawing shows a solid
// wall, so neither a run nor the plans nor the maps may split it.
TEST_F(AmbienteCalcolo, AnOpeningOnAPanelWithoutBucaturaStopsTheRunThePlansAndTheMaps)
{
    const std::string percorso = CopiaEsempio();
    const auto muq = std::filesystem::path(percorso).replace_extension(".muq");
    std::string pannelli = textio::ReadFileBytes(muq);
    const std::string solido = "#FALSE#,0,0,0,0,0,\"1\",\"6\",";
    ASSERT_NE(pannelli.find(solido), std::string::npos);
    pannelli.replace(pannelli.find(solido), solido.size(), "#FALSE#,120,210,0,200,0,\"1\",\"6\",");
    textio::WriteFileAtomic(muq, pannelli);
    ASSERT_TRUE(Riapri(percorso));
    NuoveFinestre();
    const platform::MessageBox fermata{
        "Apertura non disegnata: il pannello ha una distanza dal nodo I o una larghezza di apertura diversa "
        "da 0, ma \"Bucatura\" non è spuntata o la larghezza non è maggiore di 0.\r\nPer togliere "
        "l'apertura assegnare al pannello con \"Foratura Pannelli\" un'apertura che vi sia contenuta, poi "
        "togliere la spunta di \"Bucatura:\" nel riquadro \"Pannelli\"; per disegnarla assegnarla con "
        "\"Foratura Pannelli\".\r\nQuota 1  IDPannello 6",
        platform::ButtonSet::Ok, platform::Icon::Critical, "Verifica input"};

    for (const Esecuzione esecuzione : {Esecuzione::Statica, Esecuzione::Sequenza}) {
        SCOPED_TRACE(static_cast<int>(esecuzione));
        Analisi::FinestraCalcolo finestra;
        EXPECT_FALSE(finestra.Esegui(esecuzione));
        EXPECT_THAT(NuoveFinestre(), ::testing::Contains(fermata));
    }
    EXPECT_EQ(plans::GeneraPianta(1), std::nullopt);
    EXPECT_THAT(NuoveFinestre(), ::testing::ElementsAre(fermata));
    EXPECT_FALSE(std::filesystem::exists(*plans::FilePianta(1)));
    EXPECT_FALSE(risultati::CaricaMappa("SPESSORE").has_value());
    EXPECT_THAT(NuoveFinestre(), ::testing::ElementsAre(fermata));
}

}  // namespace
