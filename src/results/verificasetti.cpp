/*
 * Builds the two tables of seismic wall checks, which share one column layout and one builder and
 * differ in title, result file, grouping, panel note, size and position. Verifica reads the
 * records, has RighePerElemento write the grouping columns and wall number of each row, and leaves
 * columns 4 to 11 to Riempi. Riempi decides which checks fail and paints both the design value and
 * the resistance it exceeds.
 */
#include "results/verificasetti.h"

#include "resultfiles/percorsorisultati.h"
#include "resultfiles/recordsismici.h"
#include "resultfiles/suffissi.h"
#include "results/maschere.h"
#include "results/righenota.h"
#include "results/telaio.h"

#include <cmath>

namespace risultati {
namespace {

constexpr const char* Formato
    = "<Quota |<Quota (cm) |<ID Pannello|<Setto |>  Nd (daN)|>  Mx (daNxm)|>  My (daNxm)|>  Vx (daN) |>  Vy (daN)"
      "|>  Mrd (daNxm)|>  Vrd (daN)|>Stringa di controllo";

// As the checks decide: the value's magnitude against the resistance, which a wall without
// resisting moment holds as negative.
bool Supera(float valore, float resistenza) { return std::fabs(valore) > resistenza; }

// The caller decides on the red, because the value arriving here may already be converted and no
// longer comparable with the record's resistance.
void Cella(Riga& riga, std::size_t colonna, double valore, bool rossa)
{
    if (rossa)
        riga[colonna].sfondo = Rosso;
    riga[colonna].testo = FormatoMaschera(valore, "#######");
}

void Riempi(Riga& riga, const Analisi::RecordVerificaSetto& r)
{
    // The comparisons use the record's own units, before any division by 100. With Mx = -250000
    // and Mrd = 200000, mx is true and the cells receive -2500 and 2000, both red.
    const bool mx = Supera(r.Mx, r.Mrd), my = Supera(r.My, r.Mrd);
    const bool vx = Supera(r.Vx, r.Vrd), vy = Supera(r.Vy, r.Vrd);
    riga[4].testo = FormatoMaschera(r.Nd, "#######");
    Cella(riga, 5, r.Mx / 100.0, mx);
    Cella(riga, 6, r.My / 100.0, my);
    Cella(riga, 7, r.Vx, vx);
    Cella(riga, 8, r.Vy, vy);
    // One resistance serves both axes, so a single failing axis is enough to paint it.
    Cella(riga, 9, r.Mrd / 100.0, mx || my);
    Cella(riga, 10, r.Vrd, vx || vy);
    riga[11].testo = r.esito;
}

Tabella Verifica(const char* titolo, std::string_view suffisso, bool pianoUnaVolta, std::string_view notaPannello,
                 int larghezza, int altezza, std::optional<Posizione> posizione)
{
    Tabella t{titolo, {}, {}, std::nullopt, larghezza, altezza, posizione};
    Griglia g = Griglia::DaFormato(Formato);
    // An incomplete file is reported by Letti, and the table is still built from the records that
    // were read.
    RighePerElemento(g, Letti(Analisi::LeggiVerificaSetti(Analisi::FileRisultati(suffisso))), Riempi, pianoUnaVolta);
    t.griglie.push_back({"", std::move(g)});
    t.nota = Nota({NotaIDQuota, NotaQuota, notaPannello, NotaSetto,
                   " Mx-My: Momento di calcolo agente sul setto secondo il sistema di riferimento locale;",
                   " Vx-Vy: Taglio di calcolo agente sul setto secondo il sistema di riferimento locale;",
                   " Mrd: Momento resistente;", " Vrd: Taglio resistente;", NotaControllo});
    return t;
}

}  // namespace

Tabella TabellaVerificaSismaStatico()
{
    return Verifica("Verifica Sisma Statico Lineare", Analisi::SuffissoVerificaSettiSLU, false, NotaPannello, 9975,
                    4545, Posizione{3120, 2115});
}

Tabella TabellaVerificaSismaModale()
{
    // Passing true writes storey and level only when the storey changes; the panel key still
    // appears at each change of panel.
    return Verifica("Verifica Sisma Analisi Modale", Analisi::SuffissoRisultatiModali, true,
                    " Pannello: Numero del pannello, la numerazione è relativa alla quota di appartenenza;", 9990,
                    4635, std::nullopt);
}

}  // namespace risultati
