/*
 * Reads lines with getline, which drops the LF and leaves a CR to be removed here; the search runs
 * on that reader and can echo each line it passes.
 */
#include "textio/cercariga.h"

namespace textio {

bool LeggiRiga(std::istream& ingresso, std::string& riga)
{
    // Read into a local because getline can clear its target even when nothing is left to read.
    std::string letta;
    if (!std::getline(ingresso, letta))
        return false;
    if (!letta.empty() && letta.back() == '\r')
        letta.pop_back();
    riga = std::move(letta);
    return true;
}

int32_t CercaRiga(std::istream& ingresso, std::string_view testo, std::string& riga, std::ostream* copia)
{
    while (LeggiRiga(ingresso, riga)) {
        if (copia)
            *copia << riga << "\r\n";
        // Found at index 0 gives 1, which keeps 0 free for "not found".
        if (const auto posizione = riga.find(testo); posizione != std::string::npos)
            return static_cast<int32_t>(posizione) + 1;
    }
    return 0;
}

}  // namespace textio
