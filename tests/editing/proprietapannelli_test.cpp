// The panel property pane without a window: what each row shows for the selection and what an
// entry does to the selected panels, the results and the modified flag.
#include "ambienteediting.h"
#include "datiedificio.h"
#include "editing/attributipannelli.h"
#include "editing/proprietapannelli.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "model/quote.h"
#include "nomicasi.h"
#include "verticalloads/controllomodello.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace editing {
namespace {

using platform::Button;
using platform::ValoreProprieta;
using platform::ValoreRiga;

// Nodes 1 (0,0), 2 (300,0), 3 (300,400); storeys at 300 and 600 cm; the materials "Mattoni" and
// "Tufo". Panels A = 1-2 and B = 2-3 on storey 1, C = 1-2 on storey 2.
class ProprietaPannelli : public AmbienteEditing {
protected:
    // The base is set up first, then nodes and storeys, then materials, and last the panels that
    // refer to all of them by key, storey number or name.
    void SetUp() override
    {
        AmbienteEditing::SetUp();
        TreNodiDuePiani();
        AggiungiMattoniPieni("Mattoni");
        AggiungiMattoniPieni("Tufo");
        A = Pannello(1, "1", "2");
        B = Pannello(1, "2", "3");
        C = Pannello(2, "1", "2");
        // "Tufo" is the second material, so a test that assigns position 1 sees a real change to
        // "Mattoni".
        for (const auto& p : {A, B, C})
            p->mat = "Tufo";
    }

    // Adds to the selection without clearing it: a panel selected earlier stays so until its Sel
    // is reset by hand.
    void Seleziona(std::initializer_list<Cpannelli::Ptr> pannelli)
    {
        for (const auto& p : pannelli)
            p->Sel = true;
    }
    // Queues a single OK, so it must come before the ApplicaPannelli call that raises the
    // confirmation.
    void Ok() { piattaforma.messageBoxes.Answer(Button::Ok); }
    bool Variato() const { return globals::StatoModello->Variato; }

    // Gives the text of the first row with this caption. An absent row gives "<assente>", which
    // keeps it apart from a row that is present but blank. The row must hold a string: std::get
    // throws on a number or a tick.
    static std::string Testo(const std::vector<ValoreRiga>& valori, const std::string& riga)
    {
        const auto trovato = std::find_if(valori.begin(), valori.end(), [&](const ValoreRiga& v) { return v.didascalia == riga; });
        return trovato == valori.end() ? "<assente>" : std::get<std::string>(trovato->valore);
    }

