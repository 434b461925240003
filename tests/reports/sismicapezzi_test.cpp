// The seismic report from template pieces on the calculated sample house: every placeholder
// filled, one row a record, the user's data folder when the program's folder refuses a write,
// nothing for a modal project, and a missing piece in the report error box.
#include "cartellarisultati.h"

#include "model/globals.h"
#include "model/sisma.h"
#include "reports/rtf.h"
#include "reports/segnaposto.h"
#include "reports/sismicapezzi.h"
#include "resultfiles/recordsismici.h"
#include "resultfiles/suffissi.h"
#include "textio/cp1252.h"
#include "textio/filefaults.h"
#include "textio/files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The order is the one in which the report writes its documents. The tests rely on it for the
// returned list, for the number of the write that is made to fail, and for what exists when the
// fourth piece is missing.
const std::vector<std::string> Documenti = {"Setti.rtf", "ForzeSismiche.rtf", "Baricentri.rtf", "SismaOrtogonale.rtf",
                                            "SpostRelSisSta.rtf", "SpostSetti.rtf", "VerifSismaSta.rtf", "SismaSLD.rtf"};
// Looked up with TrovaSegnaposto and not with a plain find, because names as short as Ca, Pa or A1
// could also turn up inside ordinary words.
const std::vector<std::string> Segnaposti = {"Committ", "Comun", "#3#", "Base1", "Base2", "Base3", "Base4", "Base5", "Quo",
                                             "CarA", "CarC", "Ca", "Descr1", "qaN", "qbN", "A1", "Pa", "5G", "6H",
                                             "AmpiezzaSpettro"};

class SismicaPezzi : public CartellaRisultati {
protected:
    void SetUp() override
    {
        CartellaRisultati::SetUp();
        ApriEsempioCalcolato(1);
        // The braces in the client's name show whether the report escapes user text before putting
        // it into a piece.
        globals::Committente = "Rossi {srl}";
        globals::ComuneOpera = "Perugia";
        globals::Progettista = "Ing. Bianchi";
    }
    void TearDown() override
    {
        // An armed file fault outlives the test that set it, so it is cleared first, before the
        // base class cleans up and the next test starts.
        textio::ResetFileFaults();
        CartellaRisultati::TearDown();
    }

    // This folder holds both the pieces, named like Setti.txt.rtf, and the finished documents,
    // named like Setti.rtf. The user's folder has no Files level in its path.
    fs::path Programma() const { return piattaforma.folders.programFolder / "Files" / "FileStampaSisSta"; }
    fs::path Utente() const { return piattaforma.folders.userDataFolder / "FileStampaSisSta"; }

    // Returns the paths in the order of Documenti, so the result can be compared directly with the
    // list StampaAnalisiSismica returns.
    static std::vector<fs::path> In(const fs::path& cartella)
    {
        std::vector<fs::path> file;
        for (const std::string& nome : Documenti)
            file.push_back(cartella / nome);
        return file;
    }

    static std::size_t Linee(const fs::path& file)
    {
        const std::string testo = textio::ReadFileBytes(file);
        return static_cast<std::size_t>(std::count(testo.begin(), testo.end(), '\n'));
    }
};

