// The tool modes of the 3-D view, the values of globals::TipoOperazione, numbered as the
// program has always numbered them.
#pragma once

#include <cstdint>

namespace globals {

enum class ModoStrumento : int16_t {
    Nessuno = 0,
    ModificaNodo = 1,
    CancellaNodi = 2,
    NodiTraDue = 5,           // n nodes between two picked nodes
    NodoADistanza = 6,        // one node at a distance between two picked nodes
    InterrogaNodi = 8,        // records the chosen node
    DistanzaNodi = 9,         // distance between two picked nodes
    DeselezionePuntuale = 10,
    PianoRigido = 11,         // markers of the rigid-plane commands
    EliminaPianoRigido = 13,
    PannelloSingolo = 201,
    PannelloConsecutivo = 202,
    CopiaPannelli = 203,
    SelezioneBox = 10000,
    Pan = 10001,
    Zoom = 10002,
    SezioneXY = 10003,        // section through a node in the plane XY
    SezioneYZ = 10004,
    SezioneXZ = 10005,
    Ruota = 10006,
    PianoPerTrePunti = 10007,
    VisualizzaBox = 10008,
};

// The panel tools, while a panel is being drawn with the mouse.
constexpr bool DisegnaPannelli(ModoStrumento modo)
{
    return modo == ModoStrumento::PannelloSingolo || modo == ModoStrumento::PannelloConsecutivo;
}

// The sections through a node.
constexpr bool Sezione(ModoStrumento modo)
{
    return modo == ModoStrumento::SezioneXY || modo == ModoStrumento::SezioneYZ || modo == ModoStrumento::SezioneXZ;
}

}  // namespace globals
