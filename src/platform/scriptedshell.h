// Test double of the shell: records what it was asked to open and the pauses, opens nothing and
// does not sleep.
#pragma once

#include "platform/shell.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class ScriptedShell : public Shell {
public:
    bool OpenDocument(const std::string& fileOrLink) override
    {
        opened_.push_back(fileOrLink);
        return openSucceeds_;
    }
    void Pause(int32_t milliseconds) override { pauses_.push_back(milliseconds); }

    // What OpenDocument answers from now on; true at first.
    void SetOpenSucceeds(bool succeeds) { openSucceeds_ = succeeds; }

    const std::vector<std::string>& Opened() const { return opened_; }
    const std::vector<int32_t>& Pauses() const { return pauses_; }

private:
    bool openSucceeds_ = true;
    std::vector<std::string> opened_;
    std::vector<int32_t> pauses_;
};

}  // namespace platform
