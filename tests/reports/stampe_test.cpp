// The Ok of the report dialog on calculated projects: the reports in their order, the gate on
// the analysis marker, the warning on results older than the model, and what is opened.
#include "ambientestampa.h"
#include "edificiogenerato.h"

#include "calculation/finestracalcolo.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/sisma.h"
#include "platform/apridocumento.h"
#include "reports/stampe.h"
#include "resultfiles/suffissi.h"
#include "textio/filefaults.h"
#include "textio/files.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The messages are compared whole, so the two spaces at the end belong to the expected text.
const char* const MancaCalcolo =
    "Impossibile stampare i risultati.\r\nNessuna verifica effettuata.\r\nE' necessario prima eseguire il calcolo.  ";
const char* const MancaSLU = "Impossibile stampare le verifiche agli SLU.\r\nNon è stato eseguito il Calcolo Sismico agli SLU.";
const char* const MancaSLD = "Impossibile stampare le verifiche agli SLD.\r\nNon è stato eseguito il Calcolo Sismico agli SLD.";

class Stampe : public AmbienteStampa {
protected:
    // With verifica 0 no seismic check is calculated, 1 gives the equivalent static one and 2 the
    // modal one. A decreto of 0 selects the 2005 code. The project is saved before the
    // calculation, which works on the files beside it.
    void Calcola(int16_t verifica, float decreto = 1)
    {
        CostruisciEdificio({2, 1, 1}, verifica, decreto);
        globals::ComuneOpera = "Foligno";
        SalvaProgetto();
        Analisi::FinestraCalcolo finestra;
        // A failed assertion here leaves only Calcola, and the test that called it goes on.
        ASSERT_TRUE(finestra.Esegui(Analisi::Esecuzione::Sequenza));
        // Discards the messages of the calculation, so that a test sees only those of the report
        // dialog.
        NuoviMessaggi();
    }

    std::vector<std::string> Aperti() const
    {
        // The shell's list grows for the whole test, so a test that calls Ok several times has to
        // skip the names it has already seen.
        std::vector<std::string> nomi;
        for (const std::string& file : piattaforma.shell.Opened())
            nomi.push_back(std::filesystem::path(file).filename().string());
        return nomi;
    }

    reports::Stampe stampe;
};

TEST_F(Stampe, ProgettoModaleTutteLeRelazioniNellOrdine)
{
    Calcola(2);
    EXPECT_TRUE(stampe.Ok({}));
    EXPECT_THAT(NuoviMessaggi(), IsEmpty());
    EXPECT_THAT(Aperti(), ElementsAre("prova.Relazione.rtf", "prova.Input.rtf", "prova.VerStatica.rtf",
                                      "prova.VerSismicaSLU.rtf", "prova.VerSismicaSLD.rtf"));
    const std::string slu = Continuo(*stampe.NomeVerSismicaSLU);
    EXPECT_THAT(slu, HasSubstr("VERIFICA SISMICA DINAMICA MODALE AGLI SLU"));
    // The building has two storeys and the modal results one mode for each, so mode 2 is the last.
    EXPECT_THAT(slu, HasSubstr("Modo di Vibrazione n° 2"));
    EXPECT_THAT(slu, HasSubstr("Combinazione Modale"));
    EXPECT_THAT(slu, HasSubstr("FREQUENZE E MASSE MODALI PER SISMA IN DIREZIONE Y"));
    // The closing block at the end shows that the report was written through to its last line.
    EXPECT_TRUE(slu.ends_with("\\par }"));
    EXPECT_THAT(Continuo(*stampe.NomeVerSismicaSLD), HasSubstr("DINAMICA MODALE AGLI SLD"));
    EXPECT_THAT(Continuo(*stampe.NomeRelazione), HasSubstr("Comune:\\b0  Foligno"));
}

TEST_F(Stampe, OgniRelazioneCheIlDesktopNonApreENominata)
{
    Calcola(2);
    piattaforma.shell.SetOpenSucceeds(false);
    // Ok still returns true, because the reports are written and only the opening failed. Each one
    // gets its own message, in printing order.
    EXPECT_TRUE(stampe.Ok({}));
    std::vector<std::string> attesi;
    for (const char* relazione : {".Relazione.rtf", ".Input.rtf", ".VerStatica.rtf", ".VerSismicaSLU.rtf",
                                  ".VerSismicaSLD.rtf"})
        attesi.push_back(platform::TestoNonAperto(File(relazione)));
    EXPECT_EQ(NuoviMessaggi(), attesi);
    // The expected texts come from the same function the program uses, so this line makes sure
    // that they really name the file.
    EXPECT_THAT(attesi[0], HasSubstr(File(".Relazione.rtf").string()));
}

