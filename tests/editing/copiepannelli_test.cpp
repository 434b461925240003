#include "ambienteediting.h"
#include "editing/confermenodi.h"
#include "editing/copiepannelli.h"
#include "editing/pannellonumerico.h"
#include "model/globals.h"
#include "model/quote.h"
#include "nomicasi.h"

#include <utility>

namespace editing {
namespace {

class Copie : public AmbienteEditing {
protected:
    // Panels of storey `quota` as "ini-fin".
    static std::vector<std::string> Muro(int32_t quota)
    {
        std::vector<std::string> pannelli;
        for (const auto& pannello : *globals::QuoteEdificio->Item(quota)->Muro)
            pannelli.push_back(pannello->ini + "-" + pannello->fin);
        return pannelli;
    }
};

TEST_F(Copie, TwoPanelsSharingANodeGiveThreeNodesAndTwoConnectedCopies)
{
    Nodo(0, 0);
    Nodo(300, 0);
    Nodo(300, 400);
    Piano();
    Pannello(1, "1", "2", true);
    Pannello(1, "2", "3", true);
    EXPECT_EQ(EseguiCopiaPannelli({1, 0, 1000, false}).fatte, 2);
    EXPECT_EQ(Nodi(), (std::vector<RigaNodo>{{"1", 0, 0, 0}, {"2", 300, 0, 0}, {"3", 300, 400, 0},
                                              {"4", 0, 1000, 0}, {"5", 300, 1000, 0}, {"6", 300, 1400, 0}}));
    EXPECT_EQ(Muro(1), (std::vector<std::string>{"1-2", "2-3", "4-5", "5-6"}));
    EXPECT_FALSE(globals::QuoteEdificio->Item(1)->Muro->Item(1)->Sel);
    EXPECT_FALSE(CalcoloValido());
}

TEST_F(Copie, CopiesLandOnNearNodesAndSkipThoseThatCoincide)
{
    Nodo(0, 0);
    Nodo(400, 0);
    Nodo(5, 500);    // within the tolerance of (0, 500)
    Nodo(410, 500);  // exactly at the tolerance of (400, 500): not used
    Piano();
    Piano();
    Pannello(2, "1", "2", true);
    EXPECT_EQ(EseguiCopiaPannelli({2, 0, 500, false}).fatte, 2);
    EXPECT_EQ(Muro(2), (std::vector<std::string>{"1-2", "3-5", "6-7"}));
    EXPECT_EQ(globals::QuoteEdificio->Item(2)->Muro->Item(2)->Magrone(), 0);

    globals::QuoteEdificio->Item(2)->Muro->Item(1)->Sel = true;
    EXPECT_EQ(EseguiCopiaPannelli({1, 0, 0, false}).fatte, 0);  // onto itself
    EXPECT_EQ(EseguiCopiaPannelli({1, 0, 500, false}).fatte, 0);  // onto the first copy
    EXPECT_EQ(Muro(2).size(), 3u);
}

// With "Distanza minima nodi" at 0 nothing keeps nodes 5 and 6 of the copy off nodes 3 and 4,
// which panel 3-4 already joins: the copy would be a second wall on the first.
TEST_F(Copie, ACopyOntoAPanelBetweenOtherNodesAtItsPlacesIsSkipped)
{
    globals::DistanzaMinimaNodi = 0;
    Nodo(0, 0);
    Nodo(300, 0);
    Nodo(0, 500);
    Nodo(300, 500);
    Piano();
    Pannello(1, "1", "2", true);
    Pannello(1, "4", "3");
    EXPECT_EQ(EseguiCopiaPannelli({1, 0, 500, false}).fatte, 0);
    EXPECT_EQ(Muro(1), (std::vector<std::string>{"1-2", "4-3"}));
}

// Storey 1 holds panel 1, from node 1 at (0, 0) to node 2 at (600, 0). The selected sources,
// panels 2, 3 ..., join the points of `catena` in turn, nodes 3, 4 ..., and are copied once by
// `passo`. With "Distanza minima nodi" at 0 the copy's ends are new nodes at the very places the
// step gives, so only the panel rules keep a copy off the wall; at 10 an end finds the node made
// for an earlier copy of the same run.
struct CasoCopiaSulMuro {
    const char* nome;
    std::vector<std::pair<float, float>> catena;
    std::pair<float, float> passo;
    int16_t distanza;
    int32_t fatti;                // copies made
    std::vector<RigaNodo> nuovi;  // the nodes after those of the wall and of the sources
    std::string avviso;           // the text of the box that tells of the skipped copies
};

void PrintTo(const CasoCopiaSulMuro& caso, std::ostream* os) { *os << caso.nome; }

const std::string SulPannello1 = "Il pannello si sovrappone per un tratto al pannello 1 (nodi 1 e 2) della stessa "
                                 "quota. Per dividere o sostituire quel pannello eliminarlo prima.";

std::string Saltate(const char* quante, const char* pannello, const std::string& motivo)
{
    return std::string("Copie saltate: ") + quante + ".\r\nCopia del pannello " + pannello +
           " della Quota n° 1 (300 cm): " + motivo;
}

class CopiaSulMuro : public Copie, public ::testing::WithParamInterface<CasoCopiaSulMuro> {};

TEST_P(CopiaSulMuro, ACopyThatWouldBeASecondWallIsSkippedAndLeavesNoNode)
{
    const CasoCopiaSulMuro& caso = GetParam();
    globals::DistanzaMinimaNodi = caso.distanza;
    Nodo(0, 0);
    Nodo(600, 0);
    Piano();
    Pannello(1, "1", "2");
    std::string precedente;
    for (const auto& [x, y] : caso.catena) {
        const std::string nodo = Nodo(x, y)->IDCHIAVE;
        if (!precedente.empty())
            Pannello(1, precedente, nodo, true);
        precedente = nodo;
    }
    std::vector<RigaNodo> attesi = Nodi();
    attesi.insert(attesi.end(), caso.nuovi.begin(), caso.nuovi.end());
    const EsitoCopiaPannelli esito = EseguiCopiaPannelli({1, caso.passo.first, caso.passo.second, false});
    const auto sorgenti = static_cast<int32_t>(caso.catena.size()) - 1;
    EXPECT_EQ(esito.fatte, caso.fatti);
    EXPECT_EQ(esito.saltate, sorgenti - caso.fatti);
    EXPECT_EQ(globals::QuoteEdificio->Item(1)->Muro->Count(), 1 + sorgenti + caso.fatti);
    EXPECT_EQ(Nodi(), attesi);
    EXPECT_EQ(esito.avviso, caso.avviso);
    EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    , CopiaSulMuro,
    ::testing::Values(
        CasoCopiaSulMuro{"LyingOnThePanel", {{0, 500}, {300, 500}}, {0, -500}, 0, 0, {},
                         Saltate("1 su 1", "2", SulPannello1)},
        CasoCopiaSulMuro{"OverlappingThePanelInPart", {{400, 500}, {900, 500}}, {0, -500}, 0, 0, {},
                         Saltate("1 su 1", "2", SulPannello1)},
        CasoCopiaSulMuro{"CoveringThePanel", {{-100, 500}, {700, 500}}, {0, -500}, 0, 0, {},
                         Saltate("1 su 1", "2", SulPannello1)},
        CasoCopiaSulMuro{"AtThePanelsPlacesWithinHalfACentimetre", {{0.3f, 500}, {600.3f, 500}}, {0, -500}, 0, 0, {},
                         Saltate("1 su 1", "2", "Pannello coincidente!")},
        CasoCopiaSulMuro{"ZeroPoint49OffThePanelsLine", {{100, 500.49f}, {400, 500.49f}}, {0, -500}, 0, 0, {},
                         Saltate("1 su 1", "2", SulPannello1)},
        CasoCopiaSulMuro{"HalfACentimetreOffThePanelsLine", {{100, 500.5f}, {400, 500.5f}}, {0, -500}, 0, 1,
                         {{"5", 100, 0.5f, 0}, {"6", 400, 0.5f, 0}}, ""},
        CasoCopiaSulMuro{"ContinuingThePanelOnItsLine", {{600, 500}, {900, 500}}, {0, -500}, 0, 1,
                         {{"5", 600, 0, 0}, {"6", 900, 0, 0}}, ""},
        CasoCopiaSulMuro{"MeetingThePanelAtATJoint", {{300, 500}, {300, 800}}, {0, -500}, 0, 1,
                         {{"5", 300, 0, 0}, {"6", 300, 300, 0}}, ""},
        CasoCopiaSulMuro{"OnTheLineWithAGap", {{700, 500}, {900, 500}}, {0, -500}, 0, 1,
                         {{"5", 700, 0, 0}, {"6", 900, 0, 0}}, ""},
        // The end node falls within 10 cm of the start node the copy made: one node, no panel.
        CasoCopiaSulMuro{"EndsFallingOnOneNode", {{200, 500}, {205, 500}}, {0, -400}, 10, 0, {},
                         Saltate("1 su 1", "2",
                                 "Il nodo iniziale e il nodo finale della copia cadrebbero nello stesso punto.")},
        // Of two skipped copies the box tells of the one a panel is in the way of.
        CasoCopiaSulMuro{"OnOneNodeThenAlongThePanel", {{200, 500}, {205, 500}, {400, 500}}, {0, -500}, 10, 0, {},
                         Saltate("2 su 2", "3", SulPannello1)},
        // The copy of 3-4 stands at a T on the wall; that of 4-5 would lie on it from the node
        // the first made at (300, 0), which stays, to a node of its own at (100, 0), which goes.
        CasoCopiaSulMuro{"MadeThenSkippedSharingANode", {{300, 800}, {300, 500}, {100, 500}}, {0, -500}, 10, 1,
                         {{"6", 300, 300, 0}, {"7", 300, 0, 0}}, Saltate("1 su 2", "3", SulPannello1)},
        // The skipped copy of 3-4 leaves no node at (300, 0): the copy of 4-5 makes it.
        CasoCopiaSulMuro{"SkippedThenMadeSharingANode", {{100, 500}, {300, 500}, {300, 800}}, {0, -500}, 10, 1,
                         {{"6", 300, 0, 0}, {"7", 300, 300, 0}}, Saltate("1 su 2", "2", SulPannello1)}),
    PerNome());

TEST_F(Copie, OpeningsAndBlindingFollowTheSourceOnStoreyOne)
{
    Nodo(0, 0);
    Nodo(400, 0);
    Piano();
    auto sorgente = Pannello(1, "1", "2", true);
    sorgente->SetMagrone(100);
    sorgente->Buco = true;
    sorgente->BucoH = 200;
    sorgente->BucoL = 50;
    EseguiCopiaPannelli({1, 0, 500, true});
    const auto copia = globals::QuoteEdificio->Item(1)->Muro->Item(2);
    EXPECT_EQ(copia->Magrone(), 100);
    EXPECT_TRUE(copia->Buco);
    EXPECT_EQ(copia->BucoH, 200);
    EXPECT_EQ(copia->BucoL, 50);
}

struct CasoLetturaCopia {
    std::string copie, dX, dY;
    std::optional<int> errata;
    const char* nome = "";
};

class LetturaCopia : public ::testing::TestWithParam<CasoLetturaCopia> {};

TEST_P(LetturaCopia, TheBoxesAreReadInOrder)
{
    const auto lettura = LeggiCopiaPannelli(GetParam().copie, GetParam().dX, GetParam().dY, false);
    EXPECT_EQ(lettura.caselle.errata, GetParam().errata);
}

INSTANTIATE_TEST_SUITE_P(, LetturaCopia,
                         ::testing::Values(CasoLetturaCopia{"1", "0", "0", std::nullopt, "AllValid"},
                                           CasoLetturaCopia{"0", "0", "0", 0, "NoCopies"},
                                           CasoLetturaCopia{"", "0", "0", 0, "CopiesEmpty"},
                                           CasoLetturaCopia{"99999", "0", "0", 0, "TooManyCopies"},
                                           CasoLetturaCopia{"2", "", "0", 1, "DxEmpty"},
                                           CasoLetturaCopia{"2", "5", "x", 2, "DyNotANumber"}),
                         PerNome());

TEST_F(Copie, StoreyCopyOntoAnEmptyFirstStoreyTakesTheThicknessAsBlinding)
{
    Piano();
    Piano();
    auto sorgente = Pannello(2, "4", "7");
    sorgente->Buco = true;
    sorgente->BucoH = 100;
    EXPECT_FALSE(CopiaPiano(1, 1, false));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, "Quota Coincidente.");
    EXPECT_TRUE(CopiaPiano(2, 1, false));
    const auto copia = globals::QuoteEdificio->Item(1)->Muro->Item(1);
    EXPECT_EQ(copia->ini + "-" + copia->fin, "4-7");
    EXPECT_EQ(copia->Magrone(), 30);
    EXPECT_FALSE(copia->Buco);
    EXPECT_FALSE(CalcoloValido());