TEST_F(SismicaPezzi, OgniSegnapostoRiempitoUnaRigaPerRecord)
{
    EXPECT_EQ(reports::StampaAnalisiSismica(), In(Programma()));
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
    EXPECT_EQ(piattaforma.progress.Caption(), "Stampa Analisi Sismica");
    EXPECT_EQ(piattaforma.progress.StepLabel(), "Verifica Sisma SLD");
    // The bar stands at 7 after eight documents, the same value a modal project reaches with none
    // written.
    EXPECT_EQ(piattaforma.progress.Value(), 7);
    for (const std::string& nome : Documenti) {
        const std::string testo = textio::ReadFileBytes(Programma() / nome);
        EXPECT_THAT(testo, HasSubstr("Rossi \\{srl\\}")) << nome;
        EXPECT_THAT(testo, HasSubstr("Perugia")) << nome;
        EXPECT_THAT(testo, HasSubstr("Ing. Bianchi")) << nome;
        for (const std::string& segnaposto : Segnaposti)
            EXPECT_EQ(reports::TrovaSegnaposto(testo, segnaposto), std::string::npos) << nome << " " << segnaposto;
        // Dropping the 4 characters of the extension turns Setti.rtf into Setti, and so into the
        // piece Setti.txt.rtf. A filled document must be longer than its piece because the record
        // rows are added to it.
        const std::string pezzo = nome.substr(0, nome.size() - 4) + ".txt.rtf";
        EXPECT_GT(Linee(Programma() / nome), Linee(Programma() / pezzo)) << nome;
    }
    const std::string baricentri = textio::ReadFileBytes(Programma() / "Baricentri.rtf");
    // The expected rows are built from the result file the report itself reads, so they follow the
    // sample's numbers. The count is asserted first, since a loop over no records would check
    // nothing.
    const auto record = Analisi::LeggiBaricentri(File(Analisi::SuffissoBaricentri)).record;
    ASSERT_EQ(record.size(), 2u);
    for (const auto& r : record)
        EXPECT_THAT(baricentri, HasSubstr(reports::Intero(r.piano) + "\\tab " + reports::Maschera(r.quota, "#######0.0") +
                                          "\\tab " + reports::Maschera(r.XG, "##0.#0") + "\\tab "));
    // The piece's model row is replaced by the records, hence the minus one: a piece of 40 lines
    // with 12 records gives 40 - 1 + 12 = 51 lines.
    EXPECT_EQ(Linee(Programma() / "Setti.rtf"),
              Linee(Programma() / "Setti.txt.rtf") - 1 + Righe(Analisi::SuffissoSetti));
    EXPECT_EQ(Linee(Programma() / "VerifSismaSta.rtf"),
              Linee(Programma() / "VerifSismaSta.txt.rtf") - 1 + Righe(Analisi::SuffissoVerificaSettiSLU));
}

// The storey forces' document: under the 2005 code the line after T, Wtot, Sd and Fh states the
// amplitude the spectrum starts from, γI · ag · S and its factors; under the 2008 code it stays
// the piece's empty paragraph.
TEST_F(SismicaPezzi, AmpiezzaSottoSdEFhSoloNel2005)
{
    struct Caso {
        const char* nome;
        Normativa decreto;
        std::string dopoLaRiga;
    };
    const Caso casi[] = {
        // 1.2 · 2.4525 · 1.35 = 3.97305
        {"2005", Normativa::NTC2005, "\\u947?{\\sub I} · ag · S = 1.2 · 2.4525 · 1.35 = 3.97305 m/s²\\par \\par\n"},
        {"2008", Normativa::NTC2008, "\\par\n"},
    };
    for (const Caso& c : casi) {
        // The parameters change after the calculation and nothing is recalculated: the line is
        // composed from the model when the report is printed. Importanza 1 is printed as the
        // factor 1.2, so it is a class and not the factor itself.
        Csisma& s = *globals::ParametriSismici;
        s.Decreto = c.decreto;
        s.Importanza = 1;
        s.ag = 2.4525f;
        s.S = 1.35f;
        ASSERT_EQ(reports::StampaAnalisiSismica(), In(Programma())) << c.nome;
        // Converted to UTF-8 because the expected text has the dot and the square sign in that
        // encoding, while the file has them as single bytes.
        const std::string testo = textio::Cp1252ToUtf8(textio::ReadFileBytes(Programma() / "ForzeSismiche.rtf"));
        // The end of the line before and the start of the line after are part of the pattern, so
        // nothing else can stand between them.
        EXPECT_THAT(testo, HasSubstr(" daN\\par\n" + c.dopoLaRiga + "\\pard\\tx1200")) << c.nome;
    }
}

