// The plan generator on the sample house: the plan of each storey, written on a copy of the
// building so the open project keeps its piers, helper nodes, loads and checks; panels
// without their nodes, openings from end I refused, node numbers, file names and write errors.
#include "plans/generapianta.h"

#include "ambienteprogetto.h"
#include "casaduepiani.h"
#include "descrizione.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "plans/copiaedificio.h"
#include "plans/pianta.h"
#include "textio/filefaults.h"
#include "textio/numbers.h"
#include "verticalloads/creamaschi.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <iomanip>
#include <sstream>

namespace {

using ::testing::HasSubstr;

class GeneraPianta : public AmbienteProgetto {
protected:
    // The base set-up comes first, then the house is built into the globals. FileAperto is needed
    // because the plan's file name is derived from it, and without it no plan is written.
    void SetUp() override
    {
        AmbienteProgetto::SetUp();
        CostruisciCasaDuePiani();
        globals::FileAperto = Percorso();
    }

    // The entities of the plan of `quota`, derived on a copy as the generator does.
    std::vector<std::string> Pianta(int32_t quota)
    {
        // The copy must live until the entities have been turned into text: CreaMaschi takes no
        // arguments and works on the globals, where the copy stands in for the open building. The
        // predicate is false for every panel.
        const plans::EdificioInCopia copia([](const Cpannello&) { return false; });
        // The piers must exist before EntitaPianta draws the panels with openings. This is EXPECT
        // and not ASSERT because a fatal assertion can only return from a void function.
        EXPECT_TRUE(Analisi::CreaMaschi());
        return Descrivi(plans::EntitaPianta(quota, copia.QuoteOriginali()));
    }

    static std::map<std::string, int> PerStratoETipo(const std::vector<std::string>& entita)
    {
        std::map<std::string, int> conta;
        // The key is everything before the second blank. In "LINE ASSI 0.000,0.000 500.000,0.000"
        // the inner find gives 4, the outer one starts at 5 and gives 9, and substr(0, 9) is "LINE
        // ASSI".
        for (const std::string& e : entita)
            ++conta[e.substr(0, e.find(' ', e.find(' ') + 1))];
        return conta;
    }

