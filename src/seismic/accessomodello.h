// Look-ups of the model that the seismic steps share: the first check record of a pier, node
// positions (materials by name: verticalloads/materialepannello.h).
#pragma once

#include <string>

struct CMaschio;
struct CdcMaschio;

namespace Analisi {

struct PannelloInQuota;

// Plan position of a node, cm.
struct Punto {
    float X = 0;
    float Y = 0;
};

// The pier's first vertical-load check (it carries the seismic weights); nullptr when the
// pier has none.
const CdcMaschio* PrimaVerifica(const CMaschio& maschio);

// The pier's first check, which the step needs: a pier without one refuses the step `passo`
// (RifiutaPannello with VerificheMancanti) naming the panel `dove`.
const CdcMaschio& VerificaRichiesta(const CMaschio& maschio, const std::string& passo,
                                    const PannelloInQuota& dove);

// A number kept as text in a check or result record; throws textio::ConversionError.
double Valore(const std::string& testo);

// The node of globals::NodiEdificio under `chiave`; throws ModelError when there is none.
Punto PosizioneNodo(const std::string& chiave);

// Midpoint of the segment between two nodes: xi + (xf - xi) / 2, likewise y.
Punto PuntoMedio(const std::string& ini, const std::string& fin);

}  // namespace Analisi
