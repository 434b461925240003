// The node property pane without a window: what each row shows for the selection and what an
// entry does to the selected nodes, the results and the modified flag.
#include "ambienteediting.h"
#include "editing/proprietanodi.h"
#include "model/gestione.h"
#include "model/globals.h"
#include "nomicasi.h"

#include <array>

namespace editing {
namespace {

using platform::Button;
using platform::ValoreProprieta;
using platform::ValoreRiga;

// Checks the node pane through its three functions: SchedaNodi for the layout of the rows,
// RiempiNodi for the values shown and ApplicaNodi for an entry. The tests create nodes with chosen
// restraint codes and selection, queue an answer for the confirmation box where one is wanted, and
// then look at the nodes, the validity of the results and the modified flag. The answer has to be
// queued before ApplicaNodi is called, since the box is raised inside that call.
class ProprietaNodi : public AmbienteEditing {
protected:
    // Makes a node at (120.5, -40, 0) with the six restraint codes. SetVincolo counts from 1 and
    // the array from 0, so codici[2] becomes restraint 3, the row "uz:".
    Cnodi::Ptr NodoVincolato(std::array<int16_t, 6> codici, bool sel = true)
    {
        auto nodo = Nodo(120.5f, -40, 0, sel);
        for (int16_t k = 1; k <= 6; ++k)
            nodo->SetVincolo(k, codici[static_cast<std::size_t>(k - 1)]);
        return nodo;
    }
    bool Variato() const { return globals::StatoModello->Variato; }
};

// The rows expected when there is no single node to show: the text rows and the temperature are
// blank strings, the six restraints unticked.
std::vector<ValoreRiga> Vuote()
{
    return {{"ID Nodo:", std::string()}, {"X (cm)=", std::string()}, {"Y (cm)=", std::string()},
            {"ux:", false},              {"uy:", false},              {"uz:", false},
            {"rX:", false},              {"rY:", false},              {"rZ:", false},
            {"Temp:", std::string()}};
}

TEST_F(ProprietaNodi, RowsAreMadeInTheirOrderWithTheTemperatureList)
{
    const SchedaProprieta scheda = SchedaNodi();
    std::vector<std::string> didascalie;
    for (const auto& riga : scheda.righe)
        didascalie.push_back(riga.didascalia);
    EXPECT_EQ(didascalie, (std::vector<std::string>{"ID Nodo:", "X (cm)=", "Y (cm)=", "ux:", "uy:", "uz:", "rX:",
                                                    "rY:", "rZ:", "Temp:"}));
    // The rows count from 0, so index 5 is "uz:"; the tests below tick that restraint through this
    // id.
    EXPECT_EQ(scheda.righe[5].id, 20000007);
    EXPECT_EQ(scheda.righe[1].sotto, "ID Nodo:");
    // ASSERT, because front() and back() below need a list that is not empty.
    ASSERT_EQ(scheda.righe[9].scelte.size(), 11u);
    EXPECT_EQ(scheda.righe[9].scelte.front(), (platform::SceltaProprieta{"-25", -25}));
    EXPECT_EQ(scheda.righe[9].scelte.back(), (platform::SceltaProprieta{"25", 25}));
    EXPECT_NE(scheda.nota.find("non vengono salvati"), std::string::npos);
}

struct CasoRiempimento {
    int selezionati;
    bool vuote;
    const char* nome = "";
};

class RiempimentoNodi : public ProprietaNodi, public ::testing::WithParamInterface<CasoRiempimento> {};

TEST_P(RiempimentoNodi, OnlyOneSelectedNodeIsShown)
{
    // Three nodes exist in each case and the first few are selected, so the case with none
    // selected is tested on a model that does have nodes.
    for (int i = 0; i < 3; ++i)
        NodoVincolato({1, 1, 0, 0, 0, 2}, i < GetParam().selezionati)->Temp = -15;
    // Restraint 6 has code 2 and yet "rZ:" is expected unticked: only code 1 shows as a tick. The
    // temperature comes as a number, to match an entry of the list.
    const std::vector<ValoreRiga> attese =
        GetParam().vuote ? Vuote()
                         : std::vector<ValoreRiga>{{"ID Nodo:", std::string("1")}, {"X (cm)=", std::string("120.5")},
                                                   {"Y (cm)=", std::string("-40")}, {"ux:", true},
                                                   {"uy:", true},                   {"uz:", false},
                                                   {"rX:", false},                  {"rY:", false},
                                                   {"rZ:", false},                  {"Temp:", int32_t{-15}}};
    EXPECT_EQ(RiempiNodi().valori, attese);
    EXPECT_TRUE(RiempiNodi().elenchi.empty());
}

INSTANTIATE_TEST_SUITE_P(, RiempimentoNodi,
                         ::testing::Values(CasoRiempimento{0, true, "NoneSelected"},
                                           CasoRiempimento{1, false, "OneSelected"},
                                           CasoRiempimento{2, true, "TwoSelected"}),
                         PerNome());

TEST_F(ProprietaNodi, TickingAndClearingARestraintChangesEverySelectedNodeAfterOk)
{
    auto a = NodoVincolato({0, 0, 1, 0, 0, 0});
    auto b = NodoVincolato({0, 0, 1, 0, 0, 0});
    auto c = NodoVincolato({0, 0, 0, 0, 0, 0});
    auto libero = NodoVincolato({0, 0, 0, 0, 0, 0}, false);
    // Selected, but with code 2, so it tells apart "set on all selected nodes" from "switched
    // between 0 and 1".
    auto altro = NodoVincolato({0, 0, 2, 0, 0, 0});
    piattaforma.messageBoxes.Answer(Button::Ok);
    EXPECT_TRUE(ApplicaNodi(20000007, true).cambiato);
    for (const auto& nodo : {a, b, c})
        EXPECT_EQ(nodo->Vincolo(3), 1);
    EXPECT_EQ(libero->Vincolo(3), 0);
    EXPECT_EQ(altro->Vincolo(3), 2);  // a code other than 0 and 1 stays
    EXPECT_EQ(a->Vincolo(1), 0);
    // Each entry asks again and uses up its own answer, so OK is queued a second time.
    piattaforma.messageBoxes.Answer(Button::Ok);
    EXPECT_TRUE(ApplicaNodi(20000007, false).cambiato);
    for (const auto& nodo : {a, b, c})
        EXPECT_EQ(nodo->Vincolo(3), 0);
    EXPECT_EQ(altro->Vincolo(3), 2);
    EXPECT_FALSE(CalcoloValido());
    EXPECT_TRUE(Variato());
    ASSERT_EQ(Boxes().size(), 2u);
    platform::MessageBox attesa{
        "Questa operazione ti consente di modificare il Codice di Vincolo \"uz\" ai solo nodi selezionati.\r\n"
        "Vuoi continuare?",
        platform::ButtonSet::OkCancel, platform::Icon::Information, "ATTENZIONE"};
    // Cancel is the expected default button, so that confirming without a choice does not change
    // the nodes.
    attesa.defaultButton = Button::Cancel;
    EXPECT_EQ(Boxes()[0], attesa);
}

// An entry that must have no effect: the row's id, the value entered, whether the node is selected
// and whether OK is queued for the confirmation.
struct CasoNulla {
    int32_t id;
    ValoreProprieta valore;
    bool selezionato;
    bool risposta;  // true: OK
    const char* nome = "";
};

class EntrataSenzaEffetto : public ProprietaNodi, public ::testing::WithParamInterface<CasoNulla> {};

TEST_P(EntrataSenzaEffetto, LeavesNodesAndResultsAlone)
{
    auto nodo = NodoVincolato({0, 0, 0, 0, 0, 0}, GetParam().selezionato);
    // With no answer queued the confirmation counts as refused, which is what the two cancelled
    // cases rely on.
    if (GetParam().risposta)
        piattaforma.messageBoxes.Answer(Button::Ok);
    EXPECT_FALSE(ApplicaNodi(GetParam().id, GetParam().valore).cambiato);
    // Restraint 4 is the one behind id 20000008, just as 20000007 stands for restraint 3.
    EXPECT_EQ(nodo->Vincolo(4), 0);
    EXPECT_EQ(nodo->Temp, 0);
    EXPECT_TRUE(CalcoloValido());
    EXPECT_FALSE(Variato());
}

// "NothingSelected" has OK queued, so there the entry fails for want of a node and not for want of
// consent. The key row is tried on a selected node, so only its being read-only can stop it.
INSTANTIATE_TEST_SUITE_P(, EntrataSenzaEffetto,
                         ::testing::Values(CasoNulla{20000008, true, true, false, "RestraintCancelled"},
                                           CasoNulla{20000011, int32_t{-15}, true, false, "TemperatureCancelled"},
                                           CasoNulla{20000008, true, false, true, "NothingSelected"},
                                           CasoNulla{IdNodo, std::string("7"), true, false, "KeyRowReadOnly"}),
                         PerNome());

TEST_F(ProprietaNodi, AChosenTemperatureGoesToEverySelectedNode)
{
    auto a = NodoVincolato({0, 0, 0, 0, 0, 0});
    auto b = NodoVincolato({0, 0, 0, 0, 0, 0});
    piattaforma.messageBoxes.Answer(Button::Ok);
    // The temperature is passed as a number, the value of a choice in the list, and not as its
    // caption.
    EXPECT_TRUE(ApplicaNodi(IdTemperatura, int32_t{-15}).cambiato);
    EXPECT_EQ(a->Temp, -15);
    EXPECT_EQ(b->Temp, -15);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes()[0].text, "Questa operazione ti consente di modificare La temperatura Nodale ai solo nodi "
                               "selezionati.\r\nVuoi continuare?");
    EXPECT_FALSE(CalcoloValido());
}

}  // namespace
}  // namespace editing
