/*
 * Turns node and panel keys into texts with a screen position, leaving the drawing to the caller.
 * Both passes choose their elements and an anchor in the model, then share one step that projects
 * it, flips the y axis and rounds; an anchor that cannot be projected drops its label without
 * stopping the pass.
 */
#include "view3d/etichette.h"

#include "model/nodi.h"
#include "model/quote.h"
#include "model/vista.h"
#include "view3d/colori.h"
#include "view3d/murimodello.h"

#include <cmath>

namespace cadgl {

namespace {

std::optional<OpenGL::TestoVista> Etichetta(const Proiettore& proietta, double x, double y, double z, int altezza,
                                            double spostamento, int32_t colore, const std::string& chiave,
                                            int16_t punti)
{
    const auto w = proietta(x, y, z);
    if (!w)
        return std::nullopt;
    // The shift is added after the projection, so it stays the same number of pixels at every
    // zoom.
    const float sx = static_cast<float>(std::nearbyint(w->x + spostamento));
    // With a height of 600, a window y of 98.5 gives 500.5 and one of 99.5 gives 499.5: both round
    // to 500.
    const float sy = static_cast<float>(std::nearbyint(altezza - w->y - 1));
    return OpenGL::TestoVista{sx, sy, colore, TestoEtichetta(chiave), punti};
}

}  // namespace

std::string TestoEtichetta(const std::string& chiave) { return " " + chiave; }

std::vector<OpenGL::TestoVista> EtichetteNodi(const Cnodi& nodi, const Cvista& vista, const Proiettore& proietta,
                                              int altezza)
{
    std::vector<OpenGL::TestoVista> testi;
    for (const auto& nodo : nodi) {
        if (!nodo->Ved)
            continue;
        if (auto testo = Etichetta(proietta, nodo->X, nodo->Y, nodo->Z, altezza, vista.DistTxtNodi, ColoreRosso,
                                   nodo->IDCHIAVE, vista.DimFontTesto))
            testi.push_back(std::move(*testo));
    }
    return testi;
}

std::vector<OpenGL::TestoVista> EtichettePannelli(const CQuote& quote, const Cnodi& nodi, const Cvista& vista,
                                                  const Proiettore& proietta, int altezza)
{
    std::vector<OpenGL::TestoVista> testi;
    for (const auto& piano : quote) {
        const double z = (double(piano->Quota) + double(piano->QuotaIni)) / 2;
        for (const auto& pannello : *piano->Muro) {
            // Comes before the two lookups below, which are dereferenced without a test of their
            // own.
            if (!GestioneMuri::PannelloDisegnato(*pannello, nodi))
                continue;
            const Cnodo& I = *nodi.Item(pannello->ini);
            const Cnodo& J = *nodi.Item(pannello->fin);
            // The shift runs along the model's X whatever the wall's direction: ends at 0 and 400
            // with a shift of 0.5 give 200.5.
            const double x = (double(I.X) + double(J.X)) / 2 + vista.DistTxtAste;
            const double y = (double(I.Y) + double(J.Y)) / 2;
            if (auto testo = Etichetta(proietta, x, y, z, altezza, 0, ColoreBlu, pannello->IDCHIAVE,
                                       vista.DimFontTesto))
                testi.push_back(std::move(*testo));
        }
    }
    return testi;
}

}  // namespace cadgl
