/*
 * Describes the results chooser as data and decides what it may offer and open. SchedeRisultati
 * holds the tabs with their options; SchedeDisponibili gives one flag a tab, in the same order,
 * from the analysis kind and the recorded runs; EseguiOpzione acts on a chosen option through the
 * callbacks of Aperture, which the caller must supply.
 */
#include "results/sceltarisultati.h"

#include "model/globals.h"
#include "model/sisma.h"
#include "platform/messageboxes.h"
#include "resultfiles/marcatoricalcolo.h"

namespace risultati {
namespace {

using A = Apertura;
using F = FinestraTabella;

// The values index the flags of SchedeDisponibili and must follow the order of the tabs in
// SchedeRisultati; a tab moved there needs its name moved here.
enum Scheda { Parametri, Statica, Lineare, Modale };

}  // namespace

const std::vector<SchedaRisultati>& SchedeRisultati()
{
    // Built on the first call and kept, so the returned reference stays valid. A table can appear
    // under two tabs, as Baricentri does with the same text, and then controllo tells the options
    // apart.
    static const std::vector<SchedaRisultati> schede = {
        {"Parametri Muratura",
         {{"Dati",
           {{"xpOpt11", "Dati Muratura", A::Tabella, F::DatiMuratura},
            {"xpOpt12", "Parametri di regolarità", A::Tabella, F::RegElevazione}}}}},
        {"Analisi Statica",
         {{"Analisi statica",
           {{"xpOpt21", "Forza statica in testa", A::Tabella, F::FStaticaTesta},
            {"xpOpt22", "Forza statica in mezzeria", A::Tabella, F::FStaticaMezzeria},
            {"xpOpt23", "Forza statica al piede", A::Tabella, F::FStaticaPiede},
            {"xpOpt24", "Verifica a Flessione", A::Tabella, F::VerFlessione},
            {"xpOpt25", "Verifica a PressoFlessione", A::Tabella, F::VerPressoFlessione},
            {"xpOpt26", "Pressione in Fondazione", A::Tabella, F::TensFonStatica}}}}},
        {"Analisi Statica Lineare",
         {{"Risultati sismici",
           {{"xpOpt31", "Forze di Piano", A::Tabella, F::ForzeDiPiano},
            {"xpOpt32", "Baricentri", A::Tabella, F::Baricentri},
            {"xpOpt33", "Verifica Sisma Ortogonale", A::Tabella, F::VerSismaOrto},
            {"xpOpt34", "Verifica Sismica SLU", A::Tabella, F::VerSismaStatico},
            {"xpOpt35", "Verifica Sismica SLD", A::Tabella, F::VerSLD},
            {"xpOpt39", "Pressione in Fondazione", A::Tabella, F::TensFonSismica}}},
          {"Spostamenti",
           {{"xpOpt36", "Spostamenti di piano (SLU)", A::Tabella, F::SpostSLU},
            {"xpOpt37", "Spostamenti dei setti (SLU)", A::Tabella, F::SpostSettiSLU},
            {"xpOpt38", "Deformata (SLU)", A::Tabella, F::DeformataSLU}}}}},
        {"Analisi Modale",
         {{"Analisi dinamica",
           {{"xpOpt41", "Frequenze", A::Tabella, F::ParModale},
            {"xpOpt42", "Baricentri", A::Tabella, F::Baricentri},
            {"xpOpt43", "Verifica Sisma Ortogonale", A::Tabella, F::VerSismaOrto},
            {"xpOpt44", "Verifica Sismica SLU", A::Tabella, F::VerSismaModale},
            {"xpOpt45", "Verifica Sismica SLD", A::Tabella, F::VerSLD},
            {"xpOpt411", "Pressione in Fondazione", A::Tabella, F::TensFonSismica}}},
          {"Spostamenti dinamici",
           {{"xpOpt46", "Spostamenti modali di piano (SLU)", A::SceltaModo, F::SpostSLU},
            {"xpOpt47", "Spostamenti combinati di piano (SLU)  ", A::Combinati, F::SpostSLU},
            {"xpOpt48", "Spostamenti modali dei setti (SLU)", A::SceltaModo, F::SpostSettiSLU},
            {"xpOpt49", "Spostamenti combinati dei setti (SLU)", A::Combinati, F::SpostSettiSLU},
            {"xpOpt410", "Deformata (SLU)", A::Tabella, F::DeformataSLU}}}}},
    };
    return schede;
}

std::vector<bool> SchedeDisponibili()
{
    std::vector<bool> disponibili(4, true);
    using Tipo = AnalisiSismica;
    const Tipo tipo = globals::Required(globals::ParametriSismici).Verifica;
    // A stored kind outside these three skips the checks below and leaves all four tabs available.
    if (tipo != Tipo::SoloStatica && tipo != Tipo::StaticaLineare && tipo != Tipo::Modale)
        return disponibili;
    disponibili[Lineare] = tipo == Tipo::StaticaLineare;
    disponibili[Modale] = tipo == Tipo::Modale;
    // With static analysis alone both seismic tabs are already off, so the runs are not looked up
    // and no warning appears.
    if (tipo == Tipo::SoloStatica)
        return disponibili;
    const auto eseguite = Analisi::LeggiAnalisiEseguite(globals::FileAperto);
    // Both runs are needed: SLU done with SLD at 0 still closes the seismic tab.
    if (eseguite.SLU == 0 || eseguite.SLD == 0) {
        disponibili[Lineare] = disponibili[Modale] = false;
        platform::ShowMessage("Analisi Sismica non effettuata.", platform::ButtonSet::Ok, platform::Icon::Exclamation);
    }
    return disponibili;
}

void EseguiOpzione(const Opzione& opzione, const Aperture& aperture)
{
    switch (opzione.apertura) {
    case A::Tabella:
        aperture.tabella(opzione.tabella);
        break;
    case A::SceltaModo:
        // Any table but SpostSLU asks the picker for walls, so a SceltaModo option with a further
        // table would need its own mark here.
        aperture.sceltaModo(opzione.tabella == F::SpostSLU ? MarcaModo::Piani : MarcaModo::Setti);
        break;
    case A::Combinati:
        // The 0 must be in the file before the table opens, since that number selects the
        // combination over all modes; a mode picked earlier would otherwise still stand there.
        if (ScriviNumModo(0))
            aperture.tabella(opzione.tabella);
        break;
    }
}

}  // namespace risultati
