// The shipped strength tables read as the editor reads them.
#include "materials/tabelleresistenze.h"
#include "textio/files.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

#include <optional>

using materials::TipoElemento;
using materials::TipoMalta;

namespace {

// Checks the lookups that read the strength tables straight from the source tree, so the expected
// numbers are tied to the table files as shipped. Two parameterised suites feed rows of element,
// mortar, mortar position and fbk to the characteristic compression and shear lookups, where an
// empty optional stands for "the table gives no value". Two plain tests cover the existing masonry
// rows and a folder without tables. Editing a table file can therefore break these cases with no
// change in the code.
const std::filesystem::path Tabelle = std::filesystem::path(LAPIDARA_SOURCE_DIR) / "Files" / "Materiale";

// Mortar positions of the editor's list.
constexpr int M25 = 0, M5 = 1, M10 = 2, M15 = 3;
// Positions 2 and 3 mean different mortars in the two lists, so M8 and M12 go only with P, M10 and
// M15 only with G. Positions 0 and 1 are used with both.
constexpr int M8 = 2, M12 = 3;  // with prescribed mortar

using enum Normativa;

// One lookup and its outcome. An empty fk expects no value at all, which is not the same as an
// expected 0.
struct CasoFk {
    TipoElemento tipo;
    TipoMalta malta;
    int posizione;
    float fbk;
    std::optional<float> fk;
    const char* nome = "";
};

class Fk : public ::testing::TestWithParam<CasoFk> {};

TEST_P(Fk, DallaTabella)
{
    // Presence is asserted before the value is read, so a case that wrongly finds nothing stops
    // here and the dereference below is never reached. The tolerance of 1e-4 leaves room for the
    // rounding of interpolated and blended values.
    const CasoFk& c = GetParam();
    const auto fk = materials::ResistenzaCaratteristica(Tabelle, c.tipo, c.malta, c.posizione, c.fbk);
    ASSERT_EQ(fk.has_value(), c.fk.has_value());
    if (fk) {
        EXPECT_NEAR(*fk, *c.fk, 1e-4);
    }
}

constexpr auto G = TipoMalta::Garantita;
constexpr auto P = TipoMalta::Prescritta;
constexpr auto L = TipoElemento::Laterizio;

INSTANTIATE_TEST_SUITE_P(
    Casi, Fk,
    ::testing::Values(CasoFk{L, G, M10, 10, 5.3f, "RigaDellaTabella"},          // a row's own value
                      CasoFk{L, G, M10, 12.5f, 6.0f, "TraDueRighe"},            // halfway between two rows
                      CasoFk{L, G, M15, 40, 14.3f, "UltimaRiga"},               // the last row
                      CasoFk{L, G, M25, 2, 1.2f, "PrimaRiga"},                  // the first row
                      CasoFk{L, G, M25, 30, 7.2f, "M25FinoA30"},                // M2,5 up to 30
                      CasoFk{L, G, M25, 35, std::nullopt, "M25Oltre30"},        // M2,5 above 30: no value
                      CasoFk{L, G, M5, 1.9f, std::nullopt, "SottoLaTabella"},   // below the table
                      CasoFk{L, G, M5, 40.5f, std::nullopt, "SopraLaTabella"},  // above the table
                      CasoFk{TipoElemento::PietraNaturale, G, M5, 2, 1.0f, "PietraNaturale"},
                      CasoFk{TipoElemento::Calcestruzzo, G, M5, 20, 7.0f, "Calcestruzzo"},
                      CasoFk{L, P, M8, 10, 5.06f, "PrescrittaM8"},              // 0.6 M10 + 0.4 M5
                      CasoFk{L, P, M12, 10, 5.66f, "PrescrittaM12"},            // 0.4 M15 + 0.6 M10
                      CasoFk{L, P, M5, 3, 2.2f, "PrescrittaKZero"},             // K = 0 in the band 3-5
                      CasoFk{L, P, M5, 40, 10.4f, "PrescrittaKUno"},            // K = 1 in the band 30-40
                      CasoFk{L, P, M25, 40, std::nullopt, "PrescrittaM25A40"},  // the dash of M2,5 at 40
                      CasoFk{L, P, 4, 10, std::nullopt, "MaltaInesistente"}),   // no such mortar
    PerNome());

// Like CasoFk, with the edition of the code added, because the same masonry reads different shear
// tables under 2005 and 2008.
struct CasoFvk0 {
    Normativa decreto;
    TipoElemento tipo;
    TipoMalta malta;
    int posizione;
    float fbk;
    std::optional<float> fvk0;
    const char* nome = "";
};

class Fvk0 : public ::testing::TestWithParam<CasoFvk0> {};

TEST_P(Fvk0, DallaTabella)
{
    const CasoFvk0& c = GetParam();
    const auto fvk0 = materials::TaglioCaratteristico(Tabelle, c.decreto, c.tipo, c.malta, c.posizione, c.fbk);
    ASSERT_EQ(fvk0.has_value(), c.fvk0.has_value());
    if (fvk0) {
        EXPECT_FLOAT_EQ(*fvk0, *c.fvk0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, Fvk0,
    ::testing::Values(CasoFvk0{NTC2008, L, G, M5, 7.5f, 0.10f, "PrimaRiga"},                       // fbk 7.5 reads row 1
                      CasoFvk0{NTC2008, L, G, M5, 15, 0.20f, "SecondaRiga"},                       // fbk 15 row 2
                      CasoFvk0{NTC2008, L, G, M10, 15.5f, 0.30f, "OltreFbk15TerzaRiga"},           // above 15 row 3
                      CasoFvk0{NTC2008, L, G, M15, 20, 0.30f, "M15"},
                      CasoFvk0{NTC2008, L, G, M25, 20, 0.10f, "M25"},
                      CasoFvk0{NTC2008, L, P, M8, 20, 0.20f, "PrescrittaM8"},                      // M8 reads the M5 column
                      CasoFvk0{NTC2008, L, P, M12, 20, 0.30f, "PrescrittaM12"},                    // M12 the M15 one
                      CasoFvk0{NTC2008, TipoElemento::Calcestruzzo, G, M10, 20, 0.20f, "Calcestruzzo"},
                      CasoFvk0{NTC2008, TipoElemento::PietraNaturale, G, M5, 10, 0.15f, "PietraNaturale"},
                      CasoFvk0{NTC2005, L, G, M25, 5, 0.10f, "Edizione2005M25"},                   // 2005: one row for every fbk
                      CasoFvk0{NTC2005, L, G, M15, 30, 0.10f, "Edizione2005M15"},
                      CasoFvk0{NTC2005, TipoElemento::Calcestruzzo, G, M5, 10, 0.09f, "Edizione2005Calcestruzzo"},
                      CasoFvk0{NTC2008, L, G, M5, 45, std::nullopt, "SopraLaTabella"},
                      CasoFvk0{Normativa{2}, L, G, M5, 10, std::nullopt, "EdizioneInesistente"}),  // no such edition
    PerNome());

TEST(MuraturaEsistente, LeRigheNellOrdineDellElenco)
{
    // Rows count from 0 in the order of the list, so 10 is the last one. Position 11 yields a
    // record with fk 0 instead of an error, and a caller has to recognise that zero itself.
    const auto prima = materials::MuraturaEsistente(Tabelle, 0);
    EXPECT_FLOAT_EQ(prima.fk, 1.0f);
    EXPECT_FLOAT_EQ(prima.fvk0, 0.02f);
    EXPECT_FLOAT_EQ(prima.E, 870);
    EXPECT_FLOAT_EQ(prima.G, 290);
    EXPECT_FLOAT_EQ(prima.peso, 19);
    EXPECT_FLOAT_EQ(materials::MuraturaEsistente(Tabelle, 6).G, 1138);
    const auto ultima = materials::MuraturaEsistente(Tabelle, 10);
    EXPECT_FLOAT_EQ(ultima.fk, 3.0f);
    EXPECT_FLOAT_EQ(ultima.peso, 14);
    EXPECT_FLOAT_EQ(materials::MuraturaEsistente(Tabelle, 11).fk, 0);  // no such row
}

TEST(Tabelle, UnaTabellaMancanteSiSegnala)
{
    // A missing table throws, while a value outside an existing table comes back as an empty
    // optional. The two must stay distinct.
    EXPECT_THROW(materials::ResistenzaCaratteristica("/nessuna/cartella", L, G, M5, 10), textio::FileError);
}

}  // namespace
