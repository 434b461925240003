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

#include <cmath>

namespace Analisi {
namespace {

// The class decides which displacement and matrix ModoLinea multiplies: KX for LungoX, KY for
// LungoY, and for Inclinata both, with the two forces added.
enum class Classe { LungoX, LungoY, Inclinata };

Classe ClasseLinea(float alfa)
{
    // The comparisons are exact, so the constant is rounded to single as `alfa` is; no float
    // equals the double value, and every line along Y would be taken as inclined.
    const auto retto = static_cast<float>(3.14159265358979 / 2);  // alfa of a panel along Y
    if (alfa == 0)
        return Classe::LungoX;
    return alfa == retto ? Classe::LungoY : Classe::Inclinata;
}

void RifiutaSenzaModi()
{
    throw PassoRifiutato("Impossibile calcolare le azioni modali sui setti: manca l'analisi "
                        "modale dell'edificio.");
}

}  // namespace

// Storeys are read first, because their number fixes the dimensions the modes are checked against.
// `forme_` is a reference into `dati`, which must therefore outlive this object.
AzioniDirezione::AzioniDirezione(const DatiModali& dati, int16_t direzione)
    : direzione_(direzione), forme_(direzione == 0 ? dati.FormeModaliX : dati.FormeModaliY)
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    n_ = quote.Count();
    for (int32_t s = 1; s <= n_; ++s) {
        const Cquota& quota = *quote.Item(s);
        const CSismaStatico& statico = RisultatoStatico(quota, s);
        // Walls are kept in the order of the storey's Setto, so a wall position w, counted from 1,
        // is found at w - 1 in `setti` and in `suLinea`.
        Piano piano{Valore(statico.Xg), Valore(statico.Yg), {}, SettiSuLinea(quota)};
        for (const auto& setto : *quota.Setto)
            piano.setti.push_back({setto->hSetto, setto->Kx, setto->Ky});
        piani_.push_back(std::move(piano));
    }
    // The modes of both directions of this building, as the modal analysis left them.
    const CAnalisiModali& modi = *dati.Modi;
    const DimensioniModali dim = DimensioniModello(n_, globals::ModelloAccoppiato);
    const int32_t nModi = dim.m;
    // The shapes must fit the present storeys and model, and the mode list must hold exactly both
    // directions; otherwise the positions read below could belong to another analysis or not
    // exist.
    if (!DatiModaliDimensionati(dati, dim) || modi.Count() != 2 * nModi)
        RifiutaSenzaModi();
    // Modes of X come first in the list, then those of Y: with 3 modes per direction, X reads
    // positions 1 to 3 and Y 4 to 6.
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
    // Matrices, supports and offsets do not depend on the mode, so they are built once per line.
    // Within a mode ModoLinea must run before Tagli, which needs the wall forces it fills in.
    const Rigidezze K{MatricePiano(kx), MatricePiano(ky)};
    const auto appoggi = AppoggiDellaLinea(linea);
    const std::vector<Braccio> bracci = Bracci(linea);
    RisultatiLinea risultati;
    for (int32_t k = 1; k <= NumeroModi(); ++k) {
        risultati.push_back(ModoLinea(linea, K, bracci, k));
        Tagli(linea, appoggi, risultati.back());
    }
    return risultati;
}

