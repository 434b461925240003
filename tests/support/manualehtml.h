// The manual's HTML as the source tree holds it, read section by section: its text as a reader
// reads it, the texts it quotes and the rows of its tables.
#pragma once

#include <string>
#include <vector>

// Files/Manuale/Lapidara.html whole.
std::string ManualeHtml();

// The HTML of the section headed `numero` ("1.2", "9"): from its heading to the next heading of a
// chapter or a section; empty when the manual has none.
std::string SezioneManuale(const std::string& numero);

// Tags dropped, the entities of markup read, blanks collapsed.
std::string TestoManuale(const std::string& html);

// The texts between double quotes, in order.
std::vector<std::string> Virgolettati(const std::string& testo);

// The text of every element `tag` (as "kbd"), in order.
std::vector<std::string> Elementi(const std::string& html, const std::string& tag);

// The rows of the tables of `html`, each the text of its cells (header cells included), in order.
std::vector<std::vector<std::string>> RigheTabelle(const std::string& html);