    Cpannelli::Ptr A, B, C;
};

TEST_F(ProprietaPannelli, RowsAreMadeInTheirOrderWithUniqueCaptions)
{
    const SchedaProprieta scheda = SchedaPannelli();
    ASSERT_EQ(scheda.righe.size(), 17u);
    EXPECT_EQ(scheda.righe[0].didascalia, "ID Pannello:");
    // Differs from the start node's "X (cm)=" by a single space, and that space is what tells the
    // two rows apart when values are matched by caption.
    EXPECT_EQ(scheda.righe[5].didascalia, "X(cm)=");
    EXPECT_EQ(scheda.righe[5].sotto, "Nodo Finale");
    EXPECT_EQ(scheda.righe[11].didascalia, "Bucatura:");
    EXPECT_EQ(scheda.righe[11].tipo, platform::TipoProprieta::Booleano);
    EXPECT_EQ(scheda.righe[16].id, IdMagrone);
    EXPECT_TRUE(scheda.righe[10].solaLettura);  // "Quota:"
    EXPECT_FALSE(scheda.righe[8].solaLettura);  // "Spessore:"
    EXPECT_TRUE(scheda.righe[1].selezionata);   // "Nodo Iniziale"
    // Compares each pair of the 17 rows once. Values are matched to rows by caption, so two equal
    // captions would make one of the rows unreachable.
    for (std::size_t i = 0; i < scheda.righe.size(); ++i)
        for (std::size_t j = i + 1; j < scheda.righe.size(); ++j)
            EXPECT_NE(scheda.righe[i].didascalia, scheda.righe[j].didascalia);
}

TEST_F(ProprietaPannelli, OneSelectedPanelIsShownWithItsListsRebuilt)
{
    // The four opening sizes, the thickness and the blinding are all different numbers, so a value
    // shown in the wrong row cannot go unnoticed.
    B->Sel = true;
    B->spessore = 25;
    B->Buco = true;
    B->BucoL = 50;
    B->BucoB = 90;
    B->BucoH = 210;
    B->BucoHv = 5;
    B->SetMagrone(60);
    const Riempimento r = RiempiPannelli();
    ASSERT_EQ(r.elenchi.size(), 2u);
    // The lists pair each name with its position counted from 1; the panel's "Tufo" therefore
    // shows as 2 in the "Materiale:" row below.
    EXPECT_EQ(r.elenchi[0].second, (std::vector<platform::SceltaProprieta>{{"Mattoni", 1}, {"Tufo", 2}}));
    EXPECT_EQ(r.elenchi[1].second, (std::vector<platform::SceltaProprieta>{{"300", 1}, {"600", 2}}));
    // The length is that of B from (300, 0) to (300, 400), so 400. The material and the storey are
    // numbers, positions in the lists above, while the other sizes are text.
    const std::vector<ValoreRiga> attese = {
        {"ID Pannello:", std::string("2")},     {"Nodo Iniziale", std::string("2")},
        {"X (cm)=", std::string("300")},        {"Y (cm)=", std::string("0")},
        {"Nodo Finale", std::string("3")},      {"X(cm)=", std::string("300")},
        {"Y(cm)=", std::string("400")},         {"Lunghezza (cm)=", std::string("400")},
        {"Spessore:", std::string("25")},       {"Magrone(cm):", std::string("60")},
        {"Materiale:", int32_t{2}},             {"Quota:", int32_t{1}},
        {"Bucatura:", true},                    {"Distanza foro da I:", std::string("50")},
        {"Dim. Base Foro(cm):", std::string("90")}, {"Dim. Altezza foro(cm):", std::string("210")},
        {"Quota Foro(cm):", std::string("5")}};
    EXPECT_EQ(r.valori, attese);
}

TEST_F(ProprietaPannelli, AnUnknownMaterialOrEndNodeLeavesItsRowsUnsetOrBlank)
{
    C->Sel = true;
    // Neither this material nor node "99" below exists in the model, so the pane has to cope with
    // a panel whose references lead nowhere.
    C->mat = "Pietra";
    C->fin = "99";
    const Riempimento r = RiempiPannelli();
    // The material row is left out altogether, while the end node's rows are present and blank;
    // the start node, which exists, still shows its X of 0.
    EXPECT_TRUE(std::none_of(r.valori.begin(), r.valori.end(), [](const ValoreRiga& v) { return v.didascalia == "Materiale:"; }));
    EXPECT_EQ(Testo(r.valori, "X(cm)="), "");
    EXPECT_EQ(Testo(r.valori, "Lunghezza (cm)="), "");
    EXPECT_EQ(Testo(r.valori, "X (cm)="), "0");
    EXPECT_EQ(std::get<int32_t>(std::find_if(r.valori.begin(), r.valori.end(), [](const ValoreRiga& v) {
                                    return v.didascalia == "Quota:";
                                })->valore),
              2);
}

class RiempimentoVuoto : public ProprietaPannelli, public ::testing::WithParamInterface<int> {};

TEST_P(RiempimentoVuoto, NoneOrSeveralSelectedGiveBlankRows)
{
    const Cpannelli::Ptr pannelli[] = {A, B, C};
    // Selects the first 0, 2 or 3 panels; with 3 the selection spans both storeys.
    for (int i = 0; i < GetParam(); ++i)
        pannelli[i]->Sel = true;
    const std::vector<ValoreRiga> valori = RiempiPannelli().valori;
    ASSERT_EQ(valori.size(), 17u);
    // The opening's row needs a tick value, so it is expected false. The others, including the two
    // list rows, hold a blank string.
    for (const ValoreRiga& v : valori)
        EXPECT_EQ(v.valore, v.didascalia == "Bucatura:" ? ValoreProprieta{false} : ValoreProprieta{std::string()})
            << v.didascalia;
}

INSTANTIATE_TEST_SUITE_P(, RiempimentoVuoto, ::testing::Values(0, 2, 3),
                         NomeDa([](int selezionati) { return "Selected" + std::to_string(selezionati); }));

TEST_F(ProprietaPannelli, AThicknessGoesToEverySelectedPanelAndInvalidatesTheResults)
{
    // A and C stand on different storeys, so the entry is shown to follow the selection and not
    // the storey.
    Seleziona({A, C});
    Ok();
    EXPECT_TRUE(ApplicaPannelli(IdSpessore, std::string("30.5")).cambiato);
    // 30.5 lies halfway between 30 and 31 and goes to the even one. The panels already had 30, so
    // it is the returned flag, the invalid results and the modified flag that show the entry was
    // carried out.
    EXPECT_EQ(A->spessore, 30);  // half to even
    EXPECT_EQ(C->spessore, 30);
    EXPECT_EQ(B->spessore, 30);  // the fixture's own
    EXPECT_FALSE(CalcoloValido());
    EXPECT_TRUE(Variato());
    ASSERT_EQ(Boxes().size(), 1u);
    platform::MessageBox attesa{"Questa operazione ti consente di sostiture lo SPESSORE ai soli pannelli "
                                "selezionati.\r\nVuoi continuare?",
                                platform::ButtonSet::OkCancel, platform::Icon::Information, "ATTENZIONE"};
    attesa.defaultButton = Button::Cancel;
    EXPECT_EQ(Boxes()[0], attesa);
}

// Entries that change no panel: the results stay valid and the model unmodified.
struct CasoRifiuto {
    const char* nome;
    int32_t id;
    ValoreProprieta valore;
    bool ok;                 // OK queued for a confirmation
    std::size_t messaggi;    // boxes shown
    const char* messaggio;   // text of the first, when one is shown
    bool errata = false;     // a text the row cannot hold, for the pane to mark
};

// googletest prints a parameter through this operator, so a failure names the case instead of
// listing the raw bytes of the structure.
std::ostream& operator<<(std::ostream& out, const CasoRifiuto& c) { return out << c.nome; }

class EntrataRifiutata : public ProprietaPannelli, public ::testing::WithParamInterface<CasoRifiuto> {};

TEST_P(EntrataRifiutata, ChangesNoPanel)
{
    const CasoRifiuto& c = GetParam();
    Seleziona({A, B});
    // Where OK is queued the refusal comes from the entry itself; where it is not, a confirmation
    // counts as cancelled.
    if (c.ok)
        Ok();
    const EsitoProprieta esito = ApplicaPannelli(c.id, c.valore);
    EXPECT_FALSE(esito.cambiato);
    // Distinguishes a text that is no usable number, to be marked in the pane, from a valid number
    // that is simply not accepted, such as a width of 0.
    EXPECT_EQ(esito.errata, c.errata);
    for (const auto& p : {A, B}) {
        // These are the values the panels had before the entry, so a partial change to either
        // panel would show.
        EXPECT_EQ(p->spessore, 30);
        EXPECT_EQ(p->mat, "Tufo");
        EXPECT_FALSE(p->Buco);
        EXPECT_EQ(p->BucoB, 0);
        EXPECT_EQ(p->Magrone(), 0);
    }
    EXPECT_TRUE(CalcoloValido());
    EXPECT_FALSE(Variato());
    // ASSERT, because the text of the first box is read next and there must be one.
    ASSERT_EQ(Boxes().size(), c.messaggi);
    if (c.messaggi > 0) {
        // Only as many characters as the case gives are compared, so a case may state just the
        // beginning of the message.
        EXPECT_EQ(Boxes()[0].text.substr(0, std::string(c.messaggio).size()), c.messaggio);
    }
}

// The cases fall into three groups. A cancelled confirmation or a thickness below 1 cm shows one
// box. A text that cannot be stored, such as 40000 against the 16-bit maximum of 32767, shows none
// but is marked as wrong. Zero or negative widths, a zero blinding and the read-only row are
// passed over with neither box nor mark.
INSTANTIATE_TEST_SUITE_P(
    , EntrataRifiutata,
    ::testing::Values(
        CasoRifiuto{"Cancel", IdSpessore, std::string("40"), false, 1, "Questa operazione"},
        CasoRifiuto{"ThicknessBelow1cm", IdSpessore, std::string("0.4"), true, 1,
                    "Impossibile assegnare uno spessore inferiore a 1 cm."},
        CasoRifiuto{"NegativeThickness", IdSpessore, std::string("-30"), true, 1, "Impossibile assegnare uno spessore"},
        CasoRifiuto{"NoNumber", IdSpessore, std::string("-"), true, 0, "", true},
        CasoRifiuto{"Beyond16Bits", IdSpessore, std::string("40000"), true, 0, "", true},
        CasoRifiuto{"TwoPointsInTheBlinding", IdMagrone, std::string("2.5.3"), true, 0, "", true},
        CasoRifiuto{"WidthZero", IdBaseForo, std::string("0"), true, 0, ""},
        CasoRifiuto{"WidthNegative", IdBaseForo, std::string("-10"), true, 0, ""},
        CasoRifiuto{"BlindingZero", IdMagrone, std::string("0"), true, 0, ""},
        CasoRifiuto{"ReadOnlyRow", 10000001, std::string("7"), false, 0, ""},
        CasoRifiuto{"MaterialCancelled", IdMateriale, int32_t{1}, false, 1, "Questa operazione ti consente di sostiture il MATERIALE"}),
    PerNome());

struct CasoForo {
    float lunghezza;
    bool accettata;
    const char* nome = "";
};

class ForoPredefinito : public ProprietaPannelli, public ::testing::WithParamInterface<CasoForo> {};

// The default opening (100 from I, 100 wide) must stay 30 cm clear of end J, as in the openings
// dialog: every selected panel holds it or none gets it.
TEST_P(ForoPredefinito, FollowsTheOpeningsDialogsFitRule)
{
    // Node 1 is at the origin, so a panel from 1 to this node is exactly as long as the X given
    // here.
    Nodo(GetParam().lunghezza, 0);  // node 4
    auto corto = Pannello(1, "1", "4", true);
    // A is 300 cm long and could take the opening in both cases. When it gets none, the short
    // panel alone is the cause, which is how the all-or-nothing rule shows.
    Seleziona({A});
    Ok();
    const EsitoProprieta esito = ApplicaPannelli(IdBucatura, true);
    EXPECT_EQ(esito.cambiato, GetParam().accettata);
    for (const auto& p : {A, corto}) {
        EXPECT_EQ(p->Buco, GetParam().accettata);
        EXPECT_EQ(p->BucoHv, GetParam().accettata ? 100 : 0);
    }
    // A refused opening must leave the results valid; an accepted one makes them out of date.
    EXPECT_EQ(CalcoloValido(), !GetParam().accettata);
    if (GetParam().accettata) {
        // Ticking the opening also fills in its four sizes, so their rows come back with the
        // outcome for the pane to update.
        EXPECT_EQ(esito.righe, (std::vector<ValoreRiga>{{"Distanza foro da I:", std::string("100")},
                                                        {"Dim. Base Foro(cm):", std::string("100")},
                                                        {"Dim. Altezza foro(cm):", std::string("100")},
                                                        {"Quota Foro(cm):", std::string("100")}}));
    } else {
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].text, "Attenzione la bucatura è esterna al pannello.");
    }
}

