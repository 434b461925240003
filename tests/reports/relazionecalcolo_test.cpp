// The calculation report from its template: the template of the code edition, the five
// placeholders found as whole words whatever their case, the first occurrence only, escaped
// values, and every failure in the report error box.
#include "ambientestampa.h"
#include "edificiogenerato.h"

#include "model/globals.h"
#include "model/sisma.h"
#include "reports/relazionecalcolo.h"
#include "reports/segnaposto.h"
#include "textio/filefaults.h"
#include "textio/files.h"
#include "nomicasi.h"

#include <gmock/gmock.h>


namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Checks how a template becomes the calculation report. The fixture tests start from a small saved
// project of the 2008 edition, put a template into the scripted program folder where one is
// needed, call StampaRelazione and compare the bytes written beside the project or the message
// boxes raised. The project data is read from the globals at each call, so a test can change it
// between two calls. The parameterised suite at the end exercises the replacement rule alone, on
// plain strings.
class RelazioneCalcolo : public AmbienteStampa {
protected:
    void SetUp() override
    {
        AmbienteStampa::SetUp();
        CostruisciEdificio({1, 1, 1}, 0, 1);
        SalvaProgetto();
    }

    void Modello(const std::string& nome, const std::string& testo) const
    {
        textio::WriteFileAtomic(piattaforma.folders.programFolder / "Files" / "FileInput" / nome, testo);
    }

    // Raw bytes, since the report is compared in its single-byte encoding and not as UTF-8.
    std::string Scritto() const { return textio::ReadFileBytes(File(".Relazione.rtf")); }
};

TEST_F(RelazioneCalcolo, IlModelloDellEdizioneConIDatiGenerali)
{
    // The lower-case #comune1# is filled too, while the #Comune1# at the end stays as text because
    // a placeholder is replaced once.
    Modello("BaseRelazione2008.rtf", "{\\rtf1 #comune1# #Provincia1#, #Titolo1# per #2# di #3#; #Comune1#}");
    Modello("BaseRelazione2005.rtf", "{\\rtf1 2005 #Comune1#}");
    globals::ComuneOpera = "Città {vecchia}";
    globals::ProvinciaOpera = "PG";
    globals::TitoloOpera = "Casa";
    globals::Committente = "Rossi";
    globals::Progettista = "";
    EXPECT_EQ(reports::StampaRelazione(), File(".Relazione.rtf"));
    // The à, two bytes in UTF-8, comes out as the one byte E0, and the braces of the user's text
    // are escaped so that they don't open an RTF group. The empty designer leaves nothing between
    // "di " and the semicolon.
    EXPECT_EQ(Scritto(), "{\\rtf1 Citt\xE0 \\{vecchia\\} PG, Casa per Rossi di ; #Comune1#}");
    EXPECT_EQ(piattaforma.progress.Caption(), "Stampa della Relazione di Calcolo");
    EXPECT_EQ(piattaforma.progress.Value(), 2);

    globals::ParametriSismici->Decreto = Normativa::NTC2005;
    reports::StampaRelazione();
    EXPECT_EQ(Scritto(), "{\\rtf1 2005 Citt\xE0 \\{vecchia\\}}");
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
}

TEST_F(RelazioneCalcolo, UnSegnapostoMancanteVieneSaltato)
{
    Modello("BaseRelazione2008.rtf", "{\\rtf1 #Titolo1#}");
    globals::TitoloOpera = "Casa";
    reports::StampaRelazione();
    EXPECT_EQ(Scritto(), "{\\rtf1 Casa}");
}

