// The code checks of the block: the lines of the list window and the boxes that stop them.
#include "ambientemateriali.h"
#include "materials/verificheblocco.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

using materials::Casella;
using materials::DatiBlocco;
using materials::Elenco;

namespace {

// Checks the rules applied to a masonry block and the text lines they produce. One test goes
// through the editor and compares the whole report; the others build the block data directly,
// change a few fields and look at the rule lines, at the box reported as wrong or at the message
// boxes shown. The fixture supplies the editor and the recorded message boxes, which is why even
// the tests without an editor derive from it.
class Verifiche : public AmbienteMateriali {};

// The enabled flag matters for empty text: an enabled empty box stops the checks, a disabled one
// only warns.
materials::StatoCasella Box(const char* testo, bool abilitata = true) { return {testo, abilitata, false}; }

// Clay, solid, M5, 10 %, 6 cm², fbk 10, f'bk 2.
DatiBlocco Laterizio()
{
    // The starting block passes every rule that applies to it, so each line a case gets beyond the
    // two "satisfied" ones comes from its own change. Texts and positions are separate fields: the
    // texts are printed in the description, the positions choose the rules. A case may thus set
    // posizioneClasse to 2 while classe still says "Pieno".
    DatiBlocco d;
    d.percentuale = Box("10");
    d.areaBlocco = Box("300");
    d.areaFori = Box("6");
    d.fbk = Box("10");
    d.f1bk = Box("2");
    d.descrizione = "Mattoni";
    d.tipo = "Laterizio";
    d.posizioneTipo = 0;
    d.classe = "Pieno";
    d.posizioneClasse = 0;
    d.malta = "M5";
    d.posizioneMalta = 1;
    return d;
}

// The lines after the seventeen that describe the block.
std::vector<std::string> Regole(const DatiBlocco& d)
{
    // The description always fills seventeen lines here, the last being the second blank one under
    // "VERIFICHE DEL BLOCCO". At least two more must follow, the blank line and "Verifica
    // terminata", hence 19. A line added to the description shifts this offset and the index 6
    // used further down.
    const auto esito = materials::VerificheBlocco(d);
    EXPECT_FALSE(esito.errata);
    EXPECT_GE(esito.righe.size(), 19u);
    return {esito.righe.begin() + 17, esito.righe.end()};
}

TEST_F(Verifiche, IlCasoDelLaterizioPienoDallEditor)
{
    // Enters the same block as Laterizio() through the editor's controls. Element type and class
    // are not touched, so "Laterizio" and "Pieno" in the report come from the state in which the
    // editor opens.
    auto editor = Editor(Normativa::NTC2008);
    editor->DigitaElenco(Elenco::CmbM6, "Mattoni");
    editor->Scegli(Elenco::CmbM4, 1);
    for (const auto& [c, t] : {std::pair{Casella::TxtM2, "10"}, {Casella::TxtM3, "300"}, {Casella::TxtM4, "6"},
                               {Casella::TxtM5, "10"}, {Casella::TxtM6, "2"}})
        editor->Digita(c, t);
    const auto righe = editor->Verifiche();
    ASSERT_TRUE(righe);
    // The comparison is exact, so indentation, blank lines and spelling are all part of what is
    // held fixed. Description lines start with two spaces, rule lines with none.
    const std::vector<std::string> attese{"  CARATTERISTICHE DEL BLOCCO",
                                          "",
                                          "",
                                          "  Descrizione: Mattoni",
                                          "  Tipo elemento: Laterizio",
                                          "  Elemento: Pieno",
                                          "  Percentuale fori: 10 %",
                                          "  Areo del singolo blocco: 300 cmq",
                                          "  Area del foro: 6 cmq",
                                          "  Resistenza caratteristica normale al foro: 10 N/mmq",
                                          "  Resistenza caratteristica parallela al foro: 2 N/mmq",
                                          "  Malta tipo: M5",
                                          "",
                                          "",
                                          "  VERIFICHE DEL BLOCCO",
                                          "",
                                          "",
                                          "Percentuale di foratura soddisfatta",
                                          "Area foro ammissibile",
                                          "",
                                          "Verifica terminata"};
    EXPECT_EQ(*righe, attese);
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
}

// prepara is a plain function pointer, so the lambdas in the table cannot capture anything. regole
// is the complete list after the description, closing lines included, and its order counts.
struct CasoRegola {
    const char* nome;
    void (*prepara)(DatiBlocco&);
    std::vector<std::string> regole;
};

// Takes the parameter through WithParamInterface because the fixture is already a test class;
// TestWithParam would bring in a second test base.
class RegoleBlocco : public Verifiche, public ::testing::WithParamInterface<CasoRegola> {};

TEST_P(RegoleBlocco, Righe)
{
    DatiBlocco d = Laterizio();
    GetParam().prepara(d);
    EXPECT_EQ(Regole(d), GetParam().regole);
}

const std::string Fine[] = {"", "Verifica terminata"};

// Appends the two closing lines to its own copy of the list, so the cases spell out only the rules
// that concern them.
std::vector<std::string> Con(std::vector<std::string> righe)
{
    righe.insert(righe.end(), std::begin(Fine), std::end(Fine));
    return righe;
}

// Hole limits are inclusive: clay passes at 15 % and 9 cm² and fails at 15.5 and 9.5. For
// concrete, 10 % of 200 cm² is 20, so 20 passes and 20.5 fails, while 250 on a 2000 cm² block
// passes only because the higher rate applies, 10 % being 200. Concrete lists the area before the
// percentage, clay the other way round. A clay hollow block gets a single line, a concrete one
// keeps its area line too, and stone gets neither hole rule.
INSTANTIATE_TEST_SUITE_P(
    Casi, RegoleBlocco,
    ::testing::Values(
        CasoRegola{"limiti", [](DatiBlocco& d) { d.percentuale.testo = "15"; d.areaFori.testo = "9"; },
                   Con({"Percentuale di foratura soddisfatta", "Area foro ammissibile"})},
        CasoRegola{"oltre", [](DatiBlocco& d) { d.percentuale.testo = "15.5"; d.areaFori.testo = "9.5"; },
                   Con({"Percentuale di foratura non soddisfatta - deve essere minore del 15%",
                        "Area foro non ammissibile - deve essere minore di 9 cmq"})},
        CasoRegola{"semipieno", [](DatiBlocco& d) { d.posizioneClasse = 1; d.percentuale.testo = "46"; d.areaFori.testo = "12"; },
                   Con({"Percentuale di foratura non soddisfatta - deve essere minore del 45%", "Area foro ammissibile"})},
        CasoRegola{"forato", [](DatiBlocco& d) { d.posizioneClasse = 2; },
                   Con({"Blocchi forati non ammessi in ambiente sismico"})},
        // Concrete: the admissible hole area is 10 % of a block up to 900 cm², 15 % above.
        CasoRegola{"cls piccolo", [](DatiBlocco& d) { d.posizioneTipo = 1; d.areaBlocco.testo = "200"; d.areaFori.testo = "20"; },
                   Con({"Area fori soddisfatta", "Percentuale di foratura soddisfatta"})},
        CasoRegola{"cls oltre", [](DatiBlocco& d) { d.posizioneTipo = 1; d.areaBlocco.testo = "200"; d.areaFori.testo = "20.5"; },
                   Con({"Area fori non soddisfatta", "Percentuale di foratura soddisfatta"})},
        CasoRegola{"cls grande", [](DatiBlocco& d) { d.posizioneTipo = 1; d.areaBlocco.testo = "2000"; d.areaFori.testo = "250"; },
                   Con({"Area fori soddisfatta", "Percentuale di foratura soddisfatta"})},
        CasoRegola{"cls forato", [](DatiBlocco& d) { d.posizioneTipo = 1; d.posizioneClasse = 2; d.areaFori.testo = "10"; },
                   Con({"Area fori soddisfatta", "Blocchi forati non ammessi in ambiente sismico"})},
        CasoRegola{"pietra", [](DatiBlocco& d) { d.posizioneTipo = 2; d.posizioneMalta = 0; },
                   Con({"Malta M2,5 non accettabile in ambiente sismico"})},
        CasoRegola{"minimi", [](DatiBlocco& d) { d.fbk.testo = "4.99"; d.f1bk.testo = "1.49"; },
                   Con({"Percentuale di foratura soddisfatta", "Area foro ammissibile",
                        "Resistenza caratteristica del blocco inferiore al valore minimo - deve essere maggiore di 5 N/mmq",
                        "Resistenza caratteristica parallela inferiore al valore minimo - deve essere maggiore di 1.5 N/mmq"})},
        // fbk 5 passes; f'bk must be more than 1.5.
        CasoRegola{"al minimo", [](DatiBlocco& d) { d.fbk.testo = "5"; d.f1bk.testo = "1.5"; },
                   Con({"Percentuale di foratura soddisfatta", "Area foro ammissibile",
                        "Resistenza caratteristica parallela inferiore al valore minimo - deve essere maggiore di 1.5 N/mmq"})},
        CasoRegola{"sopra il minimo", [](DatiBlocco& d) { d.fbk.testo = "5"; d.f1bk.testo = "1.51"; },
                   Con({"Percentuale di foratura soddisfatta", "Area foro ammissibile"})}),
    PerNome());

TEST_F(Verifiche, UnaCasellaVuotaAbilitataFerma)
{
    // An empty enabled box ends the checks at once: its identifier comes back in errata, no lines
    // are produced, not even the description, and a single message explains why.
    DatiBlocco d = Laterizio();
    d.fbk.testo = "";
    const auto esito = materials::VerificheBlocco(d);
    EXPECT_EQ(esito.errata, Casella::TxtM5);
    EXPECT_TRUE(esito.righe.empty());
    ASSERT_EQ(piattaforma.messageBoxes.Shown().size(), 1u);
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].text, "Resistenza caratteristica del blocco nulla");
    EXPECT_EQ(piattaforma.messageBoxes.Shown()[0].title, "Materiali");
}

