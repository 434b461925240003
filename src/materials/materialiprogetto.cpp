/*
 * Copies the model's materials and works out which record each panel gets, so that two such copies
 * can be compared later. Panels are matched to records by description when the copy is taken; the
 * comparisons read only the copies, so the model may change in between.
 */
#include "materials/materialiprogetto.h"

#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"

#include <unordered_map>

namespace materials {

MaterialiDelProgetto MaterialiDelProgetto::DalModello()
{
    MaterialiDelProgetto stato;
    // A run takes the last material of a description.
    std::unordered_map<std::string, int> posizioni;
    for (const auto& materiale : globals::Required(globals::MaterialiEdificio)) {
        // A later duplicate overwrites the position: with A at 0 and 2, panels on A get 2.
        posizioni[materiale->descr] = static_cast<int>(stato.materiali_.size());
        stato.materiali_.push_back(*materiale);
    }
    stato.attivo_ = globals::MaterialeAttivo;
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro) {
            const auto trovato = posizioni.find(pannello->mat);
            stato.usati_.push_back(trovato == posizioni.end() ? -1 : trovato->second);
        }
    return stato;
}

bool MaterialiDelProgetto::Diversi(const MaterialiDelProgetto& prima) const
{
    // A panel moved to another material leaves the first two equal, hence the third test.
    return materiali_ != prima.materiali_ || attivo_ != prima.attivo_ || PannelliCambiati(prima);
}

bool MaterialiDelProgetto::PannelliCambiati(const MaterialiDelProgetto& prima) const
{
    if (usati_.size() != prima.usati_.size())
        return true;
    for (std::size_t i = 0; i < usati_.size(); ++i) {
        const Cmateriale* ora = Usato(i);
        const Cmateriale* allora = prima.Usato(i);
        // With a null on either side only two nulls count as equal; otherwise the records are
        // compared by value, so a shifted position alone is no change.
        if ((ora == nullptr || allora == nullptr) ? ora != allora : !(*ora == *allora))
            return true;
    }
    return false;
}

const Cmateriale* MaterialiDelProgetto::Usato(std::size_t pannello) const
{
    const int posizione = usati_[pannello];
    return posizione < 0 ? nullptr : &materiali_[static_cast<std::size_t>(posizione)];
}

}  // namespace materials
