// The view driven by real mouse events under Xvfb, on the example project: a click on a node's
// projection selects it, and the single-panel tool adds a panel between two clicked nodes.
#include "vistaprova.h"

#include "gesti.h"

#include "model/coincidenze.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "view3d/statoselezione.h"

#include <QImage>
#include <QTest>

#include <GL/gl.h>

#include <optional>
#include <utility>

namespace {

using namespace provavista;

class Mouse : public VistaProva {
protected:
    void SetUp() override
    {
        CaricaEsempio();
        Disegna();
    }

    // The pixel of a node that no node earlier in the list covers.
    std::optional<QPoint> PixelLibero(const Cnodo& nodo)
    {
        const auto p = Pixel(nodo.X, nodo.Y, nodo.Z);
        if (!p || !immagine.rect().adjusted(6, 6, -6, -6).contains(*p))
            return std::nullopt;
        for (const auto& altro : *globals::NodiEdificio) {
            if (altro.get() == &nodo)
                return p;
            const auto q = Pixel(altro->X, altro->Y, altro->Z);
            if (altro->Ved && q && std::abs(q->x() - p->x()) < 7 && std::abs(q->y() - p->y()) < 7)
                return std::nullopt;
        }
        return p;
    }

    // Two nodes free to click that a new panel of storey 1 may join: no panel joins them or lies
    // along the span between them.
    std::optional<std::pair<QPoint, QPoint>> CoppiaLibera()
    {
        for (const auto& a : *globals::NodiEdificio)
            for (const auto& b : *globals::NodiEdificio) {
                if (a == b || cad::RifiutoNuovoPannello(1, a->IDCHIAVE, b->IDCHIAVE))
                    continue;
                const auto pa = PixelLibero(*a), pb = PixelLibero(*b);
                if (pa && pb)
                    return std::make_pair(*pa, *pb);
            }
        return std::nullopt;
    }

    // The framebuffer as the last paint left it, texts and rubber band included.
    QImage LettoDalFramebuffer()
    {
        vista->makeCurrent();
        QImage letto(vista->width(), vista->height(), QImage::Format_RGBA8888);
        glReadPixels(0, 0, letto.width(), letto.height(), GL_RGBA, GL_UNSIGNED_BYTE, letto.bits());
        vista->doneCurrent();
        return letto.mirrored();
    }

    static bool ScuroIntorno(const QImage& img, QPoint p)
    {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (qGray(img.pixel(p + QPoint(dx, dy))) < 40)
                    return true;
        return false;
    }

    void Clic(QPoint p, Qt::MouseButton tasto = Qt::LeftButton) { QTest::mouseClick(vista.get(), tasto, {}, p); }
};

TEST_F(Mouse, AClickOnANodeSelectsIt)
{
    for (const auto& nodo : *globals::NodiEdificio) {
        const auto p = PixelLibero(*nodo);
        if (!p)
            continue;
        ASSERT_FALSE(nodo->Sel);
        Clic(*p);
        EXPECT_TRUE(nodo->Sel) << nodo->IDCHIAVE;
        return;
    }
    FAIL() << "no node free to click";
}

TEST_F(Mouse, SinglePanelToolAddsAPanelBetweenTwoClickedNodes)
{
    const auto coppia = CoppiaLibera();
    ASSERT_TRUE(coppia);
    globals::QuotaAttiva = 1;
    globals::SpessoreAttivo = 30;
    globals::MaterialeAttivo = "Mattoni";
    globals::TipoOperazione = globals::ModoStrumento::PannelloSingolo;
    cad::FaseSelezione = 0;
    const int32_t prima = globals::QuoteEdificio->Item(1)->Muro->Count();

    Clic(coppia->first);
    // The rubber band: a black line from the first node to the mouse over the frame.
    const QPoint mouse = coppia->second + QPoint(0, 40);
    const QPoint mezzo = (coppia->first + mouse) / 2;
    const bool primaScuro = ScuroIntorno(LettoDalFramebuffer(), mezzo);
    Muovi(vista.get(), mouse);
    // The window may put the paint off to a later frame: waited for, not timed.
    const bool linea = QTest::qWaitFor([&] { return ScuroIntorno(LettoDalFramebuffer(), mezzo); });
    EXPECT_TRUE(linea && !primaScuro);
    Clic(coppia->second);
    EXPECT_EQ(globals::QuoteEdificio->Item(1)->Muro->Count(), prima + 1);

    Clic(coppia->first);
    Clic(coppia->second);
    EXPECT_EQ(globals::QuoteEdificio->Item(1)->Muro->Count(), prima + 1);
    ASSERT_FALSE(piattaforma.messageBoxes.Shown().empty());
    EXPECT_EQ(piattaforma.messageBoxes.Shown().back().text, "Pannello coincidente!");

    Clic(coppia->first, Qt::RightButton);
    EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
    Clic(coppia->first);
    Clic(coppia->second);
    EXPECT_EQ(globals::QuoteEdificio->Item(1)->Muro->Count(), prima + 1);
}

}  // namespace
