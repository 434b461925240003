// The input data report on the generated two-storey building: progress, sections, the rows of
// every table, the parameter lines of both code editions, user texts, helper nodes, and the
// refusal of a project without path.
#include "ambientestampa.h"
#include "edificiogenerato.h"

#include "model/carichi.h"
#include "model/globals.h"
#include "model/nodi.h"
#include "model/sisma.h"
#include "reports/relazione.h"
#include "reports/relazioneinput.h"

#include <gmock/gmock.h>

#include <clocale>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// Prints the input data of a generated building and looks for exact RTF fragments in the text.
// Scrivi carries the usual path: build the model in the globals, save it, print it and hand back
// the text; tests that must alter the model first repeat these steps themselves. Saving comes
// before printing because the report is refused while the project has no path. The fragments of a
// list are searched one by one, so they fix the content of a row and not its place.
class RelazioneInput : public AmbienteStampa {
protected:
    // verifica 1 gives the linear static analysis and 2 the modal one; decreto 0 is the 2005 code
    // and 1 the 2008 code.
    std::string Scrivi(int16_t verifica = 1, float decreto = 1)
    {
        CostruisciEdificio({2, 1, 1}, verifica, decreto);
        SalvaProgetto();
        const auto file = reports::StampaInput();
        EXPECT_TRUE(file.has_value());
        EXPECT_EQ(*file, File(".Input.rtf"));
        return Continuo(*file);
    }
};

TEST_F(RelazioneInput, SeiSezioniConAvanzamentoEPause)
{
    const std::string testo = Scrivi();
    EXPECT_EQ(piattaforma.progress.Caption(), "Stampa dati d'input");
    EXPECT_EQ(piattaforma.progress.Maximum(), 6);
    EXPECT_EQ(piattaforma.progress.Value(), 6);
    EXPECT_THAT(Etichette(), ElementsAre("Parametri sismici", "Stampa Quote", "Stampa Materiali", "Stampa Nodi",
                                         "Stampa Pannelli", "Stampa Carichi"));
    EXPECT_THAT(piattaforma.shell.Pauses(), ElementsAre(200, 200, 200, 200, 200, 200));
    // Each search starts where the previous banner was found, so the loop also checks the order.
    // The formatting in front of the name keeps PANNELLI from matching the tail of COORDINATE NODI
    // DEI PANNELLI.
    std::size_t dove = 0;
    for (const char* banner : {"PARAMETRI SISMICI", "QUOTE", "MATERIALI", "COORDINATE NODI DEI PANNELLI", "PANNELLI",
                               "CARICHI"}) {
        const std::size_t trovato = testo.find(std::string("{\\b\\f2\\fs24 ") + banner + "}", dove);
        ASSERT_NE(trovato, std::string::npos) << banner;
        dove = trovato;
    }
    EXPECT_THAT(testo, HasSubstr("\\qc\\ul {\\b DATI DI INPUT DELLA STRUTTURA }"));
    EXPECT_TRUE(testo.ends_with("\\par .\\plain\\f2\\fs20\\par }"));
}

