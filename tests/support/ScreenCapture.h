#pragma once
// The pixels of a real X screen as the monitor shows them (the root window's), captured until
// what a test waits for is on the screen. Include after GoogleTest: Xlib's macros (None) would
// break its headers.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace rampello::test {

// The pixels of an X screen, 0xRRGGBB, captured once.
class ScreenCapture
{
public:
    explicit ScreenCapture(Display* display)
    {
        const Window root = DefaultRootWindow(display);
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, root, &attributes);
        m_image.reset(XGetImage(display, root, 0, 0, unsigned(attributes.width), unsigned(attributes.height),
                                AllPlanes, ZPixmap));
    }

    bool valid() const { return m_image != nullptr; }
    uint32_t at(int x, int y) const { return uint32_t(XGetPixel(m_image.get(), x, y)) & 0xffffffu; }

private:
    struct Destroy
    {
        void operator()(XImage* image) const { XDestroyImage(image); }
    };
    std::unique_ptr<XImage, Destroy> m_image;
};

inline uint32_t grey(int level)
{
    return uint32_t(level) * 0x010101u;
}

// Captures the screen until `ready` holds for a capture (the window is mapped and painted), at
// most 30 seconds.
inline std::unique_ptr<ScreenCapture> captureWhen(const std::string& display,
                                                  const std::function<bool(const ScreenCapture&)>& ready)
{
    std::unique_ptr<Display, int (*)(Display*)> connection(XOpenDisplay(display.c_str()), XCloseDisplay);
    if (!connection)
        return nullptr;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    do {
        auto capture = std::make_unique<ScreenCapture>(connection.get());
        if (capture->valid() && ready(*capture))
            return capture;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < deadline);
    return nullptr;
}

} // namespace rampello::test
