// Modal actions on the walls of a wall line.
#include "modal/forzemodali.h"

#include "modal/datipiano.h"
#include "modal/matricerigidezza.h"
#include "modal/prodottomatrici.h"
#include "model/globals.h"
#include "model/quote.h"
#include "seismic/accessomodello.h"
#include "seismic/passosismico.h"
#include "textio/numbers.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Analisi {
namespace {

enum class Classe { LungoX, LungoY, Inclinata };

Classe ClasseLinea(float alfa)
{
    const auto retto = static_cast<float>(3.14159265358979 / 2);  // alfa of a panel along Y
    if (alfa == 0)
        return Classe::LungoX;
    return alfa == retto ? Classe::LungoY : Classe::Inclinata;
}

template <class Indice>
int Ultimo(const Indice& indice, const typename Indice::key_type& chiave)
{
    const auto trovato = indice.find(chiave);
    return trovato == indice.end() ? 0 : trovato->second;
}

void RifiutaSenzaModi()
{
    throw PassoRifiutato("Impossibile calcolare le azioni modali sui setti: manca l'analisi "
                        "modale dell'edificio.");
}

}  // namespace

AzioniDirezione::AzioniDirezione(const DatiModali& dati, int16_t direzione)
    : direzione_(direzione), forme_(direzione == 0 ? dati.FormeModaliX : dati.FormeModaliY)
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    n_ = quote.Count();
    for (int32_t s = 1; s <= n_; ++s) {
        const Cquota& quota = *quote.Item(s);
        const CSismaStatico& statico = RisultatoStatico(quota, s);
        Piano piano{Valore(statico.Xg), Valore(statico.Yg), {}};
        for (const auto& setto : *quota.Setto)
            piano.setti.push_back({Valore(setto->ini), Valore(setto->fin), setto->alfa,
                                   setto->hSetto, setto->Kx, setto->Ky});
        UltimiSetti ultimi;
        for (std::size_t v = 0; v < piano.setti.size(); ++v) {
            const Setto& setto = piano.setti[v];
            ultimi.perIni[{setto.ini, setto.alfa}] = static_cast<int>(v) + 1;
            ultimi.perFin[{setto.fin, setto.alfa}] = static_cast<int>(v) + 1;
        }
        piani_.push_back(std::move(piano));
        ultimi_.push_back(std::move(ultimi));
    }
    // The modes of both directions of this building, as the modal analysis left them.
    const CAnalisiModali& modi = *dati.Modi;
    const DimensioniModali dim = DimensioniModello(n_, globals::ModelloAccoppiato);
    const int32_t nModi = dim.m;
    if (!DatiModaliDimensionati(dati, dim) || modi.Count() != 2 * nModi)
        RifiutaSenzaModi();
    const int32_t primo = direzione == 0 ? 0 : nModi;
    for (int32_t k = 1; k <= nModi; ++k) {
        gamma_.push_back(textio::TextToDouble(modi.Item(primo + k)->FattPart));
        Sd_.push_back(dati.SpostSpettraliSLU(primo + k));
    }
}

RisultatiLinea AzioniDirezione::Calcola(const LineaSetti& linea) const
{
    std::vector<float> kx, ky;
    for (const PianoLinea& p : linea.piani) {
        kx.push_back(p.KLineaX);
        ky.push_back(p.KLineaY);
    }
    const Rigidezze K{MatricePiano(kx), MatricePiano(ky)};
    const auto continua = Continuazioni(linea);
    const std::vector<Braccio> bracci = Bracci(linea);
    RisultatiLinea risultati;
    for (int32_t k = 1; k <= NumeroModi(); ++k) {
        risultati.push_back(ModoLinea(linea, K, bracci, k));
        Tagli(linea, continua, risultati.back());
    }
    return risultati;
}

std::vector<AzioniDirezione::Braccio> AzioniDirezione::Bracci(const LineaSetti& linea) const
{
    std::vector<Braccio> bracci(static_cast<std::size_t>(n_));
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    for (int32_t s = 1; s <= n_; ++s) {
        const int16_t pannello = linea.piani[s - 1].pannello;
        if (pannello == 0)
            continue;
        const Cpannello& q = *quote.Item(s)->Muro->Item(pannello);
        const Punto m = PuntoMedio(q.ini, q.fin);
        bracci[s - 1] = {m.X - piani_[s - 1].Xg, m.Y - piani_[s - 1].Yg};
    }
    return bracci;
}

