// The result reports on small result files written here: the rows of every table as the masks
// write them, the rows that show panel and storey, and the reports that stop on a file that is
// missing, empty or short, naming it.
#include "ambientestampa.h"
#include "edificiogenerato.h"

#include "model/globals.h"
#include "model/sisma.h"
#include "reports/relazionirisultati.h"
#include "textio/files.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Feeds the result reports with hand-written record files and compares the rows they print. SetUp
// builds and saves a three-storey model, Scrivi puts a record file next to it under the suffix the
// report looks for, and the report is then run on both. The numbers are chosen so that rounding,
// unit factors, dropped signs and blank zeros show in the output. The failure tests leave out,
// empty or shorten one file and expect a message that names it.
class RelazioniRisultati : public AmbienteStampa {
protected:
    void SetUp() override
    {
        AmbienteStampa::SetUp();
        CostruisciEdificio({3, 1, 1}, 1, 1);
        SalvaProgetto();
    }

    // Replaces the whole file, so a test can call it again to swap one file of a set.
    void Scrivi(std::string_view suffisso, const std::string& righe) const
    {
        textio::WriteFileAtomic(File(suffisso), righe);
    }

    // The equivalent static result files, one or two records each.
    void FileSismiciStatici() const
    {
        // Storey, wall, two quoted numbers, panel, thickness, length and area: 30 x 400 = 12000
        // and 30 x 250 = 7500.
        Scrivi(".Setti", "1,1,\"1\",\"2\",1,30,400,12000,280,\"M\",1,1,1,1,1,1,3,1.5,1,1,1\r\n"
                         "1,2,\"3\",\"4\",1,30,250,7500,280,\"M\",1,1,1,1,1,1,3,1.5,1,1,1\r\n"
                         "2,1,\"1\",\"2\",1,30,400,12000,280,\"M\",1,1,1,1,1,1,3,1.5,1,1,1\r\n");
        // The first four values are the same on both records and fill the row of Sd and Fh; the
        // rest belongs to one storey. There 56789, 4321, -1234 and -999 are divided by 100 and
        // print as 568, 43, -12 and -10, while the zeros of the second storey leave blank cells.
        Scrivi(".FSisSta", "0.256,123456.4,2.345,34567.8,1,300,1234.4,56789,-1234,4321,-999\r\n"
                           "0.256,123456.4,2.345,34567.8,2,600,2345.6,0,0,0,0\r\n");
        Scrivi(".Bar", "1,300,98765.4,200.04,250.06,199.96,249.94\r\n");
        // The seventh value is shown without its sign, -12.4 as 12. On the second wall 0.4 rounds
        // to zero and is left blank like a true zero.
        Scrivi(".SisOrt", "1,300,1,1,150.4,-20.6,-12.4,5000,1234.4,-5678.6,\"VERIFICA\"\r\n"
                          "1,300,1,2,150.4,20.6,0.4,5000,0,5678.6,\"NON VERIFICA\"\r\n");
        // Displacements are printed times ten, 0.0123 as 0.12 and -0.05 as -0.5, and rotations
        // times a million, 0.0000015 as 1.5. The row sets each displacement before its own two
        // rotations, so the columns don't follow the order of the file.
        Scrivi(".SpoSLU", "1,300,0.0123,-0.05,0.0000015,0,0.00000125,-0.000002\r\n");
        // Storey 2 stands before storey 1, and the printed rows keep this order.
        Scrivi(".SpostSet", "2,600,1,1,1,2,0.1,0.25\r\n2,600,1,2,3,4,0.1,0.25\r\n1,300,1,1,1,2,0.05,-0.05\r\n");
        // 123456, -2345.6 and 500000 are divided by 100 and print as 1235, -23 and 5000, while
        // 1000.4 and 3000 keep their unit. The closing 100 does not appear in the row.
        Scrivi(".VSisSLU", "2,600,1,1,1,2,123456,-2345.6,1000.4,0,500000,3000,\"VERIFICA\",100\r\n"
                           "1,300,1,1,1,2,0,0,0,0,0,0,\"NON VERIFICA\",100\r\n");
        // The last value decides its cell: exactly 0 prints NonVerif, while 0.004 is still a
        // number and prints 0.00.
        Scrivi(".FonSis", "1,300,1,1,0,0,60,0\r\n1,300,2,1,0,0,62.5,0.004\r\n");
    }
};

