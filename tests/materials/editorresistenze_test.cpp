// The editor's cascade without a window: strengths from the tables, E and G, the partial
// factors and the design strengths, as each action of the user sets them.
#include "ambientemateriali.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

using materials::Casella;
using materials::Elenco;

namespace {

using enum Normativa;

// Drives a material editor without its window: Scegli picks a list entry, Digita types into a box,
// and T reads back the text the editor then shows in the boxes it derives. Two parameterised
// fixtures cover the normal chains, from fbk to fk, fvk0, E and G, and from fk to the partial
// factors and design strengths. The single tests cover what interrupts or redirects those chains,
// such as an unknown code, existing masonry, a block with holes or natural stone. The order of the
// user's actions matters, because one choice can reload another list or empty boxes that were
// already filled.
class Resistenze : public AmbienteMateriali {
protected:
    const std::string& T(const materials::EditorMateriale& e, Casella c) { return e.Stato(c).testo; }
};

// Expected values are the texts as displayed, so "5.30" also fixes the number of decimals, and an
// empty string means that the box must be blank.
struct CasoTabella {
    Normativa decreto;
    int malta;  // 0 guaranteed, 1 prescribed
    int classeMalta;
    const char* fbk;
    const char* fk;
    const char* fvk0;
    const char* E;
    const char* G;
    // Suffix of the test's name. gtest wants it unique within the suite and made only of letters,
    // digits and underscores.
    const char* nome = "";
    const char* avviso = "";  // why fk is empty
};

// WithParamInterface adds the parameter alone, because the fixture already inherits its test base
// through Resistenze; TestWithParam would bring in a second one.
class DaTabella : public Resistenze, public ::testing::WithParamInterface<CasoTabella> {};

TEST_P(DaTabella, FbkDigitato)
{
    const CasoTabella& c = GetParam();
    auto editor = Editor(c.decreto);
    // The mortar kind has to be chosen before its class: a change of kind reloads CmbM4 and puts
    // it back on its first entry, so the opposite order would lose the class.
    if (c.malta == 1)
        editor->Scegli(Elenco::CmbMalta, 1);
    editor->Scegli(Elenco::CmbM4, c.classeMalta);
    editor->Digita(Casella::TxtM5, c.fbk);
    EXPECT_EQ(T(*editor, Casella::TxtM8), c.fk);
    EXPECT_EQ(T(*editor, Casella::TxtM9), c.fvk0);
    // In these rows E is 1000 times fk and G is 0.4 times E: fk 5.30 gives 5300, and 5300 x 0.4
    // gives 2120.
    EXPECT_EQ(T(*editor, Casella::TxtM11), c.E);
    EXPECT_EQ(T(*editor, Casella::TxtM12), c.G);
    EXPECT_EQ(editor->AvvisoFbk(), c.avviso);
    // An fbk outside the table is reported only by the notice beside the box. A message box here
    // would interrupt the user while the number is still being typed.
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
}

// At fbk 10 the prescribed M8 and M12 give 5.06 and 5.66, either side of the 5.30 of the
// guaranteed M10. The upper limit depends on the mortar: M2,5 still has a value at 30 but none at
// 35, while M5 ends at 40. The same input under the 2005 code changes only fvk0, from 0.20 to
// 0.10.
INSTANTIATE_TEST_SUITE_P(
    Casi, DaTabella,
    ::testing::Values(CasoTabella{NTC2008, 0, 2, "10", "5.30", "0.20", "5300", "2120", "RigaDellaTabella"},
                      CasoTabella{NTC2008, 0, 2, "12.5", "6.00", "0.20", "6000", "2400", "TraDueRighe"},
                      CasoTabella{NTC2008, 1, 2, "10", "5.06", "0.20", "5060", "2024", "PrescrittaM8"},
                      CasoTabella{NTC2008, 1, 3, "10", "5.66", "0.20", "5660", "2264", "PrescrittaM12"},
                      CasoTabella{NTC2008, 0, 1, "3.27", "2.35", "0.10", "2350", "940", "FbkBassoInterpolato"},
                      CasoTabella{NTC2005, 0, 2, "10", "5.30", "0.10", "5300", "2120", "Edizione2005"},
                      CasoTabella{NTC2008, 0, 0, "35", "", "", "", "", "M25Oltre30",
                                  "La tabella di fk non ha valori per fbk 35 N/mm²: con la malta M2,5 copre fbk da 2 a "
                                  "30 N/mm²."},
                      CasoTabella{NTC2008, 0, 1, "1.5", "", "", "", "", "SottoLaTabella",
                                  "La tabella di fk non ha valori per fbk 1.5 N/mm²: con la malta M5 copre fbk da 2 a "
                                  "40 N/mm²."},
                      CasoTabella{NTC2008, 0, 1, "41", "", "", "", "", "SopraLaTabella",
                                  "La tabella di fk non ha valori per fbk 41 N/mm²: con la malta M5 copre fbk da 2 a "
                                  "40 N/mm²."},
                      CasoTabella{NTC2008, 1, 2, "45", "", "", "", "", "PrescrittaSopraLaTabella",
                                  "La tabella di fk non ha valori per fbk 45 N/mm²: con la malta M8 copre fbk da 2 a "
                                  "40 N/mm²."},
                      CasoTabella{NTC2008, 0, 0, "30", "7.20", "0.10", "7200", "2880", "M25A30"}),
    PerNome());

// The notice lasts as long as the fields it explains stay empty for the table.
TEST_F(Resistenze, LAvvisoDellaTabellaDuraFinCheFkManca)
{
    auto editor = Editor(NTC2008);
    editor->Scegli(Elenco::CmbM4, 0);
    editor->Digita(Casella::TxtM5, "35");
    ASSERT_FALSE(editor->AvvisoFbk().empty());
    editor->Digita(Casella::TxtM10, "18");
    EXPECT_FALSE(editor->AvvisoFbk().empty()) << "another box typed";
    // The mortar alone can bring fbk back into the table: 35 is beyond the 30 of M2,5 but within
    // the 40 of M5, so fk appears and the notice goes without retyping fbk.
    editor->Scegli(Elenco::CmbM4, 1);
    EXPECT_EQ(T(*editor, Casella::TxtM8), "9.50");
    EXPECT_EQ(editor->AvvisoFbk(), "") << "M5 covers 35";
    editor->Digita(Casella::TxtM5, "45");
    ASSERT_FALSE(editor->AvvisoFbk().empty());
    editor->Digita(Casella::TxtM5, "");
    EXPECT_EQ(editor->AvvisoFbk(), "") << "no fbk";
    editor->Scegli(Elenco::CmbM2, 2);
    editor->Digita(Casella::TxtM5, "45");
    EXPECT_EQ(editor->AvvisoFbk(), "") << "a block with holes, which its own box refuses";
    // The one box comes from typing fbk with the block with holes chosen; the out-of-table values
    // typed before it added none.
    EXPECT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    editor->Scegli(Elenco::CmbM2, 0);
    editor->Digita(Casella::TxtM5, "46");
    ASSERT_FALSE(editor->AvvisoFbk().empty());
    // Existing masonry takes its strength from the type of wall and not from fbk, so the notice
    // about 46 no longer explains an empty field.
    editor->ScegliMuraturaEsistente();
    EXPECT_EQ(editor->AvvisoFbk(), "");
}

// The three int fields are positions in their lists, counted from 0: categoria 1 is category II,
// malta 1 is prescribed mortar and esecuzione 1 is execution class 2.
struct CasoProgetto {
    Normativa decreto;
    int categoria;
    int malta;
    int esecuzione;
    const char* fk;
    const char* gammaM;
    const char* gammaTensioni;
    const char* fdTensioni;
    const char* fdSlu;
    const char* nome = "";
};

class DiProgetto : public Resistenze, public ::testing::WithParamInterface<CasoProgetto> {};

// fk is typed directly, with no fbk, so the results depend on the partial factors alone and not on
// the table of fk.
TEST_P(DiProgetto, FkDigitato)
{
    const CasoProgetto& c = GetParam();
    auto editor = Editor(c.decreto);
    editor->Scegli(Elenco::CmbCategoria, c.categoria);
    // In the 2005 rows malta and esecuzione are placeholders that are never applied; the factor
    // expected there follows the category alone.
    if (c.decreto == NTC2008) {
        editor->Scegli(Elenco::CmbMalta, c.malta);
        editor->Scegli(Elenco::CmbEsecuzione, c.esecuzione);
    }
    editor->Digita(Casella::TxtM8, c.fk);
    // Factors appear without trailing zeros, "2" or "2.2", while strengths keep two decimals,
    // "2.00".
    EXPECT_EQ(T(*editor, Casella::TxtM13), c.gammaM);
    EXPECT_EQ(T(*editor, Casella::TxtGammaTens), c.gammaTensioni);
    EXPECT_EQ(T(*editor, Casella::TxtM15), c.fdTensioni);
    EXPECT_EQ(T(*editor, Casella::TxtM17), c.fdSlu);
}

// Under the 2008 code the limit state strength is fk / γM and the other is fk / 4.2: 5.40 gives
// 5.40 / 2.7 = 2.00 and 5.40 / 4.2 = 1.29. Under the 2005 code a further divisor applies to each,
// 2 for the stresses and 1.2 for the limit state: 5.00 / 2.5 = 2.00, then 1.00 and 1.67.
INSTANTIATE_TEST_SUITE_P(Casi, DiProgetto,
                         ::testing::Values(CasoProgetto{NTC2008, 0, 0, 0, "4.00", "2", "4.2", "0.95", "2.00", "CatI_Garantita_Esec1"},
                                           CasoProgetto{NTC2008, 0, 0, 1, "4.00", "2.5", "4.2", "0.95", "1.60", "CatI_Garantita_Esec2"},
                                           CasoProgetto{NTC2008, 0, 1, 0, "4.40", "2.2", "4.2", "1.05", "2.00", "CatI_Prescritta_Esec1"},
                                           CasoProgetto{NTC2008, 0, 1, 1, "5.40", "2.7", "4.2", "1.29", "2.00", "CatI_Prescritta_Esec2"},
                                           CasoProgetto{NTC2008, 1, 1, 1, "4.00", "3", "4.2", "0.95", "1.33", "CatII_Prescritta_Esec2"},
                                           CasoProgetto{NTC2008, 1, 0, 0, "2.346", "2.5", "4.2", "0.56", "0.94", "CatII_Garantita_Esec1"},
                                           CasoProgetto{NTC2005, 1, 0, 0, "5.00", "2.5", "2.5", "1.00", "1.67", "Edizione2005_CatII"},
                                           CasoProgetto{NTC2005, 0, 0, 0, "4.00", "2", "2", "1.00", "1.67", "Edizione2005_CatI"}),
                         PerNome());

// A main file may hold a number that is neither edition: fk comes from the table, but
// fvk0, the partial factors and the design strengths have no rule to come from.
TEST_F(Resistenze, UnaNormativaSconosciutaNonDerivaFattoriNeResistenzeDiProgetto)
{
    auto editor = Editor(Normativa{2});
    // The caption falls back to the 2008 wording, although the calculations below do not fall back
    // to the 2008 rules.
    EXPECT_EQ(editor->TestoOpzioneNuova(), "Muratura Nuova - D.M. del 14 Gennaio 2008");
    editor->Scegli(Elenco::CmbM4, 2);
    editor->Digita(Casella::TxtM5, "10");
    EXPECT_EQ(T(*editor, Casella::TxtM8), "5.30");
    EXPECT_EQ(T(*editor, Casella::TxtM9), "");
    editor->Scegli(Elenco::CmbCategoria, 0);
    // With both a category and an fk given, the boxes below stay empty for lack of a rule and not
    // for lack of input.
    editor->Digita(Casella::TxtM8, "4");
    for (Casella c : {Casella::TxtM13, Casella::TxtGammaTens, Casella::TxtM14, Casella::TxtM16})
        EXPECT_EQ(T(*editor, c), "") << static_cast<int>(c);
    EXPECT_EQ(T(*editor, Casella::TxtM15), "0");  // as the reset left them
    EXPECT_EQ(T(*editor, Casella::TxtM17), "0");
}

TEST_F(Resistenze, MuraturaEsistenteConFattoreDiConfidenza)
{
    auto editor = Editor(Normativa::NTC2008);
    editor->ScegliMuraturaEsistente();
    // The first type of the table and its design strength 1 / 1.35 / 1.
    EXPECT_EQ(T(*editor, Casella::TxtM8), "1");
    EXPECT_EQ(T(*editor, Casella::TxtM11), "870");
    EXPECT_EQ(T(*editor, Casella::TxtM17), "0.74");
    editor->Digita(Casella::TxtM8, "1.5");
    // 1.5 / 1.35 = 1.11: typing fk over the value of the type recalculates the design strength
    // with the same confidence factor.
    EXPECT_EQ(T(*editor, Casella::TxtM17), "1.11");
    EXPECT_EQ(T(*editor, Casella::TxtM15), "");
    EXPECT_FALSE(editor->Stato(Casella::TxtM15).abilitata);
    // The third entry lowers the confidence factor from 1.35 to 1, so the design strength becomes
    // the typed 1.5 itself.
    editor->Scegli(Elenco::CmbM5, 2);
    EXPECT_EQ(T(*editor, Casella::TxtM7), "1");
    EXPECT_EQ(T(*editor, Casella::TxtM17), "1.50");
    // A new type overwrites the typed fk with its own value but keeps the confidence factor of 1,
    // hence 3 / 1 = 3.00.
    editor->Scegli(Elenco::CmbM1, 10);
    EXPECT_EQ(T(*editor, Casella::TxtM8), "3");
    EXPECT_EQ(T(*editor, Casella::TxtM10), "14");
    EXPECT_EQ(T(*editor, Casella::TxtM17), "3.00");
}

TEST_F(Resistenze, BloccoForatoSvuotaFkFvk0EModuliSuOgniVia)
{
    auto editor = Editor(Normativa::NTC2008);
    editor->Scegli(Elenco::CmbM4, 2);
    editor->Digita(Casella::TxtM5, "10");
    // The fields must be filled first, otherwise finding them empty after the refusal would prove
    // nothing.
    ASSERT_EQ(T(*editor, Casella::TxtM8), "5.30");
    editor->Scegli(Elenco::CmbM2, 2);
    editor->Scegli(Elenco::CmbM4, 1);  // the mortar click refuses without a box
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
    for (Casella c : {Casella::TxtM8, Casella::TxtM9, Casella::TxtM11, Casella::TxtM12})
        EXPECT_EQ(T(*editor, c), "");
    // Puts a value back into fk so that the next refusal has something to clear.
    editor->Digita(Casella::TxtM8, "4");
    editor->Scegli(Elenco::CmbM1, 1);  // the element type refuses with its box
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text,
              "Blocco forato impossibile calcolare la resistenza caratteristica del muro");
    EXPECT_EQ(T(*editor, Casella::TxtM8), "");
    editor->Digita(Casella::TxtM5, "12");  // and so does fbk
    EXPECT_EQ(piattaforma.messageBoxes.Shown().size(), 2u);
    EXPECT_EQ(T(*editor, Casella::TxtM11), "");
}