// The limit is 100 from I + 100 wide + 30 clear = 230 cm: a panel of 230 just passes and one of
// 229 is refused.
INSTANTIATE_TEST_SUITE_P(, ForoPredefinito,
                         ::testing::Values(CasoForo{230, true, "JustLongEnough"}, CasoForo{229, false, "OneCmShort"}),
                         PerNome());

// The run's check stops on an opening the drawing does not show and says how to take it off; the
// way holds on a panel too short for the default opening that ticking "Bucatura:" gives
// (230 cm): an opening that fits, assigned with "Foratura Pannelli", then "Bucatura:" unticked.
TEST_F(ProprietaPannelli, AHiddenOpeningComesOffAsTheRunsCheckSaysOnAShortPanel)
{
    // The panel runs from (0, 0) to (0, 200), 200 cm long, and is created already selected.
    const auto corto = Pannello(1, "1", Nodo(0, 200)->IDCHIAVE, true);
    // Sizes are set while Buco stays false: this is the opening that the check finds and the
    // drawing does not show.
    corto->BucoL = 50;
    corto->BucoB = 120;
    const auto fermata = Analisi::ControllaModelloDisegnato();
    ASSERT_TRUE(fermata.has_value());
    EXPECT_THAT(*fermata, testing::HasSubstr("Per togliere l'apertura assegnare al pannello con \"Foratura Pannelli\" "
                                             "un'apertura che vi sia contenuta, poi togliere la spunta di "
                                             "\"Bucatura:\" nel riquadro \"Pannelli\""));

    // The default opening would need 230 cm and the panel has 200, so the tick is refused and the
    // first of the two boxes appears.
    EXPECT_FALSE(ApplicaPannelli(IdBucatura, true).cambiato);
    // This opening fits in the 200 cm, so it is assigned where the default one was refused, and
    // there is now a tick to take off.
    ASSERT_TRUE(AssegnaBucature("50", "60", "110", "150").assegnate);
    // Queued just for the unticking, the one step here that has to be confirmed with OK.
    Ok();
    EXPECT_TRUE(ApplicaPannelli(IdBucatura, false).cambiato);

    EXPECT_FALSE(corto->Buco);
    EXPECT_EQ(corto->BucoL, 0);
    EXPECT_EQ(corto->BucoB, 0);
    // With the flag and the sizes both cleared the check finds nothing to stop on and returns no
    // message.
    EXPECT_EQ(Analisi::ControllaModelloDisegnato(), std::nullopt);
    // One box for the refused tick and one to confirm the unticking; the assignment in between
    // shows none.
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].text, "Attenzione la bucatura è esterna al pannello.");
}

