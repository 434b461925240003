// The input data report: frame and order of its six sections.
#include "reports/relazioneinput.h"

#include "reports/relazione.h"
#include "reports/rtf.h"

namespace reports {

// Hands ScriviRelazione the frame and a lambda that writes the body. Inside it each Sezione call
// comes before the table it announces, and its numbers run from 1 to 6, matching the 6 in the
// frame; a section added or removed changes both.
std::optional<std::filesystem::path> StampaInput()
{
    const Relazione relazione{".Input.rtf", "Stampa dati d'input", 6,
                              "\\deflang1040\\pard\\plain\\f2\\fs24 \\qc\\ul {\\b DATI DI INPUT DELLA STRUTTURA }"};
    return ScriviRelazione(relazione, [](Rtf& rtf, Sezioni& sezioni) {
        sezioni.Sezione(1, "Parametri sismici", true);
        rtf.Banner("PARAMETRI SISMICI");
        ParametriSismici(rtf);
        sezioni.Sezione(2, "Stampa Quote", true);
        rtf.Banner("QUOTE");
        TabellaQuote(rtf);
        sezioni.Sezione(3, "Stampa Materiali", true);
        rtf.Banner("MATERIALI");
        TabelleMateriali(rtf);
        sezioni.Sezione(4, "Stampa Nodi", true);
        rtf.Banner("COORDINATE NODI DEI PANNELLI");
        TabellaNodi(rtf);
        sezioni.Sezione(5, "Stampa Pannelli", true);
        rtf.Banner("PANNELLI");
        TabellaPannelli(rtf);
        sezioni.Sezione(6, "Stampa Carichi", true);
        // No Banner call precedes this section, unlike the five above.
        SezioneCarichi(rtf);
    });
}

}  // namespace reports