TEST_F(Resistenze, IlTipoDiElementoRicalcolaAncheConMaltaPrescritta)
{
    auto editor = Editor(Normativa::NTC2008);
    editor->Scegli(Elenco::CmbMalta, 1);
    EXPECT_EQ(editor->Stato(Elenco::CmbM4).voci, (std::vector<std::string>{"M2,5", "M5", "M8", "M12"}));
    editor->Scegli(Elenco::CmbM4, 2);
    editor->Digita(Casella::TxtM5, "10");
    // A typed 9 stands in for the calculated fk. Choosing the element type, even the first entry,
    // must replace it with 5.06, which shows that the calculation ran again with the prescribed
    // M8.
    editor->Digita(Casella::TxtM8, "9");
    editor->Scegli(Elenco::CmbM1, 0);
    EXPECT_EQ(T(*editor, Casella::TxtM8), "5.06");
    EXPECT_EQ(T(*editor, Casella::TxtM13), "2.2");
    editor->Scegli(Elenco::CmbMalta, 0);
    EXPECT_EQ(editor->Stato(Elenco::CmbM4).voci, (std::vector<std::string>{"M2,5", "M5", "M10", "M15"}));
    // The class does not carry over from one list to the other: the third entry was M8 and would
    // now be M10, so the choice returns to the first.
    EXPECT_EQ(editor->Stato(Elenco::CmbM4).testo, "M2,5");
}

TEST_F(Resistenze, PietraNaturaleDisabilitaForiEClasse)
{
    auto editor = Editor(Normativa::NTC2008);
    editor->Scegli(Elenco::CmbM4, 1);
    editor->Digita(Casella::TxtM5, "2");
    // Natural stone has its own strengths, and the choice recalculates fk from the fbk already
    // typed. The boxes that do not apply to it are greyed, while TxtM3 stays open.
    editor->Scegli(Elenco::CmbM1, 2);
    EXPECT_EQ(T(*editor, Casella::TxtM8), "1.00");
    EXPECT_EQ(T(*editor, Casella::TxtM9), "0.10");
    EXPECT_FALSE(editor->Stato(Elenco::CmbM2).abilitato);
    EXPECT_FALSE(editor->Stato(Casella::TxtM2).abilitata);
    EXPECT_FALSE(editor->Stato(Casella::TxtM4).abilitata);
    EXPECT_TRUE(editor->Stato(Casella::TxtM3).abilitata);
}

}  // namespace
