/*
 * Hands each record of a drawing to the writer call for its kind, in the vector's order, so the
 * file keeps the order in which the plan was composed.
 */
#include "plans/entitadxf.h"

#include "plans/clsfiledxf.h"

namespace plans {

void ScriviEntita(clsfiledxf& file, const std::vector<EntitaDxf>& entita)
{
    // One overload for each alternative of EntitaDxf: a kind added to the variant stops std::visit
    // from compiling until it has its own here.
    struct Scrittore {
        clsfiledxf& f;
        void operator()(const LineaDxf& l) const { f.Linea(l.Da.X, l.Da.Y, 0, l.A.X, l.A.Y, 0, l.Layer); }
        void operator()(const TestoDxf& t) const
        {
            f.Testo(t.Testo, t.Altezza, t.Punto.X, t.Punto.Y, 0, t.Rotazione, t.Layer);
        }
        void operator()(const CerchioDxf& c) const { f.Cerchio(c.Centro.X, c.Centro.Y, c.Raggio, c.Layer); }
        void operator()(const ArcoDxf& a) const
        {
            f.Arco(a.Centro.X, a.Centro.Y, a.Raggio, a.Inizio, a.Fine, a.Layer);
        }
    };
    for (const EntitaDxf& e : entita)
        std::visit(Scrittore{file}, e);
}

}  // namespace plans