TEST_F(RelazioniRisultati, VerificaStaticaRigaPerRiga)
{
    // Prints as panel 2, storey 3, wall 1, then 250, 280 and 12.35. The 280 is in none of the
    // files this test writes, so it comes from the model.
    Scrivi(".ParMasc", "3,900,2,1,30,250,\"1\",\"12.345\",\"5\",\"9\"\r\n");
    // One record feeds two tables: the top section takes 3, 0.3, 0.8, 12346 and 54321, the middle
    // one 4, 0.25, 0.75, 2000 and -300. The first force of each pair loses its sign and the second
    // keeps it. 0.125 prints as 0.13, so a tie rounds away from zero.
    Scrivi(".VerFlex", "1,300,1,2,\"1\",\"2\",3,4,0.5,0.25,0.125,1.5,2.5,0.3,0.25,10,0.8,0.75,-12345.6,-2000,54321.4,-300,"
                       "\"VERIFICA\"\r\n");
    Scrivi(".VerPFlex", "1,300,1,1,\"1\",\"2\",2,1.234,0.5,0.6,-100.4,200.6,\"NON VERIFICA\"\r\n");
    Scrivi(".FonSta", "1,300,1,1,\"1\",\"2\",62.5,2,1.2\r\n");
    const auto file = reports::StampaVerificaStatica();
    ASSERT_TRUE(file.has_value());
    const std::string testo = Continuo(*file);
    EXPECT_THAT(testo, HasSubstr("{\\b\\f2\\fs24 VERIFICA STATICA                       A FLESSIONE}"));
    for (const char* riga : {
             "\\par 2 \\tab 3\\tab 1 \\tab 250 \\tab 280 \\tab 12.35\\par \\par \\par ",
             "{\\b Sezione di Testa} \\par ",
             "\\par 1 \\tab 1\\tab 2 \\tab 3 \\tab 0.50 \\tab 0.13 \\tab 1.50 \\tab 0.3 \\tab 0.8 \\tab 12346 \\tab 54321 "
             "\\tab VERIFICA\\par \\par \\deflang1040\\pard\\plain\\i\\f2\\fs20 \\ul {\\b Sezione di Mezzeria}",
             "\\par 1 \\tab 1\\tab 2 \\tab 4 \\tab 0.50 \\tab 0.13 \\tab 0.25 \\tab 1.50 \\tab 2.50 \\tab 0.25 \\tab 0.75 "
             "\\tab 2000 \\tab -300 \\tab VERIFICA",
             "\\par 1 \\tab 1\\tab 1 \\tab 2 \\tab 1.23 \\tab 0.5 \\tab 0.6 \\tab 100 \\tab 201 \\tab NON VERIFICA",
             "\\par \\b n°\\tab n°\\tab n°\\tab (cm)\\tab\\tab (daN/cm²)",
             "\\par 1 \\tab 1\\tab 1 \\tab 62.5 \\tab 2 \\tab 1.20\\par \\par \\par \\par .\\plain\\f2\\fs20\\par }",
         })
        EXPECT_THAT(testo, HasSubstr(riga)) << riga;
    // Verifica a Flessione appears twice, once for each section.
    EXPECT_THAT(Etichette(), ElementsAre("Maschi", "Verifica a Flessione", "Verifica a Flessione",
                                         "Verifica a PressoFlessione", "Pressione in Fondazione"));
    EXPECT_EQ(piattaforma.shell.Pauses().size(), 5u);
}

TEST_F(RelazioniRisultati, UnFileMancanteFermaLaRelazioneENominaIlFile)
{
    // These three are empty and raise no complaint; the missing .FonSta is what stops the report.
    Scrivi(".ParMasc", "");
    Scrivi(".VerFlex", "");
    Scrivi(".VerPFlex", "");
    EXPECT_FALSE(reports::StampaVerificaStatica().has_value());
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Non è possibile salvare il file in formato rtf.\r\nImpossibile leggere il "
                                             "File " + File(".FonSta").string()));
    EXPECT_FALSE(Esiste(".VerStatica.rtf"));
    // An older report must survive a failed run, so it can't be overwritten before the record
    // files have been read.
    Scrivi(".VerStatica.rtf", "relazione precedente");
    EXPECT_FALSE(reports::StampaVerificaStatica().has_value());
    EXPECT_EQ(textio::ReadFileBytes(File(".VerStatica.rtf")), "relazione precedente");
}

