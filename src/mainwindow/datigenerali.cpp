/*
 * Moves the general data between the globals and the callers, and applies what follows from a new
 * code edition. Correnti copies the stored texts out and Conferma writes them back, then looks the
 * edition's name up in VociDecreto; a real change drops the results and recalculates the
 * materials. AvvisaCambioNormativa drops the results too, without touching the edition.
 */
#include "mainwindow/datigenerali.h"

#include "calculation/invalidacalcolo.h"
#include "materials/cambionormativa.h"
#include "model/globals.h"
#include "model/sisma.h"
#include "model/variato.h"
#include "platform/messageboxes.h"

#include <string>
#include <vector>

namespace datigenerali {

DatiGenerali Correnti()
{
    // Filled by position, so the order must match the fields of DatiGenerali; all five are strings
    // and a swap would still compile.
    return {globals::ComuneOpera, globals::ProvinciaOpera, globals::Committente, globals::Progettista,
            globals::TitoloOpera};
}

int PosizioneDecreto(Normativa decreto)
{
    // The index itself is the enum value, so reordering VociDecreto would change the meaning of
    // stored editions.
    for (std::size_t i = 0; i < VociDecreto.size(); ++i)
        if (decreto == static_cast<Normativa>(i)) return static_cast<int>(i);
    return -1;
}

void AvvisaCambioNormativa()
{
    platform::ShowMessage("Il cambio della normativa di riferimento, obbliga a verificare le combinazioni di carico.",
                          platform::ButtonSet::Ok, platform::Icon::Information, "Avvertenza");
    cad::InvalidaCalcolo();
}

namespace {

constexpr const char* MaterialiRicalcolati = "Con la nuova normativa di riferimento sono stati ricalcolati i "
                                             "coefficienti di sicurezza e le resistenze di progetto dei materiali:";

// The project's materials follow the new edition; the box names those whose values changed.
void RicalcolaMateriali(Normativa decreto)
{
    const std::vector<std::string> cambiati = materials::RicalcolaMaterialiProgetto(decreto);
    if (cambiati.empty())
        return;
    platform::ShowMessage(platform::TestoConElenco(MaterialiRicalcolati, cambiati), platform::ButtonSet::Ok,
                          platform::Icon::Information, "Avvertenza");
}

}  // namespace

void Conferma(const DatiGenerali& dati, std::string_view testoDecreto)
{
    globals::ImpostaSalvato(globals::ComuneOpera, dati.comune);
    globals::ImpostaSalvato(globals::ProvinciaOpera, dati.provincia);
    globals::ImpostaSalvato(globals::Committente, dati.committente);
    globals::ImpostaSalvato(globals::Progettista, dati.progettista);
    globals::ImpostaSalvato(globals::TitoloOpera, dati.titolo);
    auto& sisma = globals::Required(globals::ParametriSismici);
    for (std::size_t i = 0; i < VociDecreto.size(); ++i) {
        // The match is exact: a partly typed name matches neither entry, the loop ends and Decreto
        // stays as it was.
        if (testoDecreto != VociDecreto[i]) continue;
        const auto decreto = static_cast<Normativa>(i);
        // Compared before the assignment below, which would make the two equal and hide the
        // change.
        const bool cambio = sisma.Decreto != decreto;
        if (cambio) cad::InvalidaCalcolo();
        sisma.Decreto = decreto;
        if (cambio) RicalcolaMateriali(decreto);
    }
    globals::ImpostaSalvato(globals::DecretoRiferimento, static_cast<int16_t>(sisma.Decreto));
}

}  // namespace datigenerali
