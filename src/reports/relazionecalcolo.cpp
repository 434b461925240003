// The calculation report from its template.
#include "reports/relazionecalcolo.h"

#include "model/globals.h"
#include "model/sisma.h"
#include "platform/folders.h"
#include "platform/services.h"
#include "reports/relazione.h"
#include "reports/rtf.h"
#include "reports/segnaposto.h"
#include "resultfiles/percorsorisultati.h"
#include "textio/cp1252.h"
#include "textio/files.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace reports {
namespace {

std::filesystem::path Modello(Normativa decreto)
{
    const std::filesystem::path cartella = platform::FilesFolder() / "FileInput";
    if (decreto == Normativa::NTC2005)
        return cartella / "BaseRelazione2005.rtf";
    if (decreto == Normativa::NTC2008)
        return cartella / "BaseRelazione2008.rtf";
    // Modello is called inside StampaRelazione's try, so this text reaches the user as the cause
    // in the error box.
    throw std::runtime_error("Nessun modello di relazione per la normativa del progetto.");
}

}  // namespace

std::optional<std::filesystem::path> StampaRelazione()
{
    platform::Progress& avanzamento = platform::ProgressService();
    // Two steps: 1 before the template is read, 2 once the second placeholder has been replaced.
    avanzamento.Start(2);
    avanzamento.SetCaption("Stampa della Relazione di Calcolo");
    try {
        const std::filesystem::path modello = Modello(globals::Required(globals::ParametriSismici).Decreto);
        const std::filesystem::path file = Analisi::FileRisultati(".Relazione.rtf");
        avanzamento.SetStepLabel("Stampa della Relazione");
        avanzamento.SetValue(1);
        // The template stays as raw bytes, so the inserted values have to be brought to its
        // encoding, not the reverse.
        std::string testo = textio::ReadFileBytes(modello);
        // Pairs each placeholder with a pointer to its global; the strings are not copied and are
        // read when their turn comes in the loop.
        const std::vector<std::pair<const char*, const std::string*>> voci = {
            {"#Comune1#", &globals::ComuneOpera}, {"#Provincia1#", &globals::ProvinciaOpera},
            {"#Titolo1#", &globals::TitoloOpera}, {"#2#", &globals::Committente}, {"#3#", &globals::Progettista}};
        for (std::size_t i = 0; i < voci.size(); ++i) {
            // TestoRtf runs first, while the value is still UTF-8; the conversion to code page
            // 1252 then makes it fit the template's bytes.
            SostituisciSegnaposto(testo, voci[i].first, textio::Utf8ToCp1252(TestoRtf(*voci[i].second)));
            if (i == 1)
                avanzamento.SetValue(2);
        }
        // Written after the last replacement, so a failure in an earlier step leaves an existing
        // report as it was.
        textio::WriteFileAtomic(file, testo);
        return file;
    } catch (const std::exception& e) {
        MostraErroreStampa(e.what());
        return std::nullopt;
    }
}

}  // namespace reports