TEST_F(RelazioniRisultati, DanneggiamentoConLeSueConversioni)
{
    // The three displacement values are printed times ten: -0.05, 0.25 and 0.9 become -0.5, 2.5
    // and 9.0.
    Scrivi(".VSisSLD", "1,300,-0.05,0.25,0.9,\"VERIFICA\"\r\n2,600,0.1,0.1,0.9,\"NON VERIFICA\"\r\n");
    const auto file = reports::StampaSismicaStaticaSLD();
    ASSERT_TRUE(file.has_value());
    const std::string testo = Continuo(*file);
    EXPECT_THAT(testo, HasSubstr("{\\b VERIFICA PER ANALISI SISMICA STATICA EQUIVALENTE AGLI SLD}"));
    EXPECT_THAT(testo, HasSubstr("\\par \\b Quota\\tab H Quota\\tab dr sisma x\\tab dr sisma y\\tab Spost.max\\tab "
                                 "Strinnga di"));
    EXPECT_THAT(testo, HasSubstr("\\par 1 \\tab 300.0 \\tab -0.5 \\tab 2.5 \\tab 9.0 \\tab VERIFICA"
                                 "\\par 2 \\tab 600.0 \\tab 1.0 \\tab 1.0 \\tab 9.0 \\tab NON VERIFICA\\par \\par \\par ."));
    EXPECT_EQ(piattaforma.progress.Caption(), "Stampa Analisi Sismica Statica Equivalente SLD");
    EXPECT_TRUE(piattaforma.shell.Pauses().empty());

    // An empty file is accepted here: the headings are followed at once by the closing paragraphs,
    // with no rows between.
    Scrivi(".VSisModSLD", "");
    const std::string modale = Continuo(*reports::StampaSismicaModaleSLD());
    EXPECT_THAT(modale, HasSubstr("{\\b VERIFICA PER ANALISI SISMICA DINAMICA MODALE AGLI SLD}"));
    EXPECT_THAT(modale, HasSubstr("\\tab Controllo\\deflang1040\\pard\\plain\\f2\\fs16 \\ql\\tqdec\\tx1500\\tqdec\\tx3000"
                                  "\\tqdec\\tx4500\\tqr\\tx6000\\tqr\\tx8000\\par \\par \\par ."));
}

TEST_F(RelazioniRisultati, SismicaStaticaRigaPerRiga)
{
    FileSismiciStatici();
    const auto file = reports::StampaSismicaStaticaSLU();
    ASSERT_TRUE(file.has_value());
    const std::string testo = Continuo(*file);
    for (const char* riga : {
             // two walls of one panel, then the same panel on the next storey: shown again
             "\\par 1 \\tab 1\\tab 1 \\tab 400.0\\par \\tab\\tab 2 \\tab 250.0\\par 1 \\tab 2\\tab 1 \\tab 400.0",
             "\\par 0.26 \\tab 123456\\tab 2.35 \\tab 34568",
             "(m/s²) \\tab (daN)",
             "\\par 1 \\tab 300.0\\tab 1234 \\tab 568\\tab 43 \\tab 1234\\tab -12 \\tab -10",
             "\\par 2 \\tab 600.0\\tab 2346 \\tab \\tab  \\tab 2346\\tab  \\tab ",
             "\\par 1 \\tab 300.0\\tab 200.0 \\tab 250.1\\tab 200.0 \\tab 249.9\\tab 98765",
             "\\par 1 \\tab 1\\tab 1 \\tab 150\\tab -21 \\tab 12\\tab 1234 \\tab -5679\\tab VERIFICA",
             "\\par \\tab\\tab 2 \\tab 150\\tab 21 \\tab \\tab  \\tab 5679\\tab NON VERIFICA",
             "\\par 1 \\tab 300.0\\tab 0.12 \\tab 1.5\\tab 0.0\\tab -0.5 \\tab 1.25\\tab -2.00",
             "\\par 1 \\tab 2\\tab 1 \\tab 1.0\\tab 2.5\\par \\tab\\tab 2 \\tab 1.0\\tab 2.5\\par 1 \\tab 1\\tab 1 \\tab "
             "0.5\\tab -0.5",
             "\\par 1 \\tab 2\\tab  1 \\tab 1235 \\tab -23 \\tab 1000 \\tab  \\tab 5000 \\tab 3000 \\tab VERIFICA"
             "\\par 1 \\tab 1\\tab  1 \\tab  \\tab  \\tab  \\tab  \\tab  \\tab  \\tab NON VERIFICA",
             "\\par 1 \\tab 1\\tab 1 \\tab 60 \\tab NonVerif\\par 2 \\tab 1\\tab 1 \\tab 62.5 \\tab 0.00"
             "\\par \\par \\par \\par .\\plain\\f2\\fs20\\par }",
             "{\\b\\f2\\fs24 VERIFICA SISMICA AGLI SLU                       ANALISI STATICA LINEARE}",
         })
        EXPECT_THAT(testo, HasSubstr(riga)) << riga;
    EXPECT_THAT(Etichette(), ElementsAre("Setti", "Azione Sismica", "Baricentri", "Verifica Sisma Ortogonale",
                                         "Spostamenti Relativi", "Spostamento Setti", "Verifica Sismica agli SLU",
                                         "Pressione in Fondazione"));
    EXPECT_THAT(piattaforma.shell.Pauses(), ElementsAre(200, 200, 200, 200));
}

