/*
 * Keeps the frame through which a drawing is seen and converts points between drawing and view.
 * Commands compute a new frame and pass it to Cambia, which stacks the old one; Precedente pops
 * that stack. Zoom window and pan also work by clicks: each is armed, takes a first point, then
 * runs on the second, and both store the first point in primo_. The view's size must be set before
 * fitting, since the scale depends on it.
 */
#include "plans/vistadxf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plans {

namespace {

constexpr double Margine = 1.05;  // the drawing fills 95 % of the view when fitted

// Starts inverted, minima above maxima, so the first point added sets all four bounds and Vuota
// recognises that none was added.
struct Estensione {
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = std::numeric_limits<double>::lowest();

    void Aggiungi(double x, double y)
    {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
    }
    void Aggiungi(PuntoPiano p, double raggio = 0)
    {
        Aggiungi(p.X - raggio, p.Y - raggio);
        Aggiungi(p.X + raggio, p.Y + raggio);
    }
    bool Vuota() const { return minX > maxX; }
};

// A text counts with its insertion point and the far end of its baseline, a character
// taken as wide as 0.7 of its height.
void AggiungiTesto(Estensione& e, const TestoDxf& t)
{
    // Five characters of height 10 give 0.7 * 10 * 5 = 35 units; rotated by 90 degrees, the far
    // end lies 35 above the insertion point.
    const double lunghezza = 0.7 * t.Altezza * static_cast<double>(t.Testo.size());
    const double angolo = t.Rotazione * std::acos(-1.0) / 180;
    e.Aggiungi(t.Punto);
    e.Aggiungi(t.Punto.X + lunghezza * std::cos(angolo), t.Punto.Y + lunghezza * std::sin(angolo));
}

Estensione EstensioneDi(const DisegnoDxf& disegno)
{
    // An arc counts as its whole circle, so a fit may leave more room around it than it needs.
    Estensione e;
    for (const EntitaDxf& entita : disegno.Entita) {
        if (const auto* l = std::get_if<LineaDxf>(&entita)) {
            e.Aggiungi(l->Da);
            e.Aggiungi(l->A);
        } else if (const auto* t = std::get_if<TestoDxf>(&entita))
            AggiungiTesto(e, *t);
        else if (const auto* c = std::get_if<CerchioDxf>(&entita))
            e.Aggiungi(c->Centro, c->Raggio);
        else if (const auto* a = std::get_if<ArcoDxf>(&entita))
            e.Aggiungi(a->Centro, a->Raggio);
    }
    return e;
}

}  // namespace

void VistaDxf::ImpostaDisegno(DisegnoDxf disegno)
{
    disegno_ = std::move(disegno);
    // The stacked frames belong to the old drawing. The current frame stays until a command such
    // as Estendi replaces it.
    precedenti_.clear();
}

void VistaDxf::ImpostaDimensioni(int larghezza, int altezza)
{
    // Sizes are divisors in Estendi and ZoomFinestra, so they never go below 1.
    larghezza_ = std::max(larghezza, 1);
    altezza_ = std::max(altezza, 1);
}

void VistaDxf::Cambia(const Inquadratura& nuova)
{
    precedenti_.push_back(attuale_);
    attuale_ = nuova;
}

void VistaDxf::Estendi()
{
    const Estensione e = EstensioneDi(disegno_);
    if (e.Vuota())
        return Cambia({0, 0, 1});
    // The tighter direction decides: 1000 x 400 units in 500 x 400 pixels give max(2, 1) * 1.05 =
    // 2.1 units per pixel.
    const double scala = std::max((e.maxX - e.minX) / larghezza_, (e.maxY - e.minY) / altezza_) * Margine;
    // A lone point has no extent; scale 1 avoids a later division by zero.
    Cambia({(e.minX + e.maxX) / 2, (e.minY + e.maxY) / 2, scala > 0 ? scala : 1});
}

