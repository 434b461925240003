/*
 * Turns the active storey, material and thickness into status bar texts and toolbar list contents.
 * The state lives in globals; the two Scegli functions change it through ImpostaSalvato and then
 * rewrite the bar, so the texts follow each choice. ContenutoListeBarra only reads the model and
 * returns a fresh copy for the lists.
 */
#include "mainwindow/barrastato.h"

#include "model/globals.h"
#include "model/materiali.h"
#include "model/quotaattiva.h"
#include "model/quote.h"
#include "model/variato.h"
#include "platform/services.h"
#include "resultfiles/marcatoricalcolo.h"

namespace steelgenerale {

namespace {

using globals::QuotaEsistente;

void Scrivi(int pannello, const std::string& testo) { platform::StatusBarService().SetText(pannello, testo); }

}  // namespace

void AggiornaBarraStato()
{
    Scrivi(PannelloQuota, globals::TestoQuotaAttiva());
    Scrivi(PannelloMateriale,
           globals::MaterialeAttivo.empty() ? TestoNessunMateriale : globals::MaterialeAttivo);
    Scrivi(PannelloSpessore, globals::SpessoreAttivo != 0
                                 ? "Spessore attivo=" + std::to_string(globals::SpessoreAttivo) + " cm"
                                 : "Nessuno Spessore attivo");
    // Calculation results belong to a project path, so the two calculation texts are written only
    // when there is one.
    if (!globals::FileAperto.empty())
        ScriviStatoCalcolo();
}

void ScriviStatoCalcolo()
{
    // Asked once, so that both panels report the same answer.
    const bool eseguito = Analisi::CalcoloValido();
    Scrivi(PannelloCalcolo, eseguito ? "Calcolo eseguito" : TestoCalcoloNonEseguito);
    Scrivi(PannelloStatoFEM, eseguito ? "Calcolo FEM eseguito" : "Calcolo FEM non eseguito");
}

ContenutoListe ContenutoListeBarra()
{
    ContenutoListe liste;
    const CQuote& quote = globals::Required(globals::QuoteEdificio);
    for (int i = 1; i <= quote.Count(); ++i)
        liste.Quote.push_back(globals::TestoQuota(i));
    if (QuotaEsistente(globals::QuotaAttiva))
        liste.QuotaSelezionata = globals::QuotaAttiva - 1;
    for (const auto& materiale : globals::Required(globals::MaterialiEdificio)) {
        // The first material with the active description wins if several share it. The size of the
        // list before the push is the line this material is about to take.
        if (!liste.MaterialeSelezionato && materiale->descr == globals::MaterialeAttivo)
            liste.MaterialeSelezionato = static_cast<int>(liste.Materiali.size());
        liste.Materiali.push_back(materiale->descr);
    }
    return liste;
}

// The active storey and material are saved with the project: changing them changes it.
void ScegliQuota(int riga)
{
    // 0 is stored for a line that names no storey, meaning no active storey.
    globals::ImpostaSalvato(globals::QuotaAttiva, static_cast<int16_t>(QuotaEsistente(riga) ? riga : 0));
    AggiornaBarraStato();
}

// The description is stored without a check against the model; one that matches no material leaves
// the list without a selection.
void ScegliMateriale(const std::string& descrizione)
{
    globals::ImpostaSalvato(globals::MaterialeAttivo, descrizione);
    AggiornaBarraStato();
}

}  // namespace steelgenerale
