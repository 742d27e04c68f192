#pragma once
// The display of a Wayland session as the programs other than Rampwarden see it: Rampwarden holds
// the outputs' gamma controls (WaylandDisplayGamma.h) and answers on the session bus
// (BusNames.h); reading a ramp gives its record, writing asks it to set the ramp.

#include "DisplayGamma.h"

#include <memory>
#include <string>

namespace rampello {

// Connects to the session bus and, when Rampwarden is not running there, starts `brokerProgram`
// (unless empty) and waits up to `waitMs` for its name. Null, with the reason in `failure`, when
// there is no session bus or no Rampwarden answers in time.
std::unique_ptr<DisplayGamma> openBrokerDisplayGamma(const std::string& brokerProgram, int waitMs,
                                                     DisplayOpenFailure* failure = nullptr);

} // namespace rampello
