// What the DXF viewer shows of a drawing and how its commands move it: the window on the
// drawing, fit, zoom by a step, zoom window, pan, the previous view, and the two-click
// operations zoom window and pan with their shared first point.
#pragma once

#include "plans/letturadxf.h"

#include <optional>
#include <vector>

namespace plans {

// A position in the view, pixels from the top left corner.
struct PuntoVista {
    double X = 0;
    double Y = 0;
    bool operator==(const PuntoVista&) const = default;
};

// The drawing point at the view's centre and the drawing units per pixel.
struct Inquadratura {
    double CentroX = 0;
    double CentroY = 0;
    double Scala = 1;
    bool operator==(const Inquadratura&) const = default;
};

enum class StatoOperazione { Inattiva, Armata, PrimoPunto };

class VistaDxf {
public:
    // Zoom step of "Zoom più" and "Zoom meno".
    static constexpr double PassoZoom = 0.10;

    void ImpostaDisegno(DisegnoDxf disegno);
    const DisegnoDxf& Disegno() const { return disegno_; }
    void ImpostaDimensioni(int larghezza, int altezza);

    // View commands; each but Precedente keeps the view it leaves for Precedente.
    void Estendi();
    void ZoomPiu();
    void ZoomMeno();
    void Precedente();
    void ZoomFinestra(PuntoVista a, PuntoVista b);
    void Pan(PuntoVista da, PuntoVista a);

    // Two-click operations: arming, then a click with the position.
    void ArmaZoomFinestra() { zoomFinestra_ = StatoOperazione::Armata; }
    void ArmaPan() { pan_ = StatoOperazione::Armata; }
    void Clic(PuntoVista p);
    StatoOperazione ZoomFinestraStato() const { return zoomFinestra_; }
    StatoOperazione PanStato() const { return pan_; }
    // The first point while an operation waits for its second one.
    std::optional<PuntoVista> PrimoPunto() const;
    // 2 while an operation waits for a point, 0 otherwise.
    int StatoPuntatore() const;

    const Inquadratura& Attuale() const { return attuale_; }
    PuntoVista AVista(PuntoPiano p) const;
    PuntoPiano ADisegno(PuntoVista p) const;
    // Pixels per drawing unit.
    double Ingrandimento() const { return 1 / attuale_.Scala; }

private:
    void Cambia(const Inquadratura& nuova);
    // A click on a two-click operation: its first point when armed, else `completa` from the
    // first point to this one when it waits for the second.
    void Avanza(StatoOperazione& stato, PuntoVista p, void (VistaDxf::*completa)(PuntoVista, PuntoVista));

    DisegnoDxf disegno_;
    int larghezza_ = 1;
    int altezza_ = 1;
    Inquadratura attuale_;
    std::vector<Inquadratura> precedenti_;
    StatoOperazione zoomFinestra_ = StatoOperazione::Inattiva;
    StatoOperazione pan_ = StatoOperazione::Inattiva;
    PuntoVista primo_;
};

}  // namespace plans
