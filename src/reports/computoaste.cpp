// The take-off table and its RTF export.
#include "reports/computoaste.h"

#include "platform/apridocumento.h"
#include "platform/messageboxes.h"
#include "reports/relazione.h"
#include "reports/rtf.h"
#include "resultfiles/percorsorisultati.h"
#include "textio/files.h"

#include <exception>

namespace reports {

std::string EtichettaAste(const ComputoAste& computo)
{
    // The count is narrowed to 32 bits before formatting; an empty table passes 0.
    return "Le aste computate sono: " + Intero(static_cast<int32_t>(computo.righe.size()));
}

std::string EtichettaVolume(const ComputoAste& computo)
{
    // volume is held in cm³ and 1 m³ is 1,000,000 cm³, so 250000 is formatted once as it stands
    // with two decimals and once as 0.25 with three.
    return "Il volume complessivo è pari a: " + Maschera(computo.volume, "0.00") + " cm³   (" +
           Maschera(computo.volume / 1000000, "0.000") + " m³)";
}

std::string EtichettaPeso(const ComputoAste& computo)
{
    return "Il Peso complessivo è pari a: " + Maschera(computo.peso, "0.00") + " daN";
}

std::optional<std::filesystem::path> EsportaComputoRtf(const ComputoAste& computo)
{
    try {
        // Inside the try, so a standard exception raised while the path is worked out ends in the
        // error box, just as a failed write does.
        const std::filesystem::path file = Analisi::FileRisultati("Computo.rtf");
        Rtf rtf;
        rtf.Intestazione();
        rtf.Riga("\\deflang1040\\pard\\plain\\f2\\fs16 \\qc {\\b Orvanti } ");
        rtf.Riga(Par);
        rtf.Riga("\\deflang1040\\pard\\plain\\f2\\fs16 \\qc {\\b Travilia -Verifica di strutture in acciaio agli SLU} ");
        rtf.Paragrafi(2);
        rtf.Riga("\\deflang1040\\pard\\plain\\f2\\fs16 \\qc {\\b TABELLA COMPUTO METRICO ASTE}");
        rtf.Riga(Par);
        rtf.Riga("\\par \\ql");
        // Seven tab stops, in twips, for the seven voci; asta starts at the margin and needs none.
        // The heading and the rows below rely on them, so a new column needs a stop, a heading and
        // an entry in voci.
        rtf.Riga("\\tx650\\tx1300\\tx2000\\tx6000\\tx7250\\tx8250\\tx9250");
        rtf.Riga("\\par N°Asta \\tab Ini \\tab Fin \\tab Sez \\tab Mat \\tab Lungh. \\tab Volume \\tab Peso");
        for (const RigaComputo& riga : computo.righe) {
            // Cell text goes through TestoRtf, while Par and \tab are joined outside it because
            // they have to stay control words. The blank after \tab ends the word and is not
            // printed.
            std::string testo = Par + TestoRtf(riga.asta);
            for (const std::string& voce : riga.voci)
                testo += " \\tab " + TestoRtf(voce);
            rtf.Riga(testo);
        }
        rtf.Riga(Par);
        // The braced list keeps its three strings alive until the loop ends, so binding them by
        // reference is valid.
        for (const std::string& etichetta : {EtichettaAste(computo), EtichettaVolume(computo), EtichettaPeso(computo)})
            rtf.Riga(Par + TestoRtf(etichetta));
        rtf.Chiusura();
        rtf.Salva(file);
        // Reached once Salva has returned; an exception from it skips the opening.
        platform::ApriDocumento(file);
        return file;
    } catch (const textio::FileError& e) {
        // The file on disk stays the last one written whole.
        platform::ShowMessage(std::string(ErroreStampa) + "\r\n" + e.what(), platform::ButtonSet::Ok,
                              platform::Icon::Critical, "ERRORE");
        return std::nullopt;
    } catch (const std::exception&) {
        // Handlers are tried in order, so this general one stays after FileError, whose box also
        // shows the cause.
        platform::ShowMessage(std::string(ErroreStampa), platform::ButtonSet::Ok, platform::Icon::Critical, "ERRORE");
        return std::nullopt;
    }
}

void EsportaComputoFoglio()
{
    platform::ShowMessage("Non è possibile Esportare la tabella in EXCEL.", platform::ButtonSet::Ok,
                          platform::Icon::Critical, "ERRORE");
}

}  // namespace reports
