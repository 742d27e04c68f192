#pragma once
// Names under which the programs find each other on the D-Bus session bus. Owning a service name
// is a program's single-instance test; a name with an owner means the program is running.

namespace rampello::bus {

// Rampwarden, the overseer. Methods: Quit() ends it; RequestState() makes it answer with
// OverseerState(0, paused) to the Rampello object (kRampelloPath, kRampelloInterface) of the
// connection that asked, so a correction window's own main window hears the answer.
inline constexpr char kOverseerService[] = "io.rampello.Rampwarden";
inline constexpr char kOverseerPath[] = "/io/rampello/Rampwarden";
inline constexpr char kOverseerInterface[] = "io.rampello.Rampwarden";

// In a Wayland session Rampwarden holds the outputs' ramps for the other programs, on the same
// object and interface:
//   Outputs() -> (s adapterName, s adapterString, a(ssu) monitors): the compositor and its
//     outputs in the monitor table's order, each as (DeviceName, DeviceString, StateFlags);
//   GetGammaRamp(s output) -> aq: the ramp Rampwarden holds for the output, 768 words;
//   SetGammaRamp(s output, aq ramp): sets it;
//   OutputAt(i x, i y) -> s output: the output that shows that point of XWayland's screen, empty
//     when none does or the compositor does not say where its outputs are.
// It says when outputs were plugged in or out with the signal OutputsChanged() on that object.
// A call that does not fit is answered with one of these errors and a message saying why.
inline constexpr char kBrokerNoSuchOutput[] = "io.rampello.Rampwarden.Error.NoSuchOutput";
inline constexpr char kBrokerBadRamp[] = "io.rampello.Rampwarden.Error.BadRamp";
inline constexpr char kBrokerOutputUnavailable[] = "io.rampello.Rampwarden.Error.OutputUnavailable";
inline constexpr char kBrokerNoOutputs[] = "io.rampello.Rampwarden.Error.NoOutputs";
inline constexpr char kBrokerOutputsChanged[] = "OutputsChanged";

// UseParameters(as parameters) -> b: command-line parameters ("/t5000", "/f") for a Rampwarden
// that was started without any; true when taken. Parameters that do not parse get this error.
inline constexpr char kOverseerBadParameters[] = "io.rampello.Rampwarden.Error.BadParameters";

// Rampello's first main window. Method OverseerState(int started, int paused): started is 1 when
// the overseer has just started, 2 when it ends, 0 for a state notice; paused is non-zero when
// the overseer is paused or has ended.
inline constexpr char kRampelloService[] = "io.rampello.Rampello";
inline constexpr char kRampelloPath[] = "/io/rampello/Rampello";
inline constexpr char kRampelloInterface[] = "io.rampello.Rampello";

// Pixlupe, the pixel probe. Method Quit() closes it.
inline constexpr char kProbeService[] = "io.rampello.Pixlupe";
inline constexpr char kProbePath[] = "/io/rampello/Pixlupe";
inline constexpr char kProbeInterface[] = "io.rampello.Pixlupe";

} // namespace rampello::bus
