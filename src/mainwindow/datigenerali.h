// The project's general data without the window: the five texts, the code edition and what
// a change of edition does.
#pragma once

#include "model/tipisisma.h"

#include <array>
#include <string>
#include <string_view>

namespace datigenerali {

struct DatiGenerali {
    std::string comune, provincia, committente, progettista, titolo;
};

// The entries of the code-edition list; a position is the value of Csisma::Decreto.
inline constexpr std::array<std::string_view, 2> VociDecreto = {"NTC 14 Settembre 2005", "NTC 14 Gennaio 2008"};
inline constexpr int AiutoDatiGenerali = 11;

DatiGenerali Correnti();
// The list position of an edition; -1 for a value that is no edition.
int PosizioneDecreto(Normativa decreto);

// A key typed in the edition box: the "Avvertenza" and the results invalidated at once.
void AvvisaCambioNormativa();

// Stores the texts as typed and the edition named by `testoDecreto`; a text that names no
// entry keeps the edition in force. A text other than the one the project held marks it
// changed. A change of edition invalidates the results and derives the design strengths of the
// project's materials again, with a box naming those that changed.
void Conferma(const DatiGenerali& dati, std::string_view testoDecreto);

}  // namespace datigenerali
