// Whole runs of everything in sequence on the sample house and on a small generated building,
// for every analysis kind and both code editions: every result file the run writes is there
// and reads as records, the markers hold the run's values and the project is saved.
#include "ambientecalcolo.h"
#include "edificiogenerato.h"

#include "calculation/finestracalcolo.h"
#include "model/analisimodali.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "textio/files.h"
#include "nomicasi.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using Analisi::AnalisiEseguite;

// Runs the whole sequence through FinestraCalcolo for every mix of building, analysis kind and
// code edition, then compares the project folder and the model with what that mix calls for.
// Prepara puts a saved project in place, the run fills model and folder, and Conta reads the model
// to give the record counts the files must have. The suffix tables from here on group result files
// by the analysis that writes them, so presence is tested both ways: there for the right kind,
// absent for the others. The project is reopened last, because that replaces the model the counts
// come from.
const std::vector<std::string> FileStatici = {".FTest", ".FMez", ".FPie", ".VerFlex", ".VerPFlex", ".FonSta"};
const std::vector<std::string> FileSismici = {".Setti", ".SisOrt", ".Bar",      ".FSisSta", ".SpoSLU",
                                              ".DefSLU", ".VSisSLU", ".SpostSet", ".FonSis"};
const std::vector<std::string> FileLineari = {".VSisSLD"};
const std::vector<std::string> FileModali = {".MatrixKx", ".MatrixKy", ".Massa",     ".AutoVetX",
                                             ".AutoVetY", ".ParModalix", ".ParModaliy", ".RisulModx",
                                             ".RisulMody", ".RisulMod", ".VSisModSLD", ".SpostModPianSLU",
                                             ".DefModSLU"};
// Completed with a mode number counted from 1, as in .ForzSetModx1. The suffix .SpostModPianSLU is
// also in FileModali because the run writes it both without a number and once for each mode.
const std::vector<std::string> PrefissiModo = {".ForzSetModx", ".ForzSetMody", ".SpostModPianSLU"};

// Expected record counts. The two "Primo" fields cover the first storey alone, since the
// foundation files hold records for that storey only.
struct Conteggi {
    std::size_t piani = 0, maschi = 0, maschiPrimo = 0, setti = 0, settiPrimo = 0;
};

// Reads the live model, so it must be called after the run: a building just generated has no piers
// until a run derives them.
Conteggi Conta()
{
    Conteggi c;
    for (const auto& quota : *globals::QuoteEdificio) {
        ++c.piani;
        std::size_t maschi = 0;
        for (const auto& pannello : *quota->Muro)
            maschi += static_cast<std::size_t>(pannello->MaschioPannello->Count());
        c.maschi += maschi;
        c.setti += static_cast<std::size_t>(quota->Setto->Count());
        // The counter is raised at the top of the loop, so it is 1 exactly while the first storey
        // is visited.
        if (c.piani == 1) {
            c.maschiPrimo = maschi;
            c.settiPrimo = static_cast<std::size_t>(quota->Setto->Count());
        }
    }
    return c;
}

// The number in `verifica` is 0 for static only, 1 for linear static, 2 for modal; `decreto` is 1
// for the 2008 edition and 0 for 2005.
struct CasoCompleto {
    bool esempio;  // the sample house, else the generated building
    int16_t verifica;
    float decreto;
};

std::string Nome(const CasoCompleto& c)
{
    // Indexed directly by `verifica`, which must stay within 0 to 2. The case {true, 2, 0} is
    // named "Esempio_Modale_2005".
    constexpr const char* analisi[] = {"SoloStatica", "StaticaLineare", "Modale"};
    return std::string(c.esempio ? "Esempio" : "Edificio") + "_" + analisi[c.verifica] +
           (c.decreto == 1 ? "_2008" : "_2005");
}

class CalcoloCompleto : public AmbienteCalcolo, public ::testing::WithParamInterface<CasoCompleto> {
protected:
    void Prepara()
    {
        const CasoCompleto& c = GetParam();
        if (c.esempio) {
            ApriEsempio();
            // The sample keeps its own seismic data when its edition already matches; they are
            // replaced only for the other edition.
            if (static_cast<Normativa>(c.decreto) != globals::ParametriSismici->Decreto)
                DatiSismici(c.verifica, c.decreto);
            globals::ParametriSismici->Verifica = static_cast<AnalisiSismica>(c.verifica);
        } else {
            CostruisciEdificio({2, 1, 1}, c.verifica, c.decreto);
            // The run refuses a building that has no file path yet, so the generated one is saved
            // first.
            SalvaProgetto();
        }
    }

    // The file is there and every record reads, with `righe` records when given.
    void Letto(const std::string& suffisso, std::optional<std::size_t> righe = {})
    {
        SCOPED_TRACE(suffisso);
        // A failed assertion leaves only this helper, so the test goes on to the remaining
        // suffixes.
        ASSERT_TRUE(Esiste(suffisso));
        const auto record = Record(suffisso);
        EXPECT_FALSE(record.empty());
        if (righe) {
            EXPECT_EQ(record.size(), *righe);
        }
    }
};

