#include "casiappoggi.h"

#include "datiedificio.h"

#include <cmath>

std::vector<CasoAppoggi> CasiAppoggi()
{
    return {
        // Openings at 200-300 and 600-700 below, 100-150 and 650-750 above. The wall 150-650
        // stands 50 cm on the first wall below and 300 cm on the second: 1/7 and 6/7 of 350.
        // 600 + 100 + 50, 900 + 300, 900 + 250.
        {"TwoOpeningsOnEachStorey",
         {{0, 1000, {{0, 200, 200}, {300, 600, 300}, {700, 1000, 300}}}},
         {{0, 1000, {{0, 100, 100}, {150, 650, 350}, {750, 1000, 250}}}},
         {{1, 1.0 / 7, 0}, {0, 6.0 / 7, 0}, {0, 0, 1}},
         {750, 1200, 1150}},
        // The wall 450-550 stands over the opening 400-600: half of 100 to each side.
        // 1200 + 300 + 50, 1200 + 50 + 200.
        {"UpperWallOverAnOpening",
         {{0, 1000, {{0, 400, 400}, {600, 1000, 400}}}},
         {{0, 1000, {{0, 300, 300}, {450, 550, 100}, {700, 1000, 200}}}},
         {{1, 0.5, 0}, {0, 0.5, 1}},
         {1550, 1450}},
        // Only one wall below, before the upper wall 500-1000: all of it. 1200 + 300 + 200.
        {"OverAnOpeningWithAWallOnOneSideOnly",
         {{0, 1000, {{0, 400, 400}}}},
         {{0, 1000, {{0, 300, 300}, {500, 1000, 200}}}},
         {{1, 1}},
         {1700}},
        // The wall 450-550 over the opening 400-600 with two walls below on each side: half of
        // 100 to the nearer of each side, 300-400 and 600-700, none to 0-200 or 800-1000.
        // 600, 300 + 50, 300 + 50, 600.
        {"OverAnOpeningBetweenTwoWallsOnEachSide",
         {{0, 1000, {{0, 200, 200}, {300, 400, 100}, {600, 700, 100}, {800, 1000, 200}}}},
         {{0, 1000, {{450, 550, 100}}}},
         {{0}, {0.5}, {0.5}, {0}},
         {600, 350, 350, 600}},
        // Both walls below lie before the upper wall 500-1000: all of it to the nearer, 300-400.
        // 600, 300 + 200.
        {"OverAnOpeningWithTwoWallsOnOneSideOnly",
         {{0, 1000, {{0, 200, 200}, {300, 400, 100}}}},
         {{0, 1000, {{500, 1000, 200}}}},
         {{0}, {1}},
         {600, 500}},
        // Two lines from the node at 500, one to 1000 and one to 0, at one angle: each lower
        // wall carries only the wall of its own line. 900 + 200, 300 + 300.
        {"CollinearWallsStartingAtOneNode",
         {{500, 1000, {{0, 500, 300}}}, {500, 0, {{0, 500, 100}}}},
         {{500, 1000, {{0, 500, 200}}}, {500, 0, {{0, 500, 300}}}},
         {{1, 0}, {0, 1}},
         {1100, 600}},
        // A line drawn from 1000 to 0 with an opening at 400-600 below and a solid wall above:
        // 400 cm on each wall, half of 400 each. 600 + 200 twice.
        {"LineDrawnTheOtherWay",
         {{1000, 0, {{0, 400, 200}, {600, 1000, 200}}}},
         {{1000, 0, {{0, 1000, 400}}}},
         {{0.5}, {0.5}},
         {800, 800}},
        // The upper panel drawn from 1000 to 0 over the lower one from 0 to 1000, openings at
        // 400-600 below and at 300-500 from its start above: its wall 700-1000 stands on the
        // lower wall 600-1000 alone, its wall 0-500 on the lower wall 0-400 alone. 600 + 200,
        // 600 + 300.
        {"UpperPanelDrawnTheOtherWay",
         {{0, 1000, {{0, 400, 200}, {600, 1000, 200}}}},
         {{1000, 0, {{0, 300, 300}, {500, 1000, 200}}}},
         {{0, 1}, {1, 0}},
         {800, 900}},
        // The upper panel 0-500 has no panel below on its line (the lower one runs 0-1000): its
        // wall adds to no wall. 1500.
        {"NoLowerWallOnTheLine",
         {{0, 1000, {{0, 1000, 500}}}},
         {{0, 500, {{0, 500, 300}}}},
         {{0}},
         {1500}},
    };
}

void PrintTo(const CasoAppoggi& caso, std::ostream* os) { *os << caso.nome; }

const std::string& NodiAppoggi::Nodo(float x)
{
    const auto [nodo, nuovo] = nodi_.try_emplace(x);
    if (nuovo)
        nodo->second = ::Nodo(x, 0);
    return nodo->second;
}

std::string NodiAppoggi::Estremo(const PannelloAppoggi& p, float d)
{
    if (d == 0)
        return Nodo(p.xIni);
    if (d == std::fabs(p.xFin - p.xIni))
        return Nodo(p.xFin);
    return ::Nodo(p.xIni + (p.xFin > p.xIni ? d : -d), 0);
}