TEST_F(ProprietaPannelli, ClearingTheOpeningZeroesItsSizes)
{
    // Both panels get an opening but only A is selected, so B shows that the unticking stays
    // within the selection.
    for (const auto& p : {A, B}) {
        p->Buco = true;
        p->BucoL = p->BucoB = p->BucoH = p->BucoHv = 80;
    }
    Seleziona({A});
    Ok();
    const EsitoProprieta esito = ApplicaPannelli(IdBucatura, false);
    EXPECT_TRUE(esito.cambiato);
    EXPECT_FALSE(A->Buco);
    EXPECT_EQ(A->BucoL, 0);
    EXPECT_EQ(A->BucoHv, 0);
    EXPECT_TRUE(B->Buco);
    // The rows of the four sizes come back, as they do on ticking, so that the pane does not go on
    // showing the old numbers.
    EXPECT_EQ(esito.righe.size(), 4u);
}

// A whole-number row, once stored, shows the number the panels hold rather than the text typed.
struct CasoTestoIntero {
    const char* nome;
    int32_t id;
    const char* testo;
    const char* riga;
    // A pointer to member lets one test body read whichever field the case is about.
    int16_t Cpannello::*campo;
    int16_t memorizzato;
};

std::ostream& operator<<(std::ostream& out, const CasoTestoIntero& c) { return out << c.nome; }

