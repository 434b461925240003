// What one reading of the project set left out, file by file: a file cut short, records
// that could not be read or that their list refused, fields of a file read field by field that
// could not be read. The reading ends with one box that
// names them all.
#pragma once

#include <cstdint>
#include <filesystem>

namespace projectfiles {

// Starts the report of a new reading, empty.
void IniziaRapporto();
void RecordScartati(const std::filesystem::path& file, int32_t quanti = 1);
void FileTroncato(const std::filesystem::path& file);
void CampoIlleggibile(const std::filesystem::path& file);

// A storey whose panels the panel file lost, all or some (cut before or inside its group): an
// applied load that names a panel missing there is that file's loss, already reported.
void PannelliPersi(int32_t posizioneQuota);
bool PannelliInteri(int32_t posizioneQuota);

// One box "Verifica input" (exclamation icon) naming every file cut or with records left
// out, with how many; nothing when the reading lost nothing. True when it was shown.
bool MostraRapporto();

}  // namespace projectfiles
