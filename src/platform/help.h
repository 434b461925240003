// The help viewer: the program's help opened at the topic of a context number.
#pragma once

#include <cstdint>

namespace platform {

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    virtual void ShowContext(int32_t context) = 0;
};

}  // namespace platform