    static std::vector<std::string> Testi(const std::vector<std::string>& entita, const std::string& inizio)
    {
        std::vector<std::string> scelti;
        // rfind from position 0 can match only at the start, so it tests the prefix without
        // searching the rest. The order of drawing is kept, which lets callers use front and back
        // positions.
        std::copy_if(entita.begin(), entita.end(), std::back_inserter(scelti),
                     [&](const std::string& e) { return e.rfind(inizio, 0) == 0; });
        return scelti;
    }
};

// Nodes, panels, piers with their loads and checks, and the project flags, as text.
std::string StatoProgetto()
{
    // The text is built from the contents of the globals, so two calls compare equal when the
    // model reads the same, even if the objects were replaced in between.
    std::ostringstream s;
    for (const auto& n : *globals::NodiEdificio)
        s << "N" << n->IDCHIAVE << " " << n->X << "," << n->Y << " T" << n->Temp << " V" << n->Ved << "\n";
    for (const auto& q : *globals::QuoteEdificio)
        for (const auto& p : *q->Muro) {
            s << "P" << p->IDCHIAVE << " " << p->ini << "-" << p->fin << " c" << p->Carico1->Count() << "\n";
            // Pier keys, end nodes and lengths show a derivation run on the open project, while
            // the counts of loads and checks show whether piers were rebuilt empty.
            for (const auto& m : *p->MaschioPannello)
                s << " M" << m->IDCHIAVE << " " << m->ini << "-" << m->fin << " L" << m->Lunghezza() << " c"
                  << m->Carico1->Count() << " v" << m->CdcMaschio->Count() << "\n";
        }
    s << "variato " << globals::StatoModello->Variato << " in calcolo " << globals::QuotaInCalcolo;
    return s.str();
}

TEST_F(GeneraPianta, EveryPanelGetsItsAxisAndLabelThenNodeNumbersAndTitle)
{
    for (int32_t quota : {1, 2}) {
        const auto entita = Pianta(quota);
        const int pannelli = globals::QuoteEdificio->Item(quota)->Muro->Count();
        const auto conta = PerStratoETipo(entita);
        EXPECT_EQ(conta.at("LINE ASSI"), pannelli) << quota;
        // The house has six nodes; the helper nodes made for the openings get no number, so the
        // count stays six on both storeys.
        EXPECT_EQ(conta.at("TEXT NODI"), 6) << quota;
        EXPECT_EQ(conta.count("TEXT MURI"), 0u);
        // The prefix picks the panel labels alone: dimension texts start with a digit and the
        // title with Quota.
        const auto etichette = Testi(entita, "TEXT TESTO P");
        ASSERT_EQ(static_cast<int>(etichette.size()), pannelli);
        EXPECT_THAT(etichette[0], HasSubstr("P1 s= 30 "));
        EXPECT_THAT(etichette[6], HasSubstr("P7 s= 25 "));
        // The title must be the last entity. The degree sign is still in the source's encoding
        // here and becomes the single byte B0 only in the written file.
        EXPECT_EQ(entita.back(),
                  "TEXT TESTO Quota n°" + std::to_string(quota) + " 100.000,-150.000 h60.000 r0.000");
        EXPECT_EQ(Testi(entita, "TEXT NODI")[0], "TEXT NODI 1 20.000,20.000 h30.000 r0.000");
    }
}

TEST_F(GeneraPianta, PanelsWithAnOpeningShowItOnTheOpeningLayer)
{
    const auto conta = PerStratoETipo(Pianta(1));
    // Six of the seven panels of the ground floor have an opening: two piers each.
    EXPECT_EQ(conta.at("LINE BUCO"), 6 * 4);
    // A panel with an opening has two pier outlines of four sides, the full panel one outline: 48
    // + 4 = 52 lines.
    EXPECT_EQ(conta.at("LINE MURI"), 6 * 8 + 4);
    // Each dimension is a line with two end ticks. A panel with an opening has three dimensions,
    // the full one a single one: 54 + 3 = 57 lines.
    EXPECT_EQ(conta.at("LINE TESTO"), 6 * 9 + 3);
}

TEST_F(GeneraPianta, WritesTheFileOfTheStoreyAndLeavesTheOpenProjectAsItWas)
{
    ASSERT_TRUE(Analisi::CreaMaschi());  // the open project already holds piers and helper nodes
    Cpannello& porta = *globals::QuoteEdificio->Item(1)->Muro->Item(1);
    // A load on one pier and a check on the other give StatoProgetto counts above zero, which
    // would be lost if the plan derived the piers again on the open project.
    porta.MaschioPannello->Item(1)->Carico1->Add("1", 100, 0, 0, 0, 1);
    porta.MaschioPannello->Item(2)->CdcMaschio->Add(1, "Testa", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                                    16, 17, 18, "STU", 0, 0, 0);
    // The storey in calculation is part of the compared state, so it is set before the snapshot,
    // as are the load and the check.
    globals::QuotaInCalcolo = 1;
    ScriviByte(Compagno(".cal"), "");
    const std::string prima = StatoProgetto();

    for (int32_t quota : {1, 2}) {
        const auto file = plans::GeneraPianta(quota);
        ASSERT_TRUE(file);
        EXPECT_EQ(*file, Compagno("_" + std::to_string(quota) + ".dxf"));
        EXPECT_THAT(LeggiByte(*file), HasSubstr("Quota n\xB0" + std::to_string(quota) + "\r\n"));
    }
    EXPECT_EQ(StatoProgetto(), prima);
    EXPECT_TRUE(std::filesystem::exists(Compagno(".cal")));
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
}

TEST_F(GeneraPianta, APanelWithoutItsNodesIsLeftOutAndNamedOnceAtTheEnd)
{
    Cpannelli& terra = *globals::QuoteEdificio->Item(1)->Muro;
    // The first two arguments are the end nodes and the third is the thickness. The ground floor
    // has seven panels, so these become P8 and P9, one missing its node J and the other its node
    // I; the third, with both nodes, becomes P10.
    terra.Add("2", "99", 30, "x", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0);
    terra.Add("98", "6", 30, "x", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0);
    terra.Add("3", "5", 20, "x", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0);

    const auto file = plans::GeneraPianta(1);
    ASSERT_TRUE(file);
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text,
              "Pannelli non disegnati: un loro nodo di estremità non esiste.\r\nP8 (nodi 2 - 99)\r\nP9 (nodi 98 - 6)");
    const std::string dxf = LeggiByte(*file);
    EXPECT_THAT(dxf, HasSubstr("P10 s= 20"));  // the panel after them keeps its position
    EXPECT_THAT(dxf, ::testing::Not(HasSubstr("P8 s=")));
    EXPECT_THAT(dxf, ::testing::Not(HasSubstr("P9 s=")));
    // The other storey's plan says nothing of them.
    ASSERT_TRUE(plans::GeneraPianta(2));
    // The count is still the one box of the ground floor's plan.
    EXPECT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
}

