// The project's materials derived again under a new code edition: γM from the edition's table,
// the 2005 resistance factors (the defaults where the 2008 code stored none) and the design
// strengths; existing masonry and materials already derived under the edition stay.
#include "materials/cambionormativa.h"
#include "model/globals.h"
#include "model/materiali.h"
#include "model/tipisisma.h"
#include "projectfiles/recordmateriale.h"
#include "textio/recordreader.h"
#include "textio/recordwriter.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One state of a material, used both as the stored input and as the expected result. In an
// expected state the category, the execution and fk are not compared; they only make the row
// complete.
struct Stato {
    const char* categoria;
    const char* esecuzione;
    float fk, gammaM, rdTensioni, rdSlu, fdTensioni, fdSlu;
};

// Builds a new masonry, marked by Normativa 1, from a state. Fields that the state does not list
// keep the defaults of Cmateriale.
Cmateriale Nuova(const Stato& s)
{
    Cmateriale m;
    m.descr = "Muro";
    m.Normativa = 1;
    m.TipoCategoria = s.categoria;
    m.Malta = "A prestazione garantita";
    m.Esecuzione = s.esecuzione;
    m.fk = s.fk;
    m.GammM = s.gammaM;
    m.GammaRdTensioni = s.rdTensioni;
    m.GammaRdSlu = s.rdSlu;
    m.fdTensioni = s.fdTensioni;
    m.fdSlu = s.fdSlu;
    return m;
}

struct Caso {
    const char* nome;
    Normativa decreto;  // the new edition
    Stato prima, dopo;
    // The expected return value: whether the call altered the material.
    bool cambiato;
};

class CambioNormativa : public ::testing::TestWithParam<Caso> {};

using enum Normativa;
constexpr const char* CatI = "Categoria I";
constexpr const char* CatII = "Categoria II";
constexpr const char* Esec1 = "1 - Personale qualificato";
constexpr const char* Esec2 = "2 - Controllo della malta";

TEST_P(CambioNormativa, ResistenzeDerivateDiNuovo)
{
    const Caso& c = GetParam();
    Cmateriale m = Nuova(c.prima);
    // The call changes the material in place, so the checks below read the same object that was
    // passed in.
    EXPECT_EQ(materials::RicalcolaResistenze(m, c.decreto), c.cambiato);
    EXPECT_FLOAT_EQ(m.GammM, c.dopo.gammaM);
    EXPECT_FLOAT_EQ(m.GammaRdTensioni, c.dopo.rdTensioni);
    EXPECT_FLOAT_EQ(m.GammaRdSlu, c.dopo.rdSlu);
    EXPECT_FLOAT_EQ(m.fdTensioni, c.dopo.fdTensioni);
    // The comparison allows only a few float steps, so the strengths must be rounded to two
    // decimals: 8 / 2.4 has to be stored as 3.33, and 3.3333 would fail.
    EXPECT_FLOAT_EQ(m.fdSlu, c.dopo.fdSlu);
    // fk is an input of the derivation and must come through unchanged.
    EXPECT_FLOAT_EQ(m.fk, c.prima.fk);
}

INSTANTIATE_TEST_SUITE_P(
    Casi, CambioNormativa,
    ::testing::Values(
        // 2008 -> 2005: γR,d 2 and 1.2; 8 / (2 x 2) = 2.00, 8 / (2 x 1.2) = 3.33.
        Caso{"mattoni_al_2005", NTC2005, {CatI, Esec1, 8, 2, 0, 0, 1.9f, 4}, {CatI, Esec1, 8, 2, 2, 1.2f, 2, 3.33f}, true},
        // γM 3 of category II with mortar control becomes 2.5: 6.7 / 5 = 1.34, 6.7 / 3 = 2.23.
        Caso{"categoria_II_al_2005", NTC2005, {CatII, Esec2, 6.7f, 3, 0, 0, 1.6f, 2.23f},
             {CatII, Esec2, 6.7f, 2.5f, 2, 1.2f, 1.34f, 2.23f}, true},
        // 2005 -> 2008: no γR,d; 8 / 4.2 = 1.90, 8 / 2 = 4.00.
        Caso{"mattoni_al_2008", NTC2008, {CatI, Esec1, 8, 2, 2, 1.2f, 2, 3.33f}, {CatI, Esec1, 8, 2, 0, 0, 1.9f, 4}, true},
        // Category I with mortar control under 2008: γM 2.5, 5 / 2.5 = 2.00, 5 / 4.2 = 1.19.
        Caso{"controllo_al_2008", NTC2008, {CatI, Esec2, 5, 2, 2, 1.2f, 1.25f, 2.08f}, {CatI, Esec2, 5, 2.5f, 0, 0, 1.19f, 2}, true},
        // Typed γR,d stay: 5 / (2.5 x 2.5) = 0.80, 5 / (2.5 x 1.5) = 1.33, as stored already.
        Caso{"gia_derivato", NTC2005, {CatII, Esec1, 5, 2.5f, 2.5f, 1.5f, 0.8f, 1.33f},
             {CatII, Esec1, 5, 2.5f, 2.5f, 1.5f, 0.8f, 1.33f}, false}),
    PerNome());

