// Every plan of the example project read by ezdxf as a CAD program reads it: no error from
// readfile, audit or recover, and the entities on each layer those of the building.
#include "plans/generapianta.h"

#include "ambienteprogetto.h"
#include "auditdxf.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class AuditPiante : public AmbienteProgetto {
protected:
    void SetUp() override
    {
        AmbienteProgetto::SetUp();
        const auto esempi = std::filesystem::path(LAPIDARA_SOURCE_DIR) / "examples";
        for (const auto& voce : std::filesystem::directory_iterator(esempi))
            if (voce.path().stem() == "casa-due-piani")
                std::filesystem::copy_file(voce.path(), cartella / "progetto" / voce.path().filename());
        ASSERT_TRUE(Apri(Percorso("casa-due-piani.mur")));
        globals::FileAperto = Percorso("casa-due-piani.mur");
    }
};

// The entities a storey's plan holds, from its panels: a plain panel has 4 wall lines, a
// dimension of one text and 3 lines; one with an opening between two piers 8 wall lines,
// 4 opening lines and three dimensions; each its axis and its label.
std::map<std::string, int> Attesi(const Cquota& quota, int nodi)
{
    int forati = 0;
    const int pannelli = quota.Muro->Count();
    for (const auto& p : *quota.Muro)
        forati += p->Buco && p->BucoB != 0 && p->BucoL != 0;
    const int pieni = pannelli - forati;
    std::map<std::string, int> attesi = {
        {"LINE ASSI", pannelli},
        {"LINE MURI", 4 * pieni + 8 * forati},
        {"LINE TESTO", 3 * pieni + 9 * forati},
        {"TEXT TESTO", pannelli + pieni + 3 * forati + 1},
        {"TEXT NODI", nodi},
    };
    if (forati > 0)
        attesi["LINE BUCO"] = 4 * forati;
    return attesi;
}

TEST_F(AuditPiante, EveryPlanOfTheExamplePassesTheAuditWithTheBuildingsEntities)
{
    const int nodi = globals::NodiEdificio->Count();
    ASSERT_EQ(globals::QuoteEdificio->Count(), 2);
    for (int32_t quota = 1; quota <= 2; ++quota) {
        const auto file = plans::GeneraPianta(quota);
        ASSERT_TRUE(file);
        const AuditDxf audit = LeggiConEzdxf(*file);
        EXPECT_THAT(audit.errori, ::testing::IsEmpty()) << file->string();
        EXPECT_EQ(audit.conteggi, Attesi(*globals::QuoteEdificio->Item(quota), nodi)) << file->string();
        EXPECT_THAT(audit.testi, ::testing::Contains("TESTO Quota n°" + std::to_string(quota)));
        EXPECT_THAT(audit.testi, ::testing::Contains("TESTO P1 s= 30"));
        EXPECT_THAT(audit.testi, ::testing::Contains("NODI " + std::to_string(nodi)));
    }
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
}

}  // namespace
