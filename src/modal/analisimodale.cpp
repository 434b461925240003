// Modal analysis of one direction, planar or torsion-coupled.
#include "modal/analisimodale.h"

#include "modal/jacobi.h"
#include "modal/prodottomatrici.h"
#include "modal/spettrimodali.h"
#include "model/globals.h"
#include "model/quote.h"
#include "model/singola.h"
#include "resultfiles/filemodali.h"
#include "resultfiles/percorsorisultati.h"
#include "seismic/passosismico.h"
#include "textio/fileset.h"
#include "textio/numbers.h"
#include "textio/recordwriter.h"

#include <cmath>
#include <string>
#include <vector>

namespace Analisi {
namespace {

constexpr double PiGreco = 3.14159265358979;  // 15 digits, as every period of the results

const char* NomeDirezione(int16_t direzione) { return direzione == 0 ? "X" : "Y"; }

std::string Rifiuto(int16_t direzione)
{
    return std::string("Impossibile eseguire l'analisi modale in direzione ") +
           NomeDirezione(direzione) + ": ";
}

void RisolviAutoproblema(const TabellaD& K, const TabellaD& M, int16_t d, int16_t direzione,
                         TabellaS& autovettori, TabellaS& autovalori)
{
    float tolleranza = 0, cicli = 0;  // the solver's defaults: 1e-12 and 15 sweeps
    switch (JacobiGeneralizzato(K, M, d, tolleranza, cicli, autovettori, autovalori)) {
    case EsitoJacobi::Convergenza:
        return;
    case EsitoJacobi::NonConvergenza:
        throw PassoRifiutato(Rifiuto(direzione) + "il calcolo dei modi di vibrare non converge.");
    default:
        throw PassoRifiutato(Rifiuto(direzione) +
                            "le matrici di rigidezza e di massa non sono definite positive.");
    }
}

// φᵀ·Ms·r and φᵀ·Ms·φ of mode k: numerator of the participation factor and generalized mass.
struct ProdottiModo {
    float numeratore = 0;
    float massaGeneralizzata = 0;
};

ProdottiModo Prodotti(const TabellaS& phi, const TabellaS& Ms, const TabellaS& r)
{
    const int32_t d = Ms.Righe();
    TabellaS riga = TabellaS::Matrice(1, d);
    for (int32_t i = 1; i <= d; ++i)
        riga(1, i) = phi(i, 1);
    TabellaS a = TabellaS::Matrice(1, d), b = TabellaS::Matrice(1, 1), c = TabellaS::Matrice(1, 1);
    ProdottoMatrici(riga, Ms, a);
    ProdottoMatrici(a, r, b);
    ProdottoMatrici(a, phi, c);
    return {b(1, 1), c(1, 1)};
}

// The model of one call: d degrees of freedom of which the first n are storey translations.
struct Modello {
    int32_t n;
    int32_t d;
};

// The parameter lines of the modes from `primo` on.
textio::RecordWriter Parametri(const CAnalisiModali& modi, int32_t primo)
{
    textio::RecordWriter file;
    for (int32_t k = primo; k <= modi.Count(); ++k) {
        const CAnalisiModale& modo = *modi.Item(k);
        for (const std::string* v : {&modo.Frequenza, &modo.Periodo, &modo.FattPart,
                                     &modo.MassaTotale, &modo.MassaModale, &modo.PercMassaModale,
                                     &modo.PercMassaAcc})
            file.Single(textio::TextToSingle(*v));
        file.EndRecord();
    }
    return file;
}

// Γ × shape × spectral displacement of every mode of the direction and every row of the model.
void SpostamentiModali(DatiModali& dati, int16_t direzione, int32_t d, int16_t tipo)
{
    const CAnalisiModali& modi = *dati.Modi;
    const int32_t primo = direzione == 0 ? 0 : modi.Count() / 2;
    const TabellaS& forme = direzione == 0 ? dati.FormeModaliX : dati.FormeModaliY;
    const TabellaS& Sd = tipo == 0 ? dati.SpostSpettraliSLU : dati.SpostSpettraliSLD;
    TabellaS& spostamenti =
        tipo == 0 ? (direzione == 0 ? dati.SpostModPianSLUX : dati.SpostModPianSLUY)
                  : (direzione == 0 ? dati.SpostModPianSLDX : dati.SpostModPianSLDY);
    for (int32_t k = 1; primo + k <= modi.Count(); ++k) {
        const double gamma = textio::TextToDouble(modi.Item(primo + k)->FattPart);
        for (int32_t i = 1; i <= d; ++i)
            spostamenti(i, k) = static_cast<float>(gamma * forme(i, k) * Sd(primo + k));
    }
}

void SpettriESpostamenti(DatiModali& dati, int16_t direzione, int32_t d)
{
    for (int16_t tipo : {int16_t{0}, int16_t{1}}) {
        AccelerazioniSpettrali(dati, tipo);
        SpostamentiSpettrali(dati, tipo);
        SpostamentiModali(dati, direzione, d, tipo);
    }
}

// Periods, mode shapes and participation factors of modes 1..m, the eigenvector file's lines
// in `vettori`; the generalized mass φᵀ·Ms·φ of mode k at k - 1.
std::vector<float> FormeEFattori(const Modello& mod, int16_t modi, TabellaS& forme,
                                 const TabellaS& Ms, const TabellaS& autovalori,
                                 const TabellaS& autovettori, TabellaD& periodi, TabellaS& fattori,
                                 textio::RecordWriter& vettori)
{
    TabellaS r = TabellaS::Matrice(mod.d, 1);
    for (int32_t i = 1; i <= mod.n; ++i)
        r(i, 1) = 1;  // the ground moves the storeys, it does not turn them
    std::vector<float> massaGeneralizzata;
    for (int32_t k = 1; k <= modi; ++k) {
        periodi(k) = 2 * PiGreco / std::sqrt(static_cast<double>(autovalori(k)));
        TabellaS phi = TabellaS::Matrice(mod.d, 1);
        for (int32_t i = 1; i <= mod.d; ++i) {
            phi(i, 1) = forme(i, k) = autovettori(i, k);
            vettori.Single(phi(i, 1));
        }
        vettori.EndRecord();
        const ProdottiModo p = Prodotti(phi, Ms, r);
        fattori(k) = p.numeratore / p.massaGeneralizzata;
        massaGeneralizzata.push_back(p.massaGeneralizzata);
    }
    return massaGeneralizzata;
}

// Appends modes 1..m of the direction to `elenco`.
void AggiungiModi(const Modello& mod, const TabellaS& Ms, const TabellaS& autovalori,
                  const TabellaD& periodi, const TabellaS& fattori,
                  const std::vector<float>& massaGeneralizzata, CAnalisiModali& elenco)
{
    float massaTotale = 0;  // the translational block: the storey masses
    for (int32_t i = 1; i <= mod.n; ++i)
        for (int32_t j = 1; j <= mod.n; ++j)
            massaTotale += Ms(i, j);
    float accumulata = 0;
    for (int32_t k = 1; k <= static_cast<int32_t>(massaGeneralizzata.size()); ++k) {
        // Effective modal mass Γ²·φᵀMφ: over all modes of a direction it sums to the total.
        const float massaModale = InSingola(static_cast<double>(fattori(k)) * fattori(k) *
                                                     massaGeneralizzata[k - 1]);
        const float quota = massaModale / massaTotale;
        accumulata += quota;
        const double omega = std::sqrt(static_cast<double>(autovalori(k)));
        elenco.Add(static_cast<int16_t>(k), static_cast<float>(omega), periodi(k), fattori(k),
                   massaTotale, massaModale, quota, accumulata);
    }
}

void AnalisiModello(DatiModali& dati, const TabellaD& K, const TabellaD& M, const Modello& mod,
                    int16_t& modi, int16_t direzione)
{
    TabellaS& autovalori = dati.Autovalori;
    TabellaS& autovettori = dati.Autovettori;
    const auto d = static_cast<int16_t>(mod.d);
    RisolviAutoproblema(K, M, d, direzione, autovettori, autovalori);
    TabellaS Ms = TabellaS::Matrice(d, d);
    for (int32_t i = 1; i <= d; ++i)
        for (int32_t j = 1; j <= d; ++j)
            Ms(i, j) = static_cast<float>(M(i, j));
    if (modi > d)
        modi = d;
    textio::RecordWriter vettori;
    TabellaS& forme = direzione == 0 ? dati.FormeModaliX : dati.FormeModaliY;
    const std::vector<float> massaGeneralizzata =
        FormeEFattori(mod, modi, forme, Ms, autovalori, autovettori, dati.Periodi,
                      dati.FattoriPartecipazione, vettori);
    CAnalisiModali& elenco = *dati.Modi;
    const int32_t precedenti = elenco.Count();
    AggiungiModi(mod, Ms, autovalori, dati.Periodi, dati.FattoriPartecipazione,
                 massaGeneralizzata, elenco);
    try {
        textio::FileSet file = InsiemeRisultati();
        file.Add(FileRisultati(direzione == 0 ? SuffissoAutovettoriX : SuffissoAutovettoriY), vettori);
        file.Add(FileRisultati(direzione == 0 ? SuffissoParametriModaliX : SuffissoParametriModaliY),
                 Parametri(elenco, precedenti + 1));
        file.Commit();
    } catch (...) {
        // The direction keeps no mode its files do not hold.
        while (elenco.Count() > precedenti)
            elenco.Remove(elenco.Count());
        throw;
    }
    SpettriESpostamenti(dati, direzione, d);
}

// Direction 1 continues direction 0 of the same run on the same building and model.
void ControllaDirezioneX(const DatiModali& dati, const DimensioniModali& dim)
{
    if (!DatiModaliDimensionati(dati, dim) || dati.Modi->Count() != dim.m)
        throw PassoRifiutato(Rifiuto(1) + "manca l'analisi in direzione X.");
}

// The stiffness and mass matrices of the model, built for this building.
void ControllaMatrici(const TabellaD& K, const TabellaD& M, int32_t d, int16_t direzione)
{
    if (d < 1 || K.Righe() != d || K.Colonne() != d || M.Righe() != d || M.Colonne() != d)
        throw PassoRifiutato(Rifiuto(direzione) + "mancano le matrici di rigidezza e di massa "
                                                 "dell'edificio.");
}

// X sizes the working data and needs no mode yet; Y continues X of the same run.
bool AnalisiModaleDirezione(DatiModali& dati, int16_t direzione)
{
    return EseguiPasso([&dati, direzione] {
        const bool accoppiato = globals::ModelloAccoppiato;
        const auto n = static_cast<int16_t>(globals::Required(globals::QuoteEdificio).Count());
        const DimensioniModali dim = DimensioniModello(n, accoppiato);
        const TabellaD& K = accoppiato ? (direzione == 0 ? dati.KAccoppiataX : dati.KAccoppiataY)
                                       : (direzione == 0 ? dati.KPianaX : dati.KPianaY);
        const TabellaD& M = accoppiato ? dati.MAccoppiata : dati.MPiana;
        ControllaMatrici(K, M, dim.d, direzione);
        if (direzione == 0) {
            if (dati.Modi->Count() != 0)
                throw PassoRifiutato(Rifiuto(0) + "i modi di un'analisi precedente non sono "
                                                 "stati cancellati.");
            DimensionaDatiModali(dati, dim);
        } else {
            ControllaDirezioneX(dati, dim);
        }
        dati.DirezioneModale = direzione;
        auto modi = static_cast<int16_t>(2 * n);
        if (accoppiato)
            AnalisiModaleAccoppiata(dati, K, M, n, modi, direzione);
        else
            AnalisiModalePiana(dati, K, M, n, modi, direzione);
    });
}

}  // namespace

void AnalisiModalePiana(DatiModali& dati, const TabellaD& K, const TabellaD& M, int16_t d,
                        int16_t& modi, int16_t direzione)
{
    AnalisiModello(dati, K, M, {d, d}, modi, direzione);
}

void AnalisiModaleAccoppiata(DatiModali& dati, const TabellaD& K, const TabellaD& M, int16_t n,
                             int16_t& modi, int16_t direzione)
{
    AnalisiModello(dati, K, M, {n, 2 * n}, modi, direzione);
}

bool AnalisiModaleX(DatiModali& dati) { return AnalisiModaleDirezione(dati, 0); }

bool AnalisiModaleY(DatiModali& dati) { return AnalisiModaleDirezione(dati, 1); }

}  // namespace Analisi