TEST_F(RelazioneInput, RigheDelleTabelleDelModello)
{
    const std::string testo = Scrivi();
    // Nodes are printed two to a row, so 1 (0, 0) and 2 (400, 0) share a line and 3 starts the
    // next. Cells without a value stay empty but keep their tab, which holds the later columns in
    // place. In the last fragment the second line of panel 1 leaves its first two cells blank and
    // goes on with 2 and 17.50.
    for (const char* riga : {
             "\\par 1\\tab 300\\tab SI\\tab 20\\tab 25", "\\par 2\\tab 600\\tab SI\\tab 20\\tab 25",
             "\\par 1\\tab Mattoni pieni fbk 20 - M10\\tab Laterizio\\tab Verticale\\tab 0\\tab 20\\tab 0",
             "\\par 1\\tab M10\\tab 1\\tab 1.35\\tab 8\\tab 0.3\\tab 18\\tab 8000\\tab 3200\\tab 4",
             "\\par 1\\tab 0\\tab 0\\tab 2\\tab 400\\tab 0\\par 3\\tab 0\\tab 500\\tab 4\\tab 400\\tab 500",
             "\\par 1\\tab 1\\tab 1\\tab 2\\tab 300\\tab 400\\tab 30\\tab 1\\tab 0\\tab 0\\tab 0\\tab 0\\tab 0\\tab 60\\tab 1",
             "\\par 2\\tab 2\\tab 3\\tab 4\\tab 300\\tab 400\\tab 30\\tab 1\\tab 0\\tab 140\\tab 100\\tab 140\\tab 90\\tab -"
             "\\tab 6",
             "\\par 1 \\tab Solaio latero-cemento, permanente\\tab 500\\tab 0.00\\tab 500\\tab 1.00\\tab 0\\tab \\tab \\tab "
             "\\tab \\tab ",
             "\\par 3 \\tab Tramezzi\\tab 1\\tab 0\\tab 1\\tab 1\\tab 0\\tab \\tab \\tab \\tab \\tab \\par ",
             "\\par 1\\tab 1\\tab 1\\tab 2\\tab \\tab \\tab \\tab \\tab \\tab \\par 2\\tab 1",
             "\\par 3\\tab 1\\tab 3\\tab \\tab \\tab \\tab \\tab \\tab \\tab \\par 4\\tab 1",
             "\\par 1\\tab SLU fondamentale\\tab 1.3\\tab 1.5\\tab 0\\tab 0\\tab 0\\tab 0\\tab 0\\tab 0",
             "\\par 1\\tab 1\\tab 1 \\tab 23.75 \\tab 0.00 \\tab 0.00\\par \\tab \\tab 2 \\tab 17.50 \\tab 0.00 \\tab 0.00"
             "\\par 2\\tab 1\\tab 1",
         })
        EXPECT_THAT(testo, HasSubstr(riga));
}

TEST_F(RelazioneInput, UnitaConIlLoroEsponente)
{
    const std::string testo = Scrivi();
    EXPECT_THAT(testo, HasSubstr("\\tab   (kN/m³)"));
    EXPECT_THAT(testo, HasSubstr("(%)\\tab (N/mm²) \\tab (N/mm²)"));
    EXPECT_THAT(testo, HasSubstr("\\tab (KN/m³)\\tab "));
    EXPECT_THAT(testo, HasSubstr("\\tab (daN/cm²)"));
    EXPECT_THAT(testo, HasSubstr("\\ql  m/s²            "));
    // No exponent may come back as a superscript 2: the unit must hold the character ² itself.
    EXPECT_THAT(testo, Not(HasSubstr("\\super\\b 2")));
}

