// The damage-limit-state reports: the interstorey drift check of every storey, for the
// equivalent static and for the modal analysis.
#include "reports/relazione.h"
#include "reports/relazionirisultati.h"
#include "reports/tabellerisultati.h"
#include "resultfiles/suffissi.h"

namespace reports {
namespace {

// Both public functions below end here and differ only in the caption, the analysis named on the
// cover and the suffix of the result file, so a change to the table reaches both reports.
std::optional<std::filesystem::path> StampaSLD(const std::string& titolo, const std::string& analisi,
                                               std::string_view sorgente)
{
    // The 1 matches the single Sezione call below, as the 8 in StampaSismicaSLU matches its eight;
    // adding a chapter means raising it too.
    const Relazione relazione{".VerSismicaSLD.rtf", titolo, 1,
                              "\\deflang1040\\pard\\plain\\f2\\fs24 \\qc\\ul {\\b VERIFICA PER ANALISI SISMICA " + analisi +
                                  " AGLI SLD}"};
    return ScriviRelazione(relazione, [sorgente](Rtf& rtf, Sezioni& sezioni) {
        // Five stops serve six columns, because the first cell starts at the margin. Head and rows
        // share the string and so stay aligned.
        const std::string stop = "\\tqdec\\tx1500\\tqdec\\tx3000\\tqdec\\tx4500\\tqr\\tx6000\\tqr\\tx8000";
        sezioni.Sezione(1, "Verifica agli SLD", false);
        rtf.Banner("VERIFICA SISMICA AGLI SLD");
        Testa(rtf, {Corpo8, Ombra8, stop,
                    "\\par \\b Quota\\tab H Quota\\tab dr sisma x\\tab dr sisma y\\tab Spost.max\\tab Strinnga di", stop,
                    "\\par \\b n°\\tab (cm)\\tab (mm)\\tab (mm)\\tab (mm)\\tab Controllo", Corpo8, stop});
        // Drifts and limit are all scaled by ten to suit the (mm) heading: a stored 0.35 prints as
        // 3.5. The outcome is the stored text, not a comparison made here.
        for (const Analisi::RecordVerificaSLD& r : Interi(Analisi::LeggiVerificaSLD(File(sorgente))))
            rtf.Riga(RigaTabella({Intero(r.piano), Maschera(r.quota, "#######0.0"), Maschera(10 * r.dx, "###0.0#"),
                                  Maschera(10 * r.dy, "###0.0#"), Maschera(10 * r.limite, "###0.0#"), TestoRtf(r.esito)},
                                 " \\tab "));
        rtf.Paragrafi(2);
    });
}

}  // namespace

std::optional<std::filesystem::path> StampaSismicaStaticaSLD()
{
    return StampaSLD("Stampa Analisi Sismica Statica Equivalente SLD", "STATICA EQUIVALENTE", Analisi::SuffissoVerificaSLD);
}

std::optional<std::filesystem::path> StampaSismicaModaleSLD()
{
    return StampaSLD("Stampa Analisi Sismica Dinamica Modale agli SLD", "DINAMICA MODALE",
                     Analisi::SuffissoVerificaModaleSLD);
}

}  // namespace reports
