// What a result table shows, built without a window: its caption, the labels above its grids,
// one or more grids of text cells with their own colours and bold flags, and the note of its
// "?" button. The table window only draws it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace risultati {

// 24-bit colour, red in the lowest byte.
using Colore = uint32_t;
constexpr Colore Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }
inline constexpr Colore Rosso = Rgb(255, 0, 0);

enum class Allineamento { Sinistra, Centro, Destra };

struct Cella {
    std::string testo;
    std::optional<Colore> sfondo;  // none: the grid's own
    bool grassetto = false;
};

using Riga = std::vector<Cella>;

// Row 0 is the fixed header row, column 0 a fixed column; `righe` are the data rows 1 to n.
struct Griglia {
    // Columns from a header string: fields separated by "|"; a leading "<", "^" or ">" aligns
    // the column left, centre or right and the rest, blanks included, is the header text.
    static Griglia DaFormato(std::string_view formato);

    // A new data row of empty cells, one a column.
    Riga& NuovaRiga();
    std::size_t Colonne() const { return intestazione.size(); }

    std::vector<Allineamento> allineamenti;
    Riga intestazione;
    std::vector<Riga> righe;
};

// A point of the screen or of a window's client area, twips.
struct Posizione {
    int sinistra = 0, alto = 0;
    bool operator==(const Posizione&) const = default;
};

// A rectangle of a window's client area, twips.
struct Rettangolo {
    int sinistra = 0, alto = 0, larghezza = 0, altezza = 0;
    bool operator==(const Rettangolo&) const = default;
};

// A horizontal rule of a window's client area, from `da` to `a` at the height `alto`, twips.
struct Linea {
    int da = 0, a = 0, alto = 0;
    bool operator==(const Linea&) const = default;
};

// Where a table's form places a control; none: the window stacks it under the one before.
struct Posto {
    std::optional<Posizione> titolo;   // the heading, sized to its text
    std::optional<Linea> linea;        // the rule under the heading
    std::optional<Rettangolo> griglia;
};

// A grid with the heading above or beside it (empty: none).
struct Riquadro {
    std::string titolo;
    Griglia griglia;
    Posto posto{};
};

// A label above the grids: a heading in the tables' title font, or a note in the window's own.
struct Didascalia {
    std::string testo;
    bool nota = false;
    std::optional<Posizione> posto{};  // none: stacked above the grids
};

// The places of "OK" and "?" in a window whose controls all have their places.
struct PostiPulsanti {
    Rettangolo ok;
    std::optional<Rettangolo> aiuto;
};

struct Tabella {
    std::string titolo;                  // the window's caption
    std::vector<Didascalia> didascalie;  // labels above the grids, top to bottom
    std::vector<Riquadro> griglie;
    std::optional<std::string> nota;     // the "?" note; none: no "?" button
    int larghezza = 0, altezza = 0;      // client size, twips
    std::optional<Posizione> posizione;  // none: where the window system places a new window
    std::optional<PostiPulsanti> pulsanti{};  // with it every label, rule and grid has its place
    bool aiutoFigura = false;               // "?" shows the help picture and no text
};

// What a screen reader calls a grid of the table: its heading, or the window's caption for a
// grid without one.
std::string NomeGriglia(const Tabella& tabella, const Riquadro& riquadro);

}  // namespace risultati