void VistaDxf::ZoomPiu() { Cambia({attuale_.CentroX, attuale_.CentroY, attuale_.Scala * (1 - PassoZoom)}); }

// Dividing by 0.9, rather than multiplying by 1.1, makes this undo ZoomPiu exactly, apart from
// rounding.
void VistaDxf::ZoomMeno() { Cambia({attuale_.CentroX, attuale_.CentroY, attuale_.Scala / (1 - PassoZoom)}); }

void VistaDxf::Precedente()
{
    if (precedenti_.empty())
        return;
    attuale_ = precedenti_.back();
    precedenti_.pop_back();
}

void VistaDxf::ZoomFinestra(PuntoVista a, PuntoVista b)
{
    const double larghezza = std::abs(b.X - a.X);
    const double altezza = std::abs(b.Y - a.Y);
    if (larghezza < 1 && altezza < 1)
        return;  // two clicks on one pixel: no window
    const PuntoPiano centro = ADisegno({(a.X + b.X) / 2, (a.Y + b.Y) / 2});
    // A window of 100 x 50 pixels in a 500 x 400 view gives max(0.2, 0.125), so the scale drops to
    // a fifth and the whole window stays visible.
    const double scala = attuale_.Scala * std::max(larghezza / larghezza_, altezza / altezza_);
    Cambia({centro.X, centro.Y, scala});
}

void VistaDxf::Pan(PuntoVista da, PuntoVista a)
{
    // The centre moves against the drag: 30 pixels right at scale 2 lowers CentroX by 60. Y has
    // the opposite sign because view Y grows downwards.
    Cambia({attuale_.CentroX - (a.X - da.X) * attuale_.Scala, attuale_.CentroY + (a.Y - da.Y) * attuale_.Scala,
            attuale_.Scala});
}

// A click first completes what waits for its second point, then takes the first point of
// what was armed: one click never ends the operation it starts.
void VistaDxf::Clic(PuntoVista p)
{
    Avanza(zoomFinestra_, p, &VistaDxf::ZoomFinestra);
    Avanza(pan_, p, &VistaDxf::Pan);
}

void VistaDxf::Avanza(StatoOperazione& stato, PuntoVista p, void (VistaDxf::*completa)(PuntoVista, PuntoVista))
{
    if (stato == StatoOperazione::PrimoPunto) {
        (this->*completa)(primo_, p);
        // The operation ends even when `completa` changed nothing, as with a window under one
        // pixel.
        stato = StatoOperazione::Inattiva;
    } else if (stato == StatoOperazione::Armata) {
        primo_ = p;
        stato = StatoOperazione::PrimoPunto;
    }
}

std::optional<PuntoVista> VistaDxf::PrimoPunto() const
{
    if (zoomFinestra_ == StatoOperazione::PrimoPunto || pan_ == StatoOperazione::PrimoPunto)
        return primo_;
    return std::nullopt;
}

int VistaDxf::StatoPuntatore() const
{
    return zoomFinestra_ != StatoOperazione::Inattiva || pan_ != StatoOperazione::Inattiva ? 2 : 0;
}

PuntoVista VistaDxf::AVista(PuntoPiano p) const
{
    // In a 200 x 100 view centred on (0, 0) at scale 2, point (50, 20) lands on pixel (125, 40);
    // ADisegno is the inverse.
    return {larghezza_ / 2.0 + (p.X - attuale_.CentroX) / attuale_.Scala,
            altezza_ / 2.0 - (p.Y - attuale_.CentroY) / attuale_.Scala};
}

PuntoPiano VistaDxf::ADisegno(PuntoVista p) const
{
    return {static_cast<float>(attuale_.CentroX + (p.X - larghezza_ / 2.0) * attuale_.Scala),
            static_cast<float>(attuale_.CentroY - (p.Y - altezza_ / 2.0) * attuale_.Scala)};
}

}  // namespace plans
