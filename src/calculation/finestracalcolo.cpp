/*
 * Decides which runs may start and what the window shows after them. Esegui takes a run through
 * the button state and Controlli, has its rows built by RigheEsecuzione and executed by
 * EseguiCalcolo, then updates the buttons through Concludi or DisabilitaSuccessive. The runs form
 * a chain, static, SLU, SLD, in which completing one enables the next, while the sequence covers
 * the chain in one go. The modal data in modale_ stays alive between runs, so that a separate SLD
 * run can use what the SLU run left there.
 */
#include "calculation/finestracalcolo.h"

#include "calculation/esecuzionecalcolo.h"
#include "calculation/verificamateriali.h"
#include "calculation/verificasito.h"
#include "model/globals.h"
#include "model/sisma.h"
#include "platform/feedback.h"
#include "platform/messageboxes.h"
#include "platform/separatoredecimale.h"
#include "platform/services.h"
#include "resultfiles/percorsorisultati.h"
#include "verticalloads/arresto.h"
#include "verticalloads/controllovalori.h"

namespace Analisi {
namespace {

// The enumerator's value is the index into pulsanti_, so the array's size must follow the number
// of enumerators.
std::size_t Indice(Pulsante pulsante) { return static_cast<std::size_t>(pulsante); }

// The pointer goes back to the default however the run ends.
class PuntatoreAFineCalcolo {
public:
    PuntatoreAFineCalcolo() = default;
    ~PuntatoreAFineCalcolo()
    {
        // The pointer service is optional, and without one there is nothing to reset.
        if (platform::MousePointer* puntatore = platform::CurrentServices().mousePointer)
            puntatore->Set(platform::Pointer::Default);
    }
    PuntatoreAFineCalcolo(const PuntatoreAFineCalcolo&) = delete;
    PuntatoreAFineCalcolo& operator=(const PuntatoreAFineCalcolo&) = delete;
};

const Csisma& Sisma() { return globals::Required(globals::ParametriSismici); }

}  // namespace

Pulsante PulsanteDi(Esecuzione esecuzione)
{
    switch (esecuzione) {
    case Esecuzione::Statica:
        return Pulsante::CalcoloStatico;
    case Esecuzione::SLU:
        return Pulsante::SLU;
    case Esecuzione::SLD:
        return Pulsante::SLD;
    case Esecuzione::Sequenza:
        return Pulsante::Cascata;
    }
    return Pulsante::Esci;
}

FinestraCalcolo::FinestraCalcolo()
{
    // Apertura changes only the status text, so even a project with a valid calculation needs a
    // static or sequence run in this window before these two are enabled.
    pulsanti_[Indice(Pulsante::SLU)].abilitato = false;
    pulsanti_[Indice(Pulsante::SLD)].abilitato = false;
    pulsanti_[Indice(Pulsante::Esci)].icosem = IconaNessuna;
}

void FinestraCalcolo::Apertura()
{
    // Only VerificaFon stops the opening. VerificaQuote is left to Controlli, which asks for it
    // before the sequence and SLU runs.
    if (!VerificaDatiStruttura().VerificaFon)
        return;
    if (!SitoValido(Sisma())) {
        AvvisoSito();
        return;
    }
    // Set before the early return below, so that a project without a path shows as not calculated.
    label5_ = {CalcoloNonEseguito, ColoreRosso};
    // Without a base name no marker could lie beside the project.
    if (!ProgettoConPercorso())
        return;
    steelgenerale::VerificaSeparatoreDecimale();
    if (CalcoloValido())
        label5_ = {CalcoloGiaEseguito, ColoreVerdeScuro};
}

EsitoVerificaDati FinestraCalcolo::VerificaDatiStruttura() const
{
    return Analisi::VerificaDatiStruttura();
}

const StatoPulsante& FinestraCalcolo::Stato(Pulsante pulsante) const
{
    return pulsanti_[Indice(pulsante)];
}

bool FinestraCalcolo::Controlli(Esecuzione esecuzione) const
{
    const bool statica = esecuzione == Esecuzione::Statica;
    const bool completa = esecuzione == Esecuzione::Sequenza || esecuzione == Esecuzione::SLU;
    // SLU and SLD are not tested for a path here: their buttons become enabled only after a static
    // or sequence run, which did pass this test, has completed in the same window.
    if ((statica || esecuzione == Esecuzione::Sequenza) && globals::FileAperto.empty()) {
        platform::ShowMessage(std::string(RifiutoSenzaPercorso),
                              platform::ButtonSet::Ok, platform::Icon::Exclamation);
        return false;
    }
    const EsitoVerificaDati esito = VerificaDatiStruttura();
    if (!esito.VerificaFon || (completa && !esito.VerificaQuote))
        return false;
    if (!VerificaMateriali())
        return false;
    // Only a seismic run reads the mass coefficients; the limit-state runs derive no piers, so
    // the values are checked here, before anything is removed.
    if (!statica && ProgettoSismico(Sisma().Verifica))
        if (const auto anomalia = ControllaValori(ValoriDelSisma)) {
            MostraArresto(TitoloVerificaInput, *anomalia);
            return false;
        }
    // This does not depend on ProgettoSismico: a sequence run needs a valid site even when the
    // project is not seismic and its rows are only the static ones.
    if (!statica && !SitoValido(Sisma())) {
        AvvisoSito();
        return false;
    }
    return true;
}

bool FinestraCalcolo::Esegui(Esecuzione esecuzione)
{
    if (!Stato(PulsanteDi(esecuzione)).abilitato || !Controlli(esecuzione))
        return false;
    if (esecuzione == Esecuzione::Statica)
        label5_ = {CalcoloNonEseguito, ColoreRosso};
    // Read once, so that the rows, the markers and the button states all follow the same kind of
    // analysis.
    const AnalisiSismica verifica = Sisma().Verifica;
    const std::vector<Riga> righe = RigheEsecuzione(esecuzione, verifica, modale_);
    PuntatoreAFineCalcolo puntatore;
    if (!EseguiCalcolo(righe, AnalisiDi(esecuzione, verifica))) {
        // A refusal to save a project opened from damaged files arrives here too, and counts as a
        // run that did not complete.
        label5_ = {CalcoloNonEseguito, ColoreRosso};
        DisabilitaSuccessive(esecuzione);
        return false;
    }
    Concludi(esecuzione, verifica);
    label5_ = {CalcoloTerminato, ColoreVerdeScuro};
    return true;
}

void FinestraCalcolo::Abilita(Pulsante pulsante) { pulsanti_[Indice(pulsante)].abilitato = true; }

// A failed run leaves the model half rebuilt: the runs that would read it must wait for
// the one that failed to complete again.
void FinestraCalcolo::DisabilitaSuccessive(Esecuzione esecuzione)
{
    // No run follows SLD, so nothing is disabled. A failed SLU disables SLD but stays enabled
    // itself for another try, while a failed static or sequence run disables both. Only the
    // enabled flag changes, not the icon.
    if (esecuzione == Esecuzione::SLD)
        return;
    if (esecuzione != Esecuzione::SLU)
        pulsanti_[Indice(Pulsante::SLU)].abilitato = false;
    pulsanti_[Indice(Pulsante::SLD)].abilitato = false;
}

void FinestraCalcolo::Eseguito(Pulsante pulsante) { pulsanti_[Indice(pulsante)].icosem = IconaEseguito; }

// Which runs the completed one makes possible, and which it marks as done.
void FinestraCalcolo::Concludi(Esecuzione esecuzione, AnalisiSismica verifica)
{
    // For a project that is not seismic the static run is the whole calculation, so it marks the
    // sequence as done as well.
    const bool sismico = ProgettoSismico(verifica);
    switch (esecuzione) {
    case Esecuzione::Statica:
        Eseguito(Pulsante::CalcoloStatico);
        if (sismico)
            Abilita(Pulsante::SLU);
        else
            Eseguito(Pulsante::Cascata);
        return;
    case Esecuzione::Sequenza:
        Eseguito(Pulsante::CalcoloStatico);
        Eseguito(Pulsante::Cascata);
        if (sismico) {
            Abilita(Pulsante::SLU);
            Abilita(Pulsante::SLD);
            Eseguito(Pulsante::SLU);
            Eseguito(Pulsante::SLD);
        }
        return;
    case Esecuzione::SLU:
        Abilita(Pulsante::SLD);
        Eseguito(Pulsante::SLU);
        return;
    case Esecuzione::SLD:
        Eseguito(Pulsante::SLD);
        // SLD is enabled only after SLU or the sequence has completed, so finishing it closes the
        // chain and the sequence counts as done.
        Eseguito(Pulsante::Cascata);
        return;
    }
}

}  // namespace Analisi
