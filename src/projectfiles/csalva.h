// The project writer: setting Nome writes the main file and every companion file from the
// model; SalvaProgetto also marks the model as saved.
#pragma once

#include <string>

namespace projectfiles {

class Csalva {
public:
    // Shows the hourglass until the writer is released.
    Csalva();
    ~Csalva();
    Csalva(const Csalva&) = delete;
    Csalva& operator=(const Csalva&) = delete;

    // Writes the set of the main file at `percorso` (UTF-8), all or nothing: every file goes
    // to a temporary file first and replaces the old one only once all are written. When any
    // fails, every old file stays as it was and the box "Impossibile scrivere il File " names
    // the one that failed; the result is then false. The copies an interrupted save left go
    // to a folder of their own, before the set replaces its files or once it has, and the files
    // the save replaces are kept there first, as CopieDiUnSalvataggio tells.
    [[nodiscard]] bool Nome(const std::string& percorso);
};

// Writes the project at `percorso` through Csalva, the hourglass showing meanwhile. Once every
// file is written the model is its files again: Variato and Danneggiato of
// globals::StatoModello go false. A failed save leaves them as they were.
[[nodiscard]] bool SalvaProgetto(const std::string& percorso);

}  // namespace projectfiles
