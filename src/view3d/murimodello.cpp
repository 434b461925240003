/*
 * Turns storeys and panels into wall frames for drawing. MuriVisibili walks the storeys once;
 * StrisciaMagrone and ColoreMuro then work on its records, reading through the panel and storey
 * pointers held there. Those pointers are borrowed, so a record must not outlive its panel and
 * storey.
 */
#include "view3d/murimodello.h"

#include "model/nodi.h"
#include "model/quote.h"

namespace GestioneMuri {

namespace {

constexpr float LivelloFondoMagrone = -50;  // cm

}  // namespace

bool PannelloDisegnato(const Cpannello& pannello, const Cnodi& nodi)
{
    return pannello.Ved && nodi.ContainsKey(pannello.ini) && nodi.ContainsKey(pannello.fin);
}

std::vector<MuroPannello> MuriVisibili(const CQuote& quote, const Cnodi& nodi, bool solido)
{
    std::vector<MuroPannello> muri;
    float zB = 0;
    bool primo = true;
    for (const auto& piano : quote) {
        const float zT = piano->Quota;
        for (const auto& pannello : *piano->Muro) {
            if (!PannelloDisegnato(*pannello, nodi))
                continue;
            const Cnodo& I = *nodi.Item(pannello->ini);
            const Cnodo& J = *nodi.Item(pannello->fin);
            TelaioMuro telaio{I.X + pannello->dXi, I.Y + pannello->dYi, J.X + pannello->dXj, J.Y + pannello->dYj,
                              zB, zT, solido ? pannello->spessore : int16_t{0}};
            if (pannello->Buco) {
                telaio.bL = pannello->BucoL;
                telaio.bHv = pannello->BucoHv;
                telaio.bB = pannello->BucoB;
                telaio.bH = pannello->BucoH;
            }
            muri.push_back({telaio, pannello.get(), piano.get(), primo});
        }
        // Runs even for a storey with no wall to draw: with levels 300 and 600, the second
        // storey's walls stand from 300 to 600 whatever the first one shows.
        zB = zT;
        primo = false;
    }
    return muri;
}

TelaioMuro StrisciaMagrone(const MuroPannello& muro, bool solido)
{
    const TelaioMuro& t = muro.telaio;
    // Here zB is 0 and zT is -50, so the "top" level lies below the bottom one.
    return {t.xi, t.yi, t.xj, t.yj, 0, LivelloFondoMagrone, solido ? muro.pannello->Magrone() : int16_t{0}};
}

// Out of 255, 15 is about 6% opaque and 150 about 59%.
uint8_t AlphaMuri(globals::ModoStrumento tipoOperazione) { return globals::DisegnaPannelli(tipoOperazione) ? 15 : 150; }

int32_t ColoreMuro(const MuroPannello& muro) { return muro.pannello->Sel ? cadgl::ColoreRosso : muro.quota->colore; }

}  // namespace GestioneMuri
