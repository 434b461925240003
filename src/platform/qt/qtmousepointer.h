// The screen's mouse pointer as Qt's application-wide override cursor.
#pragma once

#include "platform/feedback.h"

namespace platform::qt {

class QtMousePointer : public MousePointer {
public:
    void Set(Pointer pointer) override;
};

}  // namespace platform::qt
