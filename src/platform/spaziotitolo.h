// The room a window's caption needs on a window manager's title bar.
#pragma once

namespace platform {

// Width in pixels a window needs to show its caption whole, `larghezzaTitolo` being the
// caption's width in the bold font of a title bar, centred between the icon and the buttons of
// the bar.
int LarghezzaConTitolo(int larghezzaTitolo);

}  // namespace platform
