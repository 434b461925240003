// The report dialog's Ok sequence.
#include "reports/stampe.h"

#include "model/globals.h"
#include "model/sisma.h"
#include "platform/apridocumento.h"
#include "platform/messageboxes.h"
#include "reports/relazionecalcolo.h"
#include "reports/relazioneinput.h"
#include "reports/relazionirisultati.h"
#include "resultfiles/marcatoricalcolo.h"
#include "resultfiles/percorsorisultati.h"
#include "textio/files.h"

#include <string>

namespace reports {
namespace {

const std::string TitoloServizio = "Messaggio di Servizio";

// The default icon suits plain notices; the refusal for a missing path and the warning about
// outdated results pass Exclamation instead.
void Avviso(const std::string& testo, platform::Icon icona = platform::Icon::Information)
{
    platform::ShowMessage(testo, platform::ButtonSet::Ok, icona, TitoloServizio);
}

// A report the user asked to see, when it was written whole.
void Apri(const std::optional<std::filesystem::path>& file)
{
    if (file)
        platform::ApriDocumento(*file);
}

}  // namespace

bool Stampe::Ok(const SceltaStampe& scelta)
{
    // All five names are cleared before any check, so a refused or partial run cannot leave the
    // files of an earlier Ok in them.
    NomeRelazione = NomeInput = NomeVerStatica = NomeVerSismicaSLU = NomeVerSismicaSLD = std::nullopt;
    if (!Analisi::ProgettoConPercorso()) {
        Avviso(std::string(Analisi::RifiutoSenzaPercorso), platform::Icon::Exclamation);
        return false;
    }
    // The input reports come before the marker check because they can be written without a
    // calculation.
    if (scelta.input) {
        NomeRelazione = StampaRelazione();
        NomeInput = StampaInput();
        if (scelta.apri) {
            Apri(NomeRelazione);
            Apri(NomeInput);
        }
    }
    // The check applies whatever boxes are ticked: with only the input reports chosen, they are
    // written, then the message appears and the result is false.
    if (textio::FileMancante(Analisi::FileRisultati(Analisi::SuffissoTipoCalcolo))) {
        Avviso("Impossibile stampare i risultati.\r\nNessuna verifica effettuata.\r\nE' necessario prima eseguire il "
               "calcolo.  ");
        return false;
    }
    ReportRisultati(scelta);
    return true;
}

// Ok calls this only once the marker file has been found. Notices come first, then the reports,
// then the opening of files.
void Stampe::ReportRisultati(const SceltaStampe& scelta)
{
    const Analisi::AnalisiEseguite eseguite = Analisi::LeggiAnalisiEseguite(globals::FileAperto);
    const bool risultati = scelta.statica || scelta.slu || scelta.sld;
    // This is a warning only, and printing goes on. With no result report ticked, the validity of
    // the calculation is not even queried.
    if (risultati && !Analisi::CalcoloValido())
        Avviso("La struttura è stata modificata dopo l'ultimo calcolo:\r\ni risultati stampati potrebbero non "
               "corrispondere al modello.",
               platform::Icon::Exclamation);
    // The notice does not stop the run; the test for 1 further down is what keeps the report from
    // being written.
    if (eseguite.SLU == 0 && scelta.slu)
        Avviso("Impossibile stampare le verifiche agli SLU.\r\nNon è stato eseguito il Calcolo Sismico agli SLU.");
    if (eseguite.SLD == 0 && scelta.sld)
        Avviso("Impossibile stampare le verifiche agli SLD.\r\nNon è stato eseguito il Calcolo Sismico agli SLD.");
    if (scelta.statica)
        NomeVerStatica = StampaVerificaStatica();
    // ProgettoSismico decides whether there is a seismic report at all. Among the kinds it
    // accepts, StaticaLineare takes the static reports and any other takes the modal ones.
    const AnalisiSismica verifica = globals::Required(globals::ParametriSismici).Verifica;
    const bool lineare = verifica == AnalisiSismica::StaticaLineare;
    if (ProgettoSismico(verifica)) {
        if (scelta.slu && eseguite.SLU == 1)
            NomeVerSismicaSLU = lineare ? StampaSismicaStaticaSLU() : StampaSismicaModaleSLU();
        if (scelta.sld && eseguite.SLD == 1)
            NomeVerSismicaSLD = lineare ? StampaSismicaStaticaSLD() : StampaSismicaModaleSLD();
    }
    // Files are opened only after all the chosen reports have been tried; Apri passes over the
    // names still empty.
    if (scelta.apri) {
        Apri(NomeVerStatica);
        Apri(NomeVerSismicaSLU);
        Apri(NomeVerSismicaSLD);
    }
}

}  // namespace reports