std::vector<AzioniDirezione::Braccio> AzioniDirezione::Bracci(const LineaSetti& linea) const
{
    std::vector<Braccio> bracci(static_cast<std::size_t>(n_));
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    for (int32_t s = 1; s <= n_; ++s) {
        // Panel 0 marks a storey where the line has no walls; its offset stays zero and
        // SpostamentiLinea skips it.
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
        // Rows 1 to n of a shape hold the storey translations and rows n + 1 to 2n the rotations.
        // The rotation enters with opposite signs in the two directions, so these signs must agree
        // with the matrices the shapes come from. In X, with t = 0.02, r = 0.001, dx = 200 and dy
        // = 300, uX = 0.02 + 0.3 = 0.32 and uY = -0.2.
        const double t = forme_(s, modo), r = forme_(n_ + s, modo);
        float uX = static_cast<float>(direzione_ == 0 ? t + dy * r : -dy * r);
        float uY = static_cast<float>(direzione_ == 0 ? -dx * r : t + dx * r);
        // A line along an axis uses `dX` alone, even when it runs along Y and the value is a Y
        // displacement; ModoLinea counts on this when it multiplies `d.dX` by KY.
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
    // Shares follow the stiffness along the line, or for an inclined line that of the analysed
    // direction. The same choice must serve the wall and the total, or the shares would not add up
    // to the storey force.
    const bool quotaX =
        classe == Classe::LungoX || (classe == Classe::Inclinata && direzione_ == 0);
    std::vector<ModoPiano> piani(static_cast<std::size_t>(n_));
    for (int32_t s = 1; s <= n_; ++s) {
        const PianoLinea& p = linea.piani[s - 1];
        // A storey without walls of the line keeps an empty wall list and zero results, so storey
        // s is still found at s - 1.
        if (p.pannello == 0)
            continue;
        ModoPiano& risultato = piani[s - 1];
        risultato.spostamento = d.dX(s, 1) + d.dY(s, 1);
        risultato.forza = F(s, 1);
        const double totale = quotaX ? p.KLineaX : p.KLineaY;
        // A force of 1000 daN on walls of stiffness 30 and 10 gives 1000 x 30 / 40 = 750 and 250
        // daN.
        for (int16_t w : p.setti) {
            const Setto& setto = piani_[s - 1].setti[w - 1];
            const double k = quotaX ? setto.Kx : setto.Ky;
            // A line without stiffness in the direction takes no force.
            risultato.setti.push_back({totale == 0 ? 0 : static_cast<float>(F(s, 1) * k / totale)});
        }
    }
    return piani;
}

// For every storey below the top, how the line's walls of the storey above stand on the line's
// walls of this one.
AzioniDirezione::AppoggiLinea AzioniDirezione::AppoggiDellaLinea(const LineaSetti& linea) const
{
    // Walls are listed in the line's own order, the order ModoLinea gives its results, so that
    // supports and forces refer to the same wall by the same index.
    const auto suLinea = [&](int32_t s) {
        std::vector<SettoSuLinea> setti;
        for (const int16_t w : linea.piani[s - 1].setti)
            setti.push_back(piani_[s - 1].suLinea[w - 1]);
        return setti;
    };
    AppoggiLinea appoggi;
    // Entry s - 1 links storey s to storey s + 1, which makes n - 1 entries, and none for a single
    // storey.
    for (int32_t s = 1; s < n_; ++s)
        appoggi.push_back(AppoggiSetti(suLinea(s), suLinea(s + 1)));
    return appoggi;
}

// Shears from the top storey down, and the moments they give at mid-height.
void AzioniDirezione::Tagli(const LineaSetti& linea, const AppoggiLinea& appoggi,
                            std::vector<ModoPiano>& piani) const
{
    const Appoggi nessuno;  // on the top storey no wall stands on another
    // The descent matters: the shears of storey s include parts of those of storey s + 1, which
    // must already be final.
    for (int32_t s = n_; s >= 1; --s) {
        std::vector<ModoSetto>& piano = piani[s - 1].setti;
        // The top storey has nothing above it, so it passes empty supports and its own walls
        // merely to fill the argument.
        const std::vector<double> tagli = TagliPortati(s < n_ ? appoggi[s - 1] : nessuno, piano,
                                                       s < n_ ? piani[s].setti : piano,
                                                       &ModoSetto::forza, &ModoSetto::taglio);
        const std::vector<int16_t>& setti = linea.piani[s - 1].setti;
        for (std::size_t j = 0; j < setti.size(); ++j) {
            const int32_t h = piani_[s - 1].setti[setti[j] - 1].hSetto;
            // The index j runs over the line's walls, while the height is looked up by the wall's
            // position in the storey. A shear of 1000 daN on a 300 cm wall gives 150000 daN·cm.
            piano[j].momento = static_cast<float>(tagli[j] * h * 0.5);
        }
    }
}

}  // namespace Analisi