TEST_F(RelazioneCalcolo, EdizioneSconosciutaEModelloMancanteNelRiquadroDErrore)
{
    // An edition with no template of its own has its own message, distinct from that of a template
    // that can't be read.
    globals::ParametriSismici->Decreto = Normativa{2};
    EXPECT_FALSE(reports::StampaRelazione().has_value());
    std::filesystem::remove(piattaforma.folders.programFolder / "Files" / "FileInput" / "BaseRelazione2005.rtf");
    globals::ParametriSismici->Decreto = Normativa::NTC2005;
    EXPECT_FALSE(reports::StampaRelazione().has_value());
    EXPECT_THAT(NuoveFinestre(),
                ElementsAre(platform::MessageBox{"Non è possibile salvare il file in formato rtf.\r\nNessun modello di "
                                                 "relazione per la normativa del progetto.",
                                                 platform::ButtonSet::Ok, platform::Icon::Critical,
                                                 "ERRORE NEL MODULO STAMPA INPUT"},
                            platform::MessageBox{"Non è possibile salvare il file in formato rtf.\r\nImpossibile leggere "
                                                 "il File " + (piattaforma.folders.programFolder / "Files" / "FileInput" /
                                                               "BaseRelazione2005.rtf").string(),
                                                 platform::ButtonSet::Ok, platform::Icon::Critical,
                                                 "ERRORE NEL MODULO STAMPA INPUT"}));
    EXPECT_FALSE(Esiste(".Relazione.rtf"));
}

TEST_F(RelazioneCalcolo, SalvataggioFallitoNominaIlFileELasciaIlPrecedente)
{
    Modello("BaseRelazione2008.rtf", "{\\rtf1 #Titolo1#}");
    // Both steps of a save are made to fail in turn, and in either case the report already on disk
    // must keep its content.
    for (const textio::FileOperation operazione : {textio::FileOperation::Write, textio::FileOperation::Rename}) {
        SCOPED_TRACE(static_cast<int>(operazione));
        textio::WriteFileAtomic(File(".Relazione.rtf"), "relazione precedente");
        // Armed after the earlier report is in place, so that the failure falls on the report's
        // own save.
        textio::FailFileOperation(operazione, 1);
        EXPECT_FALSE(reports::StampaRelazione().has_value());
        // Cleared before the file is read back, so that no failure stays armed for the next round.
        textio::ResetFileFaults();
        EXPECT_EQ(Scritto(), "relazione precedente");
        EXPECT_THAT(NuoviMessaggi(), ElementsAre("Non è possibile salvare il file in formato rtf.\r\nImpossibile "
                                                 "scrivere il File " + File(".Relazione.rtf").string()));
    }
}

struct CasoSegnaposto {
    const char* testo;
    const char* segnaposto;
    const char* atteso;
    const char* nome = "";
};

class Segnaposto : public ::testing::TestWithParam<CasoSegnaposto> {};

TEST_P(Segnaposto, ParolaInteraSenzaMaiuscole)
{
    std::string testo = GetParam().testo;
    reports::SostituisciSegnaposto(testo, GetParam().segnaposto, "X");
    EXPECT_EQ(testo, GetParam().atteso);
}

// A match counts when no letter touches it on either side. In "Comune Comun" the first Comun runs
// on into an e and is passed over, so the second becomes X. In "#2##2#" the neighbouring # is no
// letter, so the first is replaced and the second left. A backslash ends a word as well.
INSTANTIATE_TEST_SUITE_P(Regola, Segnaposto,
                         ::testing::Values(CasoSegnaposto{"a Comun b", "Comun", "a X b", "ParolaIntera"},
                                           CasoSegnaposto{"Comune Comun", "Comun", "Comune X", "NonInizioDiParola"},
                                           CasoSegnaposto{"xComun COMUN", "Comun", "xComun X", "NonFineDiParolaEMaiuscole"},
                                           CasoSegnaposto{"#2##2#", "#2#", "X#2#", "CancellettiAttaccati"},
                                           CasoSegnaposto{"\\b Quo\\par", "Quo", "\\b X\\par", "FraComandiRtf"},
                                           CasoSegnaposto{"nessuno", "#3#", "nessuno", "Assente"}),
                         PerNome());

}  // namespace
