// The tables of the equivalent static analysis and the wall checks over the files of whole
// runs on the sample house: the storey forces in three grids, the centres with the centre of
// mass standing in for a stiffness centre of 0, absolute values, red cells on the failing walls
// and the grouping of wall rows.
#include "cartellarisultati.h"
#include "tabelleprova.h"

#include "resultfiles/recordsismici.h"
#include "resultfiles/suffissi.h"
#include "results/maschere.h"
#include "results/tabellesismiche.h"
#include "results/verificasetti.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using namespace risultati;
using ::testing::ElementsAre;

// Opens a calculated project, builds a table from its result files and compares cells, titles and
// colours. Where a rule needs particular numbers, the test overwrites the result file after Apri
// and before building the table, since the builder reads the file when called. Other tests keep
// the files of the run and take the expected values from the same records or from the verdict in
// the row.
class TabelleSismiche : public CartellaRisultati {};

bool RigaConRosso(const Riga& riga)
{
    return std::any_of(riga.begin(), riga.end(), [](const Cella& c) { return c.sfondo == Rosso; });
}

TEST_F(TabelleSismiche, ForzeDiPianoTreGriglie)
{
    Apri("lineare");
    const Tabella t = TabellaForzeDiPiano();
    ASSERT_EQ(t.griglie.size(), 3u);
    EXPECT_EQ(t.griglie[0].titolo, "Azione sismica");
    EXPECT_EQ(t.griglie[1].titolo, "Forze di Piano Sisma Dir X");
    EXPECT_EQ(t.griglie[2].titolo, "Forze di Piano Sisma Dir Y");
    ASSERT_EQ(t.griglie[0].griglia.righe.size(), 1u);
    // Expected texts come from the same file through its own reader, so the test does not depend
    // on the sample's exact forces.
    const auto record = Analisi::LeggiForzeSismiche(File(Analisi::SuffissoForzeSismiche)).record;
    const Griglia& x = t.griglie[1].griglia;
    const Griglia& y = t.griglie[2].griglia;
    ASSERT_EQ(x.righe.size(), 2u);
    ASSERT_EQ(y.righe.size(), 2u);
    EXPECT_EQ(x.righe[1][0].testo, "2");
    EXPECT_EQ(x.righe[1][1].testo, "600.00");
    // Moments are divided by 100 before the mask rounds them to whole numbers.
    EXPECT_EQ(x.righe[1][3].testo, FormatoMaschera(record[1].MtxEff / 100.0, "#######"));
    EXPECT_EQ(y.righe[1][4].testo, FormatoMaschera(record[1].MtyAcc / 100.0, "#######"));
    // Storey, height and the third column do not depend on the direction, so both grids must
    // repeat them.
    for (std::size_t c = 0; c < 3; ++c)
        EXPECT_EQ(x.righe[0][c].testo, y.righe[0][c].testo);
    EXPECT_EQ(t.griglie[0].griglia.righe[0][1].testo, FormatoMaschera(record[0].Wtot, "#######"));
}

TEST_F(TabelleSismiche, ForzeDiPianoFileVuotoSoloIntestazioni)
{
    Apri("lineare");
    // With no records left the three grids remain with no rows, and this counts as a normal state
    // without a message.
    TieniRighe(Analisi::SuffissoForzeSismiche, 0);
    const Tabella t = TabellaForzeDiPiano();
    for (const auto& r : t.griglie)
        EXPECT_TRUE(r.griglia.righe.empty());
    EXPECT_THAT(NuoviMessaggi(), ::testing::IsEmpty());
}

TEST_F(TabelleSismiche, BaricentriCentroDiMassaAlPostoDelloZero)
{
    Apri("lineare");
    EXPECT_THAT(Testi(Prima(TabellaBaricentri()).righe[0]), ElementsAre("1", "300", "470", "406", "429", "390", "15367"));
    // The stiffness centre has x = 0 and y = 0.3. The 0 is replaced by the mass centre's 470, but
    // 0.3 is kept and merely rounds to "0": the test for zero is made on the value, not on its
    // text. The third field, 1000, moves to the last column.
    std::ofstream(File(Analisi::SuffissoBaricentri), std::ios::trunc) << "1,300,1000,470,406,0,0.3\n";
    EXPECT_THAT(Testi(Prima(TabellaBaricentri()).righe[0]), ElementsAre("1", "300", "470", "406", "470", "0", "1000"));
}

TEST_F(TabelleSismiche, SismaOrtogonaleValoriAssoluti)
{
    Apri("lineare");
    // Of the negative values, -34 and -5000 lose their sign and the others keep it. The 0.4
    // becomes an empty cell, as a mask of # alone writes nothing for a value that rounds to 0.
    std::ofstream(File(Analisi::SuffissoSismaOrtogonale), std::ios::trunc)
        << "1,300,1,1,0.4,-12,-34,-5000,-56,-78,\"NON VERIFICA\"\n";
    const Tabella t = TabellaVerificaSismaOrtogonale();
    EXPECT_EQ(t.titolo, "Verifica Sisma Ortogomale");
    EXPECT_THAT(Testi(Prima(t).righe[0]),
                ElementsAre("1", "300", Chiave(1, 1), "1", "", "-12", "34", "5000", "-56", "-78", "NON VERIFICA"));
}

