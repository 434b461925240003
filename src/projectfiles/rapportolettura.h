// What one reading of the project set left out, file by file: a file missing or empty where
// the set needs it, a file cut short, records that could not be read or that their list
// refused, records whose name an earlier one holds, fields of a file read field by field that
// could not be read, records that another file refers to and the file does not hold. The
// reading ends with one box that names them all.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace projectfiles {

// Starts the report of a new reading, empty.
void IniziaRapporto();
void RecordScartati(const std::filesystem::path& file, int32_t quanti = 1);
void FileTroncato(const std::filesystem::path& file);
void CampoIlleggibile(const std::filesystem::path& file);
void FileMancante(const std::filesystem::path& file);
void FileVuoto(const std::filesystem::path& file);
// A record left out because an earlier record of the file holds its name, `nome`.
void NomeRipetuto(const std::filesystem::path& file, const std::string& nome);
// `quanti` records that `da` refers to and `file` does not hold.
void RecordMancanti(const std::filesystem::path& file, int32_t quanti, const std::filesystem::path& da);
// The same of a file whole as a save wrote it: the project lacks them, and is not damaged.
void MancantiNelProgetto(const std::filesystem::path& file, int32_t quanti, const std::filesystem::path& da);

// A storey whose panels the panel file lost, all or some (cut before or inside its group): an
// applied load that names a panel missing there is that file's loss, already reported.
void PannelliPersi(int32_t posizioneQuota);
// The storeys from `posizioneQuota` on, lost with the storey file: the panels and applied
// loads that name them are its loss.
void QuotePerse(int32_t posizioneQuota);
bool PannelliInteri(int32_t posizioneQuota);

// True when the last reading named a file of the set missing.
bool LettoConFileMancanti();

// One box "Verifica input" (exclamation icon) naming every file of the report with what it
// lost, then what the project lacks; nothing when there is neither. True when a file lost
// something.
bool MostraRapporto();

}  // namespace projectfiles
