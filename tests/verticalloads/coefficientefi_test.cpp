// The table of Phi as shipped, its bilinear interpolation, and tables that cannot be read.
#include "verticalloads/coefficientefi.h"
#include "resultfiles/passorifiutato.h"
#include "textio/files.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Analisi::CalcolaCoefficienteFi;

// Checks the shipped table against expected figures and the parser against small files written by
// the tests. The interpolation and range tests work on the shipped table, so a wrong cell there
// can fail them too. Rows go with lambda, from 0 to 20 in steps of 5, and columns with m, from 0
// to 2 in steps of 0.5.
const fs::path Spedita
    = fs::path(LAPIDARA_SOURCE_DIR) / "Files" / "Coefficienti" / "CoefficienteFi.txt";

class TabellaSpedita : public ::testing::Test {
protected:
    // Read anew for each test while its fixture is built; if the file cannot be read, the
    // exception comes before the test body runs.
    Analisi::TabellaFi tabella = Analisi::LeggiTabellaFi(Spedita);
};

// The masonry code's table for walls hinged at both ends; the cells it does not admit are 0.
TEST_F(TabellaSpedita, ValoriDelleNorme)
{
    const std::array<std::array<float, 5>, 5> attesi{{{1.00f, 0.74f, 0.59f, 0.44f, 0.33f},
                                                      {0.97f, 0.71f, 0.55f, 0.39f, 0.27f},
                                                      {0.86f, 0.61f, 0.45f, 0.27f, 0.16f},
                                                      {0.69f, 0.48f, 0.32f, 0.17f, 0},
                                                      {0.53f, 0.36f, 0.23f, 0, 0}}};
    EXPECT_EQ(tabella.Valori, attesi);
}

struct Interpolazione {
    float lambda;
    float m;
    double Phi;
    const char* nome = "";
};

// TabellaSpedita already derives from Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Interpolazioni : public TabellaSpedita,
                       public ::testing::WithParamInterface<Interpolazione> {};

TEST_P(Interpolazioni, Bilineare)
{
    // Phi is worked out in double from two-decimal figures while the cells are floats, so the two
    // agree only to about float precision.
    EXPECT_NEAR(CalcolaCoefficienteFi(tabella, GetParam().lambda, GetParam().m), GetParam().Phi,
                1e-6);
}

// At lambda 0, m 1.98 lies 0.48 / 0.5 = 0.96 of the way from column 1.5 to column 2, giving 0.44 -
// 0.96 * 0.11 = 0.3344. At 17.5 and 1.75 the four cells are 0.17, 0, 0 and 0, giving a quarter of
// 0.17, 0.0425. A point on a row and a column must give that cell itself.
INSTANTIATE_TEST_SUITE_P(
    Casi, Interpolazioni,
    ::testing::Values(Interpolazione{0, 0, 1.00, "PrimaCella"},
                      Interpolazione{5, 0.5f, 0.71, "NodoDellaTabella"},
                      Interpolazione{7.5f, 0.25f, (0.97 + 0.71 + 0.86 + 0.61) / 4, "CentroDiUnaCella"},
                      Interpolazione{17.5f, 0, (0.69 + 0.53) / 2, "TraDueRighe"},
                      Interpolazione{20, 0.5f, 0.36, "UltimaRiga"},
                      Interpolazione{0, 1.98f, 0.44 - 0.96 * (0.44 - 0.33), "TraDueColonne"},  // s = 0.96
                      Interpolazione{10, 1, 0.45, "BordiDiBandaLambda10"},
                      Interpolazione{15, 1.5f, 0.17, "BordiDiBandaLambda15"},
                      Interpolazione{12.5f, 0.75f, (0.61 + 0.45 + 0.48 + 0.32) / 4, "CentroDiUnaCellaInterna"},
                      // Cells read as 0 pull Phi towards 0 beside them.
                      Interpolazione{17.5f, 1.75f, (0.17 / 2) / 2, "AccantoACelleAZero"},
                      Interpolazione{20, 2, 0, "UltimaCella"}),
    PerNome());

TEST_F(TabellaSpedita, FuoriDallaTabellaUnErrore)
{
    // The limits themselves are accepted, as the case at 20 and 2 shows; just beyond them the call
    // throws and neither clamps nor extrapolates.
    EXPECT_THROW(CalcolaCoefficienteFi(tabella, 20.5f, 0), Analisi::PassoRifiutato);
    EXPECT_THROW(CalcolaCoefficienteFi(tabella, -0.1f, 0), Analisi::PassoRifiutato);
    EXPECT_THROW(CalcolaCoefficienteFi(tabella, 5, 2.1f), Analisi::PassoRifiutato);
    EXPECT_THROW(CalcolaCoefficienteFi(tabella, 5, -0.01f), Analisi::PassoRifiutato);
}

class TabellaScritta : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Process id and test name keep apart test processes running side by side and the tests
        // within one run.
        cartella = fs::temp_directory_path()
                   / ("lapidara-tabellafi-" + std::to_string(::getpid()) + "-"
                      + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(cartella);
    }
    void TearDown() override { fs::remove_all(cartella); }

    fs::path Scrivi(const std::string& testo)
    {
        const fs::path percorso = cartella / "CoefficienteFi.txt";
        textio::WriteFileAtomic(percorso, testo);
        return percorso;
    }

    fs::path cartella;
};

// Fields in fixed columns; a short line, a blank or a dash read as 0, a leading number is
// taken from a field with trailing text; line ends may be LF only; lines after 6 are ignored.
TEST_F(TabellaScritta, CampiInColonneFisse)
{
    const auto tabella = Analisi::LeggiTabellaFi(Scrivi("intestazione\n"
                                                        "0  1.00  0.5x  -     0.25\n"
                                                        "5  0.90\n"
                                                        "10 0.80  0.60  0.40  0.20  0.10\n"
                                                        "15 0.70  0.50  0.30  0.10  0.05\n"
                                                        "20 0.60  0.40  0.20  0.05  0.01\n"
                                                        "25 9.99  9.99  9.99  9.99  9.99\n"));
    // Position decides the cell: fields start at offsets 3, 9, 15, 21 and 27. The dash at 15 gives
    // 0, 0.25 at 21 stays in the fourth cell, and the line ends before the fifth, which is 0.
    EXPECT_EQ(tabella.Valori[0], (std::array<float, 5>{1.0f, 0.5f, 0, 0.25f, 0}));
    EXPECT_EQ(tabella.Valori[1], (std::array<float, 5>{0.9f, 0, 0, 0, 0}));
    // Still the value of the row for 20, not the 9.99 of the line after it.
    EXPECT_EQ(tabella.Valori[4][4], 0.01f);
}

TEST_F(TabellaScritta, FileCortoOMancante)
{
    // A heading and four rows: one short of the five rows the table needs.
    const fs::path corto = Scrivi("intestazione\r\n0  1.00\r\n5  1.00\r\n10 1.00\r\n15 1.00\r\n");
    // Caught by hand because the message, which carries the path, is checked as well as the type.
    try {
        Analisi::LeggiTabellaFi(corto);
        FAIL() << "letto un file di cinque righe";
    } catch (const textio::FileError& errore) {
        EXPECT_EQ(std::string(errore.what()), "Impossibile leggere il File " + corto.string());
    }
    EXPECT_THROW(Analisi::LeggiTabellaFi(cartella / "manca.txt"), textio::FileError);
}

}  // namespace
