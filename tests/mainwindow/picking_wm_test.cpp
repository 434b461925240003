// Picking walls in the whole program under a window manager: a click at a wall's pick point
// (the middle of its axis at the storey's mid-height, projected into the view) selects that wall,
// at the first opening of the sample house and again after it was closed and opened again, or
// opened again while a tool was armed: opening a project ends the tool.
#include "programmawm.h"

#include "model/pannelli.h"
#include "model/quote.h"

#include <cmath>

namespace {

using namespace idcomandi;

class PickingWm : public ProgrammaWm {
protected:
    // The pick point of a wall in the view.
    static QPoint PuntoDiPresa(const Cquota& piano, const Cpannello& pannello)
    {
        const Cnodo& i = *globals::NodiEdificio->Item(pannello.ini);
        const Cnodo& j = *globals::NodiEdificio->Item(pannello.fin);
        return InVista(std::nearbyint((double(i.X) + j.X) / 2), std::nearbyint((double(i.Y) + j.Y) / 2),
                       std::nearbyint((double(piano.Quota) + piano.QuotaIni) / 2));
    }

    // Whether another wall's pick point, or a node, lies so near that the pick rule may give
    // that one instead (the nearest node within 6 px, another wall within 21 px).
    static bool Isolato(const Cquota& piano, const Cpannello& pannello, QPoint punto)
    {
        for (const auto& nodo : *globals::NodiEdificio) {
            const QPoint p = InVista(nodo->X, nodo->Y, nodo->Z);
            if (std::abs(p.x() - punto.x()) <= 6 && std::abs(p.y() - punto.y()) <= 6)
                return false;
        }
        for (const auto& altro : *globals::QuoteEdificio)
            for (const auto& muro : *altro->Muro) {
                if (muro.get() == &pannello)
                    continue;
                const QPoint p = PuntoDiPresa(*altro, *muro);
                if (std::abs(p.x() - punto.x()) <= 21 && std::abs(p.y() - punto.y()) <= 21)
                    return false;
            }
        (void)piano;
        return true;
    }

    // Each wall whose pick point stands apart clicked twice: selected, then not.
    void OgniMuroCliccato()
    {
        int cliccati = 0;
        for (const auto& piano : *globals::QuoteEdificio)
            for (const auto& pannello : *piano->Muro) {
                const QPoint punto = PuntoDiPresa(*piano, *pannello);
                if (!principale->Vista().rect().contains(punto) || !Isolato(*piano, *pannello, punto))
                    continue;
                SCOPED_TRACE("wall " + pannello->IDCHIAVE);
                ASSERT_FALSE(pannello->Sel);
                ClicVista(punto);
                EXPECT_TRUE(pannello->Sel);
                ClicVista(punto);
                EXPECT_FALSE(pannello->Sel);
                ++cliccati;
            }
        EXPECT_GE(cliccati, 8);
    }
};

TEST_F(PickingWm, AClickAtAWallsPickPointSelectsItAtTheFirstOpeningAndAfterReopening)
{
    const std::string percorso = CopiaEsempio();
    {
        SCOPED_TRACE("first opening");
        ApriDalMenu(percorso);
        OgniMuroCliccato();
    }
    {
        SCOPED_TRACE("closed and opened again");
        Scegli(ID_FILE_NEW);
        ApriDalMenu(percorso);
        OgniMuroCliccato();
    }
    {
        SCOPED_TRACE("opened again while a panel tool waited for its nodes");
        Scegli(ID_PANNELLO_PANNELLOSINGOLO);
        ClicVista(NodoInVista("1"));
        ASSERT_EQ(globals::TipoOperazione, globals::ModoStrumento::PannelloSingolo);
        ApriDalMenu(percorso);
        EXPECT_EQ(globals::TipoOperazione, globals::ModoStrumento::Nessuno);
        EXPECT_EQ(principale->Vista().Puntatore(), OpenGL::PuntatoreVista::Croce);
        OgniMuroCliccato();
    }
}

}  // namespace
