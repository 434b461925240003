// The tables of the piers' data and of the vertical-load verification over the files of a
// whole run on the sample house: header strings, rows grouped by panel, masks, bands, notes,
// the check column's header, and the report of a file not read whole.
#include "cartellarisultati.h"
#include "tabelleprova.h"

#include "model/materiali.h"
#include "projectfiles/suffissi.h"
#include "resultfiles/suffissi.h"
#include "results/tabellestatiche.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

using namespace risultati;
using ::testing::ElementsAre;

// The tests share the linear sample project opened in SetUp; those that need other content
// rewrite, cut or remove a file before building the table.
class TabelleStatiche : public CartellaRisultati {
protected:
    void SetUp() override
    {
        // An override replaces the base SetUp, so it has to be called by hand, ahead of Apri.
        CartellaRisultati::SetUp();
        Apri("lineare");
    }
    // Replaces the first occurrence of da and leaves later ones alone. The text must be in the
    // file: otherwise find returns npos and replace throws std::out_of_range, which fails the
    // test.
    void Sostituisci(std::string_view suffisso, const std::string& da, const std::string& a)
    {
        std::ifstream in(File(suffisso));
        std::stringstream testo;
        testo << in.rdbuf();
        std::string s = testo.str();
        s.replace(s.find(da), da.size(), a);
        // The whole text is already in s, which matters because opening with trunc empties the
        // very file it came from.
        std::ofstream(File(suffisso), std::ios::trunc) << s;
    }
};

TEST_F(TabelleStatiche, ForzaInTestaIntestazioneRaggruppamentoMaschereFasce)
{
    const Tabella t = TabellaForzaStaticaTesta();
    EXPECT_EQ(t.titolo, "Forza Statica in Testa");
    const Griglia& g = Prima(t);
    // Headers are compared with their padding blanks, so a changed space counts as a change.
    EXPECT_THAT(Testi(g.intestazione), ElementsAre("Quota ", "Quota (cm) ", "ID Pannello ", "Maschio ", "Comb ",
                                                   "    Nd (daN)     ", "Sigma (daN/cmq)"));
    EXPECT_EQ(g.allineamenti[3], Allineamento::Centro);
    EXPECT_EQ(g.allineamenti[5], Allineamento::Destra);
    EXPECT_EQ(g.allineamenti[0], Allineamento::Sinistra);
    ASSERT_EQ(g.righe.size(), Righe(Analisi::SuffissoFTest));
    EXPECT_THAT(Testi(g.righe[0]), ElementsAre("1", "300", Chiave(1, 1), "1", "1", "-4839", "0.8"));
    // Storey, level and panel are blank on the second pier of a panel. The next row opens a new
    // panel and shows all three again, though the storey is the same.
    EXPECT_THAT(Testi(g.righe[1]), ElementsAre("", "", "", "2", "1", "-4839", "0.8"));
    EXPECT_THAT(Testi(g.righe[2]), ElementsAre("1", "300", Chiave(1, 2), "1", "1", "-4839", "0.8"));
    // Tints go by column, and column 0 has none. The header takes the full colour and the rows a
    // paler one: (0, 255, 255) stands over (128, 255, 255).
    EXPECT_EQ(g.intestazione[0].sfondo, std::nullopt);
    EXPECT_EQ(g.intestazione[1].sfondo, Rgb(0, 255, 255));
    EXPECT_EQ(g.intestazione[4].sfondo, Rgb(255, 255, 0));
    EXPECT_EQ(g.righe[1][1].sfondo, Rgb(128, 255, 255));  // empty cell, still tinted
    EXPECT_EQ(g.righe[1][6].sfondo, Rgb(255, 255, 128));
    EXPECT_EQ(g.righe[1][0].sfondo, std::nullopt);
    // The note is compared whole, with its \r\n breaks and the blanks around them.
    EXPECT_EQ(*t.nota, "DESCRIZIONE DATI\r\n \r\n IDQuota: Numero della quota; \r\n Quota (cm): Quota dove è presente "
                       "il pannello e i relativi maschi; \r\n ID Pannello: Numero del pannello presente nel progetto;"
                       "\r\n Maschio: Numero del maschio relativo al pannello;\r\n Comb: Combinazione di carico dove è "
                       "massima l'azione normale ;\r\n Nd: Azione normale di calcolo che verrà utilizzata per le "
                       "verifiche;\r\n Sigma: Tensione normale di calcolo associata all'azione normale.");
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
}

