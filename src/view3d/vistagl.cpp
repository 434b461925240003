#include "view3d/vistagl.h"

#include "platform/qt/connetti.h"
#include "platform/qt/immagini.h"
#include "platform/qt/qtcolourdialog.h"
#include "platform/qt/qttext.h"
#include "view3d/camera.h"
#include "view3d/opengl.h"
#include "view3d/salvavistabmp.h"
#include "view3d/strumenti.h"

#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLPaintDevice>
#include <QPainter>
#include <QResizeEvent>
#include <QSurfaceFormat>
#include <QTimer>

#include <cmath>

namespace OpenGL {

namespace {

QCursor Cursore(PuntatoreVista puntatore)
{
    switch (puntatore) {
    case PuntatoreVista::Croce: return QCursor(Qt::CrossCursor);
    case PuntatoreVista::Uno: return platform::qt::Puntatore("uno");
    case PuntatoreVista::Due: return platform::qt::Puntatore("due");
    case PuntatoreVista::Tre: return platform::qt::Puntatore("tre");
    case PuntatoreVista::Mano: return platform::qt::Puntatore("mano");
    case PuntatoreVista::Zoom: return platform::qt::Puntatore("zoom");
    case PuntatoreVista::Ruota: return platform::qt::Puntatore("ruota");
    case PuntatoreVista::DelSel: return platform::qt::Puntatore("delsel");
    case PuntatoreVista::Scopa: return platform::qt::Puntatore("scopa");
    }
    return QCursor(Qt::CrossCursor);
}

VistaGL::ProvaContesto& Prova()
{
    static VistaGL::ProvaContesto prova = VistaGL::ProvaContesto::Reale;
    return prova;
}

int16_t Tasto(Qt::MouseButton tasto)
{
    switch (tasto) {
    case Qt::LeftButton: return strumentivista::Sinistro;
    case Qt::RightButton: return strumentivista::Destro;
    case Qt::MiddleButton: return strumentivista::Centrale;
    default: return 0;
    }
}

int16_t Modificatori(Qt::KeyboardModifiers tasti)
{
    int16_t shift = 0;
    if (tasti & Qt::ShiftModifier)
        shift += strumentivista::Maiuscolo;
    if (tasti & Qt::ControlModifier)
        shift += strumentivista::Controllo;
    if (tasti & Qt::AltModifier)
        shift += strumentivista::Alternativo;
    return shift;
}

}  // namespace

VistaGL::VistaGL(QWidget* parent) : QOpenGLWidget(parent)
{
    setCursor(Cursore(puntatore_));
    // The rubber band follows the mouse with no button held.
    setMouseTracking(true);
    // A click, or Tab, takes the keyboard from the panes: the keys the view leaves go to the main
    // window.
    setFocusPolicy(Qt::StrongFocus);
    InstallaSchermo(this);
}

VistaGL::~VistaGL() { InstallaSchermo(nullptr); }

void VistaGL::ImpostaFormatoPredefinito()
{
    QSurfaceFormat formato;
    formato.setRenderableType(QSurfaceFormat::OpenGL);
    formato.setVersion(2, 1);
    formato.setProfile(QSurfaceFormat::CompatibilityProfile);
    formato.setDepthBufferSize(24);
    formato.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    QSurfaceFormat::setDefaultFormat(formato);
}

void VistaGL::ImpostaProvaContesto(ProvaContesto prova) { Prova() = prova; }

bool VistaGL::ContestoDisponibile()
{
    if (Prova() == ProvaContesto::Ignorato)
        return true;
    QOpenGLContext contesto;
    contesto.setFormat(QSurfaceFormat::defaultFormat());
    QOffscreenSurface superficie;
    superficie.setFormat(contesto.format());
    superficie.create();
    const bool creato = Prova() == ProvaContesto::Reale && contesto.create() && contesto.makeCurrent(&superficie);
    if (creato)
        contesto.doneCurrent();
    else
        ContestoMancante();
    return creato;
}

void VistaGL::Ridisegna() { repaint(); }

void VistaGL::DisegnaScena() { repaint(); }

void VistaGL::ImpostaPuntatore(PuntatoreVista puntatore)
{
    puntatore_ = puntatore;
    setCursor(Cursore(puntatore));
}

bool VistaGL::SalvaBMP(const std::filesystem::path& percorso)
{
    // The framebuffer also holds the texts written over the last frame: the picture is the
    // frame alone, drawn again, and the window gets its texts back at its next paint.
    makeCurrent();
    const qreal scala = devicePixelRatioF();
    DisegnaFrame();
    const bool scritto = cadgl::SalvaVistaBMP(percorso, 0, 0, static_cast<int32_t>(std::lround(width() * scala)),
                                              static_cast<int32_t>(std::lround(height() * scala)));
    doneCurrent();
    update();
    return scritto;
}

void VistaGL::initializeGL() { ImpostaStatoGL(); }

// Qt creates the context at the first resize to a size that is not empty, and draws nothing
// when it cannot. The boxes wait for the event loop: they are modal, and the window may be
// in the middle of being shown.
void VistaGL::resizeEvent(QResizeEvent* event)
{
    QOpenGLWidget::resizeEvent(event);
    const qreal scala = devicePixelRatioF();
    const int W = static_cast<int>(event->size().width() * scala);
    const int H = static_cast<int>(event->size().height() * scala);
    QTimer::singleShot(0, this, platform::qt::AlConfine([this, W, H] {
        if (isVisible() && avvisoRidimensionamento_.Verifica(W, H))
            VerificaContesto();
    }));
}

void VistaGL::VerificaContesto()
{
    if (contestoVerificato_ || Prova() == ProvaContesto::Ignorato)
        return;
    contestoVerificato_ = true;
    if (!isValid() || Prova() == ProvaContesto::Fallito)
        ContestoMancante();
}

void VistaGL::paintGL()
{
    if (DisegnaFrame())
        DisegnaSopra();
}

bool VistaGL::DisegnaFrame()
{
    const qreal scala = devicePixelRatioF();
    const int W = static_cast<int>(width() * scala);
    const int H = static_cast<int>(height() * scala);
    // Text drawing with QPainter changes GL state: set it again at every frame.
    ImpostaStatoGL();
    if (!ImpostaProiezione(W, H, DistanzaVista, -50000, 50000))
        return false;
    ImpostaLuci();
    ImpostaMaterialeGL();
    DisegnaScenaGL();
    return true;
}

// Positions in the device pixels the frame is drawn in. The tools change the model: each event
// enters it at the boundary, as a command does.
void VistaGL::mousePressEvent(QMouseEvent* event)
{
    const QPointF p = event->position() * devicePixelRatioF();
    platform::EseguiAlConfine([&] {
        strumentivista::MouseDown(Tasto(event->button()), Modificatori(event->modifiers()), float(p.x()), float(p.y()));
    });
}

void VistaGL::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF p = event->position() * devicePixelRatioF();
    platform::EseguiAlConfine(
        [&] { strumentivista::MouseMove(Modificatori(event->modifiers()), float(p.x()), float(p.y())); });
}