TEST_F(Stampe, ProgettoStaticoLineareERelazioniAperteSoloConSi)
{
    Calcola(1, 0);
    // The options not named here keep their defaults, so all the reports are printed and only the
    // opening is switched off.
    EXPECT_TRUE(stampe.Ok({.apri = false}));
    EXPECT_THAT(Aperti(), IsEmpty());
    EXPECT_THAT(Continuo(*stampe.NomeVerSismicaSLU), HasSubstr("VERIFICA SISMICA STATICA EQUIVALENTE AGLI SLU"));
    EXPECT_THAT(Continuo(*stampe.NomeVerSismicaSLD), HasSubstr("STATICA EQUIVALENTE AGLI SLD"));
    EXPECT_THAT(Continuo(*stampe.NomeRelazione), HasSubstr("14 settembre 2005"));
}

TEST_F(Stampe, ProgettoStaticoAvvisaDelleVerificheSismicheMancanti)
{
    Calcola(0);
    // Missing seismic checks are warnings and not a stop: the other three reports are printed and
    // opened, and the name of the skipped one stays empty.
    EXPECT_TRUE(stampe.Ok({}));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre(MancaSLU, MancaSLD));
    EXPECT_THAT(Aperti(), ElementsAre("prova.Relazione.rtf", "prova.Input.rtf", "prova.VerStatica.rtf"));
    EXPECT_FALSE(stampe.NomeVerSismicaSLU.has_value());
}

TEST_F(Stampe, SenzaCalcoloLeRelazioniDiInputEPoiLoStop)
{
    CostruisciEdificio({2, 1, 1}, 1, 1);
    SalvaProgetto();
    // The first two reports describe the input and need no results, so they are printed and opened
    // before the check on the calculation makes Ok return false.
    EXPECT_FALSE(stampe.Ok({}));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre(MancaCalcolo));
    EXPECT_THAT(Aperti(), ElementsAre("prova.Relazione.rtf", "prova.Input.rtf"));
}

TEST_F(Stampe, NessunaCasellaSoloIlControlloDelCalcolo)
{
    CostruisciEdificio({2, 1, 1}, 1, 1);
    SalvaProgetto();
    // The first four values switch off the reports and the fifth leaves the opening on. The check
    // on the calculation runs even when there is nothing to print.
    EXPECT_FALSE(stampe.Ok({false, false, false, false, true}));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre(MancaCalcolo));
    EXPECT_THAT(Aperti(), IsEmpty());
    EXPECT_FALSE(Esiste(".Input.rtf"));
}

TEST_F(Stampe, RisultatiPiuVecchiDelModelloSonoSegnalati)
{
    Calcola(2);
    // Removing this file marks the results as older than the model. The results themselves are
    // still there, so Ok warns and prints anyway.
    std::filesystem::remove(File(Analisi::SuffissoCalcoloValido));
    // The input option covers both the general report and the input report, which leaves the three
    // on the checks.
    EXPECT_TRUE(stampe.Ok({.input = false}));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("La struttura è stata modificata dopo l'ultimo calcolo:\r\ni risultati "
                                             "stampati potrebbero non corrispondere al modello."));
    EXPECT_EQ(Aperti().size(), 3u);
}

TEST_F(Stampe, UnaRelazioneFallitaNonVieneAperta)
{
    Calcola(2);
    // Each of the two changes breaks one report: the static one misses its result file, and the
    // SLU one looks for a third mode because of the added storey. The storey is added in memory
    // only and the validity file stays, so no warning about old results is expected.
    std::filesystem::remove(File(Analisi::SuffissoFonSta));
    globals::QuoteEdificio->Add(900, "SI", true, 0, "20", 20, 25);  // a storey the modal results lack
    EXPECT_TRUE(stampe.Ok({.input = false}));
    EXPECT_THAT(NuoviMessaggi(),
                ElementsAre("Non è possibile salvare il file in formato rtf.\r\nImpossibile leggere il File " +
                                File(Analisi::SuffissoFonSta).string(),
                            "Non è possibile salvare il file in formato rtf.\r\nImpossibile leggere il File " +
                                File(".SpostModPianSLU3").string()));
    EXPECT_THAT(Aperti(), ElementsAre("prova.VerSismicaSLD.rtf"));
    EXPECT_FALSE(Esiste(".VerStatica.rtf"));  // nothing half written in its place
}