TEST_F(TabelleStatiche, MezzeriaVerdeConDueDecimali)
{
    // The table stays in a variable for as long as g is used, since g is a reference and may point
    // into it.
    const Tabella t = TabellaForzaStaticaMezzeria();
    const Griglia& g = Prima(t);
    // The pier column is left-aligned here, while the table at the head centres it.
    EXPECT_EQ(g.allineamenti[3], Allineamento::Sinistra);
    EXPECT_EQ(g.intestazione[5].sfondo, Rgb(0, 255, 0));
    // The text must end two digits after the dot: in "48.39" the dot is at index 2, and 2 + 3 is
    // the length 5.
    EXPECT_EQ(g.righe[0][5].testo.find('.') + 3, g.righe[0][5].testo.size());
    EXPECT_EQ(g.righe[0][6].testo.find('.') + 3, g.righe[0][6].testo.size());
    EXPECT_EQ(TabellaForzaStaticaPiede().titolo, "Forza Statica al Piede");
}

TEST_F(TabelleStatiche, DatiMuraturaMaterialeESnellezza)
{
    const Tabella t = TabellaDatiMuratura();
    const Griglia& g = Prima(t);
    EXPECT_EQ(g.intestazione[7].testo, "          Tipo Materiale           ");
    EXPECT_EQ(g.allineamenti[6], Allineamento::Centro);
    // The file gives the material by number, here 1; the description beside it comes from the
    // model's list of materials.
    EXPECT_THAT(Testi(g.righe[0]), ElementsAre("1", "300", Chiave(1, 1), "1", "30", "200", "1",
                                               globals::MaterialiEdificio->Item(1)->descr, "9.33"));
    EXPECT_EQ(g.righe[0][1].sfondo, std::nullopt);
}

TEST_F(TabelleStatiche, DatiMuraturaMaterialeFuoriElencoDescrizioneVuota)
{
    // Materials 0 and 99 are not in the model's list: their rows are kept with an empty
    // description. The last two fields of each line have no column in this grid.
    std::ofstream(File(projectfiles::SuffissoParMaschi), std::ios::trunc)
        << "1,300,1,1,30,200,\"0\",\".75\",\"1\",\"7\"\n1,300,1,2,30,200,\"99\",\"12\",\"8\",\"2\"\n";
    const Griglia g = Prima(TabellaDatiMuratura());
    EXPECT_THAT(Testi(g.righe[0]), ElementsAre("1", "300", Chiave(1, 1), "1", "30", "200", "0", "", ".75"));
    EXPECT_EQ(g.righe[1][7].testo, "");
    // At least one decimal is shown and no leading zero is added: 12 becomes 12.0, while .75 above
    // stays .75.
    EXPECT_EQ(g.righe[1][8].testo, "12.0");
}

TEST_F(TabelleStatiche, FlessioneNdSenzaSegnoNrdConDueDecimaliEControlloVerde)
{
    const Tabella t = TabellaVerificaFlessione();
    const Griglia& g = Prima(t);
    // An ASSERT, because the checks below index cells up to column 20 and must not run on a
    // narrower grid.
    ASSERT_EQ(g.Colonne(), 21u);
    // The table at the head shows -4839 in its first row; here Nd loses the minus and has two
    // decimals.
    EXPECT_EQ(g.righe[0][16].testo, "4839.12");
    EXPECT_EQ(g.righe[0][17].testo, "7050.42");
    EXPECT_EQ(g.righe[0][18].testo, "176140.80");
    EXPECT_EQ(g.righe[0][6].testo, "1.40");
    EXPECT_EQ(g.righe[0][13].testo, "9.33");
    EXPECT_EQ(g.righe[0][20].testo, "VERIFICA");
    EXPECT_TRUE(g.intestazione[20].grassetto);
    // The check column's header is green while the rows verify; one failing row takes the colour
    // away.
    EXPECT_EQ(g.intestazione[20].sfondo, Rgb(0, 255, 0));
    EXPECT_EQ(g.intestazione[5].sfondo, Rgb(0, 255, 0));
    EXPECT_EQ(g.intestazione[9].sfondo, Rgb(255, 255, 0));
    EXPECT_EQ(g.intestazione[6].sfondo, std::nullopt);
}

