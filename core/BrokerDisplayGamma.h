#pragma once
// The display of a Wayland session as the programs other than Rampwarden see it: Rampwarden holds
// the outputs' gamma controls (WaylandDisplayGamma.h) and answers on the session bus
// (BusNames.h); reading a ramp gives its record, writing asks it to set the ramp.

#include "DisplayGamma.h"

#include <memory>
#include <string>
#include <vector>

namespace rampello {

// Connects to the session bus and, when Rampwarden is not running there, starts `brokerProgram`
// (unless empty) and waits up to `waitMs` for its name. Null, with the reason in `failure`, when
// there is no session bus or no Rampwarden answers in time.
std::unique_ptr<DisplayGamma> openBrokerDisplayGamma(const std::string& brokerProgram, int waitMs,
                                                     DisplayOpenFailure* failure = nullptr);

// What Rampwarden, running on the session bus, did with parameters it was offered.
enum class ParametersOffer
{
    Taken,      // it was started without parameters (by a program that needed the ramps held)
                // and now works with these
    Kept,       // it was started with parameters of its own, or took others before: they stay
    NotRunning, // no Rampwarden owns its name
    Failed      // no session bus, or no answer; `detail` says why
};

// Offers the running Rampwarden the command-line parameters ("/t5000", "/f") it would have been
// started with. In a Wayland session a program may have started it with none just to hold the
// ramps; the hidden loader's interval and forced mode then still reach it.
ParametersOffer offerOverseerParameters(const std::vector<std::string>& parameters,
                                        std::string* detail = nullptr);

} // namespace rampello
