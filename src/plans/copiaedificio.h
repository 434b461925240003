// A copy of the building to derive piers on: while it lives, the globals of the nodes and of
// the storeys name copies, so that the pier derivation leaves the open project untouched.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class CQuote;
class Cnodi;
struct Cpannello;

namespace plans {

class EdificioInCopia {
public:
    // Copies every node and every storey with its panels (without piers, walls or seismic
    // results; the panels' applied loads are shared, read only). A panel for which
    // `escluso` is true stays out of the copy.
    explicit EdificioInCopia(const std::function<bool(const Cpannello&)>& escluso);
    // Puts the original nodes, storeys and storey in calculation back.
    ~EdificioInCopia();
    EdificioInCopia(const EdificioInCopia&) = delete;
    EdificioInCopia& operator=(const EdificioInCopia&) = delete;

    const CQuote& QuoteOriginali() const { return *quote_; }

private:
    std::shared_ptr<Cnodi> nodi_;
    std::shared_ptr<CQuote> quote_;
    int16_t quotaInCalcolo_ = 0;
};

}  // namespace plans
