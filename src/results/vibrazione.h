// The mode-shape viewer's work without its window: the modes offered, the node displacements of
// one damage-limit-state mode read from <base>SLD.nod<NN> into the nodes, the scale factor and
// the deformed view.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace risultati {

// "Modo di vibrare n° k" for k from 1 to Csisma.FreqSLD.
std::vector<std::string> ModiVibrazione();

// <base>SLD.nod followed by the mode with two digits at least ("01", "12").
std::filesystem::path FileDeformataModo(int32_t modo);

// Reads Ux, Uy, Uz of every node from the mode's file (three nodes a record, six numbers each,
// the last three skipped) and shows the deformed view at the scale typed. A file that is missing
// or holds too few records is reported ("Impossibile leggere il File " and the path) and changes
// nothing. True when the nodes were moved.
bool MostraModo(int32_t modo, float scala);

// The scale as typed, 0 for an empty box; nullopt, refused, for a text that is not one whole
// number (a comma included) and for a number beyond the range of a Single.
std::optional<float> Scala(std::string_view testo);
// "+" and "-": the scale times 1.25 and times 0.75, as text; nullopt when the scale typed is
// refused or the product is beyond the range of a Single.
std::optional<std::string> ScalaIngrandita(std::string_view testo);
std::optional<std::string> ScalaRidotta(std::string_view testo);

// "Esci": the view out of the deformed shape; the nodes keep their displacements.
void ChiudiDeformata();

// The list of seismic walls: storey number, storey level, wall key, start and end nodes,
// thickness, length and area, storey by storey.
std::vector<std::vector<std::string>> ElencoSetti();

}  // namespace risultati
