// The code edition and the analysis kind of a project (Csisma::Decreto, Csisma::Verifica).
#pragma once

#include <cstdint>

// Code edition of the project. The main file keeps it as a 16-bit number, which may name no
// edition: such a value is kept as it is and matches neither name.
enum class Normativa : int16_t {
    NTC2005 = 0,  // technical code of 14 September 2005
    NTC2008 = 1,  // technical code of 14 January 2008
};

// True for the two editions named above.
constexpr bool NormativaNota(Normativa decreto)
{
    return decreto == Normativa::NTC2005 || decreto == Normativa::NTC2008;
}

// Analysis kind of the project, kept by number in the seismic file; a number read from it that
// names no kind is kept as it is.
enum class AnalisiSismica : int16_t {
    SoloStatica = 0,     // vertical loads only
    StaticaLineare = 1,  // linear static seismic analysis
    Modale = 2,          // modal seismic analysis
};

// Linear static and modal; any other kind runs as a static project.
constexpr bool ProgettoSismico(AnalisiSismica verifica)
{
    return verifica == AnalisiSismica::StaticaLineare || verifica == AnalisiSismica::Modale;
}

// True for the three kinds named above, the ones "Parametri sismici" offers.
constexpr bool AnalisiNota(AnalisiSismica verifica)
{
    return verifica == AnalisiSismica::SoloStatica || ProgettoSismico(verifica);
}