TEST_F(RelazioneInput, ParametriDelDecreto2008)
{
    const std::string testo = Scrivi(2, 1);
    // The paragraph prefix the report repeats before each piece of a line, which is why it also
    // turns up in the middle of the fragments below.
    const std::string L = "\\deflang1040\\pard\\plain\\f2\\fs18 \\ql ";
    // The element type is spelled out because the list mixes literals with concatenated strings,
    // and a bare braced list needs one type.
    for (const std::string& riga : std::vector<std::string>{
             "\\deflang1040\\pard\\plain\\f2\\fs18 \\qc {\\b Normativa di riferimento: } \\ql Norme Tecniche per le "
             "Costruzioni del 14 Gennaio del 2008\\par \\par ",
             "\\deflang1040\\pard\\plain\\f2\\fs18 \\qc {\\b Tipo di Analisi: } \\ql                  Analisi Dinamica "
             "Modale \\ql di un edificio Nuovo\\par \\par " + L + "{\\b Composizione Modale: }\\ql      SRSS",
             L + "{\\b Direzione sisma:  }\\ql                Dirx + Diry",
             L + "{\\b Edificio Regolare in Pianta: }\\ql  SI" + L + "{\\b                       Edificio Regolare in "
                 "Altezza: }\\ql  SI\\ql        {\\b K\\sub\\b R \\pard\\plain\\f2\\fs20 = } \\ 1",
             L + "{\\b Edificio in muratura ordinaria a due o più piani:      }",
             L + "{\\b Categoria di Sottosuolo: }\\ql    B - Rocce tenere, terreni a grana grossa molto addensati",
             L + "{\\b Categoria Topografica: }\\ql      T1 - Superficie pianeggiante, pendii e rilievi isolati con i<= 15°",
             L + "{\\b Fattore di struttura q = }3" + L + "{\\b                              Comune di riferimento: }",
             L + "{\\b ag = }2.158\\ql  m/s²            " + L + "{\\b Fo = } 2.370\\ql            " + L + "{\\b T* = } 0.300"
                 "\\ql  sec" + L + "{\\b            T\\sub\\b B \\pard\\plain\\f2\\fs18 = }0.140\\ql  s",
             L + "{\\b Stati Limite:} \\ql                          SLD - Stato Limite di Danno",
             "\\deflang1040\\pard\\plain\\i\\f2\\fs20 \\ul {\\b Parametri massa sismica SLU} ",
             "\\par \\b A \\tab  B \\tab  C \\tab  D \\tab  E \\tab  F \\tab  G \\tab  H",
             "\\par 1 \\tab 0.3 \\tab 0 \\tab 0 \\tab 0 \\tab 0 \\tab 0 \\tab 0",
             "\\par \\b A \\tab B \\tab C \\tab D \\tab E \\tab F \\tab G \\tab H",
         })
        EXPECT_THAT(testo, HasSubstr(riga)) << riga;
    EXPECT_THAT(testo, Not(HasSubstr("Fattore di importanza")));
    EXPECT_THAT(testo, Not(HasSubstr("Zona sismica")));
}

TEST_F(RelazioneInput, ParametriDelDecreto2005)
{
    const std::string testo = Scrivi(1, 0);
    const std::string L = "\\deflang1040\\pard\\plain\\f2\\fs18 \\ql ";
    EXPECT_THAT(testo, HasSubstr("14 Settembre del 2005"));
    // The fragment ends with the RTF escape of code point 947, γ, whose question mark is the
    // fallback for readers without Unicode.
    EXPECT_THAT(testo, HasSubstr(L + "{\\b Fattore di importanza: }\\deflang1040\\pard\\plain\\f2\\fs18 \\ql       "
                                     "Categoria II - Edificio Importante - \\deflang1040\\pard\\plain\\f2\\fs20 \\ql \\u947?"));
    EXPECT_THAT(testo, HasSubstr("\\ql 2" + std::string(46, ' ') + L + "{\\b Accelerazione} \\ql ag = 0.25 * g "));
    EXPECT_THAT(testo, HasSubstr("Analisi Sismica Statica Lineare "));
    EXPECT_THAT(testo, Not(HasSubstr("Latitudine")));
    EXPECT_THAT(testo, Not(HasSubstr("Composizione Modale")));
    EXPECT_THAT(testo, Not(HasSubstr("Comune di riferimento")));
}

TEST_F(RelazioneInput, ITestiDellUtenteNonRomponoLaRelazione)
{
    CostruisciEdificio({2, 1, 1}, 1, 1);
    // Each of the three texts holds a character RTF would act on: an unescaped brace would open or
    // close a group, and the backslash before Foligno would start a control word. In the report
    // each must come out with a backslash in front.
    globals::ComuneOpera = "Lucca {centro}";
    globals::ParametriSismici->Comune = "C:\\Foligno";
    globals::CarichiBase->Item(1)->descr = "Solaio }{ 20";
    SalvaProgetto();
    const std::string testo = Continuo(*reports::StampaInput());
    EXPECT_THAT(testo, HasSubstr("\\ \\b Lucca \\{centro\\}"));
    EXPECT_THAT(testo, HasSubstr("Comune di riferimento: }C:\\\\Foligno"));
    EXPECT_THAT(testo, HasSubstr("\\tab Solaio \\}\\{ 20\\tab "));
}