TEST_F(Stampe, UnaRelazioneNonScrittaLasciaLaPrecedenteENonVieneAperta)
{
    Calcola(2);
    const std::vector<std::string> relazioni = {".Relazione.rtf", ".Input.rtf", ".VerStatica.rtf",
                                                ".VerSismicaSLU.rtf", ".VerSismicaSLD.rtf"};
    // Also restarts the count of file operations, so the writes made by the calculation are not
    // included in the number checked below.
    textio::ResetFileFaults();
    ASSERT_TRUE(stampe.Ok({.apri = false}));
    // One write for each report is what lets the loop pick a report by the number of the write
    // that fails: fault 1 hits the general report, fault 5 the SLD one.
    ASSERT_EQ(textio::FileOperationCount(textio::FileOperation::Write), static_cast<int32_t>(relazioni.size()));
    std::vector<std::string> nuove;
    // The first run supplies the reference content. The model does not change between the rounds,
    // so each successful report must come out byte for byte the same.
    for (const std::string& relazione : relazioni)
        nuove.push_back(textio::ReadFileBytes(File(relazione)));
    for (const textio::FileOperation operazione : {textio::FileOperation::Write, textio::FileOperation::Rename})
        for (std::size_t fallita = 0; fallita < relazioni.size(); ++fallita) {
            SCOPED_TRACE(relazioni[fallita] + (operazione == textio::FileOperation::Write ? " write" : " rename"));
            for (const std::string& relazione : relazioni)
                textio::WriteFileAtomic(File(relazione), "vecchia" + relazione);
            // Remembers how many files were already opened, so that only those of this round are
            // compared at the end.
            const auto giaAperti = static_cast<std::ptrdiff_t>(Aperti().size());
            textio::FailFileOperation(operazione, static_cast<int32_t>(fallita) + 1);
            EXPECT_TRUE(stampe.Ok({}));
            textio::ResetFileFaults();
            std::vector<std::string> aperti;
            for (std::size_t i = 0; i < relazioni.size(); ++i) {
                // Whether the write or the rename fails, the old report must survive whole, while
                // the others are replaced and opened.
                EXPECT_EQ(textio::ReadFileBytes(File(relazioni[i])), i == fallita ? "vecchia" + relazioni[i] : nuove[i])
                    << relazioni[i];
                if (i != fallita)
                    aperti.push_back("prova" + relazioni[i]);
            }
            EXPECT_THAT(NuoviMessaggi(), ElementsAre("Non è possibile salvare il file in formato rtf.\r\nImpossibile "
                                                     "scrivere il File " + File(relazioni[fallita]).string()));
            const std::vector<std::string> tutti = Aperti();
            EXPECT_EQ(std::vector<std::string>(tutti.begin() + giaAperti, tutti.end()), aperti);
        }
}

TEST_F(Stampe, PiuModiSulDiscoCheNelModelloSonoSegnalati)
{
    Calcola(2);
    // An empty file is enough: its presence alone suggests a third mode, while the model has two
    // storeys. Only the SLU report is left switched on, so exactly one message is expected.
    textio::WriteFileAtomic(File(".SpostModPianSLU3"), "");
    EXPECT_TRUE(stampe.Ok({.input = false, .statica = false, .sld = false}));
    const auto messaggi = NuoviMessaggi();
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_THAT(messaggi[0], HasSubstr("I piani del modello (2) non corrispondono ai modi dei risultati"));
    EXPECT_THAT(Aperti(), IsEmpty());
}

TEST_F(Stampe, ProgettoSenzaPercorsoRifiutato)
{
    // The project is deliberately not saved, so it has no path for the reports to be written
    // beside, and Ok refuses before it prints anything.
    CostruisciEdificio({2, 1, 1}, 1, 1);
    EXPECT_FALSE(stampe.Ok({}));
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Per l'elaborazione è necessario prima salvare la struttura."));
}

}  // namespace
