/*
 * Turns drawing entities into one-line texts, so that tests can compare whole plans as lists of
 * strings. The list overload calls the single one in order, and std::visit picks the Descrittore
 * operator for the type held.
 */
#include "descrizione.h"

#include "textio/numbers.h"

namespace {

std::string N(float v) { return textio::FixedToText(v, 3); }
std::string P(const plans::PuntoPiano& p) { return N(p.X) + "," + N(p.Y); }

// std::visit does not compile unless every type of the variant has an operator here.
struct Descrittore {
    std::string operator()(const plans::LineaDxf& l) const { return "LINE " + l.Layer + " " + P(l.Da) + " " + P(l.A); }
    std::string operator()(const plans::TestoDxf& t) const
    {
        return "TEXT " + t.Layer + " " + t.Testo + " " + P(t.Punto) + " h" + N(t.Altezza) + " r" + N(t.Rotazione);
    }
    // Here r is the radius, in TEXT the rotation.
    std::string operator()(const plans::CerchioDxf& c) const
    {
        return "CIRCLE " + c.Layer + " " + P(c.Centro) + " r" + N(c.Raggio);
    }
    std::string operator()(const plans::ArcoDxf& a) const
    {
        return "ARC " + a.Layer + " " + P(a.Centro) + " r" + N(a.Raggio) + " " + N(a.Inizio) + "-" + N(a.Fine);
    }
};

}  // namespace

std::string Descrivi(const plans::EntitaDxf& entita) { return std::visit(Descrittore{}, entita); }

std::vector<std::string> Descrivi(const std::vector<plans::EntitaDxf>& entita)
{
    std::vector<std::string> testi;
    for (const auto& e : entita)
        testi.push_back(Descrivi(e));
    return testi;
}
