// The shared frame of the hand-written reports.
#include "reports/relazione.h"

#include "platform/messageboxes.h"
#include "platform/services.h"
#include "resultfiles/percorsorisultati.h"

#include <exception>

namespace reports {
namespace {

constexpr int32_t PausaSezione = 200;  // ms

}  // namespace

void Sezioni::Avvia(const std::string& titolo, int32_t massimo)
{
    // The service is asked for at each call and not kept, so output goes to the display installed
    // at that moment, such as the one FrmStampa lends.
    platform::Progress& avanzamento = platform::ProgressService();
    avanzamento.Start(massimo);
    avanzamento.SetCaption(titolo);
}

void Sezioni::Sezione(int32_t numero, const std::string& etichetta, bool pausa)
{
    platform::Progress& avanzamento = platform::ProgressService();
    avanzamento.SetStepLabel(etichetta);
    avanzamento.SetValue(numero);
    // The pause comes after the label and the value are set, so the step just announced stays on
    // view for 200 ms.
    if (pausa)
        platform::ShellService().Pause(PausaSezione);
}

void MostraErroreStampa(const std::string& causa)
{
    // An empty cause adds no line break, so the box then shows the fixed message alone.
    platform::ShowMessage(std::string(ErroreStampa) + (causa.empty() ? "" : "\r\n" + causa), platform::ButtonSet::Ok,
                          platform::Icon::Critical, std::string(TitoloErroreStampa));
}

std::optional<std::filesystem::path> ScriviRelazione(const Relazione& relazione,
                                                     const std::function<void(Rtf&, Sezioni&)>& corpo)
{
    Sezioni sezioni;
    sezioni.Avvia(relazione.titolo, relazione.sezioni);
    try {
        const std::filesystem::path file = Analisi::FileRisultati(relazione.suffisso);
        Rtf documento;
        documento.Intestazione();
        documento.Copertina(relazione.rigaTitolo);
        // corpo writes between cover and closing block and gets the same sezioni, whose step
        // numbers are measured against relazione.sezioni.
        corpo(documento, sezioni);
        documento.Chiusura();
        // documento is given the path here for the first time, so an exception from corpo leaves
        // before the file is involved.
        documento.Salva(file);
        return file;
    } catch (const std::exception& e) {
        // The report on disk stays the last one written whole.
        MostraErroreStampa(e.what());
        return std::nullopt;
    }
}

}  // namespace reports
