// A save of one generated project over another stopped at its file operations, in a folder tidied
// or cluttered by other hands: its journal deleted with a copy it left, temporaries a run left of
// result files, another project's copy. The opening never reads a mix without the box.
#include "arresti.h"
#include "resultfiles/suffissi.h"

#include <gmock/gmock.h>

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
// every file as it lies, so that the set the deletion left whole can still be put together.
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
            EXPECT_EQ(FileDellaCartella(CartellaProgetto()), riordinata);
            ++riquadri;
        }
    }
    EXPECT_GT(riquadri, 0);
}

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
