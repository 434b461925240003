/*
 * Goes through the panels of the building to find materials without a usable design strength, and
 * turns a non-empty list into a single box and a false result.
 */
#include "calculation/verificamateriali.h"

#include "model/globals.h"
#include "model/materiali.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "platform/messageboxes.h"
#include "verticalloads/arresto.h"
#include "verticalloads/materialepannello.h"

#include <algorithm>

namespace Analisi {

std::vector<std::string> MaterialiSenzaResistenza()
{
    std::vector<std::string> nomi;
    for (const auto& quota : globals::Required(globals::QuoteEdificio))
        for (const auto& pannello : *quota->Muro) {
            const Cmateriale* materiale = MaterialeDi(pannello->mat);
            // The null test comes first because the others read through the pointer. Written as a
            // negation, the strength test also catches a NaN, which `<= 0` would let through.
            // Duplicates are recognised by descr, so materials sharing a description are listed
            // once.
            if (materiale && !(materiale->fdSlu > 0) &&
                std::find(nomi.begin(), nomi.end(), materiale->descr) == nomi.end())
                nomi.push_back(materiale->descr);
        }
    return nomi;
}

bool VerificaMateriali()
{
    const std::vector<std::string> nomi = MaterialiSenzaResistenza();
    if (nomi.empty())
        return true;
    const std::string elenco = platform::TestoConElenco("Impossibile eseguire il calcolo: la resistenza di progetto "
                                                        "agli SLU (fd) non è positiva per i materiali:",
                                                        nomi);
    MostraArresto(TitoloVerificaInput, elenco + "\r\nCorreggere i materiali dalla finestra Materiali.");
    return false;
}

}  // namespace Analisi
