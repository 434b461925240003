/*
 * Gathers the addresses of the member doubles into one Services value, which the constructor hands
 * to the guard.
 */
#include "platform/scriptedplatform.h"

namespace platform {

ScriptedPlatform::ScriptedPlatform() : guard_(AsServices()) {}

Services ScriptedPlatform::AsServices()
{
    // The pointers lead to members of this object, so the result must not be used after the object
    // is destroyed.
    return Services{.messageBoxes = &messageBoxes,
                    .mousePointer = &mousePointer,
                    .statusBar = &statusBar,
                    .progress = &progress,
                    .fileDialogs = &fileDialogs,
                    .colourDialog = &colourDialog,
                    .inputBoxes = &inputBoxes,
                    .settings = &settings,
                    .shell = &shell,
                    .folders = &folders,
                    .help = &help};
}

}  // namespace platform
