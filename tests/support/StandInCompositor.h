#pragma once
// A small Wayland compositor for the tests: it offers wl_outputs and the wlroots gamma manager
// with that protocol's rules (gamma_size first, set_gamma through a file of 3 × size words, one
// control per output: any other gets failed, as does one for an output that takes no ramp or
// went away; the original ramp back when the control goes or its client disconnects), and
// records what each output shows. It tells where each output lies in the layout through wl_output
// and xdg-output, or (as wlroots compositors do) through xdg-output alone. Asked to, it also
// offers KDE Plasma's output devices and output management, and records the ICC profile set for
// each output. It runs on a thread of its own; its socket lies in a fresh
// runtime folder, which the test hands to the programs as XDG_RUNTIME_DIR with WAYLAND_DISPLAY.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rampello::test {

// Where an output sits in the compositor's layout, and its current mode.
struct OutputPlace
{
    int x = 0;
    int y = 0;
    int width = 1920;
    int height = 1080;
};

class StandInCompositor
{
public:
    // `withGammaManager` false: a compositor like GNOME's or KDE's, which offers none.
    explicit StandInCompositor(bool withGammaManager = true);
    ~StandInCompositor();
    StandInCompositor(const StandInCompositor&) = delete;
    StandInCompositor& operator=(const StandInCompositor&) = delete;

    // Outputs added from now on are at (0, 0) in wl_output, their places told only by xdg-output.
    void placeOutputsOnlyThroughXdgOutput();

    // Offers KDE Plasma's output management at `version` (6: ICC profiles; 8: their source too;
    // 12: the reason of a failure) and an output device per output. Before any client connects.
    void offerKdeOutputManagement(uint32_t version);
    // Configurations applied from now on fail, with `reason` where the version can tell it.
    void refuseKdeConfigurations(const std::string& reason);

    // The ICC profile path set for the output through KDE's output management, the colour
    // profile source set with it (-1: none), and how many configurations were applied.
    struct KdeProfile
    {
        std::string path;
        int source = -1;
        int applied = 0;
    };
    KdeProfile kdeProfile(const std::string& name) const;

    const std::string& runtimeFolder() const;
    const std::string& socketName() const;

    using Place = OutputPlace;
    // `gammaSize` 0: the output takes no ramp.
    void addOutput(const std::string& name, const std::string& description, uint32_t gammaSize,
                   Place place = {});
    void removeOutput(const std::string& name);

    // What the output shows: 3 × gamma size words, the original (identity) ramp when no client
    // set one. Nothing for an output it does not have.
    std::optional<std::vector<uint16_t>> shownRamp(const std::string& name) const;
    // Whether a client holds the output's control, and how many tables were set on it.
    bool held(const std::string& name) const;
    int setCount(const std::string& name) const;
    // Waits up to `timeoutMs` for `held(name) == wanted`.
    bool waitHeld(const std::string& name, bool wanted, int timeoutMs = 5000) const;
    // Waits until the output shows `ramp`.
    bool waitShown(const std::string& name, const std::vector<uint16_t>& ramp, int timeoutMs = 5000) const;

    // The identity ramp of `size` entries per channel, as the compositor starts out.
    static std::vector<uint16_t> identity(uint32_t size);

    struct State; // the compositor's thread and what it records

private:
    std::unique_ptr<State> m_state;
};

} // namespace rampello::test
