// The working data that the steps of the modal analysis hand on to each other: made by the
// calculation sequence and passed to every step. Storey quantities per mode are indexed
// (row, mode): row i is storey i (1 the lowest), row n + i its rotation, n the number of
// storeys. Every array is sized from the building by the step that fills it, so a building of
// any height fits.
#pragma once

#include "modal/tabella.h"
#include "model/analisimodali.h"

#include <cstdint>
#include <memory>

namespace Analisi {

struct DatiModali {
    // Storey stiffness matrices, daN/cm (translations), daN (coupling), daN·cm (rotations).
    TabellaS KTraslX, KTraslY;            // n x n, from Kxi and Kyi
    TabellaS KMistaX, KMistaY;            // n x n, from MStaticoY and MStaticoX
    TabellaS KRotazione;                  // n x n, from MPolare
    TabellaD KAccoppiataX, KAccoppiataY;  // 2n x 2n: translations, then rotations
    TabellaD KPianaX, KPianaY;            // n x n, the translation block

    // Storey masses, daN·s²/cm, and polar mass moments, daN·s²·cm.
    TabellaS MassaPiano, MassaPolarePiano;  // n
    TabellaD MAccoppiata;                   // 2n x 2n diagonal
    TabellaD MPiana;                        // n x n diagonal

    // The direction in hand: eigenpairs (ω² in 1/s²), periods (s) and participation factors.
    TabellaS Autovettori;  // (component, mode), unit generalized mass
    TabellaS Autovalori;
    TabellaD Periodi;
    TabellaS FattoriPartecipazione;
    // Mode shapes of each direction, (row, mode of the direction).
    TabellaS FormeModaliX, FormeModaliY;

    // Per global mode (position in Modi): spectral accelerations, cm/s², and spectral
    // displacements, cm.
    TabellaS AccSpettraliSLU, AccSpettraliSLD;
    TabellaS SpostSpettraliSLU, SpostSpettraliSLD;

    // Modal storey displacements (row, mode of the direction): cm, rotation rows in radians.
    TabellaS SpostModPianSLUX, SpostModPianSLUY;
    TabellaS SpostModPianSLDX, SpostModPianSLDY;

    // 0 while direction X is analysed, 1 while direction Y is.
    int16_t DirezioneModale = 0;

    // The modes found, those of X first and those of Y after them. The calculation sequence
    // hands the list the windows read (globals::RisultatiModali).
    std::shared_ptr<CAnalisiModali> Modi = std::make_shared<CAnalisiModali>();
};

// Sizes of the modal model of a building of n storeys: degrees of freedom d of one direction
// (n planar, 2n torsion-coupled) and its modes m.
struct DimensioniModali {
    int32_t n = 0;
    int32_t d = 0;
    int32_t m = 0;
};
DimensioniModali DimensioniModello(int32_t n, bool accoppiato);

// Sizes, and so clears, the arrays of both directions' modes for the model `dim`.
void DimensionaDatiModali(DatiModali& dati, const DimensioniModali& dim);

// Whether the mode arrays were sized for `dim` (the analysis of X ran for this building).
bool DatiModaliDimensionati(const DatiModali& dati, const DimensioniModali& dim);

}  // namespace Analisi
