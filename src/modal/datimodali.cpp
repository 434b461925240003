// The modal working data and its sizing.
#include "modal/datimodali.h"

namespace Analisi {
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

void DimensionaDatiModali(DatiModali& dati, const DimensioniModali& dim)
{
    const int32_t n2 = 2 * dim.n;
    dati.Autovettori = TabellaS::Matrice(n2, n2);
    dati.Autovalori = TabellaS::Vettore(n2);
    dati.Periodi = TabellaD::Vettore(n2);
    dati.FattoriPartecipazione = TabellaS::Vettore(n2);
    const int32_t lato = LatoForme(dim);
    dati.FormeModaliX = TabellaS::Matrice(lato, lato);
    dati.FormeModaliY = TabellaS::Matrice(lato, lato);
    for (TabellaS* t : {&dati.AccSpettraliSLU, &dati.AccSpettraliSLD, &dati.SpostSpettraliSLU,
                        &dati.SpostSpettraliSLD})
        *t = TabellaS::Vettore(2 * dim.m);
    for (TabellaS* t : {&dati.SpostModPianSLUX, &dati.SpostModPianSLUY, &dati.SpostModPianSLDX,
                        &dati.SpostModPianSLDY})
        *t = TabellaS::Matrice(n2, dim.m);
}

bool DatiModaliDimensionati(const DatiModali& dati, const DimensioniModali& dim)
{
    const int32_t lato = LatoForme(dim);
    return dim.n > 0 && dati.Autovettori.Righe() == 2 * dim.n &&
           dati.FormeModaliX.Righe() == lato && dati.SpostSpettraliSLU.Righe() == 2 * dim.m &&
           dati.SpostModPianSLUX.Righe() == 2 * dim.n && dati.SpostModPianSLUX.Colonne() == dim.m;
}

}  // namespace Analisi
