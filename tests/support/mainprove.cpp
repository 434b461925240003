// The main() of every test program. A program runs all its tests in one process, while CTest
// starts one per test: each test gets back, when it ends, the model's module-level state and the
// picks of the view tools as it found them, so that no test sees what an earlier one set.
#include "model/globals.h"
#include "view3d/statoselezione.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// Every value put back, by reference.
auto StatoGlobale()
{
    using namespace globals;
    using namespace cad;
    return std::tie(MaterialiEdificio, ArchivioMateriali, NodiEdificio, CarichiBase, CondizioniCarico,
                    ElencoSetCarico, OpzioniVista, Servizi, StatoModello, ParametriSismici, DatiCalcolo, ElencoLayer,
                    QuoteEdificio, QuoteBak, RisultatiModali, LarghezzaMagrone, FileAperto, QuotaAttiva,
                    MaterialeAttivo, SpessoreAttivo, WinklerAttivo, TipoOperazione, DistanzaMinimaNodi,
                    QuotaInCalcolo, VersioneFile, DecretoRiferimento, ComuneOpera, ProvinciaOpera, TitoloOpera,
                    Committente, Progettista, ModelloAccoppiato, SegnoEccSolaio, XNodoSchermo, YNodoSchermo,
                    FaseSelezione, PrimoNodo, SecondoNodo, TerzoNodo, SequenzaAvviata, NodoScelto,
                    TipoOperazionePrecedente);
}

// Runs after the test's fixture is gone: its objects no longer use the values.
class RipristinoStatoGlobale : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { salvato_ = StatoGlobale(); }
    void OnTestEnd(const ::testing::TestInfo&) override { StatoGlobale() = salvato_; }

private:
    decltype(std::apply([](const auto&... valore) { return std::tuple(valore...); }, StatoGlobale())) salvato_;
};

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new RipristinoStatoGlobale);
    return RUN_ALL_TESTS();
}
