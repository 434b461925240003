/*
 * Derives the plan of one storey from the open project and writes it to its DXF file. GeneraPianta
 * settles the path, notes the panels to be left out, derives the entities on a copy of the
 * building, writes them, and reports the omissions last. The steps share the building through
 * globals, which EdificioInCopia redirects while EntitaDerivate runs. NodiMancanti both filters
 * the copy and picks the panels named in the box, so the two follow one rule.
 */
#include "plans/generapianta.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"
#include "plans/clsfiledxf.h"
#include "plans/copiaedificio.h"
#include "plans/pianta.h"
#include "platform/messageboxes.h"
#include "platform/services.h"
#include "projectfiles/fileprogetto.h"
#include "textio/files.h"
#include "textio/numbers.h"
#include "verticalloads/creamaschi.h"

#include <exception>
#include <string>
#include <vector>

namespace plans {

namespace {

using platform::ButtonSet;
using platform::Icon;

// One missing end is enough to leave the panel out.
bool NodiMancanti(const Cpannello& pannello)
{
    const Cnodi& nodi = globals::Required(globals::NodiEdificio);
    return !nodi.ContainsKey(pannello.ini) || !nodi.ContainsKey(pannello.fin);
}

// "P<i> (nodi <ini> - <fin>)" of each panel of the storey left out.
std::vector<std::string> PannelliEsclusi(int32_t quota)
{
    std::vector<std::string> esclusi;
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    // Storeys count from 1; a number outside the list yields no names instead of reaching Item.
    if (quota < 1 || quota > quote.Count())
        return esclusi;
    const Cpannelli& muro = *quote.Item(quota)->Muro;
    // `i` counts kept and omitted panels alike, so the label carries the panel's place in the
    // storey: a second panel between nodes 7 and 9, one of them absent, gives "P2 (nodi 7 - 9)".
    for (int32_t i = 1; i <= muro.Count(); ++i)
        if (const Cpannello& p = *muro.Item(i); NodiMancanti(p))
            esclusi.push_back(std::string("P").append(textio::IntegerToText(i)) + " (nodi " + p.ini + " - " + p.fin
                              + ")");
    return esclusi;
}

void SegnalaEsclusi(const std::vector<std::string>& esclusi)
{
    if (esclusi.empty())
        return;
    platform::ShowMessage(
        platform::TestoConElenco("Pannelli non disegnati: un loro nodo di estremità non esiste.", esclusi),
        ButtonSet::Ok, Icon::Exclamation);
}

// False, after the box, when the file cannot be written: it then stays as it was.
bool Scrivi(const std::filesystem::path& percorso, const std::vector<EntitaDxf>& entita)
{
    clsfiledxf file;
    // Set before Apri, which opens the file under this name and writes the fixed beginning; the
    // entities have to fall between Apri and Chiudi. A FileError from any of these steps ends in
    // the box below.
    file.Nome = percorso.string();
    try {
        if (!file.Apri())
            return false;
        ScriviEntita(file, entita);
        file.Chiudi();
        return true;
    } catch (const textio::FileError& errore) {
        platform::ShowMessage(errore.what(), ButtonSet::Ok, Icon::Critical);
        return false;
    }
}

// None, after a box, when the derivation refuses the model or fails on it (a helper node's key
// beyond the 16-bit range, for one): the copy then goes with whatever it made.
std::optional<std::vector<EntitaDxf>> EntitaDerivate(int32_t quota)
{
    try {
        // Has to live through both the derivation and EntitaPianta, which work on the copied
        // globals. It is destroyed on every way out of the block, and before a catch handler runs,
        // so the error box already finds the original building in place.
        const EdificioInCopia copia(NodiMancanti);
        if (!Analisi::CreaMaschiDelDisegno())
            return std::nullopt;
        return EntitaPianta(quota, copia.QuoteOriginali());
    } catch (const std::exception& errore) {
        platform::ShowMessage(std::string("Impossibile creare il disegno: ") + errore.what(), ButtonSet::Ok,
                              Icon::Critical);
        return std::nullopt;
    }
}

// Ties the hourglass to a scope, so that early returns and exceptions also put the default pointer
// back.
struct PuntatoreOccupato {
    PuntatoreOccupato() { platform::MousePointerService().Set(platform::Pointer::Hourglass); }
    ~PuntatoreOccupato() { platform::MousePointerService().Set(platform::Pointer::Default); }
};

}  // namespace

std::optional<std::filesystem::path> FilePianta(int32_t quota)
{
    // Worked out from the open file's name at each call, so it follows a renamed project. Storey 2
    // gets the ending "_2.dxf".
    const auto progetto = projectfiles::FileProgetto::Da(globals::FileAperto);
    if (!progetto)
        return std::nullopt;
    return progetto->Compagno(std::string("_").append(textio::IntegerToText(quota)).append(".dxf"));
}

std::optional<std::filesystem::path> GeneraPianta(int32_t quota)
{
    const auto percorso = FilePianta(quota);
    if (!percorso) {
        platform::ShowMessage("Impossibile creare il disegno: la struttura non è ancora stata salvata.",
                              ButtonSet::Ok, Icon::Exclamation);
        return std::nullopt;
    }
    // Collected before the copy exists, from the open project's own storeys.
    const std::vector<std::string> esclusi = PannelliEsclusi(quota);
    std::optional<std::vector<EntitaDxf>> entita;
    {
        // The inner block ends before SegnalaEsclusi, so the hourglass is gone when that box
        // opens. A failed plan returns from inside it, and the omitted panels are then not
        // reported.
        const PuntatoreOccupato occupato;
        entita = EntitaDerivate(quota);
        if (!entita || !Scrivi(*percorso, *entita))
            return std::nullopt;
    }
    SegnalaEsclusi(esclusi);
    return percorso;
}

}  // namespace plans
