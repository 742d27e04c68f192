#pragma once
// The pointer's speed and the slow-pointer rule of the magnifier.
//
// On X11 the speed is the core pointer's acceleration (XGetPointerControl and
// XChangePointerControl): it belongs to the X server and lasts until the session ends, never
// written to the user's stored settings. The speed found at start is put back when the probe
// closes, whichever way it closes.

#include <memory>
#include <optional>

namespace rampello::probe {

// Pointer acceleration: movements above `threshold` pixels are multiplied by
// numerator / denominator.
struct PointerAcceleration
{
    int numerator = 1;
    int denominator = 1;
    int threshold = 0;
    bool operator==(const PointerAcceleration&) const = default;
};

// While the magnifier is shown with the slow pointer on: half speed, from the first pixel.
inline constexpr PointerAcceleration kSlowPointer = {1, 2, 1};

class PointerControl
{
public:
    virtual ~PointerControl() = default;
    // The platform's speed now, or nothing when it cannot be read.
    virtual std::optional<PointerAcceleration> speed() = 0;
    // False when the platform refuses.
    virtual bool setSpeed(const PointerAcceleration& speed) = 0;
};

// The core pointer of the X display `displayName` ($DISPLAY when empty); null when there is none.
std::unique_ptr<PointerControl> openX11PointerControl(const char* displayName = nullptr);

// The slow-pointer rule. Remembers the speed in force when it was made (the start speed) and
// puts it back in restore() and when it is destroyed. Refusals of the platform are ignored.
class SlowPointer
{
public:
    // `control` may be null (no pointer to slow); it must outlive this object.
    explicit SlowPointer(PointerControl* control);
    ~SlowPointer();
    SlowPointer(const SlowPointer&) = delete;
    SlowPointer& operator=(const SlowPointer&) = delete;

    // With the option on: the slow speed while the magnifier is shown, the start speed while it
    // is hidden. With the option off nothing changes.
    void apply(bool slowPointerOn, bool magnifierShown);
    // The start speed, at once.
    void restore();

    const std::optional<PointerAcceleration>& startSpeed() const { return m_startSpeed; }

private:
    PointerControl* m_control;
    std::optional<PointerAcceleration> m_startSpeed;
};

} // namespace rampello::probe