void VistaGL::mouseReleaseEvent(QMouseEvent* event)
{
    platform::EseguiAlConfine([&] { strumentivista::MouseUp(Tasto(event->button())); });
}

void VistaGL::DisegnaSopra()
{
    const auto elastico = PrendiElastico();
    if (TestiFrame().empty() && !elastico)
        return;
    const qreal scala = devicePixelRatioF();
    // Into the frame itself, not through the widget: a grab of the window paints the widget into
    // its picture and then the frame over it, which would hide what is painted on the widget.
    QOpenGLPaintDevice frame(size() * scala);
    frame.setDevicePixelRatio(scala);
    QPainter painter(&frame);
    if (elastico) {
        painter.setPen(Qt::black);
        painter.drawLine(QPointF(elastico->x1, elastico->y1) / scala, QPointF(elastico->x2, elastico->y2) / scala);
    }
    for (const TestoVista& testo : TestiFrame()) {
        QFont font(QStringLiteral("Arial"));
        font.setPointSize(testo.punti);
        painter.setFont(font);
        painter.setPen(platform::qt::ColourFromNumber(testo.colore));
        // The text's top left at (x, y), the baseline turned by half a degree.
        painter.save();
        painter.translate(testo.x / scala, testo.y / scala + QFontMetrics(font).ascent());
        painter.rotate(-0.5);
        painter.drawText(QPointF(0, 0), platform::qt::ToQString(testo.testo));
        painter.restore();
    }
}

}  // namespace OpenGL
