// An upper panel on no wall line would be left out of the seismic walls, with its stiffness and
// its resistance. No such building reaches a seismic run: a panel of storey k stands on a panel
// of storey k - 1 between the same two nodes (the continuity check), node keys are one node each
// as the vertical loads and the wall lines read them (the model check), so every upper panel
// joins the two nodes of a panel of storey 1, which is its line. Nor does a second panel of one
// storey between the same two nodes, or at their places within half a centimetre, or lying along
// a panel over a stretch, which the walls would leave out or count twice (the model check). On
// the sample house: the buildings that would leave a panel out stop before their first step and
// write no file; as shipped, with an upper panel drawn the other way, and with a panel that meets
// another at a point or not at all, every run completes and shows no box at all.
// Panel keys run over both storeys of the house: storey 2 holds 8 (1-2), 9 (2-3), 10 (3-4),
// 11 (4-5), 12 (5-6), 13 (6-1) and 14 (2-5), over 1 to 7 of storey 1 between the same nodes.
#include "ambientecalcolo.h"

#include "calculation/finestracalcolo.h"
#include "editing/operazioninodi.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "nomicasi.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Analisi::Esecuzione;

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
// continuity check, which reads keys as numbers, and would lie on no line of walls, which reads
// them as texts.
void SuNodo30(Cpannello& pannello)
{
    const Cnodo& tre = *globals::NodiEdificio->Item("3");
    std::string chiave = "3.0";
    globals::NodiEdificio->Add(tre.X, tre.Y, tre.Z, true, false, "", 0, chiave);
    Nodi(pannello, "3.0", "4");
}

// A second panel 40 cm thick on the storey beside its panel at `posizione`, from node `ini` to
// node `fin`, with its foundation blinding; listed last, it takes the next panel key.
void Accanto(int32_t piano, int32_t posizione, const std::string& ini, const std::string& fin)
{
    const Cpannello& pannello = Pannello(piano, posizione);
    globals::QuoteEdificio->Item(piano)->Muro->Add(ini, fin, 40, pannello.mat, false, 0, 0, 0, 0, false, true, 0,
                                                   0, 0, 0, 0, pannello.Magrone());
}

// The second panel between the nodes of its panel at `posizione`, the same way or the other way
// round; it takes the key 15.
void Doppio(int32_t piano, int32_t posizione, bool rovescio)
{
    const Cpannello& pannello = Pannello(piano, posizione);
    Accanto(piano, posizione, rovescio ? pannello.fin : pannello.ini, rovescio ? pannello.ini : pannello.fin);
}

// A node at the place of node `chiave` under the next key, as "Inserisci Nodo" makes it with
// "Distanza minima nodi" at 0; its key.
std::string Sopra(const char* chiave)
{
    const Cnodo& nodo = *globals::NodiEdificio->Item(chiave);
    std::string nuova;
    globals::NodiEdificio->Add(nodo.X, nodo.Y, nodo.Z, true, false, "", 0, nuova);
    return nuova;
}

std::string Doppione(const char* primo, const char* nodi, const char* quota)
{
    return std::string("Due pannelli della stessa quota uniscono gli stessi due nodi: pannelli ") + primo
           + " e 15 (nodi " + nodi + "). Eliminare uno dei due pannelli.\r\nQuota " + quota;
}

// Panel 6 (6-1 on storey 1) and panel 15 beside it at its places, between the nodes `nodi`.
std::string Sovrapposto(const char* nodi)
{
    return std::string("Due pannelli della stessa quota hanno gli estremi negli stessi due punti: pannelli 6 e 15 "
                       "(nodi 6 e 1, ")
           + nodi + "). Eliminare uno dei due pannelli.\r\nQuota 1";
}

// Panel `primo` of storey 1, between the nodes `suoi`, and panel 15 lying along it, between `nodi`.
std::string SuUnTratto(const char* primo, const char* suoi, const char* nodi)
{
    return std::string("Due pannelli della stessa quota si sovrappongono per un tratto: pannelli ") + primo
           + " e 15 (nodi " + suoi + ", " + nodi + "). Eliminare uno dei due pannelli.\r\nQuota 1";
}

