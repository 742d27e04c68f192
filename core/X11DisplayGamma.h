#pragma once
// Display gamma through X11 RandR CRTC gamma: each X screen is an adapter, each connected output
// with a CRTC a monitor.

#include "DisplayGamma.h"

#include <memory>
#include <string>

namespace rampello {

// Null when the display cannot be opened or lacks RandR 1.2. `displayName` empty means $DISPLAY.
// `failure`, when given, hears why it is null.
std::unique_ptr<DisplayGamma> openX11DisplayGamma(const std::string& displayName = {},
                                                  DisplayOpenFailure* failure = nullptr);

} // namespace rampello