    EXPECT_FALSE(CopiaPiano(2, 1, true));
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().text, "La Quota di Destinazione Contiene Pannelli");
    EXPECT_EQ(Boxes().back().title, "Attenzione ");
    EXPECT_EQ(Muro(1).size(), 1u);
    EXPECT_EQ(VoceQuota(2), "Quota n° 2 (600 cm)");
}

TEST_F(Copie, StoreyCopyWithoutStoreysRefuses)
{
    EXPECT_FALSE(CopiaPiano(1, 1, false));
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(CalcoloValido());
}

class Numerico : public Copie {
protected:
    void SetUp() override
    {
        Copie::SetUp();
        for (int i = 0; i < 7; ++i)
            Nodo(100.0f * i, 0);
        globals::MaterialeAttivo = "M";
        globals::LarghezzaMagrone = 100;
    }
};

TEST_F(Numerico, TheDirectionFollowsTheLastPanelOfOtherStoreys)
{
    Piano();
    Piano();
    Piano();
    globals::QuotaAttiva = 2;
    EXPECT_EQ(PreparaPannelloNumerico(), "Quota n°2 (600 cm)");
    Pannello(1, "7", "4");
    EXPECT_EQ(InserisciPannelloNumerico("30", "4", "7").ini, "7");
    EXPECT_EQ(Muro(2), std::vector<std::string>{"7-4"});

    globals::QuotaAttiva = 1;
    Pannello(3, "4", "7");
    // storey 2 runs 7-4, storey 3 4-7: the last met gives the direction
    globals::QuoteEdificio->Item(1)->Muro->Remove(1);
    EXPECT_EQ(InserisciPannelloNumerico("30.5", "7", "4").ini, "4");
    EXPECT_EQ(Muro(1), std::vector<std::string>{"4-7"});
    EXPECT_EQ(globals::QuoteEdificio->Item(1)->Muro->Item(1)->spessore, 30);
    EXPECT_EQ(globals::QuoteEdificio->Item(1)->Muro->Item(1)->Magrone(), 100);
}

