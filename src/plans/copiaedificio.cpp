/*
 * Replaces the global building with a copy for as long as an EdificioInCopia lives. The
 * constructor remembers the original nodes, storeys and current storey, then installs copies that
 * lack the panels escluso picks out. The destructor puts the originals back, also when an
 * exception unwinds the scope, so work on the copied lists is dropped.
 */
#include "plans/copiaedificio.h"

#include "model/globals.h"
#include "model/nodi.h"
#include "model/quote.h"

namespace plans {

namespace {

// A list takes items only through Add: each copy goes in as a blank record under the
// original's key and then takes the original's fields whole.

std::shared_ptr<Cnodi> CopiaNodi(const Cnodi& nodi)
{
    auto copia = std::make_shared<Cnodi>();
    for (const auto& nodo : nodi) {
        std::string chiave = nodo->IDCHIAVE;
        *copia->Add(0, 0, 0, false, false, "", 0, chiave) = *nodo;
    }
    return copia;
}

void CopiaPannello(Cpannelli& muro, const Cpannello& p)
{
    std::string chiave = p.IDCHIAVE;
    Cpannello& copia = *muro.Add("", "", 0, "", false, 0, 0, 0, 0, false, false, 0, 0, 0, 0, 0, 0, chiave);
    copia = p;
    // The assignment above also copied the pointer to the original's list; without a new one, both
    // panels would share it and changes would reach the original.
    copia.MaschioPannello = std::make_shared<CMaschi>();
}

std::shared_ptr<CQuote> CopiaQuote(const CQuote& quote, const std::function<bool(const Cpannello&)>& escluso)
{
    auto copia = std::make_shared<CQuote>();
    for (const auto& q : quote) {
        Cquota& nuova = *copia->Add(0, "", false, 0, "", 0, 0);
        // Copies the fields and the list pointers, so the four lists below are replaced at once.
        // Only Muro is filled again; the result lists start empty.
        nuova = *q;
        nuova.Muro = std::make_shared<Cpannelli>();
        nuova.Setto = std::make_shared<CSetti>();
        nuova.SismaStatico = std::make_shared<CSismaStatici>();
        nuova.VerSetto = std::make_shared<CVerSetti>();
        for (const auto& pannello : *q->Muro)
            if (!escluso(*pannello))
                CopiaPannello(*nuova.Muro, *pannello);
    }
    return copia;
}

}  // namespace

EdificioInCopia::EdificioInCopia(const std::function<bool(const Cpannello&)>& escluso)
    : nodi_(globals::NodiEdificio), quote_(globals::QuoteEdificio), quotaInCalcolo_(globals::QuotaInCalcolo)
{
    // Both copies are finished before either global changes. If copying throws, the destructor
    // does not run, and the globals still hold the original building.
    auto nodi = CopiaNodi(globals::Required(nodi_));
    auto quote = CopiaQuote(globals::Required(quote_), escluso);
    globals::NodiEdificio = std::move(nodi);
    globals::QuoteEdificio = std::move(quote);
}

EdificioInCopia::~EdificioInCopia()
{
    globals::NodiEdificio = nodi_;
    globals::QuoteEdificio = quote_;
    // The constructor does not change this one, but code running on the copy may have set it to a
    // copied storey.
    globals::QuotaInCalcolo = quotaInCalcolo_;
}

}  // namespace plans