class TestoIntero : public ProprietaPannelli, public ::testing::WithParamInterface<CasoTestoIntero> {};

TEST_P(TestoIntero, ShowsTheNumberStoredInItsRow)
{
    const CasoTestoIntero& c = GetParam();
    // The opening has to exist first: the distance row is refused with a box when no selected
    // panel has one.
    A->Buco = true;
    A->BucoL = A->BucoB = A->BucoH = A->BucoHv = 100;
    Seleziona({A});
    Ok();
    const EsitoProprieta esito = ApplicaPannelli(c.id, std::string(c.testo));
    ASSERT_TRUE(esito.cambiato);
    EXPECT_EQ((*A).*c.campo, c.memorizzato);
    // The row must repeat the number stored and not the text typed: "210.4" is stored as 210 and
    // has to show "210".
    EXPECT_EQ(Testo(esito.righe, c.riga), std::to_string((*A).*c.campo));
}

// 2.5 goes to the even 2 and 1e3 is read as 1000. A distance of 150 is still allowed on A, as 150
// + 100 wide + 30 clear is 280 of its 300 cm.
INSTANTIATE_TEST_SUITE_P(
    , TestoIntero,
    ::testing::Values(CasoTestoIntero{"BlanksAround", IdSpessore, " 5 ", "Spessore:", &Cpannello::spessore, 5},
                      CasoTestoIntero{"HalfToEven", IdSpessore, "2.5", "Spessore:", &Cpannello::spessore, 2},
                      CasoTestoIntero{"Exponent", IdSpessore, "1e3", "Spessore:", &Cpannello::spessore, 1000},
                      CasoTestoIntero{"HeightWithDecimals", IdAltezzaForo, "210.4", "Dim. Altezza foro(cm):",
                                      &Cpannello::BucoH, 210},
                      CasoTestoIntero{"DistanceWithAPlus", IdDistanzaForo, "+150", "Distanza foro da I:",
                                      &Cpannello::BucoL, 150}),
    PerNome());

