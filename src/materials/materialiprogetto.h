// What the project keeps of its materials, taken as the material list opens and compared as it
// is left: whether the project changed, and whether its results still hold.
#pragma once

#include "model/materiali.h"

#include <string>
#include <vector>

namespace materials {

class MaterialiDelProgetto {
public:
    // The project's materials in order, the active material and the record each panel uses.
    static MaterialiDelProgetto DalModello();

    // Any difference the project's files would save.
    bool Diversi(const MaterialiDelProgetto& prima) const;
    // Whether a panel now uses a record other than the one it used before: a value, a name, or
    // the material itself. A material no panel uses changes no result.
    bool PannelliCambiati(const MaterialiDelProgetto& prima) const;

private:
    const Cmateriale* Usato(std::size_t pannello) const;

    std::vector<Cmateriale> materiali_;
    std::string attivo_;
    // For each panel, storeys in order: the position in materiali_ of the record a run gives it,
    // -1 for none.
    std::vector<int> usati_;
};

}  // namespace materials
