// A save of one generated project over another stopped at its file operations, in a folder tidied
// or cluttered by other hands: its journal deleted with a copy it left, temporaries a run left of
// result files, another project's copy. The opening never reads a mix without the box.
#include "arresti.h"
#include "nomicasi.h"
#include "resultfiles/suffissi.h"

#include <gmock/gmock.h>

#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

class SalvataggioInCartellaRiordinata : public ArrestiTraDueInsiemi {
protected:
    int32_t OperazioniDelSalvataggio()
    {
        Ripristina(vecchio);
        Nuovo();
        return foldercontent::OperationsOf([this] { Salva(Percorso()); });
    }
};

// Stopped among its renames, then one copy it left deleted and its journal with it: the opening
// reads one set whole without a word, or shows the box, marks the project damaged and leaves
// every file as it lies, keeping the list of the copies beside them, so that the set the deletion
// left whole can still be put together.
TEST_F(SalvataggioInCartellaRiordinata, UnaCopiaEIlGiornaleCancellatiNonFannoLeggereUnMiscuglioInSilenzio)
{
    int32_t riquadri = 0;
    for (const int32_t n : TraIRinomini(vecchio)) {
        const Insieme fermato = FermatoAllOperazione(n);
        for (const auto& [copia, byte] : Copie()) {
            SCOPED_TRACE("operazione " + std::to_string(n) + ", cancellata " + copia + " col giornale");
            foldercontent::Restore(CartellaProgetto(), fermato);
            fs::remove(CartellaProgetto() / copia);
            fs::remove(Compagno(".giornale"));
            const Insieme riordinata = FileDellaCartella(CartellaProgetto());
            const Insieme& intero = copia.ends_with(".vecchio") ? nuovo : vecchio;
            ASSERT_TRUE(NessunFilePerso(intero, riordinata));
            NuoviMessaggi();
            bool danneggiato = false;
            ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
            const std::vector<std::string> messaggi = NuoviMessaggi();
            if (messaggi.empty()) {
                const Insieme letto = FileDelSet(Principale());
                EXPECT_TRUE(letto == vecchio || letto == nuovo) << ::testing::PrintToString(ElencoCartella());
                EXPECT_FALSE(danneggiato);
                continue;
            }
            EXPECT_THAT(messaggi[0], ::testing::StartsWith("Un salvataggio del progetto è stato interrotto"));
            EXPECT_TRUE(danneggiato);
            Insieme lasciata = FileDellaCartella(CartellaProgetto());
            EXPECT_EQ(lasciata.erase("casa.giornale.sospeso"), 1u);
            EXPECT_EQ(lasciata, riordinata);
            ++riquadri;
        }
    }
    EXPECT_GT(riquadri, 0);
}

// Where the save stopped left its first target, the main file.
struct PrimoBersaglio {
    const char* nome;
    Fermata fermata;
};

std::ostream& operator<<(std::ostream& out, const PrimoBersaglio& caso) { return out << caso.nome; }

class SecondoArresto : public SalvataggioInCartellaRiordinata, public ::testing::WithParamInterface<PrimoBersaglio> {
protected:
    // Opens the folder: true when the box of an interrupted save was shown, the project damaged.
    bool ApreColRiquadro()
    {
        NuoviMessaggi();
        bool danneggiato = false;
        EXPECT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
        const std::vector<std::string> messaggi = NuoviMessaggi();
        if (messaggi.empty())
            return false;
        EXPECT_THAT(messaggi[0], ::testing::StartsWith("Un salvataggio del progetto è stato interrotto"));
        EXPECT_TRUE(danneggiato);
        return true;
    }
};

