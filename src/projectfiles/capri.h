// The project reader: setting Nome reads the main file and every companion file into the
// model, then has the main window refill its toolbar lists.
#pragma once

#include <string>

namespace projectfiles {

class InterfacciaFinestra;

class Capri {
public:
    // Shows the hourglass until the reader is released.
    explicit Capri(InterfacciaFinestra& finestra);
    ~Capri();
    Capri(const Capri&) = delete;
    Capri& operator=(const Capri&) = delete;

    // Reads the set of the main file at `percorso` (UTF-8) into a fresh model: each companion
    // empties its part of the model first, so a companion that cannot be read leaves its part
    // empty, with its box. When the main file cannot be read (or the path has no base name)
    // its box is shown, nothing changes and the result is false; an interrupted save that set
    // it aside has it read from its copy. The caller keeps the path in globals::FileAperto.
    // A file of the set cut short or with records left out, one missing or empty where the
    // set needs it, or one that lacks records another refers to, is named in one box
    // "Verifica input" at the end of the reading.
    [[nodiscard]] bool Nome(const std::string& percorso);

    // True when the last reading named a file in that box, or met a save that a crash
    // interrupted and that could not be finished or undone: the project in memory is not the
    // one on disk.
    bool Danneggiato() const { return danneggiato_; }

private:
    InterfacciaFinestra& finestra_;
    bool danneggiato_ = false;
};

}  // namespace projectfiles