struct CasoDimensione {
    int32_t id;
    const char* valore;
    bool accettata;
    // The four sizes expected on A after the entry; in a refused case they are the 100 each it
    // started with.
    int16_t L, B, H, Hv;
    const char* nome = "";
};

class DimensioneForo : public ProprietaPannelli, public ::testing::WithParamInterface<CasoDimensione> {};

// A (300 cm) has an opening 100 from I, 100 wide; B (400 cm) none: the distance and the width keep
// A's opening 30 cm clear of end J, while B only stores a height or a sill.
TEST_P(DimensioneForo, OneSizeOnEverySelectedPanel)
{
    const CasoDimensione& c = GetParam();
    A->Buco = true;
    A->BucoL = A->BucoB = A->BucoH = A->BucoHv = 100;
    // B is selected without an opening, so each case also shows what the entry does to such a
    // panel.
    Seleziona({A, B});
    Ok();
    EXPECT_EQ(ApplicaPannelli(c.id, std::string(c.valore)).cambiato, c.accettata);
    EXPECT_EQ(A->BucoL, c.L);
    EXPECT_EQ(A->BucoB, c.B);
    EXPECT_EQ(A->BucoH, c.H);
    EXPECT_EQ(A->BucoHv, c.Hv);
    EXPECT_FALSE(B->Buco);
    // An accepted height is stored on B even though its Buco stays false; in the other cases B's
    // height remains 0.
    EXPECT_EQ(B->BucoH, c.accettata && c.id == IdAltezzaForo ? c.H : 0);
}

// On A's 300 cm a distance of 170 is the last to fit, as 170 + 100 + 30 = 300, and 171 is 1 cm too
// much. A width of 150 needs 280 cm and passes, while 171 needs 301. The height and the sill take
// no part in this sum.
INSTANTIATE_TEST_SUITE_P(, DimensioneForo,
                         ::testing::Values(CasoDimensione{IdDistanzaForo, "170", true, 170, 100, 100, 100, "DistanceAtTheLimit"},
                                           CasoDimensione{IdDistanzaForo, "171", false, 100, 100, 100, 100,
                                                          "DistanceBeyondTheLimit"},
                                           CasoDimensione{IdBaseForo, "171", false, 100, 100, 100, 100, "WidthBeyondTheLimit"},
                                           CasoDimensione{IdBaseForo, "150", true, 100, 150, 100, 100, "WidthWithinTheLimit"},
                                           CasoDimensione{IdAltezzaForo, "210", true, 100, 100, 210, 100, "Height"},
                                           CasoDimensione{IdQuotaForo, "20", true, 100, 100, 100, 20, "Level"}),
                         PerNome());

// The rows of the opening's distance and width, with the size entered: they split the piers, so
// they go only to panels that have an opening ("Bucatura:" ticked).
struct CasoRigaInPianta {
    const char* nome;
    int32_t id;
    const char* valore;
    // The whole text of the box expected on refusal; it names the size concerned, so each case has
    // its own.
    const char* rifiuto;
    int16_t Cpannello::*campo;
};

std::ostream& operator<<(std::ostream& out, const CasoRigaInPianta& c) { return out << c.nome; }

class RigaInPianta : public ProprietaPannelli, public ::testing::WithParamInterface<CasoRigaInPianta> {};

TEST_P(RigaInPianta, OnPanelsWithoutAnOpeningIsRefusedWithABoxAndNothingStored)
{
    Seleziona({A, B});
    // OK is queued, so the refusal cannot be put down to a cancelled confirmation.
    Ok();
    const EsitoProprieta esito = ApplicaPannelli(GetParam().id, std::string(GetParam().valore));
    EXPECT_FALSE(esito.cambiato);
    // C is checked as well, though it is not selected: no panel of the model may have changed.
    for (const auto& p : {A, B, C}) {
        EXPECT_FALSE(p->Buco);
        EXPECT_EQ(p->BucoL, 0);
        EXPECT_EQ(p->BucoB, 0);
    }
    EXPECT_TRUE(CalcoloValido());
    EXPECT_FALSE(Variato());
    ASSERT_EQ(Boxes().size(), 1u);
    // The whole box is compared. It has an OK button alone and an exclamation icon, unlike the
    // confirmation, which offers OK and Cancel.
    EXPECT_EQ(Boxes()[0], (platform::MessageBox{GetParam().rifiuto, platform::ButtonSet::Ok,
                                                platform::Icon::Exclamation, "ATTENZIONE"}));
}

