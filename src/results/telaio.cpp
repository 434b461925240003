/*
 * Gives the table builders their common finish: colour bands, blanked repeats in the element
 * columns, the marking of the check column and the text of the note. The functions that colour
 * cells change a grid already filled, while Raggruppamento works row by row and remembers the
 * previous position.
 */
#include "results/telaio.h"

#include "model/globals.h"
#include "model/pannelli.h"
#include "model/quote.h"
#include "results/maschere.h"

namespace risultati {
namespace {

struct ColoriFascia {
    Colore intestazione;
    Colore dati;
};

std::optional<ColoriFascia> Colori(Fascia fascia)
{
    switch (fascia) {
    case Fascia::Identificazione:
        return ColoriFascia{Rgb(0, 255, 255), Rgb(128, 255, 255)};
    case Fascia::Gialla:
        return ColoriFascia{Rgb(255, 255, 0), Rgb(255, 255, 128)};
    case Fascia::Verde:
        return ColoriFascia{Rgb(0, 255, 0), Rgb(128, 255, 128)};
    case Fascia::Nessuna:
        break;
    }
    return std::nullopt;
}

}  // namespace

void ApplicaFasce(Griglia& griglia, const std::vector<Fascia>& fasce)
{
    // Starts at 1, so column 0 is never coloured whatever its entry says, and stops at the shorter
    // of list and grid.
    for (std::size_t c = 1; c < fasce.size() && c < griglia.Colonne(); ++c) {
        const auto colori = Colori(fasce[c]);
        if (!colori)
            continue;
        griglia.intestazione[c].sfondo = colori->intestazione;
        for (Riga& riga : griglia.righe)
            riga[c].sfondo = colori->dati;
    }
}

std::string ChiavePannello(int16_t piano, int16_t pannello)
{
    const auto& quote = globals::Required(globals::QuoteEdificio);
    // Both indices count from 1; one out of range gives an empty key instead of reaching Item.
    if (piano < 1 || piano > quote.Count())
        return {};
    const auto& muri = quote.Item(piano)->Muro;
    if (pannello < 1 || pannello > muri->Count())
        return {};
    return muri->Item(pannello)->IDCHIAVE;
}

void Raggruppamento::Scrivi(Riga& riga, const Analisi::PosizioneElemento& p)
{
    const bool nuovoPiano = primo_ || p.piano != precedente_.piano;
    // A new storey also counts as a new panel, so panel 1 of storey 2 is written even right after
    // panel 1 of storey 1. Rows must therefore arrive in display order.
    const bool nuovoPannello = nuovoPiano || p.pannello != precedente_.pannello;
    if (pianoUnaVolta_ ? nuovoPiano : nuovoPannello) {
        riga[0].testo = Semplice(p.piano);
        riga[1].testo = Semplice(p.quota);
    }
    if (nuovoPannello)
        riga[2].testo = ChiavePannello(p.piano, p.pannello);
    primo_ = false;
    precedente_ = p;
}

void SegnaColonnaVerifica(Griglia& griglia, std::size_t colonna)
{
    Cella& intestazione = griglia.intestazione[colonna];
    intestazione.grassetto = true;
    // Starts false for an empty grid, so a table without rows never gets the green header.
    bool tutte = !griglia.righe.empty();
    for (const Riga& riga : griglia.righe)
        tutte = tutte && riga[colonna].testo == "VERIFICA";
    if (tutte)
        intestazione.sfondo = Rgb(0, 255, 0);
}

std::string Nota(std::initializer_list<std::string_view> righe)
{
    std::string testo = "DESCRIZIONE DATI\r\n ";
    for (std::string_view riga : righe)
        testo.append("\r\n").append(riga);
    return testo;
}

}  // namespace risultati