// A node of storey 1 at (x, y) under the next key, as "Inserisci Nodo" makes it; its key.
std::string NodoIn(float x, float y)
{
    std::string chiave;
    globals::NodiEdificio->Add(x, y, 0, true, false, "", 0, chiave);
    return chiave;
}

// A node inserted at (800, 0), selected and turned 90° about (0, 0) by "Ruota Nodi": it lands a
// rounding off node 6, at (-1.6E-07, 800); its key.
std::string Ruotato()
{
    const std::string chiave = NodoIn(800, 0);
    globals::NodiEdificio->Item(chiave)->Sel = true;
    editing::RuotaNodi(90, 0, 0);
    return chiave;
}

struct CasoFuoriLinea {
    const char* nome;
    std::function<void()> modifica;
    std::string fermata;  // the text of the box that stops the run
};

void PrintTo(const CasoFuoriLinea& caso, std::ostream* os) { *os << caso.nome; }

const CasoFuoriLinea CasiFuoriLinea[] = {
    {"PannelloFraNodiCheNessunPannelloATerraUnisce", [] { Nodi(Pannello(2, 3), "1", "4"); },
     "Controlla la congruenza sul pannello 10 alla quota n. 2 (600 cm)"},
    {"PiuPannelliFuoriLinea",
     [] {
         Nodi(Pannello(2, 7), "4", "1");
         Nodi(Pannello(2, 1), "1", "3");
     },
     "Controlla la congruenza sul pannello 8 alla quota n. 2 (600 cm)"},
    {"ChiaveDelNodoScrittaAltrimenti", [] { SuNodo30(Pannello(2, 3)); },
     "Due nodi con chiavi che il calcolo legge come lo stesso numero intero: 3 e 3.0."},
    {"DuePannelliFraGliStessiNodiATerra", [] { Doppio(1, 6, false); }, Doppione("6", "6 e 1", "1")},
    {"DuePannelliFraGliStessiNodiATerraAlContrario", [] { Doppio(1, 6, true); }, Doppione("6", "6 e 1", "1")},
    {"DuePannelliFraGliStessiNodiSopra", [] { Doppio(2, 1, false); }, Doppione("8", "1 e 2", "2")},
    {"DuePannelliFraGliStessiNodiSopraAlContrario", [] { Doppio(2, 1, true); }, Doppione("8", "1 e 2", "2")},
    {"DuePannelliSugliStessiPuntiATerra", [] { Accanto(1, 6, Sopra("6"), "1"); }, Sovrapposto("7 e 1")},
    {"DuePannelliSugliStessiPuntiATerraAlContrario", [] { Accanto(1, 6, "1", Sopra("6")); }, Sovrapposto("1 e 7")},
    {"DuePannelliSugliStessiPuntiSenzaNodiComuni",
     [] {
         const std::string sei = Sopra("6");
         Accanto(1, 6, Sopra("1"), sei);
     },
     Sovrapposto("8 e 7")},
    {"DuePannelliSugliStessiPuntiSuEntrambiIPiani",
     [] {
         const std::string sette = Sopra("6");
         Accanto(1, 6, sette, "1");
         Accanto(2, 6, sette, "1");
     },
     Sovrapposto("7 e 1")},
    {"NodoRuotatoSulNodo6", [] { Accanto(1, 6, Ruotato(), "1"); }, Sovrapposto("7 e 1")},
    {"NodoAUnCentesimoDalNodo6", [] { Accanto(1, 6, NodoIn(0.01f, 800), "1"); }, Sovrapposto("7 e 1")},
    {"NodoA049DalNodo6", [] { Accanto(1, 6, "1", NodoIn(0.49f, 800)); }, Sovrapposto("1 e 7")},
    {"MuroDivisoTenendoLIntero",
     [] {
         const std::string sette = NodoIn(0, 400);
         Accanto(1, 6, "6", sette);
         Accanto(1, 6, sette, "1");
     },
     SuUnTratto("6", "6 e 1", "6 e 7")},
    {"PannelloCortoSuUnoLungo", [] { Accanto(1, 1, "1", NodoIn(250, 0)); }, SuUnTratto("1", "1 e 2", "1 e 7")},
};