// Displacement of the line at each storey from the mode shape at the mid-point of its panel:
// the storey translation plus the rotation about the storey's centre of mass.
AzioniDirezione::Spostamenti AzioniDirezione::SpostamentiLinea(const LineaSetti& linea,
                                                               const std::vector<Braccio>& bracci,
                                                               int32_t modo) const
{
    Spostamenti d{TabellaS::Matrice(n_, 1), TabellaS::Matrice(n_, 1)};
    const Classe classe = ClasseLinea(linea.alfa);
    const double G = gamma_[modo - 1], Sd = Sd_[modo - 1];
    for (int32_t s = 1; s <= n_; ++s) {
        if (linea.piani[s - 1].pannello == 0)
            continue;
        const double dx = bracci[s - 1].dx, dy = bracci[s - 1].dy;
        const double t = forme_(s, modo), r = forme_(n_ + s, modo);
        float uX = static_cast<float>(direzione_ == 0 ? t + dy * r : -dy * r);
        float uY = static_cast<float>(direzione_ == 0 ? -dx * r : t + dx * r);
        if (classe == Classe::LungoX)
            d.dX(s, 1) = static_cast<float>(G * uX * Sd);
        else if (classe == Classe::LungoY)
            d.dX(s, 1) = static_cast<float>(G * uY * Sd);
        else {
            d.dX(s, 1) = static_cast<float>(G * (uX / std::cos(linea.alfa)) * Sd);
            d.dY(s, 1) = static_cast<float>(G * (uY / std::sin(linea.alfa)) * Sd);
        }
    }
    return d;
}

// Storey forces K·d of the line and their shares among its walls by stiffness.
std::vector<ModoPiano> AzioniDirezione::ModoLinea(const LineaSetti& linea, const Rigidezze& K,
                                                  const std::vector<Braccio>& bracci,
                                                  int32_t modo) const
{
    const Spostamenti d = SpostamentiLinea(linea, bracci, modo);
    const Classe classe = ClasseLinea(linea.alfa);
    TabellaS F = TabellaS::Matrice(n_, 1);
    ProdottoMatrici(classe == Classe::LungoY ? K.KY : K.KX, d.dX, F);
    if (classe == Classe::Inclinata) {
        TabellaS FY = TabellaS::Matrice(n_, 1);
        ProdottoMatrici(K.KY, d.dY, FY);
        for (int32_t s = 1; s <= n_; ++s)
            F(s, 1) += FY(s, 1);
    }
    const bool quotaX =
        classe == Classe::LungoX || (classe == Classe::Inclinata && direzione_ == 0);
    std::vector<ModoPiano> piani(static_cast<std::size_t>(n_));
    for (int32_t s = 1; s <= n_; ++s) {
        const PianoLinea& p = linea.piani[s - 1];
        if (p.pannello == 0)
            continue;
        ModoPiano& risultato = piani[s - 1];
        risultato.spostamento = d.dX(s, 1) + d.dY(s, 1);
        risultato.forza = F(s, 1);
        const double totale = quotaX ? p.KLineaX : p.KLineaY;
        for (int16_t w : p.setti) {
            const Setto& setto = piani_[s - 1].setti[w - 1];
            const double k = quotaX ? setto.Kx : setto.Ky;
            // A line without stiffness in the direction takes no force.
            risultato.setti.push_back({totale == 0 ? 0 : static_cast<float>(F(s, 1) * k / totale)});
        }
    }
    return piani;
}

std::size_t AzioniDirezione::HashEstremo::operator()(const Estremo& e) const
{
    // std::hash gives 0 and -0 the same value, as == takes them for equal.
    return std::hash<double>{}(e.nodo) * 31 + std::hash<float>{}(e.alfa);
}

// For every wall of the line below the top, the position among the line's walls of the storey
// above of the wall that continues it (same start or end node, same angle; the last such wall
// of the storey decides), or -1 when that wall is not the line's or there is none.
std::vector<std::vector<int>> AzioniDirezione::Continuazioni(const LineaSetti& linea) const
{
    std::vector<std::vector<int>> continua(static_cast<std::size_t>(n_));
    for (int32_t s = 1; s < n_; ++s) {
        const std::vector<int16_t>& sopra = linea.piani[s].setti;
        for (int16_t w : linea.piani[s - 1].setti) {
            const Setto& setto = piani_[s - 1].setti[w - 1];
            const int ultimo = std::max(Ultimo(ultimi_[s].perIni, {setto.ini, setto.alfa}),
                                        Ultimo(ultimi_[s].perFin, {setto.fin, setto.alfa}));
            int posizione = -1;
            for (std::size_t j = 0; j < sopra.size(); ++j)
                if (sopra[j] == ultimo)
                    posizione = static_cast<int>(j);
            continua[s - 1].push_back(posizione);
        }
    }
    return continua;
}

// Shears from the top storey down, and the moments they give at mid-height.
void AzioniDirezione::Tagli(const LineaSetti& linea, const std::vector<std::vector<int>>& continua,
                            std::vector<ModoPiano>& piani) const
{
    for (int32_t s = n_; s >= 1; --s) {
        const std::vector<int16_t>& setti = linea.piani[s - 1].setti;
        for (std::size_t j = 0; j < setti.size(); ++j) {
            ModoSetto& risultato = piani[s - 1].setti[j];
            double V = risultato.forza;
            if (s < n_ && continua[s - 1][j] >= 0)
                V += piani[s].setti[static_cast<std::size_t>(continua[s - 1][j])].taglio;
            risultato.taglio = static_cast<float>(V);
            const int32_t h = piani_[s - 1].setti[setti[j] - 1].hSetto;
            risultato.momento = static_cast<float>(V * h * 0.5);
        }
    }
}

}  // namespace Analisi