TEST_F(Numerico, RefusalsInTheirOrder)
{
    Piano();
    globals::QuotaAttiva = 1;
    EXPECT_EQ(InserisciPannelloNumerico("0.5", "1", "2").caselle.errata, 0);
    EXPECT_EQ(InserisciPannelloNumerico("30", "", "2").caselle.errata, 1);
    const auto mancante = InserisciPannelloNumerico("30", "9", "2");
    EXPECT_FALSE(mancante.nodoI);
    EXPECT_TRUE(mancante.nodoJ);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(CalcoloValido());

    EXPECT_FALSE(InserisciPannelloNumerico("30", "3", "3").eseguito);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Muro(1).empty());
    EXPECT_TRUE(CalcoloValido());

    EXPECT_TRUE(InserisciPannelloNumerico("31.5", "1", "2").eseguito);
    EXPECT_EQ(globals::QuoteEdificio->Item(1)->Muro->Item(1)->spessore, 32);
    EXPECT_TRUE(InserisciPannelloNumerico("30", "2", "1").eseguito);
    EXPECT_EQ(Boxes().back().text, "Pannello coincidente!");
    EXPECT_EQ(Muro(1).size(), 1u);

    globals::MaterialeAttivo.clear();
    EXPECT_TRUE(InserisciPannelloNumerico("30", "1", "3").apriMateriali);
    EXPECT_EQ(Boxes().back().title, "ERRORE");
}