TEST(CambioNormativaMateriali, MuraturaEsistenteNonDipendeDallEdizione)
{
    Cmateriale m;
    m.Normativa = 2;
    m.fk = 2.4f;
    m.GammM = 1;
    m.FattoreConfidenza = 1.35f;
    m.CoeffCorr = 1;
    // 2.4 / (1 x 1.35) x 1 = 1.78. A derivation with γM 2 would give 0.89, so a wrong
    // recalculation would be noticed.
    m.fdSlu = 1.78f;
    // One material goes through both editions in turn, which works because neither may change it.
    for (Normativa decreto : {NTC2005, NTC2008}) {
        EXPECT_FALSE(materials::RicalcolaResistenze(m, decreto));
        EXPECT_FLOAT_EQ(m.fdSlu, 1.78f);
        EXPECT_FLOAT_EQ(m.GammaRdSlu, 0);
    }
}

TEST(CambioNormativaMateriali, UnaNormativaSconosciutaLasciaIValori)
{
    const Stato prima{CatI, Esec1, 8, 2, 0, 0, 1.9f, 4};
    Cmateriale m = Nuova(prima);
    // The value 2 stands for neither edition. The call must report no change and leave the factors
    // as well as the strengths, not just skip the last step.
    EXPECT_FALSE(materials::RicalcolaResistenze(m, Normativa{2}));
    EXPECT_FLOAT_EQ(m.GammM, prima.gammaM);
    EXPECT_FLOAT_EQ(m.GammaRdSlu, prima.rdSlu);
    EXPECT_FLOAT_EQ(m.fdTensioni, prima.fdTensioni);
    EXPECT_FLOAT_EQ(m.fdSlu, prima.fdSlu);
}

TEST(CambioNormativaMateriali, ElencaIMaterialiCambiatiNellOrdine)
{
    // The model is created afresh so that the project list holds only the two materials added
    // here.
    globals::InizializzaModello();
    auto& materiali = *globals::MaterialiEdificio;
    // The names are added out of alphabetical order, so the result shows that the list order is
    // kept.
    for (const char* nome : {"B", "A"}) {
        Cmateriale m = Nuova({CatI, Esec1, 8, 2, 0, 0, 1.9f, 4});
        m.descr = nome;
        materiali.Add(m.descr, "Laterizio", "Pieno", "Verticale", 0, 300, 0, 20, 5, "M10", 1, 1.35f, 1, m.fk, 0.3f, 18,
                      8000, 3200, m.GammM, 0, 0, m.fdTensioni, m.fdSlu, 1, m.TipoCategoria, m.Malta, m.Esecuzione);
    }
    EXPECT_EQ(materials::RicalcolaMaterialiProgetto(NTC2005), (std::vector<std::string>{"B", "A"}));
    // Item counts from one, so this is A: the materials in the list are updated themselves, not
    // copies of them.
    EXPECT_FLOAT_EQ(materiali.Item(2)->fdSlu, 3.33f);
    // A second run finds both already derived under the edition and returns no names.
    EXPECT_TRUE(materials::RicalcolaMaterialiProgetto(NTC2005).empty());
}

// fk / 2 = 617283.94 and fk / 4.2 = 293944.73 have eight digits: the material keeps them as its
// file, which writes seven, gives them back.
TEST(CambioNormativaMateriali, ResistenzeDiOttoCifreComeLeRestituisceIlFile)
{
    // The float holds this fk exactly. Both strengths start from 0, so the values compared below
    // come from the derivation.
    Cmateriale m = Nuova({CatI, Esec1, 1234567.875f, 2, 2, 1.2f, 0, 0});
    ASSERT_TRUE(materials::RicalcolaResistenze(m, NTC2008));
    textio::RecordWriter w;
    materials::ScriviMateriale(w, m, materials::Tracciato::Corrente);
    textio::RecordReader r(w.Bytes());
    const Cmateriale letto = materials::LeggiMateriale(r, materials::Tracciato::Corrente);
    // Exact equality is needed. Kept with eight digits, 617283.94 would be the float 617283.9375,
    // while the seven digits of the file, 617283.9, read back as 617283.875. That is one float
    // step apart, and EXPECT_FLOAT_EQ would accept it.
    EXPECT_EQ(m.fdSlu, letto.fdSlu);
    EXPECT_EQ(m.fdTensioni, letto.fdTensioni);
}

}  // namespace
