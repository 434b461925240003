/*
 * Creates nodes and guards access to their restraint values. Generated keys come from the global
 * NodiEdificio, whichever list Add is called on, so that global must exist before a node is added
 * without a key.
 */
#include "model/nodi.h"

#include "model/globals.h"
#include "model/keyscan.h"

namespace {

std::size_t RestraintIndex(int16_t Index)
{
    // Seven slots, 0 to 6; a negative index must be caught before the cast makes it huge.
    if (Index < 0 || Index > 6)
        throw ModelError("Indice fuori dell'intervallo: " + std::to_string(Index));
    return static_cast<std::size_t>(Index);
}

}  // namespace

int16_t Cnodo::Vincolo(int16_t Index) const { return vincolo_[RestraintIndex(Index)]; }

void Cnodo::SetVincolo(int16_t Index, int16_t value) { vincolo_[RestraintIndex(Index)] = value; }

// Keys -5 and -3 give -2; no nodes give 1.
int16_t Cnodi::ultimachiave()
{
    // The running maximum starts at the first node's key, not at 0.
    return static_cast<int16_t>(NextKeyOf(globals::Required(globals::NodiEdificio), NextKeyScan::Start::AtFirstKey));
}

Cnodi::Ptr Cnodi::Add(float X, float Y, float Z, bool Ved, bool Sel, const std::string& Tag,
                      int16_t Temp, std::string& sKey)
{
    // Written into the caller's string, which thus learns the new key.
    if (sKey.empty())
        sKey = std::to_string(ultimachiave());
    auto nodo = std::make_shared<Cnodo>();
    nodo->X = X;
    nodo->Y = Y;
    nodo->Z = Z;
    nodo->Ved = Ved;
    nodo->Sel = Sel;
    nodo->Tag = Tag;
    nodo->Temp = Temp;
    nodo->IDCHIAVE = sKey;
    return Append(std::move(nodo), sKey);
}

Cnodi::Ptr Cnodi::Add(float X, float Y, float Z, bool Ved, bool Sel, const std::string& Tag,
                      int16_t Temp)
{
    std::string sKey;
    return Add(X, Y, Z, Ved, Sel, Tag, Temp, sKey);
}
