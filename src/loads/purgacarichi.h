// The walk over the applied loads of every panel: removing those whose base load is gone, and
// finding the panels that carry a base load.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

struct Cpannello;

namespace carichi {

// Calls `azione` with each panel of each storey and the storey's 1-based position, storeys
// from the first, each storey's panels in their order.
void PerOgniPannello(const std::function<void(int32_t quota, Cpannello& pannello)>& azione);

// Removes from the eight lists of every panel of every storey each applied load whose key,
// read as a whole number, is not in `chiaviRimaste` (a key that is no number matches none).
// The loads that stay keep their order. Returns how many were removed.
int32_t RimuoviCarichiEliminati(const std::set<int32_t>& chiaviRimaste);

// True when some panel of some storey carries an applied load.
bool CiSonoCarichiApplicati();

// Whether the panel carries the base load with the key under some load case.
bool PortaCarico(const Cpannello& pannello, int32_t chiave);

// A panel as the boxes name it: its storey (1-based) and its key.
struct PannelloCaricato {
    int32_t quota = 0;
    std::string chiave;
    bool operator==(const PannelloCaricato&) const = default;
};
// The panels that carry the base load with the key, in the order of PerOgniPannello.
std::vector<PannelloCaricato> PannelliCheLoPortano(int32_t chiave);

}  // namespace carichi