TEST_F(RelazioneInput, NodiAusiliariFuoriNodiConTemperaturaDentro)
{
    CostruisciEdificio({2, 1, 1}, 1, 1);
    globals::NodiEdificio->Add(200, 0, 0, false, false, "", 1);   // 5: a helper node
    globals::NodiEdificio->Add(900, 0, 0, true, false, "", 7);    // 6: a user node at 7 degrees
    globals::NodiEdificio->Item(1)->Temp = 1;                      // a panel end at 1 degree
    SalvaProgetto();
    const std::string testo = Continuo(*reports::StampaInput());
    // Node 1 stays in the table although its Temp is 1, because it is the end of a panel; node 5
    // has the same value but no panel, and is left out.
    EXPECT_THAT(testo, HasSubstr("\\par 1\\tab 0\\tab 0\\tab 2\\tab 400\\tab 0"));
    // Nodes 5 and 6 would share a row. With 5 left out its three cells stay blank, and 6 keeps the
    // right half.
    EXPECT_THAT(testo, HasSubstr("\\par \\tab \\tab \\tab 6\\tab 900\\tab 0"));
    EXPECT_THAT(testo, Not(HasSubstr("\\par 5\\tab 200\\tab 0")));
}

TEST_F(RelazioneInput, CaricoOrtogonaleACinqueDecimali)
{
    CostruisciEdificio({2, 1, 1}, 1, 1);
    // Becomes load 4, after the three of the generated building. With two decimals -0.006 would
    // read -0.01, so this column is printed with five.
    globals::CarichiBase->Add("Vento", 2, -0.006f, 0, 0, 0, 0, 0, 1, 0);
    SalvaProgetto();
    EXPECT_THAT(Continuo(*reports::StampaInput()),
                HasSubstr("\\par 4 \\tab Vento\\tab \\tab \\tab \\tab \\tab \\tab \\tab \\tab \\tab \\tab -0.00600"));
}

TEST_F(RelazioneInput, PuntoDecimaleConLeImpostazioniItaliane)
{
    // Copied at once, because a later setlocale call may overwrite the string returned here.
    const std::string prima = std::setlocale(LC_ALL, nullptr);
    // A null result means that the locale can't be set and nothing was changed, so the skip has
    // nothing to restore.
    if (std::setlocale(LC_ALL, "it_IT.UTF-8") == nullptr)
        GTEST_SKIP() << "it_IT.UTF-8 non installato";
    const std::string testo = Scrivi();
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, prima.c_str());
    // With the Italian comma these values would read 1,35 and 23,75.
    EXPECT_THAT(testo, HasSubstr("\\tab 1.35\\tab 8\\tab 0.3\\tab "));
    EXPECT_THAT(testo, HasSubstr(" \\tab 23.75 \\tab 0.00"));
}

TEST_F(RelazioneInput, SenzaPercorsoIlRiquadroDErrore)
{
    // The model is built but not saved, so there is no path from which to name the report.
    CostruisciEdificio({2, 1, 1}, 1, 1);
    EXPECT_FALSE(reports::StampaInput().has_value());
    EXPECT_THAT(NuoveFinestre(),
                ElementsAre(platform::MessageBox{"Non è possibile salvare il file in formato rtf.\r\nPer l'elaborazione è "
                                                 "necessario prima salvare la struttura.",
                                                 platform::ButtonSet::Ok, platform::Icon::Critical,
                                                 "ERRORE NEL MODULO STAMPA INPUT"}));
    // The refusal leaves no half-written file in the project folder.
    EXPECT_TRUE(std::filesystem::is_empty(progetto));
}

}  // namespace