// With "Distanza minima nodi" at 0, "Inserisci Nodo" puts node 8 where node 7 stands: a panel
// from it to node 1 would be panel 1-7 again, under other keys.
TEST_F(Numerico, APanelBetweenOtherNodesAtTheSamePlacesIsRefused)
{
    Piano();
    globals::QuotaAttiva = 1;
    globals::DistanzaMinimaNodi = 0;
    ASSERT_TRUE(InserisciPannelloNumerico("30", "1", "7").eseguito);
    ASSERT_TRUE(ConfermaInserimento("600", "0").Valide());
    ASSERT_EQ(Nodi().back(), (RigaNodo{"8", 600, 0, 0}));
    for (const auto& [ini, fin] : {std::pair{"8", "1"}, std::pair{"1", "8"}})
        EXPECT_TRUE(InserisciPannelloNumerico("30", ini, fin).eseguito) << ini << "-" << fin;
    EXPECT_EQ(Muro(1), std::vector<std::string>{"1-7"});
    ASSERT_EQ(Boxes().size(), 2u);
    for (const platform::MessageBox& box : Boxes())
        EXPECT_EQ(box.text, "Pannello coincidente!");
}

// Nodes 1 to 7 stand along X, 100 cm apart. Node 8 a few millimetres off node 7 is a second node
// at its place: a panel between them would have no length, as one from a node to itself.
TEST_F(Numerico, TwoNodesAtOnePlaceAreRefusedAsOneNode)
{
    Piano();
    globals::QuotaAttiva = 1;
    Nodo(600.3f, 0);
    const auto esito = InserisciPannelloNumerico("30", "7", "8");
    EXPECT_FALSE(esito.eseguito);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, "Il nodo iniziale e il nodo finale stanno nello stesso punto, a meno di 0.5 cm l'uno "
                               "dall'altro: un pannello deve unire due punti diversi.");
    EXPECT_EQ(Boxes()[0].title, "Verifica input");
    EXPECT_TRUE(Muro(1).empty());
    EXPECT_TRUE(CalcoloValido());
}

