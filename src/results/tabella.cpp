/*
 * Turns a header string into a grid's columns, adds data rows to match and names grids for screen
 * readers.
 */
#include "results/tabella.h"

namespace risultati {

Griglia Griglia::DaFormato(std::string_view formato)
{
    Griglia g;
    std::size_t inizio = 0;
    while (true) {
        const std::size_t fine = formato.find('|', inizio);
        std::string_view campo = formato.substr(inizio, fine == std::string_view::npos ? fine : fine - inizio);
        Allineamento a = Allineamento::Sinistra;
        if (!campo.empty() && (campo[0] == '<' || campo[0] == '^' || campo[0] == '>')) {
            a = campo[0] == '^' ? Allineamento::Centro : campo[0] == '>' ? Allineamento::Destra : Allineamento::Sinistra;
            campo.remove_prefix(1);
        }
        g.allineamenti.push_back(a);
        g.intestazione.push_back(Cella{std::string(campo), {}, false});
        // Tested after the field is stored: "A|B|" gives three columns, the last empty, and an
        // empty string gives one.
        if (fine == std::string_view::npos)
            break;
        inizio = fine + 1;
    }
    return g;
}

// The row takes its width from the header, so the columns come first; the reference holds until
// the next row is added.
Riga& Griglia::NuovaRiga() { return righe.emplace_back(Colonne()); }

std::string NomeGriglia(const Tabella& tabella, const Riquadro& riquadro)
{
    return riquadro.titolo.empty() ? tabella.titolo : riquadro.titolo;
}

}  // namespace risultati
