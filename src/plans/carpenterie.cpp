/*
 * Builds the rows of the storey-plan window by asking, for each storey, where its plan file would
 * be and whether it is there.
 */
#include "plans/carpenterie.h"

#include "model/globals.h"
#include "model/quote.h"
#include "plans/generapianta.h"
#include "textio/files.h"
#include "textio/numbers.h"

namespace plans {

std::vector<RigaCarpenterie> RigheCarpenterie()
{
    std::vector<RigaCarpenterie> righe;
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    for (int32_t n = 1; n <= quote.Count(); ++n) {
        // Without a path the row is still added, with "NO" and an empty name.
        const auto file = FilePianta(n);
        const bool esiste = file && !textio::FileMancante(*file);
        righe.push_back({textio::IntegerToText(n), textio::IntegerToText(quote.Item(n)->Quota), esiste ? "SI" : "NO",
                         file ? file->string() : std::string()});
    }
    return righe;
}

}  // namespace plans