TEST_F(TabelleSismiche, VerificaSettiRossoSuOgniRigaNonVerificata)
{
    for (const char* tipo : {"lineare", "modale"}) {
        Apri(tipo);
        const Tabella t = std::string(tipo) == "lineare" ? TabellaVerificaSismaStatico() : TabellaVerificaSismaModale();
        int nonVerificate = 0;
        for (const Riga& riga : Prima(t).righe) {
            const bool fallita = riga[11].testo == "NON VERIFICA";
            nonVerificate += fallita;
            // Compared both ways: a failing row needs a red cell and a passing row must have none.
            EXPECT_EQ(RigaConRosso(riga), fallita) << tipo << " setto " << riga[3].testo;
        }
        // Without a failing wall in the sample, the loop would pass even if no cell were ever
        // coloured.
        EXPECT_GT(nonVerificate, 0) << tipo;
    }
}

TEST_F(TabelleSismiche, VerificaSettiRossoSuValoreEResistenza)
{
    Apri("lineare");
    // The last field, -3000, lands in column 4, and the moments and their resistance are divided
    // by 100: 500000 becomes 5000 against 3000. Columns 5 and 6 are measured against column 9, and
    // 7 and 8 against column 10. In the second record 3000 meets 3000 and 200 meets 200, so
    // nothing turns red.
    std::ofstream(File(Analisi::SuffissoVerificaSettiSLU), std::ios::trunc)
        << "1,300,1,1,1,2,500000,-500000,100,-100,300000,200,\"NON VERIFICA\",-3000\n"
        << "1,300,1,2,3,4,300000,100,200,200,300000,200,\"VERIFICA\",1000\n"
        << "1,300,2,3,5,6,100,5000,10,10,-1000,200,\"NON VERIFICA\",1000\n";
    const Griglia g = Prima(TabellaVerificaSismaStatico());
    EXPECT_THAT(Testi(g.righe[0]), ElementsAre("1", "300", Chiave(1, 1), "1", "-3000", "5000", "-5000", "100", "-100",
                                               "3000", "200", "NON VERIFICA"));
    // Gives the red columns in ascending order, so that ElementsAre can compare them in sequence.
    const auto rossi = [](const Riga& r) {
        std::vector<std::size_t> c;
        for (std::size_t i = 0; i < r.size(); ++i)
            if (r[i].sfondo == Rosso)
                c.push_back(i);
        return c;
    };
    EXPECT_THAT(rossi(g.righe[0]), ElementsAre(5, 6, 9));
    EXPECT_THAT(rossi(g.righe[1]), ::testing::IsEmpty());  // equal to the resistance
    EXPECT_THAT(rossi(g.righe[2]), ElementsAre(5, 6, 9));  // a negative resistance
    EXPECT_THAT(Testi(g.righe[1]).front(), "");
    EXPECT_EQ(g.righe[2][2].testo, Chiave(1, 2));
}

TEST_F(TabelleSismiche, GruppiDeiSettiLineariEModali)
{
    Apri("lineare");
    // The second record changes panel within storey 1; the third changes storey but keeps panel
    // number 2, so its key must be written again.
    std::ofstream(File(Analisi::SuffissoVerificaSettiSLU), std::ios::trunc)
        << "1,300,1,1,1,2,1,1,1,1,9,9,\"VERIFICA\",1\n"
        << "1,300,2,2,1,2,1,1,1,1,9,9,\"VERIFICA\",1\n"
        << "2,600,2,1,1,2,1,1,1,1,9,9,\"VERIFICA\",1\n";
    const Griglia g = Prima(TabellaVerificaSismaStatico());
    EXPECT_THAT(std::vector<std::string>({g.righe[1][0].testo, g.righe[1][1].testo, g.righe[1][2].testo}),
                ElementsAre("1", "300", Chiave(1, 2)));
    EXPECT_THAT(std::vector<std::string>({g.righe[2][0].testo, g.righe[2][1].testo, g.righe[2][2].testo}),
                ElementsAre("2", "600", Chiave(2, 2)));
    // The same records under the modal file name, so a difference in the rows comes from the table
    // and not from the data.
    std::filesystem::copy_file(File(Analisi::SuffissoVerificaSettiSLU), File(Analisi::SuffissoRisultatiModali),
                               std::filesystem::copy_options::overwrite_existing);
    const Griglia m = Prima(TabellaVerificaSismaModale());
    // On a new panel of the same storey the modal table leaves storey and height blank, where the
    // static one repeats them.
    EXPECT_THAT(std::vector<std::string>({m.righe[1][0].testo, m.righe[1][1].testo, m.righe[1][2].testo}),
                ElementsAre("", "", Chiave(1, 2)));
    EXPECT_EQ(m.righe[2][0].testo, "2");
}

TEST_F(TabelleSismiche, FondazioneSismica)
{
    Apri("modale");
    const Tabella t = TabellaTensioneFondazioneSismica();
    const Griglia& g = Prima(t);
    EXPECT_THAT(Testi(g.intestazione),
                ElementsAre("Quota ", "Quota (cm) ", "ID Pannello", "Setto ", "L Magrone (cm)", "Sigmat (daN/cmq)"));
    // One table row for each line counted in the file.
    ASSERT_EQ(g.righe.size(), Righe(Analisi::SuffissoFondazioneSismica));
    EXPECT_EQ(g.righe[0][0].testo, "1");
    // Only the end of the note is fixed here; the text before it is left free.
    EXPECT_THAT(*t.nota, ::testing::EndsWith("\r\n \r\n Sigmat=0, indica un diagramma tensionale di trazione per il terreno."));
}

}  // namespace
