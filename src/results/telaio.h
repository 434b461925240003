// What the result tables do alike: colour bands of columns, the grouping of pier and wall rows
// by panel with the panel's key from the model, the notes of the "?" button, and the report of
// a file that could not be read whole.
#pragma once

#include "projectfiles/esito.h"
#include "resultfiles/letturarecord.h"
#include "resultfiles/recordstatici.h"
#include "results/maschere.h"
#include "results/tabella.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace risultati {

enum class Fascia { Nessuna, Identificazione, Gialla, Verde };

// Tints each column by its band: the header cell in the band's colour, every data cell in its
// lighter one. Column 0 is never tinted.
void ApplicaFasce(Griglia& griglia, const std::vector<Fascia>& fasce);

// Key of the panel at a storey and panel position of the model; empty when the model holds none.
std::string ChiavePannello(int16_t piano, int16_t pannello);

// Grouping of pier and wall rows: columns 0 (storey), 1 (level) and 2 (panel key) are written
// when the storey or the panel position changes from the previous record. With `pianoUnaVolta`
// the storey and level are written only when the storey changes.
class Raggruppamento {
public:
    explicit Raggruppamento(bool pianoUnaVolta = false) : pianoUnaVolta_(pianoUnaVolta) {}
    void Scrivi(Riga& riga, const Analisi::PosizioneElemento& posizione);

private:
    bool pianoUnaVolta_;
    bool primo_ = true;
    Analisi::PosizioneElemento precedente_;
};

// One row a record: its columns 0 to 2 written by the grouping, column 3 the pier or wall
// number, the others by `riempi`.
template <class R, class Riempi>
void RighePerElemento(Griglia& griglia, const std::vector<R>& record, Riempi&& riempi, bool pianoUnaVolta = false)
{
    Raggruppamento gruppi(pianoUnaVolta);
    for (const R& r : record) {
        Riga& riga = griglia.NuovaRiga();
        gruppi.Scrivi(riga, r.posizione);
        riga[3].testo = Semplice(r.posizione.numero);
        riempi(riga, r);
    }
}

// The check column ("VERIFICA" or "NON VERIFICA" in every row): its header cell bold, and green
// when there are rows and every one passes.
void SegnaColonnaVerifica(Griglia& griglia, std::size_t colonna);

// "DESCRIZIONE DATI", a blank line, then the lines, joined by CR LF.
std::string Nota(std::initializer_list<std::string_view> righe);

// After the box "Impossibile leggere il File " and the path when the file was not read whole,
// the records that could be read.
template <class R>
std::vector<R> Letti(Analisi::FileLetto<R> letto)
{
    if (!letto.completo)
        projectfiles::SegnalaFile(projectfiles::MessaggioLettura, letto.file);
    return std::move(letto.record);
}

}  // namespace risultati
