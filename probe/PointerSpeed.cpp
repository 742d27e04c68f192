/*
 * Implements PointerControl over the X core pointer, and the SlowPointer rule on top of it.
 * X11PointerControl owns its own display connection, closes it when destroyed, and reads or sets
 * the acceleration through XGetPointerControl and XChangePointerControl. SlowPointer records the
 * start speed once, at construction. apply switches between kSlowPointer and that speed, and
 * restore writes the start speed back only when it differs; the destructor calls restore.
 */
#include "PointerSpeed.h"

#include <X11/Xlib.h>

namespace rampello::probe {
namespace {

// Xlib's default error handler ends the process; a refused change must only be ignored.
int ignoreXError(Display*, XErrorEvent*)
{
    return 0;
}

class X11PointerControl final : public PointerControl
{
public:
    explicit X11PointerControl(Display* display) : m_display(display) {}
    ~X11PointerControl() override { XCloseDisplay(m_display); }
    X11PointerControl(const X11PointerControl&) = delete;
    X11PointerControl& operator=(const X11PointerControl&) = delete;

    std::optional<PointerAcceleration> speed() override
    {
        PointerAcceleration speed;
        XGetPointerControl(m_display, &speed.numerator, &speed.denominator, &speed.threshold);
        // A zero or negative denominator cannot describe a multiplier, so the speed counts as
        // unreadable, and a SlowPointer built on it never changes anything.
        if (speed.denominator <= 0)
            return std::nullopt;
        return speed;
    }

    bool setSpeed(const PointerAcceleration& speed) override
    {
        const auto previous = XSetErrorHandler(ignoreXError);
        XChangePointerControl(m_display, True, True, speed.numerator, speed.denominator, speed.threshold);
        // XSync forces the request through while the silent handler is installed, so any refusal
        // arrives now rather than after the previous handler is back.
        XSync(m_display, False);
        XSetErrorHandler(previous);
        return this->speed() == speed;
    }

private:
    Display* m_display;
};

} // namespace

std::unique_ptr<PointerControl> openX11PointerControl(const char* displayName)
{
    Display* display = XOpenDisplay(displayName);
    if (!display)
        return nullptr;
    return std::make_unique<X11PointerControl>(display);
}

SlowPointer::SlowPointer(PointerControl* control) : m_control(control)
{
    if (m_control)
        m_startSpeed = m_control->speed();
}

SlowPointer::~SlowPointer()
{
    restore();
}

void SlowPointer::apply(bool slowPointerOn, bool magnifierShown)
{
    if (!slowPointerOn || !m_control || !m_startSpeed)
        return;
    m_control->setSpeed(magnifierShown ? kSlowPointer : *m_startSpeed);
}

void SlowPointer::restore()
{
    if (m_control && m_startSpeed && m_control->speed() != m_startSpeed)
        m_control->setSpeed(*m_startSpeed);
}

} // namespace rampello::probe
