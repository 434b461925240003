/*
 * Paints a DXF drawing in a widget and turns mouse events into operations of the VistaDxf it owns.
 * The view holds the drawing, the frame and the state of the two-click operations; the widget adds
 * only the last pointer position. Each paint runs from back to front: background, grid, entities,
 * then the dashed outline of a pending operation. Code that changes the view from outside must
 * call Aggiorna afterwards, or the screen keeps the old picture.
 */
#include "plans/tavoladxf.h"

#include "platform/qt/qttext.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace plans {

namespace {

// The standard DXF colours 1 to 7; the others grey.
QColor ColoreDxf(int indice)
{
    static const QColor colori[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta, Qt::white};
    return indice >= 1 && indice <= 7 ? colori[indice - 1] : QColor(Qt::gray);
}

QPointF Qt_(PuntoVista p) { return {p.X, p.Y}; }

constexpr double PassoGrigliaMinimo = 20;  // pixels between grid points, at least

}  // namespace

TavolaDxf::TavolaDxf(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TavolaDxf"));
    // Without tracking, Qt reports moves only while a button is held, and the outline could not
    // follow the pointer between two clicks.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent has to fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TavolaDxf::Aggiorna()
{
    setCursor(vista_.StatoPuntatore() == 2 ? Qt::CrossCursor : Qt::ArrowCursor);
    update();
}

void TavolaDxf::resizeEvent(QResizeEvent*)
{
    vista_.ImpostaDimensioni(width(), height());
    // Every resize fits the drawing again and replaces the current zoom, which Precedente can
    // bring back.
    vista_.Estendi();
    update();
}

void TavolaDxf::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    vista_.Clic({event->position().x(), event->position().y()});
    Aggiorna();
}

void TavolaDxf::mouseMoveEvent(QMouseEvent* event)
{
    puntatore_ = event->position().toPoint();
    if (vista_.PrimoPunto())
        update();
}

void TavolaDxf::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    DisegnaGriglia(p);
    p.setRenderHint(QPainter::Antialiasing);
    DisegnaEntita(p);
    DisegnaProvvisorio(p);
}

void TavolaDxf::DisegnaGriglia(QPainter& p) const
{
    // The step is the power of ten that puts points at least 20 pixels apart: at 0.5 pixels per
    // unit, 20 / 0.5 = 40 rounds up to 100 units, or 50 pixels.
    double passo = std::pow(10.0, std::ceil(std::log10(PassoGrigliaMinimo / vista_.Ingrandimento())));
    // Y grows downwards in the view, so the bottom left pixel gives the smallest drawing
    // coordinates.
    const PuntoPiano basso = vista_.ADisegno({0, double(height())});
    const PuntoPiano alto = vista_.ADisegno({double(width()), 0});
    p.setPen(QColor(70, 70, 70));
    // Starting on a multiple of the step keeps the points fixed to the drawing while it is panned.
    for (double x = std::floor(basso.X / passo) * passo; x <= alto.X; x += passo)
        for (double y = std::floor(basso.Y / passo) * passo; y <= alto.Y; y += passo)
            p.drawPoint(Qt_(vista_.AVista({float(x), float(y)})));
}

void TavolaDxf::DisegnaEntita(QPainter& p) const
{
    const DisegnoDxf& disegno = vista_.Disegno();
    const double k = vista_.Ingrandimento();
    for (const EntitaDxf& entita : disegno.Entita) {
        // Every entity type must have a Layer member, or this visit does not compile.
        const std::string& layer = std::visit([](const auto& e) -> const std::string& { return e.Layer; }, entita);
        const auto colore = disegno.ColoreLayer.find(layer);
        p.setPen(ColoreDxf(colore == disegno.ColoreLayer.end() ? 7 : colore->second));
        if (const auto* l = std::get_if<LineaDxf>(&entita))
            p.drawLine(Qt_(vista_.AVista(l->Da)), Qt_(vista_.AVista(l->A)));
        else if (const auto* c = std::get_if<CerchioDxf>(&entita))
            p.drawEllipse(Qt_(vista_.AVista(c->Centro)), c->Raggio * k, c->Raggio * k);
        else if (const auto* a = std::get_if<ArcoDxf>(&entita)) {
            const QPointF centro = Qt_(vista_.AVista(a->Centro));
            const double r = a->Raggio * k;
            // Adding 360 before the remainder handles arcs that cross zero: from 350 to 10 gives
            // 20 degrees, not -340.
            const double ampiezza = std::fmod(a->Fine - a->Inizio + 360.0, 360.0);
            // Qt takes angles in sixteenths of a degree, counter-clockwise from three o'clock, so
            // they need no change of sign.
            p.drawArc(QRectF(centro.x() - r, centro.y() - r, 2 * r, 2 * r), int(a->Inizio * 16), int(ampiezza * 16));
        } else if (const auto* t = std::get_if<TestoDxf>(&entita); t && t->Altezza * k >= 1) {
            QFont font = p.font();
            font.setPixelSize(std::max(1, int(std::lround(t->Altezza * k))));
            // Restoring afterwards keeps this text's font, origin and rotation from reaching the
            // next entity.
            p.save();
            p.setFont(font);
            p.translate(Qt_(vista_.AVista(t->Punto)));
            // QPainter turns clockwise for positive angles, the drawing counter-clockwise.
            p.rotate(-t->Rotazione);
            p.drawText(QPointF(0, 0), platform::qt::ToQString(t->Testo));
            p.restore();
        }
    }
}

void TavolaDxf::DisegnaProvvisorio(QPainter& p) const
{
    const auto primo = vista_.PrimoPunto();
    if (!primo)
        return;
    p.setPen(QPen(Qt::white, 1, Qt::DashLine));
    // The second corner may lie left of or above the first; normalized() keeps width and height
    // positive.
    if (vista_.ZoomFinestraStato() == StatoOperazione::PrimoPunto)
        p.drawRect(QRectF(Qt_(*primo), QPointF(puntatore_)).normalized());
    if (vista_.PanStato() == StatoOperazione::PrimoPunto)
        p.drawLine(Qt_(*primo), QPointF(puntatore_));
}

}  // namespace plans
