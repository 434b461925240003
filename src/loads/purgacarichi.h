// Removing from the panels the applied loads whose base load is gone.
#pragma once

#include <cstdint>
#include <set>

namespace carichi {

// Removes from the eight lists of every panel of every storey each applied load whose key,
// read as a whole number, is not in `chiaviRimaste` (a key that is no number matches none).
// The loads that stay keep their order. Returns how many were removed.
int32_t RimuoviCarichiEliminati(const std::set<int32_t>& chiaviRimaste);

// True when some panel of some storey carries an applied load.
bool CiSonoCarichiApplicati();

}  // namespace carichi
