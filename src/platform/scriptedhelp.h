// Test double of the help viewer: records the context of every help request.
#pragma once

#include "platform/help.h"

#include <cstdint>
#include <vector>

namespace platform {

class ScriptedHelpViewer : public HelpViewer {
public:
    void ShowContext(int32_t context) override { contexts_.push_back(context); }

    const std::vector<int32_t>& Contexts() const { return contexts_; }

private:
    std::vector<int32_t> contexts_;
};

}  // namespace platform