std::set<std::string> NomiNellaCartella(const std::filesystem::path& cartella)
{
    std::set<std::string> nomi;
    for (const auto& voce : std::filesystem::directory_iterator(cartella))
        nomi.insert(voce.path().filename().string());
    return nomi;
}

class FuoriLinea : public AmbienteCalcolo, public ::testing::WithParamInterface<CasoFuoriLinea> {};

TEST_P(FuoriLinea, NonArrivaAlCalcoloSismico)
{
    ApriEsempio();
    globals::ParametriSismici->Verifica = AnalisiSismica::StaticaLineare;
    GetParam().modifica();
    const auto progettoAperto = NomiNellaCartella(progetto);
    Analisi::FinestraCalcolo finestra;
    finestra.Apertura();
    NuoveFinestre();
    EXPECT_FALSE(finestra.Esegui(Esecuzione::Sequenza));
    EXPECT_THAT(NuoveFinestre(), ::testing::Contains(::testing::Field(&platform::MessageBox::text, GetParam().fermata)));
    for (const auto& quota : *globals::QuoteEdificio)
        EXPECT_EQ(quota->Setto->Count(), 0);
    EXPECT_FALSE(Esiste(".cal"));
    EXPECT_EQ(NomiNellaCartella(progetto), progettoAperto);
}

INSTANTIATE_TEST_SUITE_P(Esempio, FuoriLinea, ::testing::ValuesIn(CasiFuoriLinea), PerNome());

// Every run of the window in the order a user makes them: a building whose upper panels all
// stand on a line shows no box.
struct CasoRun {
    const char* nome;
    int16_t verifica;
    std::function<void()> modifica;
};

void PrintTo(const CasoRun& caso, std::ostream* os) { *os << caso.nome; }

class OgniPannelloSuUnaLinea : public AmbienteCalcolo, public ::testing::WithParamInterface<CasoRun> {};

TEST_P(OgniPannelloSuUnaLinea, OgniEsecuzioneSenzaFinestre)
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

// As shipped, panels meet at points: 1-2 goes on along its line as 2-3, 2-5 meets them at node 2.
const auto ComeSpedito = [] {};
const auto AlContrario = [] { Inverti(Pannello(2, 3)); };

// A panel of storey 1 on the line of 6-1 past node 6, from `vuoto` cm beyond it to (0, 1100).
std::function<void()> OltreIlNodo6(float vuoto)
{
    return [vuoto] { Accanto(1, 6, NodoIn(0, 800 + vuoto), NodoIn(0, 1100)); };
}

// A panel of storey 1 square to 6-1 whose end stands inside its span, 1 cm from its line.
const auto FinoAlMuro61 = [] { Accanto(1, 6, NodoIn(-1, 400), NodoIn(-300, 400)); };

INSTANTIATE_TEST_SUITE_P(Esempio, OgniPannelloSuUnaLinea,
                         ::testing::Values(CasoRun{"ComeSpeditoLineare", 1, ComeSpedito},
                                           CasoRun{"ComeSpeditoModale", 2, ComeSpedito},
                                           CasoRun{"AlContrarioLineare", 1, AlContrario},
                                           CasoRun{"AlContrarioModale", 2, AlContrario},
                                           CasoRun{"EstremiAMezzoCentimetro", 1, OltreIlNodo6(0.5f)},
                                           CasoRun{"DuePannelliDiUnaLineaConUnVuoto", 1, OltreIlNodo6(100)},
                                           CasoRun{"PannelloCheFinisceNellaCampataDiUnAltroSenzaToccarlo", 1,
                                                   FinoAlMuro61}),
                         PerNome());

}  // namespace
