// Which presses of a key are the user's own, however the keyboard's repeats of a held key come:
// marked, unmarked in release and press pairs of one instant (X11), or as presses alone.
#include "dialogs/pressionitasti.h"
#include "nomicasi.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace dialogs {
namespace {

constexpr int Invio = 1;
constexpr int InvioTastierino = 2;

// An event that gives only its kind, such as {E::Giu}, gets instant 0, no repeat mark and the
// Return key, so a row below names only what differs.
struct GestoTasto {
    enum Tipo { Giu, Su, AltraFinestra } tipo;
    uint64_t istante = 0;
    bool segnata = false;
    int tasto = Invio;
};

struct SequenzaTasti {
    const char* nome;
    std::vector<GestoTasto> eventi;
    std::vector<bool> proprie;  // for each press, whether it is the user's own
};

// gtest finds this by argument-dependent lookup, so it has to stay in the type's own namespace.
void PrintTo(const SequenzaTasti& caso, std::ostream* os) { *os << caso.nome; }

class Pressioni : public testing::TestWithParam<SequenzaTasti> {};

TEST_P(Pressioni, AreTheUsersOwnOnlyWhenTheKeyWentDown)
{
    // One tracker takes the whole sequence, since the answer to a press depends on the events
    // before it.
    PressioniTasti pressioni;
    std::vector<bool> proprie;
    for (const GestoTasto& e : GetParam().eventi) {
        if (e.tipo == GestoTasto::Giu)
            proprie.push_back(pressioni.Premuto(e.tasto, e.istante, e.segnata));
        else if (e.tipo == GestoTasto::Su)
            pressioni.Rilasciato(e.tasto, e.istante);
        else
            pressioni.TuttiSu();
    }
    // Vector equality compares lengths too, so a row needs exactly one expected value for each Giu
    // event.
    EXPECT_EQ(proprie, GetParam().proprie);
}

using E = GestoTasto;

// In the unmarked row the release and the press both at 600 make a repeat, while the release at
// 700 and the press at 900 make a new press. In the last row one key goes up at 150 and the other
// goes down at 150: a shared instant must not join different keys. Instants left at 0 must not
// pair either.
const SequenzaTasti Sequenze[] = {
    {"Two presses", {{E::Giu, 100}, {E::Su, 180}, {E::Giu, 400}, {E::Su, 470}}, {true, true}},
    {"Repeats marked",
     {{E::Giu, 100}, {E::Su, 600, true}, {E::Giu, 600, true}, {E::Su, 633, true}, {E::Giu, 633, true}, {E::Su, 700}},
     {true, false, false}},
    {"Repeats unmarked as X11 sends them",
     {{E::Giu, 100}, {E::Su, 600}, {E::Giu, 600}, {E::Su, 633}, {E::Giu, 633}, {E::Su, 700}, {E::Giu, 900}},
     {true, false, false, true}},
    {"Repeats as presses alone", {{E::Giu, 100}, {E::Giu, 600}, {E::Giu, 633}, {E::Su, 700}, {E::Giu, 900}},
     {true, false, false, true}},
    {"Instants not known", {{E::Giu}, {E::Su}, {E::Giu}, {E::Su}}, {true, true}},
    {"Released while another window had the keyboard", {{E::Giu, 100}, {E::AltraFinestra}, {E::Giu, 5000}},
     {true, true}},
    {"Return and the keypad's Enter apart",
     {{E::Giu, 100},
      {E::Giu, 120, false, InvioTastierino},
      {E::Su, 140, false, InvioTastierino},
      {E::Su, 150},
      {E::Giu, 150, false, InvioTastierino}},
     {true, true, true}},
};

INSTANTIATE_TEST_SUITE_P(Sequenze, Pressioni, testing::ValuesIn(Sequenze), PerNome());

}  // namespace
}  // namespace dialogs
