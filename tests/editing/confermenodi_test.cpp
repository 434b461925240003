/*
 * Checks how typed text becomes a new node, a moved node, a picked node or a search radius, and
 * how close nodes are reported. The text goes through a reading step first, whose result gives the
 * index of the wrong box in errata, counted from 0. A wrong box stops the operation before the
 * model or the calculation is touched. Nodes whose Temp is 1 are helpers of the analysis, and
 * several tests check that they neither block an insertion nor appear among the duplicates.
 */
#include "ambientecalcolo.h"
#include "ambienteediting.h"
#include "calculation/finestracalcolo.h"
#include "editing/confermenodi.h"
#include "editing/confermetrasformazioni.h"
#include "editing/proprietanodi.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "nomicasi.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace editing {
namespace {

using Inserimento = AmbienteEditing;

TEST_F(Inserimento, TheNewNodeTakesTheNextKeyAfterTheLargest)
{
    Nodo(0, 0);
    Nodo(100, 0);
    // The explicit key leaves a gap after 1 and 2. A key made from the count would be "4", whereas
    // the largest key plus one gives "6", at position 4.
    std::string cinque = "5";
    globals::NodiEdificio->Add(300, 0, 0, true, false, "", 0, cinque);
    EXPECT_TRUE(ConfermaInserimento("400", "50.5").Valide());
    EXPECT_EQ(Nodi().back(), (RigaNodo{"6", 400, 50.5f, 0}));
    EXPECT_EQ(globals::NodiEdificio->Item(4)->Tag, "1");
    EXPECT_FALSE(CalcoloValido());
    EXPECT_TRUE(globals::StatoModello->Variato);
}

struct Punto {
    const char* x;
    const char* y;
    bool accettato;
    const char* nome = "";
};

class InserimentoVicino : public AmbienteEditing, public testing::WithParamInterface<Punto> {};

// Valide() speaks only of the reading of the boxes, so it is true even when the node is then
// refused as coincident. Code that needs to know whether a node was added cannot rely on it.
TEST_P(InserimentoVicino, ANodeWithinTheDistanceIsRefusedAndTheResultsInvalidatedAllTheSame)
{
    Nodo(0, 0);
    EXPECT_TRUE(ConfermaInserimento(GetParam().x, GetParam().y).Valide());
    EXPECT_EQ(Nodi().size(), GetParam().accettato ? 2u : 1u);
    EXPECT_EQ(Boxes().size(), GetParam().accettato ? 0u : 1u);
    if (!GetParam().accettato) {
        EXPECT_EQ(Boxes()[0], (platform::MessageBox{"Nodo coincidente!", platform::ButtonSet::Ok,
                                                    platform::Icon::Exclamation, "Verifica input"}));
    }
    EXPECT_FALSE(CalcoloValido());
}

// The comparison is strict: a node exactly 10 away on one axis is accepted, and only a nearer one
// is refused.
INSTANTIATE_TEST_SUITE_P(DistanzaDieci, InserimentoVicino,
                         testing::Values(Punto{"5", "-5", false, "WithinOnBothAxes"}, Punto{"10", "0", true, "AtTheDistanceOnX"},
                                         Punto{"0", "-10", true, "AtTheDistanceOnY"}, Punto{"0", "0", false, "OnTheNode"}),
                         PerNome());

TEST_F(Inserimento, AHelperNodeIsRemovedFirstAndBlocksNothing)
{
    // The helper stands at the very place of the new node. Were it not removed before the distance
    // check, the insertion would be refused as coincident.
    globals::NodiEdificio->Add(0, 0, 0, true, false, "", 1);
    EXPECT_TRUE(ConfermaInserimento("0", "0").Valide());
    ASSERT_EQ(Nodi().size(), 1u);
    EXPECT_EQ(globals::NodiEdificio->Item(1)->Temp, 0);
}

TEST_F(Inserimento, AWrongBoxChangesNothing)
{
    globals::NodiEdificio->Add(0, 0, 0, true, false, "", 1);
    // The decimal comma makes box 1 wrong, while box 0 is still reported among the correct ones.
    // The helper survives because the boxes are read before helpers are removed.
    const auto esito = ConfermaInserimento("12", "1,5");
    EXPECT_EQ(esito.errata, 1);
    EXPECT_EQ(esito.corrette, std::vector<int>{0});
    EXPECT_EQ(Nodi().size(), 1u);  // the helper node stays
    EXPECT_TRUE(CalcoloValido());
}

struct Coordinate {
    const char* x;
    const char* y;
    // Index of the box expected to be refused, 0 for x and 1 for y; nullopt when both are
    // accepted.
    std::optional<int> errata;
    const char* nome = "";
};

class CoordinateAlLimite : public AmbienteEditing, public testing::WithParamInterface<Coordinate> {};

// Beyond CoordinataMassima a coordinate is refused, in the insertion as in the edit, and the
// node stays as it was.
TEST_P(CoordinateAlLimite, ACoordinateBeyondTheLimitIsRefused)
{
    const Coordinate& c = GetParam();
    EXPECT_EQ(ConfermaInserimento(c.x, c.y).errata, c.errata);
    EXPECT_EQ(Nodi().size(), c.errata ? 0u : 1u);
    Nodo(10, 20);
    // ModificaNodo takes a position. The node just added is the last one, at 1 if the insertion
    // was refused and at 2 if it went through.
    const auto posizione = globals::NodiEdificio->Count();
    EXPECT_EQ(ModificaNodo(posizione).Conferma(c.x, c.y).errata, c.errata);
    const RigaNodo nodo = Nodi().back();
    // In the case YBeyond the typed x, 0, is valid, yet x must stay 10: the edit writes both
    // coordinates or neither.
    EXPECT_EQ(nodo.x, c.errata ? 10.0f : std::stof(c.x));
}

// The limit itself is accepted with either sign. 3e38 still fits in a float, so it is the limit
// that refuses it and not an overflow in the conversion.
INSTANTIATE_TEST_SUITE_P(UnMiliardo, CoordinateAlLimite,
                         testing::Values(Coordinate{"1e9", "-1e9", std::nullopt, "BothAtTheLimit"},
                                         Coordinate{"-1e9", "5", std::nullopt, "NegativeXAtTheLimit"},
                                         Coordinate{"1.0001e9", "0", 0, "XBeyond"}, Coordinate{"0", "-2e9", 1, "YBeyond"},
                                         Coordinate{"3e38", "0", 0, "XNearTheFloatMaximum"}),
                         PerNome());

using Modifica = AmbienteEditing;

TEST_F(Modifica, AnUnchangedBoxWritesBackTheStoredValue)
{
    Nodo(0, 0);
    // The odd decimals would reveal a coordinate that was rounded for its box and then read back
    // from it. The height of 50 has no box and must come through unchanged.
    Nodo(33.33f, 12.25f, 50);
    globals::TipoOperazione = globals::ModoStrumento::ModificaNodo;
    const ModificaNodo modifica(2);
    EXPECT_EQ(modifica.Titolo(), "Modifica nodo n° 2");
    EXPECT_TRUE(modifica.Conferma(modifica.TestoX(), modifica.TestoY()).Valide());
    EXPECT_EQ(Nodi()[1], (RigaNodo{"2", 33.33f, 12.25f, 50}));
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
    // Confirming counts as an edit even when no value changed, so the results are invalidated all
    // the same.
    EXPECT_FALSE(CalcoloValido());
}

TEST_F(Modifica, DecimalsWithAPointAreAcceptedAndAWrongBoxStopsTheEdit)
{
    Nodo(10, 20);
    const ModificaNodo modifica(1);
    // An empty box is wrong and does not stand for 0 or for the old value. The same object can
    // confirm again after the refusal.
    EXPECT_EQ(modifica.Conferma("12.5", "").errata, 1);
    EXPECT_EQ(Nodi()[0], (RigaNodo{"1", 10, 20, 0}));
    EXPECT_TRUE(CalcoloValido());
    EXPECT_TRUE(modifica.Conferma("12.5", "-7.25").Valide());
    EXPECT_EQ(Nodi()[0], (RigaNodo{"1", 12.5f, -7.25f, 0}));
}

TEST_F(AmbienteEditing, KeysAreMatchedAsExactText)
{
    Nodo(0, 0);
    Nodo(1, 100);
    Nodo(2, 200);
    // Leaves keys "1" and "3" at positions 1 and 2, so that a key taken for a position would show.
    // "01" must not find node "1", as a comparison of numbers would.
    globals::NodiEdificio->Remove(2);
    EXPECT_EQ(ScegliNodo("01").caselle.errata, 0);
    EXPECT_EQ(ScegliNodo("4").caselle.errata, 0);
    EXPECT_EQ(ScegliNodo("3").posizione, 2);
    globals::NodiEdificio->Item(1)->Sel = true;
    EXPECT_TRUE(SelezionaNodo("3").Valide());
    // Selecting by key adds to the selection: node 1, selected before, stays so.
    EXPECT_TRUE(globals::NodiEdificio->Item(1)->Sel);
    EXPECT_TRUE(globals::NodiEdificio->Item(2)->Sel);
}

TEST_F(AmbienteEditing, TheListShowsNodesWithoutTemperature)
{
    Nodo(0, 0);
    Nodo(12.34f, -5)->Temp = 5;
    Nodo(300, 400.06f);
    using Righe = std::vector<std::array<std::string, 3>>;
    EXPECT_EQ(RigheListaNodi(), (Righe{{"1", "0.0", "0.0"}, {"3", "300.0", "400.1"}}));
}

TEST_F(AmbienteEditing, TheDistanceOfTwoPickedNodesIsInPlan)
{
    Nodo(0, 0);
    // The height of 300 is left out: 300 and 400 in plan give 500, while in space the distance
    // would be 583.1.
    Nodo(300, 400, 300);
    const DistanzaNodi d = MisuraDistanza("1", "2");
    EXPECT_EQ(d.distanza, "Distanza tra i nodi = 500.0 cm");
    EXPECT_EQ(d.x2, "300.0");
    EXPECT_EQ(d.y2, "400.0");
    EXPECT_EQ(d.secondo, "2");
}

TEST_F(AmbienteEditing, TheDuplicateCheckListsEachClosePairOnceByKey)
{
    Nodo(999, 999);
    Nodo(0, 0);
    Nodo(99.5f, 0);
    Nodo(0, 100);
    Nodo(0, 0, 300);
    // Keys now run from 2 while positions run from 1, so the text must take its numbers from the
    // keys. Of the nodes left, 2 and 4 are exactly 100 apart, which is not less than the radius,
    // and 2 and 5 share their place in plan but are 300 apart in height.
    globals::NodiEdificio->Remove(1);
    EXPECT_THAT(RigheNodiVicini(100), testing::ElementsAre("Nodo 2 - Nodo 3: distanza 99.5 cm"));
    EXPECT_TRUE(RigheNodiVicini(0).empty());
    EXPECT_EQ(LeggiRaggio("").valore, 0);
    EXPECT_EQ(LeggiRaggio("40000").caselle.errata, 0);
    // The radius is a whole number, so 99.5 is rounded to 100. An empty box is accepted as 0, with
    // which the check finds no pair.
    EXPECT_EQ(LeggiRaggio("99.5").valore, 100);
}

// A temperature chosen in the pane "Nodi" leaves two drawn nodes among those checked: only the
// analysis' helper nodes hold 1, which the pane's list does not offer.
TEST_F(AmbienteEditing, TheDuplicateCheckFindsNodesGivenATemperature)
{
    Nodo(0, 0, 0, true);
    Nodo(50, 0, 0, true);
    piattaforma.messageBoxes.Answer(platform::Button::Ok);
    ASSERT_TRUE(ApplicaNodi(IdTemperatura, int32_t{20}).cambiato);
    ASSERT_EQ(globals::NodiEdificio->Item(2)->Temp, 20);
    EXPECT_THAT(RigheNodiVicini(100), testing::ElementsAre("Nodo 1 - Nodo 2: distanza 50.0 cm"));
}

// After a run on the sample house the nodes hold the helper nodes of the piers and of the walls,
// several at one place at the edges of the openings. The check leaves them out, as the list of
// nodes does, and still finds a user node drawn 50 cm from node 1, beside the door of panel 1-2
// whose edges lie 200 and 300 cm from it.
TEST_F(AmbienteCalcolo, TheDuplicateCheckLeavesOutTheHelperNodesOfARun)
{
    ApriEsempio();
    ASSERT_TRUE(Analisi::FinestraCalcolo().Esegui(Analisi::Esecuzione::Sequenza));
    const auto& nodi = *globals::NodiEdificio;
    // Makes sure that the run did leave helper nodes; without them the check below would pass
    // without testing anything.
    ASSERT_GT(std::count_if(nodi.begin(), nodi.end(), [](const auto& nodo) { return nodo->Temp == 1; }), 2);
    std::string vicino;
    // The node is added with Temp 0, as a drawn one. Its key depends on how many nodes the run
    // created, so the expected text takes it from the string handed to Add.
    globals::NodiEdificio->Add(50, 0, 0, true, false, "", 0, vicino);
    EXPECT_THAT(RigheNodiVicini(100), testing::ElementsAre("Nodo 1 - Nodo " + vicino + ": distanza 50.0 cm"));
}

}  // namespace
}  // namespace editing
