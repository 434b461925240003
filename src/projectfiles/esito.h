// What every reader and writer of the set shares: the box of a file that cannot be opened,
// the safe rewrite of a file and the mouse pointer around each routine.
#pragma once

#include "platform/feedback.h"

#include <filesystem>

namespace textio {
class RecordWriter;
}

namespace projectfiles {

inline constexpr const char* MessaggioLettura = "Impossibile leggere il File ";
inline constexpr const char* MessaggioApertura = "Impossibile aprire il File ";  // storey file only
inline constexpr const char* MessaggioScrittura = "Impossibile scrivere il File ";

// Exclamation box with the application title: the message followed at once by the path.
void SegnalaFile(const char* messaggio, const std::filesystem::path& file);

// Replaces the file with the records through a temporary file beside it, so a failure leaves
// the old file whole; false, after the box, when it cannot be written.
bool SalvaFile(const textio::RecordWriter& w, const std::filesystem::path& file);

// Sets the pointer when a pointer service is installed.
void ImpostaPuntatore(platform::Pointer puntatore);

// Each routine of the set leaves the normal pointer when it returns; the load routines set
// the hourglass again when they start.
class PuntatoreRoutine {
public:
    explicit PuntatoreRoutine(bool clessidra = false);
    ~PuntatoreRoutine();
    PuntatoreRoutine(const PuntatoreRoutine&) = delete;
    PuntatoreRoutine& operator=(const PuntatoreRoutine&) = delete;
};

}  // namespace projectfiles
