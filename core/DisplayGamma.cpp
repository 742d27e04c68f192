#include "DisplayGamma.h"

#include "SimulatedDisplayGamma.h"
#include "X11DisplayGamma.h"

#include <cstdlib>

namespace rampello {
namespace {

class NoDisplay final : public DisplayGamma
{
public:
    std::optional<DisplayDevice> EnumDisplayDevices(int) override { return std::nullopt; }
    std::optional<DisplayDevice> EnumDisplayDevices(const std::string&, int) override { return std::nullopt; }
    std::shared_ptr<DeviceContext> CreateDC(const DisplayDevice&, const DisplayDevice&) override
    {
        return nullptr;
    }
    int MonitorCount() override { return 0; }
};

} // namespace

std::unique_ptr<DisplayGamma> openNoDisplay()
{
    return std::make_unique<NoDisplay>();
}

std::unique_ptr<DisplayGamma> openDisplayGamma(DisplayOpenFailure* failure)
{
    if (const char* folder = std::getenv("RAMPELLO_DISPLAYS"); folder && *folder)
        return openSimulatedDisplayGamma(folder);
    if (const char* display = std::getenv("DISPLAY"); display && *display) {
        if (auto x11 = openX11DisplayGamma({}, failure))
            return x11;
    } else if (failure) {
        *failure = {DisplayOpenFailure::Kind::NoDisplaySet, {}};
    }
    return openNoDisplay();
}

} // namespace rampello