TEST_F(Verifiche, UnaCasellaVuotaDisabilitataAvvisaEProsegue)
{
    // Each of the two emptied boxes raises its own message, yet the checks go on and the missing
    // percentage is printed as 0. Index 6 is the percentage line of the description.
    DatiBlocco d = Laterizio();
    d.posizioneTipo = 2;
    d.percentuale = Box("", false);
    d.areaFori = Box("", false);
    const auto esito = materials::VerificheBlocco(d);
    EXPECT_FALSE(esito.errata);
    EXPECT_EQ(esito.righe[6], "  Percentuale fori: 0 %");
    EXPECT_EQ(piattaforma.messageBoxes.Shown().size(), 2u);
}

TEST_F(Verifiche, UnTestoCheNonENumeroFerma)
{
    // Text that is present but not a number also stops the checks and names the box, but without a
    // message, unlike an empty one. The block is rebuilt before the second half so that the bad
    // area cannot be what stops it.
    DatiBlocco d = Laterizio();
    d.areaBlocco.testo = "3..";
    EXPECT_EQ(materials::VerificheBlocco(d).errata, Casella::TxtM3);
    d = Laterizio();
    d.percentuale.testo = ".";
    EXPECT_EQ(materials::VerificheBlocco(d).errata, Casella::TxtM2);
    EXPECT_TRUE(piattaforma.messageBoxes.Shown().empty());
}

TEST_F(Verifiche, LaMuraturaEsistenteNonHaBlocco)
{
    // With nuova false even the description is left out and only the closing lines remain, so the
    // result is compared whole and not through Regole(), which expects at least 19 lines.
    DatiBlocco d = Laterizio();
    d.nuova = false;
    EXPECT_EQ(materials::VerificheBlocco(d).righe, (std::vector<std::string>{"", "Verifica terminata"}));
}

TEST_F(Verifiche, LaPercentualeSiMostraArrotondataAlPari)
{
    // 12.5 lies exactly between two integers and tells the rounding modes apart: half to even
    // prints 12, half up would print 13.
    DatiBlocco d = Laterizio();
    d.percentuale.testo = "12.5";
    EXPECT_EQ(materials::VerificheBlocco(d).righe[6], "  Percentuale fori: 12 %");
}

}  // namespace