// The save stopped at its first target, then its journal and the only old copy deleted by another
// hand: the new set is whole in the folder alone. The box shown, the save that "Sì" starts is
// stopped in turn at each of its operations: every opening then shows the box until a save ends,
// the new set can still be put together, and once no box is shown the set in place is the one
// that save writes, no copy beside it.
TEST_P(SecondoArresto, OgniAperturaMostraIlRiquadroFinoAUnSalvataggioEUnInsiemeRestaIntero)
{
    const int32_t n = Operazione(GetParam().fermata);
    ASSERT_GT(n, 0);
    FermatoAllOperazione(n);
    fs::remove(Compagno(".giornale"));
    CancellaLaCopiaVecchia();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(NessunFilePerso(nuovo, FileDellaCartella(CartellaProgetto())));
    ASSERT_TRUE(ApreColRiquadro());
    const Insieme aperta = FileDellaCartella(CartellaProgetto());
    const int32_t operazioni = foldercontent::OperationsOf([this] { Salva(Percorso()); });
    Insieme scritto = FileDelSet(Principale());
    scritto.erase("casa.salvataggio-interrotto");
    for (int32_t k = 1; k <= operazioni; ++k) {
        SCOPED_TRACE("operazione " + std::to_string(k) + " del salvataggio");
        Ripristina(aperta);
        ASSERT_TRUE(ApreColRiquadro());
        ASSERT_TRUE(ArrestaAllOperazione(k, [this] { Salva(Percorso()); }));
        for (int volta = 1; volta <= 2; ++volta) {
            SCOPED_TRACE("apertura " + std::to_string(volta));
            const bool riquadro = ApreColRiquadro();
            const auto conservate = CartelleConservate(CartellaProgetto(), Compagno(".salvataggio-interrotto"));
            EXPECT_THAT(FilePersi(nuovo, conservate), ::testing::IsEmpty());
            if (!riquadro) {
                EXPECT_THAT(Copie(), ::testing::IsEmpty());
                Insieme set = FileDelSet(Principale());
                set.erase("casa.salvataggio-interrotto");
                EXPECT_EQ(set, scritto);
                break;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casi, SecondoArresto,
                         ::testing::Values(PrimoBersaglio{"PrimoBersaglioRinominato", Fermata::PrincipaleCollocato},
                                           PrimoBersaglio{"PrimoBersaglioMessoDaParte", Fermata::PrincipaleDaParte}),
                         PerNome());

// The temporaries a run killed at its first rename leaves of the static results, beside the set.
std::vector<fs::path> TemporaneiDeiRisultati(const fs::path& cartella)
{
    std::vector<fs::path> temporanei;
    int n = 41;
    for (const std::string_view suffisso : {Analisi::SuffissoFTest, Analisi::SuffissoFMez, Analisi::SuffissoFPie,
                                            Analisi::SuffissoVerFlex, Analisi::SuffissoVerPFlex})
        temporanei.push_back(cartella / ("casa" + std::string(suffisso) + ".~" + std::to_string(n++) + ".nuovo"));
    return temporanei;
}

// Stopped at each operation, the result files' temporaries beside the set: the opening ends the
// save as it does without them, without a word, and leaves them as they are.
TEST_F(SalvataggioInCartellaRiordinata, ITemporaneiDeiRisultatiAccantoAlSetNonCambianoComeFinisce)
{
    const int32_t operazioni = OperazioniDelSalvataggio();
    for (int32_t n = 1; n <= operazioni; ++n) {
        SCOPED_TRACE("operazione " + std::to_string(n));
        FermatoAllOperazione(n);
        bool nuovoSenza = false;
        ASSERT_TRUE(ApreUnoDeiDue(vecchio, nuovo, nuovoSenza));
        Ripristina(vecchio);
        for (const fs::path& temporaneo : TemporaneiDeiRisultati(CartellaProgetto()))
            ScriviByte(temporaneo, "forze\r\n");
        Nuovo();
        ASSERT_TRUE(ArrestaAllOperazione(n, [this] { Salva(Percorso()); }));
        bool nuovoCon = false;
        EXPECT_TRUE(ApreUnoDeiDue(vecchio, nuovo, nuovoCon));
        EXPECT_EQ(nuovoCon, nuovoSenza);
        for (const fs::path& temporaneo : TemporaneiDeiRisultati(CartellaProgetto()))
            EXPECT_EQ(LeggiByte(temporaneo), "forze\r\n") << temporaneo;
    }
}

// Stopped among its renames, its journal then deleted, the result files' temporaries beside the
// set: the box lists the save's own copies only, and the save that follows leaves the temporaries
// where they are.
TEST_F(SalvataggioInCartellaRiordinata, IlRiquadroNonElencaNeSpostaITemporaneiDeiRisultati)
{
    FermatoAllOperazione(InMezzoAiRinomini(vecchio));
    fs::remove(Compagno(".giornale"));
    const std::vector<fs::path> temporanei = TemporaneiDeiRisultati(CartellaProgetto());
    for (const fs::path& temporaneo : temporanei)
        ScriviByte(temporaneo, "forze\r\n");
    NuoviMessaggi();
    bool danneggiato = false;
    ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
    const std::vector<std::string> messaggi = NuoviMessaggi();
    ASSERT_FALSE(messaggi.empty());
    const std::set<std::string> nuovi = RigheSotto(messaggi[0], "File nuovi non messi al loro posto:");
    EXPECT_FALSE(nuovi.empty());
    ASSERT_TRUE(Salva(Percorso()));
    for (const fs::path& temporaneo : temporanei) {
        EXPECT_EQ(nuovi.count(temporaneo.string()), 0u) << temporaneo;
        EXPECT_EQ(LeggiByte(temporaneo), "forze\r\n") << temporaneo;
    }
}

// A save stopped once it wrote every new file, before its journal took its name, then a file of
// the set deleted by another hand: the opening reads the old set and names the file missing; the
// save that follows keeps the new files it would remove, so that the new set can still be put
// together.
TEST_F(SalvataggioInCartellaRiordinata, UnFileCancellatoPrimaDelGiornaleNonFaCancellareIFileNuovi)
{
    FermatoAllOperazione(Operazione(Fermata::GiornaleScritto) - 1);
    ASSERT_FALSE(fs::exists(Compagno(".giornale")));
    fs::remove(Compagno(".att"));
    ASSERT_TRUE(NessunFilePerso(nuovo, FileDellaCartella(CartellaProgetto())));
    NuoviMessaggi();
    bool danneggiato = false;
    ASSERT_TRUE(ApriComeLaFinestra(Percorso(), danneggiato));
    EXPECT_TRUE(danneggiato);
    ASSERT_TRUE(Salva(Percorso()));
    EXPECT_THAT(FilePersi(nuovo, CartelleConservate(CartellaProgetto(), Compagno(".salvataggio-interrotto"))),
                ::testing::IsEmpty());
}

// Another project's old file set aside beside the set ("altro.mur.~7.vecchio"): the save stopped
// among its renames is finished or undone without a word, and neither the opening nor the next
// save touches that file.
TEST_F(SalvataggioInCartellaRiordinata, LaCopiaDiUnAltroProgettoNonFermaIlSalvataggio)
{
    const fs::path altro = CartellaProgetto() / "altro.mur.~7.vecchio";
    for (const int32_t n : TraIRinomini(vecchio)) {
        SCOPED_TRACE("operazione " + std::to_string(n));
        FermatoAllOperazione(n);
        ScriviByte(altro, "altro progetto\r\n");
        bool nuovoTrovato = false;
        EXPECT_TRUE(ApreUnoDeiDue(vecchio, nuovo, nuovoTrovato));
        EXPECT_TRUE(nuovoTrovato);
        ASSERT_TRUE(Salva(Percorso()));
        EXPECT_EQ(LeggiByte(altro), "altro progetto\r\n");
        fs::remove(altro);
    }
}

}  // namespace
