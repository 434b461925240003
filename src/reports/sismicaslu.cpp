/*
 * Fixes the order, numbers and banners of the chapters common to both analyses, while the caller's
 * functions write the parts that differ. Each chapter calls Sezione before it writes, and the
 * shared tables come from the common table functions.
 */
#include "reports/sismicaslu.h"

#include "reports/relazione.h"
#include "reports/tabellerisultati.h"

namespace reports {

std::optional<std::filesystem::path> StampaSismicaSLU(const CapitoliSismicaSLU& capitoli)
{
    const Relazione relazione{".VerSismicaSLU.rtf", capitoli.titolo, 8, capitoli.rigaTitolo};
    // The lambda holds a reference to capitoli and calls its four functions unchecked; an empty
    // one would throw std::bad_function_call.
    return ScriviRelazione(relazione, [&capitoli](Rtf& rtf, Sezioni& sezioni) {
        sezioni.Sezione(1, "Setti", false);
        rtf.Banner("SETTI");
        TabellaSetti(rtf);
        rtf.Paragrafi(2);
        sezioni.Sezione(2, "Azione Sismica", false);
        // No banner comes first, because this function may write several of its own.
        capitoli.azioneSismica(rtf);
        sezioni.Sezione(3, "Baricentri", false);
        rtf.Banner("BARICENTRI");
        TabellaBaricentri(rtf);
        rtf.Paragrafi(2);
        sezioni.Sezione(4, "Verifica Sisma Ortogonale", true);
        rtf.Banner("VERIFICA SISMA ORTOGONALE");
        TabellaSismaOrtogonale(rtf);
        rtf.Paragrafi(2);
        sezioni.Sezione(5, "Spostamenti Relativi", true);
        rtf.Banner("SPOSTAMENTI RELATIVI");
        capitoli.spostamentiRelativi(rtf);
        sezioni.Sezione(6, "Spostamento Setti", false);
        rtf.Banner("SPOSTAMENTI SETTI");
        capitoli.spostamentiSetti(rtf);
        sezioni.Sezione(7, "Verifica Sismica agli SLU", true);
        rtf.Banner("VERIFICA SISMICA AGLI SLU" + std::string(23, ' ') + capitoli.analisi);
        capitoli.verifica(rtf);
        sezioni.Sezione(8, "Pressione in Fondazione", true);
        rtf.Banner("FONDAZIONE");
        TabellaFondazioneSismica(rtf);
        rtf.Paragrafi(3);
    });
}

}  // namespace reports
