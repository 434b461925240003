/*
 * Builds the modal parameters window: one grid of modes for each direction and a small one for the
 * total mass. TabellaParametriModali reads the two files through Letti, then hands each record
 * list to Modi, which makes one row a record. Positions and sizes are fixed in twips, so the
 * window does not stack the controls itself.
 */
#include "results/tabellemodali.h"

#include "resultfiles/percorsorisultati.h"
#include "resultfiles/recordmodali.h"
#include "resultfiles/suffissi.h"
#include "results/maschere.h"
#include "results/telaio.h"

namespace risultati {
namespace {

// The modes of one direction, numbered by their place in the file.
Griglia Modi(const std::vector<Analisi::RecordParametriModali>& record)
{
    Griglia g = Griglia::DaFormato("<Modo |<Frequenza (rad/sec) |<T (sec) |<Fatt. Partecip.|<Massa Modale "
                                   "(daN/(cm/secq))|<Massa Modale (%)|> Massa Accumulata (%)");
    int32_t modo = 0;
    for (const auto& r : record) {
        Riga& riga = g.NuovaRiga();
        // The place in the file is the mode number, so the first record shows as 1 and reordered
        // records would be renumbered.
        riga[0].testo = Semplice(++modo);
        riga[1].testo = FormatoMaschera(r.omega, "#0.00");
        riga[2].testo = FormatoMaschera(r.T, "#0.00");
        riga[3].testo = FormatoMaschera(r.partecipazione, "####0.00");
        riga[4].testo = FormatoMaschera(r.massaModale, "####0.00");
        // The fractions are stored as parts of 1: 0.853 shows as "85.3".
        riga[5].testo = FormatoMaschera(r.frazione * 100.0, "#0.0");
        riga[6].testo = FormatoMaschera(r.frazioneAccumulata * 100.0, "#0.0");
    }
    return g;
}

}  // namespace

Tabella TabellaParametriModali()
{
    Tabella t{"Parametri Modali", {{"Visualizazzione dei parametri analisi modale", false, Posizione{600, 240}}}, {},
              std::nullopt, 9900, 7575, Posizione{4380, 2580}};
    const auto x = Letti(Analisi::LeggiParametriModali(Analisi::FileRisultati(Analisi::SuffissoParametriModaliX)));
    const auto y = Letti(Analisi::LeggiParametriModali(Analisi::FileRisultati(Analisi::SuffissoParametriModaliY)));
    Griglia massa = Griglia::DaFormato("<daN/(cm/secq)");
    // front() needs a record; without one in the X file the mass grid keeps its header and has no
    // data row, whatever the Y file holds.
    if (!x.empty())
        massa.NuovaRiga()[0].testo = Semplice(x.front().massaTotale);
    // In the form's order: the X grid first, the total mass second.
    t.griglie.push_back({"Sisma in direzione X", Modi(x),
                         {Posizione{3360, 1680}, Linea{600, 9360, 2040}, Rettangolo{240, 2160, 9495, 1935}}});
    t.griglie.push_back({"Massa totale", std::move(massa), {Posizione{240, 960}, {}, Rettangolo{2040, 840, 1455, 615}}});
    t.griglie.push_back({"Sisma in direzione Y", Modi(y),
                         {Posizione{3360, 4440}, Linea{600, 9360, 4800}, Rettangolo{240, 4920, 9495, 1935}}});
    // No rectangle for "?" goes with the empty nota above: this table has no note to show.
    t.pulsanti = PostiPulsanti{{240, 6960, 735, 495}, std::nullopt};
    return t;
}

}  // namespace risultati
