#pragma once
// Display gamma through X11 RandR CRTC gamma: each X screen is an adapter, each connected output
// with a CRTC a monitor. The layout found is kept between enumerations and queried again only
// after RandR has reported a change (its events are taken at each enumeration, without a round
// trip, or when the connection's descriptor says they came), so an unchanged desktop costs an
// enumeration no X requests, and reading a LUT one request.

#include "DisplayGamma.h"

#include <memory>
#include <string>

namespace rampello {

// Null when the display cannot be opened or lacks RandR 1.2. `displayName` empty means $DISPLAY.
// `failure`, when given, hears why it is null.
std::unique_ptr<DisplayGamma> openX11DisplayGamma(const std::string& displayName = {},
                                                  DisplayOpenFailure* failure = nullptr);

// The number of X requests `display` has sent so far on its connection; 0 for other backends.
// For tests and measurements.
unsigned long x11RequestsSent(DisplayGamma& display);

} // namespace rampello
