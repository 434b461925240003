// The modal working data and its sizing.
#include "modal/datimodali.h"

namespace Analisi {

TabellaS KTraslX, KTraslY, KMistaX, KMistaY, KRotazione;
TabellaD KAccoppiataX, KAccoppiataY, KPianaX, KPianaY;
TabellaS MassaPiano, MassaPolarePiano;
TabellaD MAccoppiata, MPiana;
TabellaS Autovettori, Autovalori;
TabellaD Periodi;
TabellaS FattoriPartecipazione;
TabellaS FormeModaliX, FormeModaliY;
TabellaS AccSpettraliSLU, AccSpettraliSLD, SpostSpettraliSLU, SpostSpettraliSLD;
TabellaS SpostModPianSLUX, SpostModPianSLUY, SpostModPianSLDX, SpostModPianSLDY;
int16_t DirezioneModale = 0;

namespace {

// Mode shapes of the planar model keep room for 4n rows and modes, as the rotation rows
// n + i of the shape are read by the same code in both models.
int32_t LatoForme(const DimensioniModali& dim) { return dim.d == dim.n ? 4 * dim.n : dim.d; }

}  // namespace

DimensioniModali DimensioniModello(int32_t n, bool accoppiato)
{
    const int32_t d = accoppiato ? 2 * n : n;
    return {n, d, d};  // 2n modes are asked for; a direction has no more than d
}

void DimensionaDatiModali(const DimensioniModali& dim)
{
    const int32_t n2 = 2 * dim.n;
    Autovettori = TabellaS::Matrice(n2, n2);
    Autovalori = TabellaS::Vettore(n2);
    Periodi = TabellaD::Vettore(n2);
    FattoriPartecipazione = TabellaS::Vettore(n2);
    const int32_t lato = LatoForme(dim);
    FormeModaliX = TabellaS::Matrice(lato, lato);
    FormeModaliY = TabellaS::Matrice(lato, lato);
    for (TabellaS* t : {&AccSpettraliSLU, &AccSpettraliSLD, &SpostSpettraliSLU, &SpostSpettraliSLD})
        *t = TabellaS::Vettore(2 * dim.m);
    for (TabellaS* t : {&SpostModPianSLUX, &SpostModPianSLUY, &SpostModPianSLDX, &SpostModPianSLDY})
        *t = TabellaS::Matrice(n2, dim.m);
}

bool DatiModaliDimensionati(const DimensioniModali& dim)
{
    const int32_t lato = LatoForme(dim);
    return dim.n > 0 && Autovettori.Righe() == 2 * dim.n && FormeModaliX.Righe() == lato &&
           SpostSpettraliSLU.Righe() == 2 * dim.m && SpostModPianSLUX.Righe() == 2 * dim.n &&
           SpostModPianSLUX.Colonne() == dim.m;
}

}  // namespace Analisi