// Under the 2005 code the row of Sd and Fh is followed by the amplitude the spectrum starts
// from, γI · ag · S and its factors; under the 2008 code the banner of the storey forces follows
// the row at once, as before.
TEST_F(RelazioniRisultati, SismicaStaticaAmpiezzaSottoSdEFhSoloNel2005)
{
    struct Caso {
        const char* nome;
        Normativa decreto;
        int16_t importanza;
        float ag, S;
        // What must follow the row of Sd and Fh directly, so a line slipped in between fails the
        // test.
        std::string dopoLaRiga;
    };
    const Caso casi[] = {
        // 1.2 · 2.4525 · 1.35 = 3.97305
        {"2005, category II, zone 2, soil D", Normativa::NTC2005, 1, 2.4525f, 1.35f,
         "\\par \\u947?{\\sub I} · ag · S = 1.2 · 2.4525 · 1.35 = 3.97305 m/s²\\par \\trowd"},
        // 1.4 · 3.4335 · 1.25 = 6.008625
        {"2005, category I, zone 1, soil B", Normativa::NTC2005, 0, 3.4335f, 1.25f,
         "\\par \\u947?{\\sub I} · ag · S = 1.4 · 3.4335 · 1.25 = 6.008625 m/s²\\par \\trowd"},
        {"2008", Normativa::NTC2008, 1, 2.4525f, 1.35f, "\\par \\trowd"},
    };
    // Written once, since the cases differ in the parameters alone and each run replaces the
    // report.
    FileSismiciStatici();
    for (const Caso& c : casi) {
        Csisma& s = *globals::ParametriSismici;
        s.Decreto = c.decreto;
        // An index, not a factor: 0 gives 1.4 and 1 gives 1.2 in the expected line.
        s.Importanza = c.importanza;
        s.ag = c.ag;
        s.S = c.S;
        const auto file = reports::StampaSismicaStaticaSLU();
        ASSERT_TRUE(file.has_value()) << c.nome;
        const std::string testo = Continuo(*file);
        EXPECT_THAT(testo, HasSubstr("\\par 0.26 \\tab 123456\\tab 2.35 \\tab 34568" + c.dopoLaRiga)) << c.nome;
        EXPECT_EQ(testo.find("ag · S") != std::string::npos, c.decreto == Normativa::NTC2005) << c.nome;
    }
}

TEST_F(RelazioniRisultati, ForzeSismicheVuoteFermanoLaRelazione)
{
    FileSismiciStatici();
    // Comes after the full set, which would otherwise fill this file again. With the other files
    // in order, the empty .FSisSta alone stops the report.
    Scrivi(".FSisSta", "");
    EXPECT_FALSE(reports::StampaSismicaStaticaSLU().has_value());
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Non è possibile salvare il file in formato rtf.\r\nIl File " +
                                             File(".FSisSta").string() + " non contiene record."));
    EXPECT_FALSE(Esiste(".VerSismicaSLU.rtf"));
}

TEST_F(RelazioniRisultati, UnRecordCortoNominaIlFile)
{
    // Three values where a full record has six.
    Scrivi(".VSisSLD", "1,300,0.1\r\n");
    EXPECT_FALSE(reports::StampaSismicaStaticaSLD().has_value());
    const auto messaggi = NuoviMessaggi();
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_THAT(messaggi[0], HasSubstr("Dati non leggibili nel File " + File(".VSisSLD").string()));
}

}  // namespace