TEST_F(GeneraPianta, TheStoreysLastPanelLeftOutIsNamed)
{
    Cpannelli& terra = *globals::QuoteEdificio->Item(1)->Muro;
    // The position is read before the panel is added: 7 + 1 = 8. No panel follows it, so the
    // omission has to be reported even when nothing is drawn afterwards.
    const int32_t ultimo = terra.Count() + 1;
    terra.Add("2", "97", 30, "x", false, 0, 0, 0, 0, false, true, 0, 0, 0, 0, 0, 0);

    const auto file = plans::GeneraPianta(1);
    ASSERT_TRUE(file);
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text,
              "Pannelli non disegnati: un loro nodo di estremità non esiste.\r\nP" + std::to_string(ultimo) +
                  " (nodi 2 - 97)");
    const std::string dxf = LeggiByte(*file);
    EXPECT_THAT(dxf, HasSubstr("P" + std::to_string(ultimo - 1) + " s="));
    EXPECT_THAT(dxf, ::testing::Not(HasSubstr("P" + std::to_string(ultimo) + " s=")));
}

TEST_F(GeneraPianta, AStoreyWithoutOpeningsNumbersItsLastNode)
{
    // Flag, distance and width are all cleared on both storeys, so the derivation has no opening
    // to make helper nodes for and the last node of the building is a real one.
    for (const auto& quota : *globals::QuoteEdificio)
        for (const auto& pannello : *quota->Muro) {
            pannello->Buco = false;
            pannello->BucoL = 0;
            pannello->BucoB = 0;
        }
    const int32_t nodi = globals::NodiEdificio->Count();
    const Cnodo& ultimo = *globals::NodiEdificio->Item(nodi);
    // A node without a temperature, so its number cannot be due to the rule that keeps nodes
    // having one.
    ASSERT_EQ(ultimo.Temp, 0);
    for (int32_t quota : {1, 2}) {
        const auto numeri = Testi(Pianta(quota), "TEXT NODI");
        ASSERT_EQ(static_cast<int32_t>(numeri.size()), nodi) << quota;
        std::ostringstream atteso;
        // The number stands 20 to the right of the node and 20 above it, with three decimals as
        // Descrivi writes them.
        atteso << std::fixed << std::setprecision(3) << "TEXT NODI " << nodi << " " << ultimo.X + 20 << ","
               << ultimo.Y + 20 << " h30.000 r0.000";
        EXPECT_EQ(numeri.back(), atteso.str()) << quota;
    }
}

// An opening from end I would leave no pier between I and it: the plan is refused as a run is.
TEST_F(GeneraPianta, AnOpeningFromEndIIsRefusedAsARunRefusesIt)
{
    Cpannello& pieno = *globals::QuoteEdificio->Item(1)->Muro->Item(6);  // from node 6 to node 1
    pieno.Buco = true;
    pieno.BucoB = 100;
    // BucoL is the distance of the opening from node I; at 0 the first pier would have no length.
    pieno.BucoL = 0;
    EXPECT_EQ(plans::GeneraPianta(1), std::nullopt);
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text,
              "L'apertura deve iniziare all'interno del pannello: la sua distanza dal nodo I deve essere "
              "maggiore di 0.\r\nQuota 1  IDPannello 6");
    EXPECT_FALSE(std::filesystem::exists(Compagno("_1.dxf")));
}

TEST_F(GeneraPianta, NodeNumbersLeaveOutHelperNodesButNotNodesWithATemperature)
{
    ASSERT_TRUE(Analisi::CreaMaschi());  // helper nodes 7 to 32 in the open project
    std::string chiave;
    globals::NodiEdificio->Add(250, 400, 0, true, false, "", 5, chiave);  // a nodal temperature
    const auto numeri = Testi(Pianta(1), "TEXT NODI");
    // Six nodes of the house plus the one with a temperature. A plan that took any nonzero Temp
    // for the mark of a helper node would give only six.
    ASSERT_EQ(numeri.size(), 7u);
    // Once the old helper nodes are gone the new node stands seventh; new helpers follow it.
    EXPECT_EQ(numeri.back(), "TEXT NODI 7 270.000,420.000 h30.000 r0.000");
}