// Panel 1-4 runs from 0 to 300 cm along X: a panel on a stretch of it is refused with the panel
// to delete first, whichever covers the other; panels that go on from its ends are added.
TEST_F(Numerico, APanelAlongAnotherIsRefusedNamingIt)
{
    Piano();
    globals::QuotaAttiva = 1;
    ASSERT_TRUE(InserisciPannelloNumerico("30", "1", "4").eseguito);
    using Coppia = std::pair<const char*, const char*>;
    for (const auto& [ini, fin] : {Coppia{"2", "3"}, Coppia{"1", "2"}, Coppia{"3", "6"}, Coppia{"7", "1"}}) {
        const std::size_t prima = Boxes().size();
        EXPECT_TRUE(InserisciPannelloNumerico("30", ini, fin).eseguito) << ini << "-" << fin;
        ASSERT_EQ(Boxes().size(), prima + 1) << ini << "-" << fin;
        EXPECT_EQ(Boxes().back().text, "Il pannello si sovrappone per un tratto al pannello 1 (nodi 1 e 4) della "
                                       "stessa quota. Per dividere o sostituire quel pannello eliminarlo prima.");
        EXPECT_EQ(Boxes().back().title, "Verifica input");
    }
    EXPECT_EQ(Muro(1), std::vector<std::string>{"1-4"});

    EXPECT_TRUE(InserisciPannelloNumerico("30", "4", "6").eseguito);
    EXPECT_TRUE(InserisciPannelloNumerico("30", "7", "6").eseguito);
    EXPECT_EQ(Muro(1), (std::vector<std::string>{"1-4", "4-6", "7-6"}));
    EXPECT_EQ(Boxes().size(), 4u);
}

}  // namespace
}  // namespace editing
