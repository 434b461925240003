// A failure that reaches the boundary where a window hands control to the program: the critical
// box with its text, the project marked changed as the failure left it, and the program going
// on; an action that ends well shows nothing and marks nothing.
#include "model/gestione.h"
#include "model/globals.h"
#include "model/modelerror.h"
#include "model/nodi.h"
#include "nomicasi.h"
#include "platform/confine.h"
#include "platform/platformerror.h"
#include "platform/scriptedplatform.h"
#include "textio/numbers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace platform {
namespace {

// Runs actions through EseguiAlConfine and checks its three outward effects: the returned bool,
// the box recorded by the scripted platform and the Variato flag of the global model state. The
// parameterised test sends one failure of each kind through it and then a good action, while the
// plain tests look at success alone, at work half done before a failure and at a model replaced
// beforehand. The model is rebuilt before each test, so the flag starts out false.
struct CasoGuasto {
    const char* nome;
    std::function<void()> lancia;
    std::string testo;  // of the box
};

// GoogleTest finds this by argument type and prints the case's name in failure messages instead of
// the object's raw bytes.
void PrintTo(const CasoGuasto& caso, std::ostream* os) { *os << caso.nome; }

// The first three expect the exception's own text. The last throws an int, which has no message
// and which no handler for std::exception can catch, so a fixed text stands in.
const CasoGuasto Guasti[] = {
    {"Oltre i 16 bit", [] { throw textio::OverflowError("Overflow"); }, "Overflow"},
    {"Modello incoerente", [] { throw ModelError("Modello non inizializzato"); }, "Modello non inizializzato"},
    {"Servizio mancante", [] { throw PlatformError("nessun servizio"); }, "nessun servizio"},
    {"Non una eccezione della libreria", [] { throw 42; }, TestoGuastoIgnoto},
};

class Confine : public ::testing::Test {
protected:
    void SetUp() override { globals::InizializzaModello(); }

    // Looks the state up through the global at each call, so it follows a model that a test
    // replaces.
    bool Variato() const { return globals::Required(globals::StatoModello).Variato; }

    ScriptedPlatform piattaforma;
};

class FallimentoAlConfine : public Confine, public ::testing::WithParamInterface<CasoGuasto> {};

TEST_P(FallimentoAlConfine, LaFinestraCriticaIlProgettoVariatoEIlProgrammaProsegue)
{
    ASSERT_FALSE(Variato());
    // Starts as true so that the false checked below can only come from the returned value.
    bool riuscita = true;
    EXPECT_NO_THROW(riuscita = EseguiAlConfine(GetParam().lancia));
    EXPECT_FALSE(riuscita);
    EXPECT_EQ(piattaforma.messageBoxes.Shown(),
              (std::vector<MessageBox>{{GetParam().testo, ButtonSet::Ok, Icon::Critical, ApplicationTitle}}));
    EXPECT_TRUE(Variato());

    bool eseguita = false;
    EXPECT_TRUE(EseguiAlConfine([&] { eseguita = true; }));
    EXPECT_TRUE(eseguita);
    EXPECT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Guasti, FallimentoAlConfine, ::testing::ValuesIn(Guasti), PerNome());

TEST_F(Confine, UnaAzioneRiuscitaNonMostraNullaENonSegnaIlProgetto)
{
    EXPECT_TRUE(EseguiAlConfine([] {}));
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
    EXPECT_FALSE(Variato());
}

TEST_F(Confine, IlProgettoRestaComeLoLasciaIlGuasto)
{
    Cnodi& nodi = globals::Required(globals::NodiEdificio);
    EseguiAlConfine([&] {
        nodi.Add(400, 300, 0, true, false, "", 0);
        throw ModelError("Chiave duplicata");
    });
    // The node added before the throw is still there: the boundary reports the failure but rolls
    // nothing back.
    EXPECT_EQ(nodi.Count(), 1);
    EXPECT_TRUE(Variato());
}

TEST_F(Confine, DopoNuovoSegnaIlProgettoNuovo)
{
    // Keeps hold of the state from before the replacement, to show that the flag is set on the
    // current one and not on this.
    const auto precedente = globals::StatoModello;
    globals::InizializzaModello();
    EseguiAlConfine([] { throw ModelError("Chiave duplicata"); });
    EXPECT_TRUE(Variato());
    EXPECT_FALSE(precedente->Variato);
}

}  // namespace
}  // namespace platform