TEST_F(TabelleStatiche, UnaRigaNonVerificataTogliIlVerdeAllIntestazione)
{
    // The quotes are part of the searched text, so it matches a whole "VERIFICA" field and not the
    // end of "NON VERIFICA".
    Sostituisci(Analisi::SuffissoVerFlex, "\"VERIFICA\"", "\"NON VERIFICA\"");
    Sostituisci(Analisi::SuffissoVerPFlex, "\"VERIFICA\"", "\"NON VERIFICA\"");
    for (const Tabella& t : {TabellaVerificaFlessione(), TabellaVerificaPressoFlessione()}) {
        const Griglia& g = Prima(t);
        EXPECT_EQ(g.righe[0].back().testo, "NON VERIFICA");
        EXPECT_TRUE(g.intestazione.back().grassetto);
        // One failing row is enough to clear the green, but the header stays bold.
        EXPECT_EQ(g.intestazione.back().sfondo, std::nullopt) << t.titolo;
    }
}

TEST_F(TabelleStatiche, PressoFlessione)
{
    const Tabella t = TabellaVerificaPressoFlessione();
    EXPECT_EQ(t.titolo, "Verifica Statica a Pressoflessione");
    const Griglia& g = Prima(t);
    EXPECT_EQ(g.intestazione[8].testo, "Nd  (daN)");
    EXPECT_EQ(g.righe[0][10].testo, "VERIFICA");
    EXPECT_EQ(g.intestazione[10].sfondo, Rgb(0, 255, 0));
    // As in the bending table, Nd is shown without its minus sign.
    EXPECT_EQ(g.righe[0][8].testo.front() != '-', true);
}

TEST_F(TabelleStatiche, FondazioneSoloPrimoPianoCombPrimaDelMagrone)
{
    // The file has 60 before 3 and the table shows them the other way round. The two quoted fields
    // are not shown, and the last value is rounded to one decimal: 1.26 gives 1.3 and 0 gives 0.0.
    std::ofstream(File(Analisi::SuffissoFonSta), std::ios::trunc)
        << "1,300,1,1,\"1\",\"7\",60,3,1.26\n1,300,1,2,\"8\",\"2\",60,3,0\n";
    const Griglia g = Prima(TabellaTensioneFondazioneStatica());
    EXPECT_THAT(Testi(g.righe[0]), ElementsAre("1", "300", Chiave(1, 1), "1", "3", "60", "1.3"));
    EXPECT_THAT(Testi(g.righe[1]), ElementsAre("", "", "", "2", "3", "60", "0.0"));
}

TEST_F(TabelleStatiche, FileTroncatoSegnalatoERigheLette)
{
    // The lines are counted before the cut, as the file no longer holds them all afterwards.
    const std::size_t n = Righe(Analisi::SuffissoVerFlex);
    Tronca(Analisi::SuffissoVerFlex);
    const Tabella t = TabellaVerificaFlessione();
    // The row cut short is dropped, the ones before it are kept, and the file is reported once.
    EXPECT_EQ(Prima(t).righe.size(), n - 1);
    EXPECT_THAT(NuoviMessaggi(), ElementsAre("Impossibile leggere il File " + File(Analisi::SuffissoVerFlex).string()));
}

TEST_F(TabelleStatiche, FileMancanteSoloIntestazione)
{
    // This file belongs to the project rather than to the results, yet its absence is reported in
    // the same words.
    std::filesystem::remove(File(projectfiles::SuffissoParMaschi));
    const Tabella t = TabellaDatiMuratura();
    EXPECT_TRUE(Prima(t).righe.empty());
    // The nine columns come from the header, which is built even when no row can be read.
    EXPECT_EQ(Prima(t).Colonne(), 9u);
    EXPECT_THAT(NuoviMessaggi(),
                ElementsAre("Impossibile leggere il File " + File(projectfiles::SuffissoParMaschi).string()));
}

}  // namespace
