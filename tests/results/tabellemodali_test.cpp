// The modal parameters: the total mass of the first X mode, the modes numbered by their place
// in each file, fractions in percent.
#include "cartellarisultati.h"
#include "tabelleprova.h"

#include "resultfiles/suffissi.h"
#include "results/tabellemodali.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

using namespace risultati;
using ::testing::ElementsAre;

// Builds the modal parameters table from the project's files and checks its three grids: X
// direction, total mass, Y direction. The second test replaces the Y file to show which file the
// total mass comes from.
class TabelleModali : public CartellaRisultati {};

TEST_F(TabelleModali, ParametriModaliDueDirezioni)
{
    Apri("modale");
    const Tabella t = TabellaParametriModali();
    EXPECT_EQ(t.titolo, "Parametri Modali");
    EXPECT_FALSE(t.nota.has_value());
    // Must stop the test on a wrong count, as the lines below index grids 0 to 2.
    ASSERT_EQ(t.griglie.size(), 3u);
    EXPECT_EQ(t.griglie[1].titolo, "Massa totale");
    EXPECT_THAT(Testi(t.griglie[1].griglia.righe.at(0)), ElementsAre("52"));
    EXPECT_EQ(t.griglie[0].titolo, "Sisma in direzione X");
    const Griglia& x = t.griglie[0].griglia;
    EXPECT_EQ(x.intestazione[4].testo, "Massa Modale (daN/(cm/secq))");
    // 166.6981, 0.03769201, 7.008381, 52, 49.1174, 0.9445654, 0.9445654
    EXPECT_THAT(Testi(x.righe.at(0)), ElementsAre("1", "166.70", "0.04", "7.01", "49.12", "94.5", "94.5"));
    // Numbering restarts per direction: the second X row is 2 and the first Y row is 1.
    EXPECT_EQ(x.righe.at(1)[0].testo, "2");
    EXPECT_EQ(t.griglie[2].griglia.righe.at(0)[0].testo, "1");
}

TEST_F(TabelleModali, MassaTotaleDalSoloFileX)
{
    Apri("modale");
    // The fourth value, 999, is a mass unlike that of the X file; the total must stay 52, while
    // the 0.8 shows as "80.0".
    std::ofstream(File(Analisi::SuffissoParametriModaliY), std::ios::trunc) << "1,2,3,999,5,0.8,0.8\n";
    const Tabella t = TabellaParametriModali();
    EXPECT_EQ(t.griglie[1].griglia.righe.at(0)[0].testo, "52");
    EXPECT_EQ(t.griglie[2].griglia.righe.at(0)[5].testo, "80.0");
}

}  // namespace