TEST_F(GeneraPianta, TheFileNameFollowsTheProjectPathAtEachPlan)
{
    // The name is worked out from FileAperto at each call, so the new path below takes effect
    // without any further step.
    EXPECT_EQ(plans::FilePianta(2), Compagno("_2.dxf"));
    globals::FileAperto = Percorso("altra.mur");
    ASSERT_TRUE(plans::GeneraPianta(1));
    EXPECT_TRUE(std::filesystem::exists(Compagno("_1.dxf", "altra.mur")));
    EXPECT_FALSE(std::filesystem::exists(Compagno("_1.dxf")));
    globals::FileAperto.clear();
    EXPECT_EQ(plans::FilePianta(1), std::nullopt);
    EXPECT_EQ(plans::GeneraPianta(1), std::nullopt);
    // One box for the two calls above: asking for the name gives just an empty result, asking for
    // the plan also tells the user.
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text,
              "Impossibile creare il disegno: la struttura non è ancora stata salvata.");
}

TEST_F(GeneraPianta, AFileThatCannotBeWrittenIsNamedAndNotReportedWritten)
{
    // The folder takes the very name of the plan, so the file cannot be put there, and the folder
    // itself must survive the attempt.
    std::filesystem::create_directory(Compagno("_1.dxf"));  // a folder in the plan's place
    EXPECT_EQ(plans::GeneraPianta(1), std::nullopt);
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text, "Impossibile scrivere il File " + Compagno("_1.dxf").string());
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].icon, platform::Icon::Critical);
    EXPECT_TRUE(std::filesystem::is_directory(Compagno("_1.dxf")));
}

TEST_F(GeneraPianta, AFailedWriteOrRenameLeavesTheOldPlanByteForByte)
{
    for (const textio::FileOperation operazione : {textio::FileOperation::Write, textio::FileOperation::Rename}) {
        SCOPED_TRACE(static_cast<int>(operazione));
        ScriviByte(Compagno("_1.dxf"), "vecchia pianta\r\n");
        const auto prima = FileDellaCartella(Compagno("_1.dxf").parent_path());
        // The fault is armed after the old plan is written and the folder recorded, so that it
        // strikes the plan's own save.
        textio::FailFileOperation(operazione, 1);
        EXPECT_EQ(plans::GeneraPianta(1), std::nullopt);
        textio::ResetFileFaults();
        EXPECT_EQ(FileDellaCartella(Compagno("_1.dxf").parent_path()), prima);
        EXPECT_THAT(NuoviMessaggi(),
                    ::testing::ElementsAre("Impossibile scrivere il File " + Compagno("_1.dxf").string()));
    }
    // With the faults cleared the same call replaces the old plan, which shows that the failures
    // above came from the fault alone.
    EXPECT_EQ(plans::GeneraPianta(1), Compagno("_1.dxf"));
    EXPECT_THAT(LeggiByte(Compagno("_1.dxf")), HasSubstr("Quota n\xB0" "1"));
}

TEST_F(GeneraPianta, AModelTheDerivationRefusesWritesNoFile)
{
    // The zero thickness is on storey 2 while the plan asked for is that of storey 1: the
    // derivation covers the whole building, so a fault on another storey stops the plan too.
    globals::QuoteEdificio->Item(2)->Muro->Item(1)->spessore = 0;
    const std::string prima = StatoProgetto();
    EXPECT_EQ(plans::GeneraPianta(1), std::nullopt);
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].title, "Verifica input");
    EXPECT_FALSE(std::filesystem::exists(Compagno("_1.dxf")));
    EXPECT_EQ(StatoProgetto(), prima);
}

// A node keyed 32767 leaves no key for the helper nodes of the openings: the derivation fails on
// the copy, which goes with what it made, and the plan ends in a box.
TEST_F(GeneraPianta, ADerivationThatFailsEndsInABoxWithNothingWritten)
{
    // Helper nodes take the keys after the largest one, so the first would need 32767 + 1 = 32768,
    // beyond the limit the message states.
    std::string chiave = "32767";
    globals::NodiEdificio->Add(2000, 2000, 0, true, false, "", 0, chiave);
    const std::string prima = StatoProgetto();
    EXPECT_EQ(plans::GeneraPianta(1), std::nullopt);
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    // The derivation's own message follows the plan's prefix and ends with the panel where it
    // stopped, the first of the ground floor.
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text,
              "Impossibile creare il disegno: Nessuna chiave libera per i nodi ausiliari dell'apertura: prendono le "
              "chiavi che seguono la più grande, quella del nodo 32767, e una chiave oltre 32767 non è ammessa.\r\n"
              "Quota 1  IDPannello 1");
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].icon, platform::Icon::Critical);
    EXPECT_FALSE(std::filesystem::exists(Compagno("_1.dxf")));
    EXPECT_EQ(StatoProgetto(), prima);
}

}  // namespace
