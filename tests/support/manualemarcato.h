// The marked text of the manual (Files/Manuale/Lapidara.html): the figures it quotes, spans of
// class "cifra" naming a cell of a result table by their data-… attributes, and the values its
// worked example has the reader type or pick, spans of class "dato" and tables of class "dati",
// each named by data-nome.
#pragma once

#include "results/tabelle.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace manuale {

struct Marca {
    std::map<std::string, std::string> dati;  // the data-… attributes, by name without "data-"
    std::string testo;

    // The attribute `nome`, empty when the mark has none.
    std::string Dato(const std::string& nome) const;
};

// Tags dropped, entities and the typographic minus read, blanks collapsed, as a reader sees it.
std::string Leggibile(const std::string& testo);

// The spans of class `classe`, in the manual's order.
std::vector<Marca> Marche(const std::string& classe);

// The text of the one span of class "dato" named `nome`; throws std::runtime_error naming it
// when there is none or more than one.
std::string Dato(const std::string& nome);

// The rows of the table of class "dati" named `nome`, the header row left out, each cell as it
// reads; throws std::runtime_error naming it when there is no such table.
std::vector<std::vector<std::string>> TabellaDati(const std::string& nome);

// The column of `griglia` whose header reads `intestazione`.
std::optional<std::size_t> Colonna(const risultati::Griglia& griglia, const std::string& intestazione);

// The data rows of `griglia` as a reader reads them: a cell of the columns that name the storey,
// the panel and the pier or wall, left blank under one that names them, reads as that one.
std::vector<std::vector<std::string>> RigheLette(const risultati::Griglia& griglia);

// The text of the cell a figure names in the first of `tabelle` with its caption
// (data-tabella; data-griglia names the grid of a table with several), at the column whose
// header reads data-colonna and the row data-riga names by its cells: "Intestazione=valore"
// pairs separated by ";", a value alone being the first column's. Otherwise why there is none.
std::string TestoCella(const std::vector<risultati::Tabella>& tabelle, const Marca& cifra);

}  // namespace manuale
