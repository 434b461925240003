// The settings of the 3-D view, read at every frame. A new record holds 0 and false
// everywhere; globals::InizializzaModello gives the start-up values.
#pragma once

#include <cstdint>

struct Cvista {
    bool Risultati = false;      // a result colour map is shown
    float DistTxtAste = 0;       // shift of the panel-number labels along X, cm
    int16_t DistTxtNodi = 0;     // shift of the node-number labels, pixels
    int16_t DimFontTesto = 0;    // point size of the labels
    bool VediTerna = false;
    bool Travature = false;
    bool Vediij = false;         // show the I-J ends of the panels
    bool VistaVeloce = false;
    float DimNodi = 0;           // size factor of the node spheres
    int16_t reazioni = 0;        // nodal component shown by the arrows, 1..6
    bool Diagramma = false;
    bool deformata = false;      // nodes drawn at their displaced positions
    float ScDiagrammi = 0;       // scale of the displaced positions
    bool Aste = false;
    bool Nodi = false;           // nodes drawn
    bool TempSolido = false;     // Solido as it was before a tool forced wire-frame
    bool NumeroAste = false;     // panel numbers written
    bool NumeroNodi = false;     // node numbers written
    int16_t npassi = 0;          // number of grid steps
    int16_t passo = 0;           // grid step, cm
    bool griglia = false;        // grid drawn
    float sccarichi = 0;
    bool Carichi = false;
    float ScForze = 0;           // scale of the nodal arrows
    bool Forze = false;
    bool Solido = false;         // walls solid (true) or wire-frame
};
