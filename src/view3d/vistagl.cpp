#include "view3d/vistagl.h"

#include "platform/qt/qtcolourdialog.h"
#include "platform/qt/qttext.h"
#include "view3d/camera.h"
#include "view3d/opengl.h"

#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QSurfaceFormat>

namespace OpenGL {

namespace {

// A pick pointer: a cross with the tool's mark beside it.
QCursor CursoreConSegno(const QString& segno)
{
    QPixmap immagine(32, 32);
    immagine.fill(Qt::transparent);
    QPainter p(&immagine);
    p.setPen(Qt::black);
    p.drawLine(0, 8, 16, 8);
    p.drawLine(8, 0, 8, 16);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(14, 14, 18, 18), Qt::AlignCenter, segno);
    return QCursor(immagine, 8, 8);
}

QCursor Cursore(PuntatoreVista puntatore)
{
    switch (puntatore) {
    case PuntatoreVista::Croce: return QCursor(Qt::CrossCursor);
    case PuntatoreVista::Uno: return CursoreConSegno(QStringLiteral("1"));
    case PuntatoreVista::Due: return CursoreConSegno(QStringLiteral("2"));
    case PuntatoreVista::Tre: return CursoreConSegno(QStringLiteral("3"));
    case PuntatoreVista::Mano: return QCursor(Qt::OpenHandCursor);
    case PuntatoreVista::Zoom: return CursoreConSegno(QStringLiteral("Z"));
    case PuntatoreVista::Ruota: return CursoreConSegno(QStringLiteral("R"));
    case PuntatoreVista::DelSel: return CursoreConSegno(QStringLiteral("-"));
    case PuntatoreVista::Scopa: return CursoreConSegno(QStringLiteral("~"));
    }
    return QCursor(Qt::CrossCursor);
}

}  // namespace

VistaGL::VistaGL(QWidget* parent) : QOpenGLWidget(parent)
{
    setCursor(Cursore(puntatore_));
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

void VistaGL::Ridisegna() { repaint(); }

void VistaGL::DisegnaScena() { repaint(); }

void VistaGL::ImpostaPuntatore(PuntatoreVista puntatore)
{
    puntatore_ = puntatore;
    setCursor(Cursore(puntatore));
}

void VistaGL::initializeGL() { ImpostaStatoGL(); }

void VistaGL::paintGL()
{
    const qreal scala = devicePixelRatioF();
    const int W = static_cast<int>(width() * scala);
    const int H = static_cast<int>(height() * scala);
    // Text drawing with QPainter changes GL state: set it again at every frame.
    ImpostaStatoGL();
    if (!ImpostaProiezione(W, H, DistanzaVista, -50000, 50000))
        return;
    ImpostaLuci();
    ImpostaMaterialeGL();
    DisegnaScenaGL();
    ScriviTesti();
}

void VistaGL::ScriviTesti()
{
    if (TestiFrame().empty())
        return;
    const qreal scala = devicePixelRatioF();
    QPainter painter(this);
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
