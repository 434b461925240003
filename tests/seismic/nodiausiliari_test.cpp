// A storey without a panel on a ground line still makes the helper nodes of its walk: the
// walls below end at the nodes made after them, in the wall file, the check files and the
// saved nodes.
#include "edificioprova.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "projectfiles/csalva.h"
#include "seismic/analisistaticaequivalente.h"
#include "seismic/creasetti.h"
#include "seismic/spettri.h"
#include "seismic/verificasettislu.h"
#include "resultfiles/suffissi.h"

#include <gmock/gmock.h>

namespace {

using ::testing::Contains;
using ::testing::StartsWith;

class NodiAusiliari : public EdificioProva {
protected:
    // Two storeys on the rectangle A (0, 0), B (400, 0), C (400, 300), D (0, 300); the ground
    // panel A-B has a window from 100 to 200 cm, storey 2 has no panel on that line.
    void SetUp() override
    {
        EdificioProva::SetUp();
        Materiale();
        Piano(300);
        Piano(600);
        A = Nodo(0, 0), B = Nodo(400, 0);
        const std::string C = Nodo(400, 300), D = Nodo(0, 300);
        Pannello(1, A, B, 100, 100);  // its piers add the nodes 5 and 6
        for (int32_t piano : {1, 2}) {
            Pannello(piano, B, C);
            Pannello(piano, D, C);
            Pannello(piano, A, D);
        }
        Csisma& s = *globals::ParametriSismici;
        s.Verifica = AnalisiSismica::StaticaLineare, s.Zona = 1, s.Suolo = 1, s.Importanza = 2, s.FattStruttura = 2;
    }
    std::string A, B;
};

TEST_F(NodiAusiliari, StoreyWithoutThePanelMakesTheNodesOfItsWalkFirst)
{
    ASSERT_TRUE(Analisi::CreaSpettroRisposta());
    ASSERT_TRUE(Analisi::CreaSetti());
    ASSERT_TRUE(Analisi::AnalisiStaticaEquivalente());
    ASSERT_TRUE(Analisi::VerificaSettiSLU());

    // Storey 2 walks the line first: nodes 7 and 8 at the window's edges, no wall; storey 1
    // then makes 9 and 10 and ends its walls there.
    const CSetti& terra = *globals::QuoteEdificio->Item(1)->Setto;
    ASSERT_EQ(terra.Count(), 5);
    EXPECT_EQ(globals::QuoteEdificio->Item(2)->Setto->Count(), 3);
    EXPECT_EQ(std::pair(terra.Item(1)->ini, terra.Item(1)->fin), std::pair(A, std::string("9")));
    EXPECT_EQ(std::pair(terra.Item(2)->ini, terra.Item(2)->fin), std::pair(std::string("10"), B));

    const auto setti = Righe(Analisi::SuffissoSetti);
    ASSERT_EQ(setti.size(), 8u);
    EXPECT_THAT(setti[0], StartsWith("1,1,\"1\",\"9\","));
    EXPECT_THAT(setti[1], StartsWith("1,2,\"10\",\"2\","));
    // The check files list storey 2 first.
    for (const auto suffisso : {Analisi::SuffissoVerificaSettiSLU, Analisi::SuffissoSpostamentiSetti}) {
        const auto righe = Righe(suffisso);
        ASSERT_EQ(righe.size(), 8u) << suffisso;
        EXPECT_THAT(righe[3], StartsWith("1,300,1,1,1,9,")) << suffisso;
        EXPECT_THAT(righe[4], StartsWith("1,300,1,2,10,2,")) << suffisso;
    }

    projectfiles::Csalva salva;
    ASSERT_TRUE(salva.Nome(globals::FileAperto));
    const auto nodi = Righe(".nod");
    ASSERT_EQ(nodi.size(), 10u);
    for (const auto& [chiave, X] : {std::pair{7, 100}, std::pair{8, 200}, std::pair{9, 100}, std::pair{10, 200}})
        EXPECT_EQ(nodi[static_cast<std::size_t>(chiave - 1)],
                  std::to_string(X) + ",0,0,\"" + std::to_string(chiave) + "\",\"\",1,#FALSE#");
}

}  // namespace
