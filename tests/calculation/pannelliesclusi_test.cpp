// The panels of the upper storeys that the seismic walls leave out, on the sample house: which
// ones the check finds, the box that names them, and the seismic runs that show none.
// Panel keys run over both storeys of the house: storey 2 holds 8 (1-2), 9 (2-3), 10 (3-4),
// 11 (4-5), 12 (5-6), 13 (6-1) and 14 (2-5), over 1 to 7 of storey 1 between the same nodes.
#include "ambientecalcolo.h"

#include "calculation/finestracalcolo.h"
#include "calculation/pannelliesclusi.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "nomicasi.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Analisi::Esecuzione;
using Analisi::PannelloEscluso;

Cpannello& Pannello(int32_t piano, int32_t posizione)
{
    return *globals::QuoteEdificio->Item(piano)->Muro->Item(posizione);
}

void Nodi(Cpannello& pannello, const char* ini, const char* fin)
{
    pannello.ini = ini;
    pannello.fin = fin;
}

void Inverti(Cpannello& pannello) { std::swap(pannello.ini, pannello.fin); }

// Node 3 under a second key, "3.0": a panel of storey 2 from it to node 4 stands on 3-4 for the
// continuity check, which reads keys as numbers, and lies on no line of walls, which reads them
// as texts.
void SuNodo30(Cpannello& pannello)
{
    const Cnodo& tre = *globals::NodiEdificio->Item("3");
    std::string chiave = "3.0";
    globals::NodiEdificio->Add(tre.X, tre.Y, tre.Z, true, false, "", 0, chiave);
    Nodi(pannello, "3.0", "4");
}

struct CasoEsclusi {
    const char* nome;
    std::function<void()> modifica;
    std::vector<std::string> attesi;  // keys, all on storey 2, at 600 cm
};

const CasoEsclusi CasiEsclusi[] = {
    {"EsempioComeSpedito", [] {}, {}},
    {"PannelloSuperioreAlContrarioStaSullaLinea", [] { Inverti(Pannello(2, 3)); }, {}},
    {"PannelloFraNodiCheNessunPannelloATerraUnisce", [] { Nodi(Pannello(2, 3), "1", "4"); }, {"10"}},
    {"PannelloATerraAlContrarioTieneQuelloSopra", [] { Inverti(Pannello(1, 3)); }, {}},
    {"PiuPannelliNellOrdineDellaQuota",
     [] {
         Nodi(Pannello(2, 7), "4", "1");
         Inverti(Pannello(2, 3));
         Nodi(Pannello(2, 1), "1", "3");
     },
     {"8", "14"}},
    {"ChiaveDelNodoScrittaAltrimenti", [] { SuNodo30(Pannello(2, 3)); }, {"10"}},
};

void PrintTo(const CasoEsclusi& caso, std::ostream* os) { *os << caso.nome; }

class PannelliEsclusi : public AmbienteCalcolo, public ::testing::WithParamInterface<CasoEsclusi> {};

TEST_P(PannelliEsclusi, SonoQuelliSuNessunaLineaDiSetti)
{
    ApriEsempio();
    GetParam().modifica();
    std::vector<std::string> trovati;
    for (const PannelloEscluso& p : Analisi::PannelliEsclusi(*globals::QuoteEdificio)) {
        EXPECT_EQ(p.piano, 2);
        EXPECT_EQ(p.quota, 600);
        trovati.push_back(p.chiave);
    }
    EXPECT_EQ(trovati, GetParam().attesi);
}

INSTANTIATE_TEST_SUITE_P(Casi, PannelliEsclusi, ::testing::ValuesIn(CasiEsclusi),
                         PerNome());

TEST(TestoPannelliEsclusi, NominaQuotaEChiave)
{
    EXPECT_EQ(Analisi::TestoPannelliEsclusi({{2, 600, "10"}, {3, 900, "21"}}),
              "I pannelli seguenti non stanno su alcuna linea di setti: non fanno parte dell'analisi sismica, "
              "né con la loro rigidezza né con la loro resistenza.\r\n"
              "Quota n. 2 (600 cm): pannello 10\r\n"
              "Quota n. 3 (900 cm): pannello 21\r\n\r\n"
              "Un pannello delle quote superiori fa parte dell'analisi sismica solo se unisce, in un verso o "
              "nell'altro, gli stessi due nodi di un pannello della quota n. 1. Il calcolo prosegue.");
}

// Every run of the window in the order a user makes them: a building whose upper panels all
// stand on a line shows no box. (A node key written two ways, which would leave a panel off its
// line, stops the run at its model check.)
struct CasoRun {
    const char* nome;
    int16_t verifica;
    std::function<void()> modifica;
};

void PrintTo(const CasoRun& caso, std::ostream* os) { *os << caso.nome; }

class AvvisoPrimaDelCalcolo : public AmbienteCalcolo, public ::testing::WithParamInterface<CasoRun> {};

TEST_P(AvvisoPrimaDelCalcolo, NessunaFinestraQuandoOgniPannelloStaSuUnaLinea)
{
    const CasoRun& caso = GetParam();
    ApriEsempio();
    globals::ParametriSismici->Verifica = static_cast<AnalisiSismica>(caso.verifica);
    caso.modifica();
    const std::vector<platform::MessageBox> nessuno;

    Analisi::FinestraCalcolo finestra;
    finestra.Apertura();
    EXPECT_EQ(NuoveFinestre(), nessuno);
    ASSERT_TRUE(finestra.Esegui(Esecuzione::Statica));
    EXPECT_EQ(NuoveFinestre(), nessuno);
    ASSERT_TRUE(finestra.Esegui(Esecuzione::SLU));
    EXPECT_EQ(NuoveFinestre(), nessuno);
    ASSERT_TRUE(finestra.Esegui(Esecuzione::SLD));
    EXPECT_EQ(NuoveFinestre(), nessuno);
    ASSERT_TRUE(finestra.Esegui(Esecuzione::Sequenza));
    EXPECT_EQ(NuoveFinestre(), nessuno);
    EXPECT_EQ(TipoCalcolo(), (Analisi::AnalisiEseguite{1, 1, 1}));
    EXPECT_GT(globals::QuoteEdificio->Item(2)->Setto->Count(), 0);
}

const auto ComeSpedito = [] {};
const auto AlContrario = [] { Inverti(Pannello(2, 3)); };

INSTANTIATE_TEST_SUITE_P(Esempio, AvvisoPrimaDelCalcolo,
                         ::testing::Values(CasoRun{"ComeSpeditoLineare", 1, ComeSpedito},
                                           CasoRun{"ComeSpeditoModale", 2, ComeSpedito},
                                           CasoRun{"AlContrarioLineare", 1, AlContrario},
                                           CasoRun{"AlContrarioModale", 2, AlContrario}),
                         PerNome());

}  // namespace
