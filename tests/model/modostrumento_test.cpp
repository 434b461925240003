/*
 * Pins the number behind each listed drawing tool mode and the answers of the two predicates that
 * group modes. One test walks a table of mode and number pairs, the other sweeps a range of raw
 * numbers, so renumbering a listed mode or widening a group makes a test fail.
 */
#include "model/modostrumento.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using globals::ModoStrumento;

TEST(ModoStrumento, EachToolKeepsItsNumber)
{
    struct Caso {
        ModoStrumento modo;
        int16_t numero;
    };
    // The numbers have gaps, such as 2 to 5, so a mode inserted without an explicit value could
    // shift those after it.
    const Caso casi[] = {
        {ModoStrumento::Nessuno, 0},           {ModoStrumento::ModificaNodo, 1},
        {ModoStrumento::CancellaNodi, 2},      {ModoStrumento::NodiTraDue, 5},
        {ModoStrumento::NodoADistanza, 6},     {ModoStrumento::InterrogaNodi, 8},
        {ModoStrumento::DistanzaNodi, 9},      {ModoStrumento::DeselezionePuntuale, 10},
        {ModoStrumento::PianoRigido, 11},      {ModoStrumento::EliminaPianoRigido, 13},
        {ModoStrumento::PannelloSingolo, 201}, {ModoStrumento::PannelloConsecutivo, 202},
        {ModoStrumento::CopiaPannelli, 203},   {ModoStrumento::SelezioneBox, 10000},
        {ModoStrumento::Pan, 10001},           {ModoStrumento::Zoom, 10002},
        {ModoStrumento::SezioneXY, 10003},     {ModoStrumento::SezioneYZ, 10004},
        {ModoStrumento::SezioneXZ, 10005},     {ModoStrumento::Ruota, 10006},
        {ModoStrumento::PianoPerTrePunti, 10007}, {ModoStrumento::VisualizzaBox, 10008},
    };
    for (const auto& c : casi)
        EXPECT_EQ(static_cast<int16_t>(c.modo), c.numero);
}

TEST(ModoStrumento, PanelToolsAndSectionsAreTheirModesOnly)
{
    for (int16_t numero = 0; numero <= 10010; ++numero) {
        // Brace initialisation turns any number into a mode, named or not, so the predicates must
        // also say no between the groups.
        const ModoStrumento modo{numero};
        EXPECT_EQ(globals::DisegnaPannelli(modo), numero == 201 || numero == 202) << numero;
        EXPECT_EQ(globals::Sezione(modo), numero >= 10003 && numero <= 10005) << numero;
    }
}

}  // namespace
