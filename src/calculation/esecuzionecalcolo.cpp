/*
 * Carries out a run described as data: the rows hold operations, and each operation holds a
 * function to call and the result files it writes. Every step, including cleaning, saving and
 * writing the markers, goes through Completa, which turns a false result or a standard exception
 * into at most one message box and a stop. Because the boolean result travels straight up to
 * EseguiCalcolo, no later step starts after one that did not complete.
 */
#include "calculation/esecuzionecalcolo.h"

#include "model/globals.h"
#include "platform/messageboxes.h"
#include "platform/services.h"
#include "projectfiles/csalva.h"
#include "projectfiles/salvataggiodanneggiato.h"
#include "resultfiles/filemodali.h"
#include "resultfiles/percorsorisultati.h"
#include "textio/files.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

namespace Analisi {
namespace {

constexpr const char* TitoloInterruzione = "Elaborazione interrotta";

void MostraInterruzione(const Operazione& operazione, const std::string& dettaglio)
{
    // The operation's own text is shown as it stands; the sentence with the phase name, and the
    // exception's detail with it, appear only when that text is empty.
    std::string testo = operazione.arresto;
    if (testo.empty()) {
        testo = "Il calcolo si è interrotto nella fase \"" + operazione.descrizione + "\".";
        if (!dettaglio.empty())
            testo += "\r\n" + dettaglio;
    }
    platform::ShowMessage(testo, platform::ButtonSet::Ok, platform::Icon::Critical,
                          TitoloInterruzione);
}

// Steps of the engines report their own failures and return false; whatever else one throws
// (a solver or model fault it does not handle) ends the run the same way.
bool Completa(const Operazione& operazione)
{
    std::string dettaglio;
    try {
        if (operazione.esegui())
            return true;
        // This silences the box for a false result only. An exception from the same operation
        // skips this test and is still shown.
        if (operazione.causaMostrata)
            return false;
    } catch (const std::exception& errore) {
        dettaglio = errore.what();
    }
    MostraInterruzione(operazione, dettaglio);
    return false;
}

bool EseguiRiga(const Riga& riga)
{
    platform::Progress& avanzamento = platform::ProgressService();
    if (riga.etichetta)
        avanzamento.SetStepLabel(*riga.etichetta);
    // The bar moves only after the whole row, so a stop in a row leaves it at the value of an
    // earlier one.
    for (const Operazione& operazione : riga.operazioni)
        if (!Completa(operazione))
            return false;
    if (riga.barra)
        avanzamento.SetValue(*riga.barra);
    return true;
}

Operazione Pulizia(const std::vector<Riga>& righe)
{
    // The rows are held by reference, so the operation must run while the caller's vector exists.
    // EseguiCalcolo runs it at once.
    return {"rimozione dei risultati precedenti", [&righe] {
                RimuoviRisultati(righe);
                return true;
            }};
}

Operazione Salvataggio()
{
    return {"salvataggio del progetto", [] { return projectfiles::SalvaProgetto(globals::FileAperto); }};
}

Operazione Marcatori(const AnalisiEseguite& eseguite)
{
    return {"scrittura dei marcatori del calcolo", [eseguite] {
                ScriviMarcatori(eseguite);
                return true;
            }};
}

}  // namespace

void RimuoviRisultati(const std::vector<Riga>& righe)
{
    // The marker goes first: if a deletion below throws, the files that remain are no longer
    // counted as a valid calculation.
    RimuoviCalcoloValido();
    // Files that no row of this run lists are kept, so an operation must list each file it writes
    // to have it cleared.
    for (const Riga& riga : righe)
        for (const Operazione& operazione : riga.operazioni)
            for (const FileRisultato& file : operazione.file) {
                if (file.perModo)
                    EliminaFileModi(file.suffisso);
                else if (const auto percorso = FileRisultati(file.suffisso);
                         !std::filesystem::is_directory(percorso))
                    textio::RemoveFile(percorso);
            }
}

bool EseguiCalcolo(const std::vector<Riga>& righe, const AnalisiEseguite& eseguite)
{
    platform::ProgressService().Start(PuntiAvanzamento(righe));
    if (!Completa(Pulizia(righe)))
        return false;
    for (const Riga& riga : righe)
        if (!EseguiRiga(riga))
            return false;
    // The order matters: the markers come last, so a refused or failed save leaves none behind.
    return projectfiles::SalvataggioConsentito(DomandaRegistraCalcolo) && Completa(Salvataggio()) && Completa(Marcatori(eseguite));
}

}  // namespace Analisi
