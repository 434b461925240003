/*
 * Creates wall panels under building-wide numeric keys and works out their plan geometry. A panel
 * holds only the keys of its end nodes, so length and angle look both nodes up in
 * globals::NodiEdificio at each call and follow a node that has moved. Add settles the key first,
 * then fills the record, then appends it under that same key. The two opening rules need nothing
 * but the numbers given to them.
 */
#include "model/pannelli.h"

#include "model/globals.h"
#include "model/keyscan.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "textio/numbers.h"

#include <array>
#include <cmath>

namespace {

struct EndNodes {
    Cnodi::Ptr I;
    Cnodi::Ptr J;
};

EndNodes LookUpEnds(const Cpannello& pannello)
{
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    return {nodi.Item(pannello.ini), nodi.Item(pannello.fin)};
}

}  // namespace

// Without a width there is no opening: b = 0 gives false even at l = 0, while l = -5 with b = 90
// gives true.
bool AperturaSuNodoI(double l, double b) { return b > 0 && l <= 0; }

// BucoL = 120 with BucoB = 0 is hidden even with Buco ticked; with both at 0 nothing is stored, so
// the result is false whatever Buco says.
bool AperturaNascosta(const Cpannello& pannello)
{
    return (pannello.BucoL != 0 || pannello.BucoB != 0) && !(pannello.Buco && pannello.BucoB > 0);
}

// SetMagrone is the one writer of magrone_, and a float holds its 16-bit integers exactly, so
// reading back returns the number set.
int16_t Cpannello::Magrone() const { return textio::RoundToInt16(magrone_); }

void Cpannello::SetMagrone(int16_t value) { magrone_ = value; }

// Length in plan: Z takes no part. Nodes at (0, 0) and (300, 400) give 500, and only the final
// result is rounded to single precision.
float Cpannello::Lunghezza() const
{
    const auto [I, J] = LookUpEnds(*this);
    const double dx = double(I->X) - double(J->X);
    const double dy = double(I->Y) - double(J->Y);
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// The slope of the line, not its direction: swapping the ends flips both differences and leaves
// the ratio alone. From (0, 0) to (300, 300) both are -300, the ratio is 1 and the angle about
// 0.785. The test for equal X must come first, as it keeps the division from a zero dx; nodes that
// coincide in plan also get pi/2.
float Cpannello::alfa() const
{
    const auto [I, J] = LookUpEnds(*this);
    // A wall along Y: the single float nearest pi/2 whatever the Y coordinates.
    if (I->X == J->X)
        return static_cast<float>(3.14159265358979 / 2);
    // Each difference, the quotient and the arctangent are rounded to single precision.
    const float dy = static_cast<float>(double(I->Y) - double(J->Y));
    const float dx = static_cast<float>(double(I->X) - double(J->X));
    const float ratio = static_cast<float>(double(dy) / double(dx));
    return static_cast<float>(std::atan(double(ratio)));
}

// Counts only panels already in a storey's list, so two calls with no panel appended between them
// return the same number.
int16_t Cpannelli::ultimachiave()
{
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    const auto everyStorey = [&quote](auto visit) {
        for (const auto& quota : quote)
            visit(*quota->Muro);
    };
    return static_cast<int16_t>(NextKeyOverLists(everyStorey, NextKeyScan::Start::AtZero));
}

Cpannelli::Ptr Cpannelli::Add(std::string_view ini, std::string_view fin, int16_t spessore,
                              std::string_view mat, bool Buco, int16_t BucoL, int16_t BucoHv,
                              int16_t BucoB, int16_t BucoH, bool Sel, bool Ved, int16_t tdx,
                              int16_t tdxi, int16_t tdyi, int16_t tdxj, int16_t tdyj,
                              float Magrone, std::string& sKey)
{
    if (sKey.empty())
        sKey = std::to_string(ultimachiave());
    auto pannello = riservarecord::Nuovo<Cpannello>();
    pannello->ini = ini;
    pannello->fin = fin;
    pannello->spessore = spessore;
    pannello->Sel = Sel;
    pannello->Ved = Ved;
    pannello->Buco = Buco;
    pannello->BucoL = BucoL;
    pannello->BucoHv = BucoHv;
    pannello->BucoB = BucoB;
    pannello->BucoH = BucoH;
    pannello->mat = mat;
    pannello->dX = tdx;
    pannello->dXi = tdxi;
    pannello->dYi = tdyi;
    pannello->dXj = tdxj;
    pannello->dYj = tdyj;
    // Rounding comes before Append, so a Magrone that does not fit leaves the list as it was,
    // though an empty sKey has already received its key. A value of 12.5 is stored as 12.
    pannello->SetMagrone(textio::RoundToInt16(Magrone));
    pannello->IDCHIAVE = sKey;
    return Append(std::move(pannello), sKey);
}

Cpannelli::Ptr Cpannelli::Add(std::string_view ini, std::string_view fin, int16_t spessore,
                              std::string_view mat, bool Buco, int16_t BucoL, int16_t BucoHv,
                              int16_t BucoB, int16_t BucoH, bool Sel, bool Ved, int16_t tdx,
                              int16_t tdxi, int16_t tdyi, int16_t tdxj, int16_t tdyj,
                              float Magrone)
{
    // Starts empty so that a key is generated; the caller finds it in IDCHIAVE of the returned
    // panel.
    std::string sKey;
    return Add(ini, fin, spessore, mat, Buco, BucoL, BucoHv, BucoB, BucoH, Sel, Ved, tdx, tdxi,
               tdyi, tdxj, tdyj, Magrone, sKey);
}
