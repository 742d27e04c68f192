#pragma once
// The one door to the video cards: enumerate display devices, open a device context, read and
// write its gamma ramp. Backends: X11 RandR CRTC gamma, the gamma controls of wlroots compositors
// (held by Rampwarden, reached by the other programs over the session bus) and simulated
// displays in a folder.
//
// Lifecycle: a DisplayGamma is opened once per process (openDisplayGamma). Device contexts it
// hands out stay valid even if the DisplayGamma object is destroyed first; a context that could
// not be created is a null pointer. Ramp values pass through unchanged.

#include "Ramp.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace rampello {

// State flags of a display device, with the meanings the enumeration relies on.
namespace DisplayState {
constexpr uint32_t AttachedToDesktop = 0x1; // adapter: part of the desktop; monitor: active
constexpr uint32_t Attached = 0x2;          // monitor: attached, closes its adapter's list
constexpr uint32_t PrimaryDevice = 0x4;
constexpr uint32_t MirroringDriver = 0x8;
} // namespace DisplayState

// One adapter or monitor as the enumeration reports it.
struct DisplayDevice
{
    std::string DeviceName;   // unique name of the device
    std::string DeviceString; // the name shown to the user
    uint32_t StateFlags = 0;
};

// A device context: one display whose ramp can be read and written.
class DeviceContext
{
public:
    virtual ~DeviceContext() = default;
    // False on failure; the ramp is then left as it was.
    virtual bool GetDeviceGammaRamp(tramparray& ramp) = 0;
    // Asks for the ramp ahead of GetDeviceGammaRamp, so that the reads of several monitors share
    // one wait for the display server. Backends without such a wait do nothing.
    virtual void requestGammaRamp() {}
    virtual bool SetDeviceGammaRamp(const tramparray& ramp) = 0;
    // Platform error code of the last failed call, 0 when none.
    virtual int lastError() const = 0;
};

class DisplayGamma
{
public:
    virtual ~DisplayGamma() = default;
    // Adapter number `index`, or nothing past the last one.
    virtual std::optional<DisplayDevice> EnumDisplayDevices(int index) = 0;
    // Monitor number `index` of the adapter named `adapterName`, or nothing past the last one.
    virtual std::optional<DisplayDevice> EnumDisplayDevices(const std::string& adapterName, int index) = 0;
    // A context for the monitor; null when it cannot be created. May throw on a broken display.
    virtual std::shared_ptr<DeviceContext> CreateDC(const DisplayDevice& adapter,
                                                    const DisplayDevice& monitor) = 0;
    // The platform's count of monitors on the desktop.
    virtual int MonitorCount() = 0;
    // False: the program shows no adapter or monitor names, and the backend may spare the work of
    // finding them; DeviceString is then the device's plain name. Numbering and flags stay the same.
    virtual void setNamesWanted(bool wanted) { (void)wanted; }
    // A file descriptor that becomes readable when the display has news, such as monitors
    // plugged in or out: a program that watches it learns of a change at once rather than at its
    // next enumeration. -1 when the backend has none.
    virtual int changeSignal() const { return -1; }
    // The program watches changeSignal() and calls layoutChanged() each time it becomes readable:
    // enumerations then take only the news already read off the connection instead of looking at
    // the descriptor each time (news still unread wakes the program instead).
    virtual void setChangeSignalWatched(bool watched) { (void)watched; }
    // Takes the display's news without waiting; true when the monitors may have changed since
    // the last enumeration (the next one then finds them anew).
    virtual bool layoutChanged() { return false; }
    // Takes the news as an enumeration does and gives a number that stays the same for as long
    // as the monitors an enumeration finds stay the same; it changes whenever they may have
    // changed, whichever call took the news. Nothing when the backend cannot tell: only a new
    // enumeration finds out then.
    virtual std::optional<unsigned long> layoutVersion() { return std::nullopt; }
    // A file descriptor that becomes readable when another program may have written a LUT, so a
    // program that keeps the LUTs need not read them to find out; -1 when the backend cannot tell
    // (such writes are then seen only by reading the LUTs). Set up at the first call.
    virtual int othersWriteSignal() { return -1; }
    // Takes what that descriptor brought, without waiting: true when another program wrote a LUT
    // since the last call, or may have while the backend stopped hearing of it (its signal is -1
    // from then on).
    virtual bool takeOthersWrites() { return false; }
    // The monitor whose picture holds point (x, y), in device pixels, of the desktop the
    // program's windows are on; nothing when no monitor shows it or the backend cannot tell where
    // its monitors sit. Knows the monitors of the last enumeration.
    virtual std::optional<DisplayDevice> MonitorAt(int x, int y)
    {
        (void)x;
        (void)y;
        return std::nullopt;
    }
};

// Why the display server could not be used, for the programs to word.
struct DisplayOpenFailure
{
    enum class Kind
    {
        None,
        NoDisplaySet,  // neither RAMPELLO_DISPLAYS nor DISPLAY is set
        CannotConnect, // the X server named `display` does not answer or refuses the connection
        NoRandr12,     // the X server lacks RandR 1.2, which gamma per monitor needs
        // A Wayland session whose compositor (socket `display`) does not answer.
        WaylandCannotConnect,
        // A Wayland compositor that offers no gamma control to programs (GNOME, KDE Plasma, or a
        // compositor without it): its outputs cannot be reached yet.
        WaylandNoGammaControl,
        // Rampwarden, which holds the ramps of a Wayland session, did not start or does not
        // answer on the session bus; `detail` says why.
        BrokerUnavailable
    };
    Kind kind = Kind::None;
    std::string display; // the display name tried
    std::string detail;
};

struct DisplayOpenOptions
{
    // Rampwarden itself: on Wayland it holds the compositor's gamma controls (see
    // WaylandDisplayGamma.h) rather than asking the holder over the bus.
    bool broker = false;
    // On Wayland, the holder started when none runs: nothing means Rampwarden of the running
    // program's folder; an empty path starts none.
    std::optional<std::string> brokerProgram;
    // How long a started holder is waited for on the bus.
    int brokerWaitMs = 5000;
};

// The backend the environment selects (DisplaySession.h): simulated displays when
// RAMPELLO_DISPLAYS names a folder; in an X11 session RandR; in a Wayland session the outputs
// of a wlroots compositor through Rampwarden; else a display with no devices at all. `failure`,
// when given, then hears why.
std::unique_ptr<DisplayGamma> openDisplayGamma(DisplayOpenFailure* failure = nullptr,
                                               const DisplayOpenOptions& options = {});

// A display with no adapters: what a machine without a display server looks like.
std::unique_ptr<DisplayGamma> openNoDisplay();

} // namespace rampello
