// The panels of a storey as the continuity check looks for them: by their two end nodes, in
// either order. Node keys compare as numbers when both are ("7" and "7.0" are one node), a key
// that is no number only with itself.
#pragma once

#include <set>
#include <string>
#include <utility>

struct Cpannello;
struct Cquota;

namespace Analisi {

class AppoggiPiano {
public:
    explicit AppoggiPiano(const Cquota& sotto);

    // Whether a panel of the storey has each of its ends at one of the ends of `sopra` and
    // each end of `sopra` among its own: the panel stands on it.
    bool Sostiene(const Cpannello& sopra) const;

private:
    std::set<std::pair<std::string, std::string>> coppie_;  // the two ends of a panel, in order
    std::set<std::string> chiusi_;                          // the one end of a panel closing on itself
};

}  // namespace Analisi