TEST_P(CalcoloCompleto, ScriveIRisultatiIMarcatoriESalva)
{
    Prepara();
    const CasoCompleto& c = GetParam();
    globals::TitoloOpera = "Calcolo completo di prova";
    Analisi::FinestraCalcolo finestra;
    finestra.Apertura();
    ASSERT_TRUE(finestra.Esegui(Analisi::Esecuzione::Sequenza));
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());

    // Taken after the run, when piers and walls exist in the model.
    const Conteggi n = Conta();
    for (const auto& suffisso : {".FTest", ".FMez", ".FPie", ".VerFlex", ".VerPFlex"})
        Letto(suffisso, n.maschi);
    Letto(".FonSta", n.maschiPrimo);
    for (const auto& suffisso : FileSismici)
        EXPECT_EQ(Esiste(suffisso), c.verifica != 0) << suffisso;
    for (const auto& suffisso : FileLineari)
        EXPECT_EQ(Esiste(suffisso), c.verifica == 1) << suffisso;
    for (const auto& suffisso : FileModali)
        EXPECT_EQ(Esiste(suffisso), c.verifica == 2) << suffisso;
    if (c.verifica != 0) {
        Letto(".SisOrt", n.maschi);
        Letto(".Setti", n.setti);
        Letto(".FonSis", n.settiPrimo);
        for (const auto& suffisso : {".Bar", ".FSisSta", ".SpoSLU", ".DefSLU", ".VSisSLU", ".SpostSet"})
            Letto(suffisso);
    }
    if (c.verifica == 1)
        Letto(".VSisSLD", n.piani);
    if (c.verifica == 2) {
        Letto(".VSisModSLD", n.piani);
        for (const auto& suffisso : FileModali)
            Letto(suffisso);
        // The collection holds two entries for each mode. With 6 entries `modi` is 3: suffixes 1
        // to 3 must read and suffix 4 must not exist.
        const int32_t modi = globals::RisultatiModali->Count() / 2;
        ASSERT_GT(modi, 0);
        for (const auto& prefisso : PrefissiModo) {
            for (int32_t k = 1; k <= modi; ++k)
                Letto(prefisso + std::to_string(k));
            EXPECT_FALSE(Esiste(prefisso + std::to_string(modi + 1)));
        }
    }

    const AnalisiEseguite attese = c.verifica == 0 ? AnalisiEseguite{1, 0, 0} : AnalisiEseguite{1, 1, 1};
    EXPECT_EQ(TipoCalcolo(), attese);
    ASSERT_TRUE(Esiste(".cal"));
    // The marker carries no data; its presence alone says that a run completed.
    EXPECT_EQ(std::filesystem::file_size(File(".cal")), 0u);

    // Saved: the title set before the run and the piers of the run come back.
    const std::size_t maschi = n.maschi;
    // The title was set in memory after the project was prepared, so it can come back only if the
    // run itself saved.
    ASSERT_TRUE(Riapri(globals::FileAperto));
    EXPECT_EQ(globals::TitoloOpera, "Calcolo completo di prova");
    Letto(".ParMasc", maschi);
}

INSTANTIATE_TEST_SUITE_P(Tipi, CalcoloCompleto,
                         ::testing::Values(CasoCompleto{true, 0, 1}, CasoCompleto{true, 1, 1}, CasoCompleto{true, 2, 1}, CasoCompleto{true, 0, 0},
                                           CasoCompleto{true, 1, 0}, CasoCompleto{true, 2, 0}, CasoCompleto{false, 0, 1},
                                           CasoCompleto{false, 1, 1}, CasoCompleto{false, 2, 1}, CasoCompleto{false, 0, 0},
                                           CasoCompleto{false, 1, 0}, CasoCompleto{false, 2, 0}),
                         NomeDa(Nome));

// Checks the markers byte by byte, line ending included. SLU follows on the same window because
// the static run is what enables it, and it rewrites the line with its own flag raised.
TEST_F(AmbienteCalcolo, IMarcatoriSonoUnaRigaDiTreInteriEUnFileVuoto)
{
    CostruisciEdificio({2, 1, 1}, 1, 1);
    SalvaProgetto();
    Analisi::FinestraCalcolo finestra;
    ASSERT_TRUE(finestra.Esegui(Analisi::Esecuzione::Statica));
    EXPECT_EQ(textio::ReadFileBytes(File(".Tipocal")), "1,0,0\r\n");
    EXPECT_EQ(textio::ReadFileBytes(File(".cal")), "");
    ASSERT_TRUE(finestra.Esegui(Analisi::Esecuzione::SLU));
    EXPECT_EQ(textio::ReadFileBytes(File(".Tipocal")), "1,1,0\r\n");
}

}  // namespace
