// The attributes the small panel dialogs give: one opening to every selected panel, one offset
// from the axis, the active thickness and the foundation parameters of new panels.
#pragma once

#include "dialogs/letturacaselle.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Cpannello;

namespace editing {

// Every selected panel of every storey, storeys in order and panels in order within a storey,
// with the position of its storey.
struct PannelloSelezionato {
    int32_t quota;
    Cpannello* pannello;
};
std::vector<PannelloSelezionato> PannelliSelezionati();
void PerOgniSelezionato(const std::function<void(Cpannello&)>& azione);

// An opening `l` cm from end I and `b` cm wide fits the panel when it starts beyond end I
// (AperturaSuNodoI) and stays 30 cm clear of end J.
bool BucaturaEntra(const Cpannello& pannello, double l, double b);
// "Attenzione la bucatura è esterna al pannello."
void AvvisaBucaturaEsterna();

// A thickness of at least 1 cm.
bool SpessoreAmmesso(double cm);

// Every selected panel must hold the opening (BucaturaEntra) before any gets it; not
// assigned (after the message) when one does not, and nothing changes. The texts (boxes 0..3)
// are read leniently into 16 bits; a box refused changes nothing either, and so does a width B
// or a height H of 0 or less or a sill Hv below 0 (after a message naming it, its box wrong).
struct EsitoBucature {
    dialogs::EsitoCaselle caselle;
    bool assegnate = false;
};
EsitoBucature AssegnaBucature(const std::string& L, const std::string& B, const std::string& Hv,
                              const std::string& H);

// The dX of the last selected panel, as the offsets dialog opens; "0" with none selected.
std::string DisassamentoProposto();
// Every selected panel gets dX = v and both ends the plan offset (-v·sin alfa, -v·cos alfa);
// the results are invalidated and the tool ends to no tool. Box 0 wrong: nothing changes.
dialogs::EsitoCaselle ApplicaDisassamenti(const std::string& dX);

// The thickness of new panels, at least 1 cm; box 0 wrong otherwise. The project saves it: another
// thickness marks it changed.
dialogs::EsitoCaselle ImpostaSpessoreAttivo(const std::string& spessore);

// Winkler coefficient (box 0) and blinding width (box 1), each at least 1, kept as the project's
// main file gives them back; another value marks the project changed.
dialogs::EsitoCaselle ImpostaFondazione(const std::string& winkler, const std::string& magrone);

// The end nodes i (box 0) and j (box 1) of the I-J change: each a number that is the key of a
// node. Only checks; nothing changes.
dialogs::EsitoCaselle ControllaNodiIJ(const std::string& i, const std::string& j);

}  // namespace editing