TEST_P(RigaInPianta, GoesOnlyToTheSelectedPanelsWithAnOpening)
{
    // Only B gets an opening. On its 400 cm both entries fit: a distance of 200 needs 200 + 100 +
    // 30 = 330, a width of 120 needs 100 + 120 + 30 = 250.
    B->Buco = true;
    B->BucoL = B->BucoB = B->BucoH = B->BucoHv = 100;
    Seleziona({A, B});
    Ok();
    EXPECT_TRUE(ApplicaPannelli(GetParam().id, std::string(GetParam().valore)).cambiato);
    EXPECT_EQ((*B).*GetParam().campo, std::stoi(GetParam().valore));
    // A is selected but has no opening: it is passed over, and does not make the entry fail for B.
    EXPECT_FALSE(A->Buco);
    EXPECT_EQ(A->BucoL, 0);
    EXPECT_EQ(A->BucoB, 0);
    EXPECT_FALSE(CalcoloValido());
    ASSERT_EQ(Boxes().size(), 1u);
    // 17 is the length of "Questa operazione", the opening words of the confirmation; this
    // separates it from the refusal, which begins differently.
    EXPECT_EQ(Boxes()[0].text.substr(0, 17), "Questa operazione");
}

// Each case runs through both tests above, the refusal and the acceptance; the refusal text is
// used only by the first.
INSTANTIATE_TEST_SUITE_P(
    , RigaInPianta,
    ::testing::Values(CasoRigaInPianta{"Distance", IdDistanzaForo, "200",
                                       "Impossibile assegnare la Distanza della Bucatura dal nodo I: nessuno dei "
                                       "pannelli selezionati ha una bucatura.\r\nSpuntare prima \"Bucatura:\".",
                                       &Cpannello::BucoL},
                      CasoRigaInPianta{"Width", IdBaseForo, "120",
                                       "Impossibile assegnare la Dimensione della Base della Bucatura: nessuno dei "
                                       "pannelli selezionati ha una bucatura.\r\nSpuntare prima \"Bucatura:\".",
                                       &Cpannello::BucoB}),
    PerNome());

TEST_F(ProprietaPannelli, AMaterialIsGivenByItsPosition)
{
    Seleziona({B, C});
    Ok();
    // Positions count from 1 in the list of materials, so 1 is "Mattoni". B and C are on different
    // storeys and both receive it.
    EXPECT_TRUE(ApplicaPannelli(IdMateriale, int32_t{1}).cambiato);
    EXPECT_EQ(B->mat, "Mattoni");
    EXPECT_EQ(C->mat, "Mattoni");
    EXPECT_EQ(A->mat, "Tufo");
}

TEST_F(ProprietaPannelli, BlindingOnAPanelAboveTheFirstStoreyIsRefusedForAll)
{
    Seleziona({A, C});
    // No OK is queued, as the refusal comes before any confirmation: the single box is the refusal
    // itself. A, on storey 1, could take the value but gets none because C is also selected.
    EXPECT_FALSE(ApplicaPannelli(IdMagrone, std::string("50")).cambiato);
    EXPECT_EQ(A->Magrone(), 0);
    EXPECT_EQ(C->Magrone(), 0);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], (platform::MessageBox{"Impossibile assegnare fondazioni ai piani superiori",
                                                platform::ButtonSet::OkCancel, platform::Icon::Information,
                                                "ATTENZIONE"}));
    EXPECT_TRUE(CalcoloValido());

    // Swapping C for B leaves two panels of storey 1 selected, and the same entry now goes through
    // once confirmed.
    C->Sel = false;
    B->Sel = true;
    Ok();
    EXPECT_TRUE(ApplicaPannelli(IdMagrone, std::string("50")).cambiato);
    EXPECT_EQ(A->Magrone(), 50);
    EXPECT_EQ(B->Magrone(), 50);
    EXPECT_FALSE(CalcoloValido());
}

TEST_F(ProprietaPannelli, NothingSelectedStillAsksAndChangesNothing)
{
    // With OK ready, the unchanged model is due to the empty selection and not to a cancelled box.
    // The confirmation is still shown once, since it does not depend on any panel being selected.
    Ok();
    EXPECT_FALSE(ApplicaPannelli(IdSpessore, std::string("40")).cambiato);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(CalcoloValido());
    EXPECT_FALSE(Variato());
}

}  // namespace
}  // namespace editing
