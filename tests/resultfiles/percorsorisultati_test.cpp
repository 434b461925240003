// The result files' paths: the open project's base name and the suffix, and the refusal of a
// project without base name.
#include "resultfiles/percorsorisultati.h"
#include "model/globals.h"
#include "resultfiles/passorifiutato.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PercorsoRisultati : public ::testing::Test {
protected:
    void TearDown() override { globals::FileAperto.clear(); }
};

TEST_F(PercorsoRisultati, LaBaseDelProgettoEIlSuffisso)
{
    const struct {
        const char* progetto;
        const char* file;
    } casi[] = {
        {"/p/casa.mur", "/p/casa.FTest"},
        {"/p/città.mur", "/p/città.FTest"},
        {"/p/caseùùùù", "/p/case.FTest"},  // four characters of two bytes each
        {"a.mur", "a.FTest"},
    };
    for (const auto& c : casi) {
        globals::FileAperto = c.progetto;
        EXPECT_TRUE(Analisi::ProgettoConPercorso()) << c.progetto;
        EXPECT_EQ(Analisi::FileRisultati(".FTest").string(), c.file);
    }
}

TEST_F(PercorsoRisultati, SenzaBaseIlProgettoERifiutato)
{
    for (const char* progetto : {"", ".mur", "èèèè"}) {
        globals::FileAperto = progetto;
        EXPECT_FALSE(Analisi::ProgettoConPercorso()) << progetto;
        try {
            Analisi::FileRisultati(".FTest");
            ADD_FAILURE() << progetto << ": no refusal";
        } catch (const Analisi::PassoRifiutato& errore) {
            EXPECT_EQ(errore.what(), std::string(Analisi::RifiutoSenzaPercorso));
        }
    }
}

}  // namespace