TEST_F(SismicaPezzi, NellaCartellaDellUtenteSeQuellaDelProgrammaNonSiScrive)
{
    // Only the first write fails, yet all eight documents must move to the user's folder, the
    // refused one included: a set is never divided between the two folders.
    textio::FailFileOperation(textio::FileOperation::Write, 1);
    EXPECT_EQ(reports::StampaAnalisiSismica(), In(Utente()));
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
    for (const fs::path& file : In(Programma()))
        EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_THAT(textio::ReadFileBytes(Utente() / "SismaSLD.rtf"), HasSubstr("Ing. Bianchi"));
}

TEST_F(SismicaPezzi, UnDocumentoNonScrittoLasciaIlPrecedente)
{
    const std::vector<fs::path> utente = In(Utente());
    fs::create_directories(Utente());
    // A folder in the first document's place: the program's folder refuses it, and every
    // document goes to the user's.
    fs::create_directories(Programma() / Documenti[0]);
    for (const textio::FileOperation operazione : {textio::FileOperation::Write, textio::FileOperation::Rename})
        for (std::size_t fallito = 0; fallito < utente.size(); ++fallito) {
            const bool scrittura = operazione == textio::FileOperation::Write;
            SCOPED_TRACE(utente[fallito].filename().string() + (scrittura ? " write" : " rename"));
            // Old content is put back in each round, before the fault is armed, because these
            // writes could otherwise use it up.
            for (const fs::path& file : utente)
                textio::WriteFileAtomic(file, "vecchio " + file.filename().string());
            // Faults are counted from 1 and documents from 0. The refused attempt in the program's
            // folder does not count, so fallito 0 hits Setti.rtf in the user's folder.
            textio::FailFileOperation(operazione, static_cast<int32_t>(fallito) + 1);
            std::vector<fs::path> attesi = utente;
            // One failed document does not stop the others: the returned list lacks just that one.
            attesi.erase(attesi.begin() + static_cast<std::ptrdiff_t>(fallito));
            EXPECT_EQ(reports::StampaAnalisiSismica(), attesi);
            textio::ResetFileFaults();
            // Checks both directions at once: the failed document must still hold its old text and
            // each of the others must have lost it.
            for (std::size_t i = 0; i < utente.size(); ++i)
                EXPECT_EQ(textio::ReadFileBytes(utente[i]) == "vecchio " + utente[i].filename().string(), i == fallito)
                    << utente[i];
            EXPECT_THAT(NuoviMessaggi(),
                        ::testing::ElementsAre("Non è possibile salvare il file in formato rtf.\r\nImpossibile scrivere "
                                               "il File " + utente[fallito].string()));
        }
}

TEST_F(SismicaPezzi, NullaPerUnProgettoModale)
{
    // The static results are still on disk from SetUp, so it is the project's setting that keeps
    // the report from being written.
    globals::ParametriSismici->Verifica = AnalisiSismica::Modale;
    EXPECT_TRUE(reports::StampaAnalisiSismica().empty());
    EXPECT_EQ(piattaforma.progress.Value(), 7);
    EXPECT_FALSE(fs::exists(Programma() / "Setti.rtf"));
}

TEST_F(SismicaPezzi, UnPezzoMancanteFermaLaStampaConLErrore)
{
    fs::remove(Programma() / "SismaOrtogonale.txt.rtf");
    const std::vector<fs::path> tutti = In(Programma());
    // The missing piece belongs to the fourth document, so the first three are written and
    // returned. Unlike a failed write, a missing piece ends the whole run, and the step label
    // stays on the document that stopped it.
    EXPECT_EQ(reports::StampaAnalisiSismica(), std::vector<fs::path>(tutti.begin(), tutti.begin() + 3));
    const auto messaggi = NuoviMessaggi();
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_THAT(messaggi[0], HasSubstr("Non è possibile salvare il file in formato rtf."));
    EXPECT_THAT(messaggi[0], HasSubstr("SismaOrtogonale.txt.rtf"));
    EXPECT_EQ(piattaforma.progress.StepLabel(), "Sisma Ortogonale");
    EXPECT_FALSE(fs::exists(Programma() / "SpostSetti.rtf"));
}

}  // namespace
