#include "mainwindow/datigenerali.h"

#include "calculation/invalidacalcolo.h"
#include "model/globals.h"
#include "model/sisma.h"
#include "platform/messageboxes.h"

namespace datigenerali {

DatiGenerali Correnti()
{
    return {globals::ComuneOpera, globals::ProvinciaOpera, globals::Committente, globals::Progettista,
            globals::TitoloOpera};
}

int PosizioneDecreto(float decreto)
{
    for (std::size_t i = 0; i < VociDecreto.size(); ++i)
        if (decreto == static_cast<float>(i)) return static_cast<int>(i);
    return -1;
}

void AvvisaCambioNormativa()
{
    platform::ShowMessage("Il cambio della normativa di riferimento, obbliga a verificare le combinazioni di carico.",
                          platform::ButtonSet::Ok, platform::Icon::Information, "Avvertenza");
    cad::InvalidaCalcolo();
}

void Conferma(const DatiGenerali& dati, std::string_view testoDecreto)
{
    globals::ComuneOpera = dati.comune;
    globals::ProvinciaOpera = dati.provincia;
    globals::Committente = dati.committente;
    globals::Progettista = dati.progettista;
    globals::TitoloOpera = dati.titolo;
    auto& sisma = globals::Required(globals::ParametriSismici);
    for (std::size_t i = 0; i < VociDecreto.size(); ++i) {
        if (testoDecreto != VociDecreto[i]) continue;
        const auto decreto = static_cast<float>(i);
        if (sisma.Decreto != decreto) cad::InvalidaCalcolo();
        sisma.Decreto = decreto;
    }
    globals::DecretoRiferimento = static_cast<int16_t>(sisma.Decreto);
}

}  // namespace datigenerali
