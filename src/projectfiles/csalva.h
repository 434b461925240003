// The project writer: setting Nome writes the main file and every companion file from the
// model.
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

    // Writes the set of the main file at `percorso` (UTF-8). Each file is replaced only once
    // its new content is complete; a file that cannot be written keeps its old content, is
    // named in a box, and the others are still written. True when every file was written.
    [[nodiscard]] bool Nome(const std::string& percorso);
};

}  // namespace projectfiles
