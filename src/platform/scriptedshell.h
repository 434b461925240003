// Test double of the shell: records what it was asked to open and the pauses, opens nothing and
// does not sleep.
#pragma once

#include "platform/shell.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

class ScriptedShell : public Shell {
public:
    void OpenDocument(const std::string& fileOrLink, std::function<void()> nonAperto) override
    {
        opened_.push_back(fileOrLink);
        if (!openSucceeds_)
            nonAperto();
    }
    bool StartProgram(const std::string& program) override
    {
        const bool installed = std::find(installed_.begin(), installed_.end(), program) != installed_.end();
        if (installed) started_.push_back(program);
        return installed;
    }
    void Pause(int32_t milliseconds) override { pauses_.push_back(milliseconds); }

    // The programs StartProgram finds; none at first.
    void SetInstalledPrograms(std::vector<std::string> programs) { installed_ = std::move(programs); }
    const std::vector<std::string>& Started() const { return started_; }

    // Whether the desktop opens what OpenDocument hands it from now on; true at first.
    void SetOpenSucceeds(bool succeeds) { openSucceeds_ = succeeds; }

    const std::vector<std::string>& Opened() const { return opened_; }
    const std::vector<int32_t>& Pauses() const { return pauses_; }

private:
    bool openSucceeds_ = true;
    std::vector<std::string> opened_;
    std::vector<int32_t> pauses_;
    std::vector<std::string> installed_;
    std::vector<std::string> started_;
};

}  // namespace platform
