// The material record shared by the project's material file and the material archives:
// the 27 fields of Cmateriale in the argument order of Cmateriali::Add, or the first 24 in
// the older layout.
#pragma once

#include "model/materiali.h"

#include <optional>

namespace textio {
class RecordReader;
class RecordWriter;
}  // namespace textio

namespace materials {

enum class Tracciato { Corrente, Precedente };

// 27 or 24.
int NumeroCampi(Tracciato tracciato);

// The layout of a record's line, told by its fields: 27 or more the current one, 24 the
// older one; any other count is a damaged record (a 27-field record cut short included).
std::optional<Tracciato> TracciatoDellaRiga(const textio::RecordReader& riga);

// One line; the older layout leaves out TipoCategoria, Malta and Esecuzione.
void ScriviMateriale(textio::RecordWriter& w, const Cmateriale& m, Tracciato tracciato);

// The fields of one record; in the older layout the last three texts stay empty. Throws
// textio::RecordError when a field of the layout is missing or cannot be read.
Cmateriale LeggiMateriale(textio::RecordReader& r, Tracciato tracciato);

// Every single-precision field made what reading its written text gives back, so that the
// material in memory is the one a save and a new opening leave.
void ComeNelFile(Cmateriale& m);

// Appends the material's 27 values without key.
void AggiungiMateriale(Cmateriali& lista, const Cmateriale& m);

}  // namespace materials
