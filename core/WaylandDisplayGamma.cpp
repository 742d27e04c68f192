/*
 * Sets monitors' gamma ramps on a Wayland compositor through the wlr gamma-control protocol.
 * Compositor owns the connection. It keeps one Output for each wl_output global, and the listener
 * functions below write their events into the Output or pass them to Compositor methods.
 * WaylandDisplayGamma shows the named outputs as the monitors of one adapter called after the
 * socket. Each WaylandContext holds only a weak reference and an output name. Every get and set
 * first takes pending events, then reads or replaces the ramp kept for that output. Output
 * arrivals, names and removals bump a version that layout queries compare.
 */
#include "WaylandDisplayGamma.h"

#include "RampResampling.h"

#include "wlr-gamma-control-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"

#include <wayland-client.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace rampello {
namespace {

// wl_output 4 brings the output's name and description.
constexpr uint32_t kOutputVersion = 4;

// The adapter's name: the socket that wl_display_connect(nullptr) itself picks, falling back to
// "wayland-0" when the variable is unset or empty.
std::string socketName()
{
    const char* name = std::getenv("WAYLAND_DISPLAY");
    return name && *name ? name : "wayland-0";
}

struct Output;

// The connection and every output's state. Device contexts hold it weakly: they outlive the
// display object without keeping the controls.
class Compositor
{
public:
    // Takes ownership of the display; the destructor disconnects it.
    explicit Compositor(wl_display* display) : m_display(display) {}
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Binds the registry's globals and asks for each output's control; false without a manager.
    bool start();
    // A fatal protocol or connection error makes the display's error nonzero for good.
    bool connected() const { return wl_display_get_error(m_display) == 0; }
    int fd() const { return wl_display_get_fd(m_display); }
    // Takes what the compositor sent, without waiting; true when outputs came, went or got
    // their names since the last call.
    bool takeNews();
    // The outputs an enumeration lists: those whose names are known, by name.
    std::vector<Output*> listed() const;
    Output* find(const std::string& name) const;

    bool get(const std::string& name, tramparray& ramp, int& error);
    bool set(const std::string& name, const tramparray& ramp, int& error);

    unsigned long version() const { return m_version; }
    void setListener(GammaControlListener listener);

    // Registry and output events.
    void globalAdded(wl_registry* registry, uint32_t name, const char* interface, uint32_t version);
    void globalRemoved(uint32_t name);
    void outputDone(Output& output);
    void controlSize(Output& output, uint32_t size);
    void controlFailed(Output& output);

private:
    void acquire(Output& output);
    void release(Output& output);
    // Asks where the output lies in the layout (xdg-output), where the compositor tells it.
    void watchPlace(Output& output);
    // Lets go of the output's proxy (released where the compositor knows the request).
    void destroyOutput(Output& output);
    bool apply(Output& output, int& error);
    void tell(const Output& output, GammaControlNews news);
    bool roundtrip() { return wl_display_roundtrip(m_display) >= 0; }

    wl_display* m_display;
    wl_registry* m_registry = nullptr;
    zwlr_gamma_control_manager_v1* m_manager = nullptr;
    zxdg_output_manager_v1* m_places = nullptr;
    std::vector<std::unique_ptr<Output>> m_outputs;
    // Bumped on every output named or removed; takeNews compares it with m_versionTaken to report
    // a change once.
    unsigned long m_version = 0;
    unsigned long m_versionTaken = 0;
    GammaControlListener m_listener;
    // Told before anyone listened: the refusals found at the opening.
    std::vector<std::pair<std::string, GammaControlNews>> m_untold;
};

struct Output
{
    enum class Hold
    {
        Waiting, // asked, no answer yet
        Held,
        Refused // no control: refused, lost or never asked
    };

    Compositor* compositor;
    uint32_t global;
    wl_output* output = nullptr;
    std::string name;
    std::string description;
    bool named = false; // its first done came
    // Its place in the compositor's layout and its current mode, in the output's pixels.
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    int32_t scale = 1;
    int32_t transform = WL_OUTPUT_TRANSFORM_NORMAL;
    // Its place and size in the layout as xdg-output tells them (wlroots compositors give
    // wl_output no place): these win when told.
    zxdg_output_v1* place = nullptr;
    bool placed = false;
    int32_t logicalX = 0;
    int32_t logicalY = 0;
    int32_t logicalWidth = 0;
    int32_t logicalHeight = 0;
    zwlr_gamma_control_v1* control = nullptr;
    uint32_t gammaSize = 0;
    Hold hold = Hold::Refused;
    bool lostBefore = false;            // a control was refused or lost: a new one is news
    // Starts as identity and is replaced by each set; controlSize sends it again when a control is
    // granted anew.
    tramparray record = identityRamp(); // what the output shows while held
};

// --- listeners -------------------------------------------------------------------------------

void outputGeometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t, const char*,
                    const char*, int32_t transform)
{
    auto* output = static_cast<Output*>(data);
    output->x = x;
    output->y = y;
    output->transform = transform;
}
void outputMode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    // Non-current modes are also announced; only the one shown counts.
    if ((flags & WL_OUTPUT_MODE_CURRENT) == 0)
        return;
    auto* output = static_cast<Output*>(data);
    output->width = width;
    output->height = height;
}
void outputScale(void* data, wl_output*, int32_t factor)
{
    // A zero or negative factor is taken as 1 so that showsPoint never divides by zero.
    static_cast<Output*>(data)->scale = factor > 0 ? factor : 1;
}

// Whether the output shows the layout's point (x, y): its logical rectangle where xdg-output
// told it, else its mode, turned and scaled down as the compositor lays it out, from its place.
bool showsPoint(const Output& output, int x, int y)
{
    // The sums are widened to int64_t so that a place near INT32_MAX plus a width cannot overflow.
    if (output.placed)
        return x >= output.logicalX && x < int64_t(output.logicalX) + output.logicalWidth &&
               y >= output.logicalY && y < int64_t(output.logicalY) + output.logicalHeight;
    // Transforms 1, 3, 5 and 7 are the quarter turns, so the mode's width and height swap:
    // 3840x2160 at scale 2 turned 90 degrees covers 1080x1920 from (x, y).
    const bool turned = output.transform % 2 != 0; // 90 or 270 degrees, flipped or not
    const int64_t width = (turned ? output.height : output.width) / output.scale;
    const int64_t height = (turned ? output.width : output.height) / output.scale;
    return x >= output.x && x < output.x + width && y >= output.y && y < output.y + height;
}
void outputDone(void* data, wl_output*)
{
    auto* output = static_cast<Output*>(data);
    output->compositor->outputDone(*output);
}
void outputName(void* data, wl_output*, const char* name)
{
    static_cast<Output*>(data)->name = name;
}
void outputDescription(void* data, wl_output*, const char* description)
{
    static_cast<Output*>(data)->description = description;
}
// Fields in the protocol's event order: geometry, mode, done, scale, name, description.
const wl_output_listener kOutputListener{outputGeometry, outputMode, outputDone,
                                         outputScale,    outputName, outputDescription};

void placePosition(void* data, zxdg_output_v1*, int32_t x, int32_t y)
{
    auto* output = static_cast<Output*>(data);
    output->logicalX = x;
    output->logicalY = y;
    output->placed = true;
}
void placeSize(void* data, zxdg_output_v1*, int32_t width, int32_t height)
{
    auto* output = static_cast<Output*>(data);
    output->logicalWidth = width;
    output->logicalHeight = height;
}
// Each value is written as its event comes, so the done has nothing left to do.
void placeDone(void*, zxdg_output_v1*) {}
// Version 1: the place, the size and their done.
const zxdg_output_v1_listener kPlaceListener{placePosition, placeSize, placeDone, nullptr, nullptr};

// A gamma_size event is the compositor's grant of the control.
void controlGammaSize(void* data, zwlr_gamma_control_v1*, uint32_t size)
{
    auto* output = static_cast<Output*>(data);
    output->compositor->controlSize(*output, size);
}
void controlFailed(void* data, zwlr_gamma_control_v1*)
{
    auto* output = static_cast<Output*>(data);
    output->compositor->controlFailed(*output);
}
const zwlr_gamma_control_v1_listener kControlListener{controlGammaSize, controlFailed};

void registryGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    static_cast<Compositor*>(data)->globalAdded(registry, name, interface, version);
}
void registryGlobalRemove(void* data, wl_registry*, uint32_t name)
{
    static_cast<Compositor*>(data)->globalRemoved(name);
}
const wl_registry_listener kRegistryListener{registryGlobal, registryGlobalRemove};

// --- the compositor --------------------------------------------------------------------------

Compositor::~Compositor()
{
    // Destroying the controls gives the outputs back their original ramps.
    for (auto& output : m_outputs) {
        // Releasing before destroying the output lets the control's destroy go out while the
        // output's proxy still exists.
        release(*output);
        destroyOutput(*output);
    }
    if (m_manager)
        zwlr_gamma_control_manager_v1_destroy(m_manager);
    if (m_places)
        zxdg_output_manager_v1_destroy(m_places);
    if (m_registry)
        wl_registry_destroy(m_registry);
    // Flushes the destroy requests before the disconnect so that the compositor restores the ramps
    // at once.
    wl_display_flush(m_display);
    wl_display_disconnect(m_display);
}

bool Compositor::start()
{
    // The registry's globals arrive during the first roundtrip, and outputs are bound from
    // globalAdded as they come.
    m_registry = wl_display_get_registry(m_display);
    wl_registry_add_listener(m_registry, &kRegistryListener, this);
    // The globals, then the outputs' names and the controls' answers.
    if (!roundtrip() || !m_manager)
        return false;
    // Outputs announced before the manager were not acquired in globalAdded, since m_manager was
    // still null then.
    for (auto& output : m_outputs)
        if (!output->control)
            acquire(*output);
    // Two more roundtrips let the outputs' names and the controls' answers arrive before start
    // returns.
    roundtrip();
    roundtrip();
    // The outputs found at the start are not news to the first takeNews.
    m_versionTaken = m_version;
    return connected();
}

void Compositor::globalAdded(wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    // Only the first manager of each kind is bound, at version 1.
    if (std::strcmp(interface, zwlr_gamma_control_manager_v1_interface.name) == 0 && !m_manager) {
        m_manager = static_cast<zwlr_gamma_control_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_gamma_control_manager_v1_interface, 1));
    } else if (std::strcmp(interface, zxdg_output_manager_v1_interface.name) == 0 && !m_places) {
        m_places = static_cast<zxdg_output_manager_v1*>(
            wl_registry_bind(registry, name, &zxdg_output_manager_v1_interface, 1));
        // Outputs that came before the xdg-output manager are watched now.
        for (auto& output : m_outputs)
            watchPlace(*output);
    } else if (std::strcmp(interface, wl_output_interface.name) == 0) {
        auto output = std::make_unique<Output>();
        output->compositor = this;
        output->global = name;
        output->output = static_cast<wl_output*>(
            wl_registry_bind(registry, name, &wl_output_interface, std::min(version, kOutputVersion)));
        wl_output_add_listener(output->output, &kOutputListener, output.get());
        watchPlace(*output);
        // An output plugged in after the start is taken at once.
        if (m_manager)
            acquire(*output);
        m_outputs.push_back(std::move(output));
    }
}

// Globals other than outputs, such as the managers, are ignored when removed.
void Compositor::globalRemoved(uint32_t name)
{
    const auto found = std::find_if(m_outputs.begin(), m_outputs.end(),
                                    [name](const auto& output) { return output->global == name; });
    if (found == m_outputs.end())
        return;
    release(**found);
    destroyOutput(**found);
    m_outputs.erase(found);
    ++m_version;
}

void Compositor::outputDone(Output& output)
{
    // A done without a name, as from a wl_output below version 4, falls back to the registry name:
    // global 7 becomes "output 7".
    if (output.name.empty())
        output.name = "output " + std::to_string(output.global);
    // The compositor sends done after each batch of changes; only the first one names the output
    // and counts as news.
    if (!output.named) {
        output.named = true;
        ++m_version;
        // A refusal that came before the name is told now.
        if (output.hold == Output::Hold::Refused && output.lostBefore)
            tell(output, GammaControlNews::Refused);
    }
}

void Compositor::acquire(Output& output)
{
    // Destroys any control still held, so that one output never has two.
    release(output);
    output.control = zwlr_gamma_control_manager_v1_get_gamma_control(m_manager, output.output);
    zwlr_gamma_control_v1_add_listener(output.control, &kControlListener, &output);
    // Stays Waiting until a gamma_size or failed event answers.
    output.hold = Output::Hold::Waiting;
}

void Compositor::watchPlace(Output& output)
{
    if (!m_places || output.place || !output.output)
        return;
    output.place = zxdg_output_manager_v1_get_xdg_output(m_places, output.output);
    zxdg_output_v1_add_listener(output.place, &kPlaceListener, &output);
}

void Compositor::destroyOutput(Output& output)
{
    if (output.place)
        zxdg_output_v1_destroy(output.place);
    output.place = nullptr;
    if (!output.output)
        return;
    // wl_output.release exists only from version 3; older proxies are destroyed on the client side
    // alone.
    if (wl_output_get_version(output.output) >= WL_OUTPUT_RELEASE_SINCE_VERSION)
        wl_output_release(output.output);
    else
        wl_output_destroy(output.output);
    output.output = nullptr;
}

void Compositor::release(Output& output)
{
    if (output.control)
        zwlr_gamma_control_v1_destroy(output.control);
    output.control = nullptr;
    // lostBefore is left alone, so the next grant can still be told as news.
    output.hold = Output::Hold::Refused;
}

void Compositor::controlSize(Output& output, uint32_t size)
{
    output.gammaSize = size;
    output.hold = Output::Hold::Held;
    // A grant after a refusal or a loss is told as Taken; the first grant at the start tells
    // nothing.
    if (output.lostBefore) {
        output.lostBefore = false;
        tell(output, GammaControlNews::Taken);
    }
    // Taken again after a loss: the output shows our record again, as the compositor had reset it.
    int error = 0;
    if (output.record != identityRamp())
        apply(output, error);
}

void Compositor::controlFailed(Output& output)
{
    const bool wasHeld = output.hold == Output::Hold::Held;
    // Only the first failure after a grant or the start is told: retries from set that fail again
    // stay silent.
    const bool news = !output.lostBefore;
    release(output);
    output.lostBefore = true;
    // An output with no name yet keeps lostBefore, and outputDone tells the refusal once it is
    // named.
    if (news && output.named)
        tell(output, wasHeld ? GammaControlNews::Lost : GammaControlNews::Refused);
}

void Compositor::tell(const Output& output, GammaControlNews news)
{
    // Without a listener the news is queued in order for setListener.
    if (m_listener)
        m_listener(output.name, news);
    else
        m_untold.emplace_back(output.name, news);
}

void Compositor::setListener(GammaControlListener listener)
{
    m_listener = std::move(listener);
    // The queue is emptied as it is replayed; an empty listener leaves it queued.
    if (m_listener)
        for (const auto& [name, news] : std::exchange(m_untold, {}))
            m_listener(name, news);
}

bool Compositor::takeNews()
{
    if (!connected())
        return false;
    // libwayland's non-blocking read: prepare_read fails while events are already queued, so those
    // are dispatched first.
    while (wl_display_prepare_read(m_display) != 0)
        wl_display_dispatch_pending(m_display);
    wl_display_flush(m_display);
    pollfd descriptor{fd(), POLLIN, 0};
    // A zero timeout lets poll only check for data, so the call never blocks.
    if (::poll(&descriptor, 1, 0) > 0)
        wl_display_read_events(m_display);
    else
        wl_display_cancel_read(m_display);
    // Dispatches what was just read, running the listeners above.
    wl_display_dispatch_pending(m_display);
    const bool changed = m_version != m_versionTaken;
    m_versionTaken = m_version;
    return changed;
}

std::vector<Output*> Compositor::listed() const
{
    std::vector<Output*> outputs;
    for (const auto& output : m_outputs)
        if (output->named)
            outputs.push_back(output.get());
    // Sorted by name, then by description, so that indexes stay put between enumerations.
    std::sort(outputs.begin(), outputs.end(), [](const Output* a, const Output* b) {
        return a->name != b->name ? a->name < b->name : a->description < b->description;
    });
    return outputs;
}

Output* Compositor::find(const std::string& name) const
{
    for (const auto& output : m_outputs)
        if (output->named && output->name == name)
            return output.get();
    return nullptr;
}

bool Compositor::get(const std::string& name, tramparray& ramp, int& error)
{
    takeNews();
    const Output* output = find(name);
    // ENODEV when no named output has this name, EBUSY when this program holds no control on it.
    if (!output) {
        error = ENODEV;
        return false;
    }
    // What an output shows under another program's control is not known.
    if (output->hold != Output::Hold::Held) {
        error = EBUSY;
        return false;
    }
    // The ramp given is the record kept here: identity until the first successful set.
    ramp = output->record;
    error = 0;
    return true;
}

bool Compositor::set(const std::string& name, const tramparray& ramp, int& error)
{
    takeNews();
    Output* output = find(name);
    if (!output) {
        error = ENODEV;
        return false;
    }
    if (output->hold != Output::Hold::Held) {
        // Refused before: the program that held it may have ended.
        acquire(*output);
        roundtrip();
        if (output->hold != Output::Hold::Held) {
            error = EBUSY;
            return false;
        }
    }
    // The old record comes back when the table cannot be sent.
    const tramparray before = output->record;
    output->record = ramp;
    if (!apply(*output, error)) {
        output->record = before;
        return false;
    }
    // The compositor's refusal of the table comes back at once.
    if (!roundtrip() || output->hold != Output::Hold::Held) {
        error = connected() ? EBUSY : EPIPE;
        return false;
    }
    error = 0;
    return true;
}

bool Compositor::apply(Output& output, int& error)
{
    // gammaSize is zero until the first gamma_size event.
    if (!output.control || output.gammaSize == 0) {
        error = EBUSY;
        return false;
    }
    // Resampled to the size the compositor asked for.
    const std::vector<uint16_t> table = resampleRampToSize(output.record, output.gammaSize);
    // The table goes to the compositor as a file descriptor, so it is written into an anonymous
    // memory file.
    const int fd = ::memfd_create("rampello-gamma", MFD_CLOEXEC);
    if (fd < 0) {
        error = errno;
        return false;
    }
    const size_t bytes = table.size() * sizeof(uint16_t);
    const auto* data = reinterpret_cast<const char*>(table.data());
    size_t written = 0;
    while (written < bytes) {
        const ssize_t n = ::write(fd, data + written, bytes - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes never moves forward, so it is reported as ENOSPC to end the
            // loop.
            error = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return false;
        }
        written += size_t(n);
    }
    ::lseek(fd, 0, SEEK_SET);
    zwlr_gamma_control_v1_set_gamma(output.control, fd);
    ::close(fd);
    wl_display_flush(m_display);
    error = 0;
    return true;
}

// --- the display -----------------------------------------------------------------------------

class WaylandContext final : public DeviceContext
{
public:
    WaylandContext(std::weak_ptr<Compositor> compositor, std::string output)
        : m_compositor(std::move(compositor)), m_output(std::move(output))
    {
    }
    bool GetDeviceGammaRamp(tramparray& ramp) override
    {
        // The display object may be gone; the context then reports ENODEV and keeps no connection
        // alive.
        const auto compositor = m_compositor.lock();
        if (!compositor) {
            m_lastError = ENODEV;
            return false;
        }
        return compositor->get(m_output, ramp, m_lastError);
    }
    bool SetDeviceGammaRamp(const tramparray& ramp) override
    {
        const auto compositor = m_compositor.lock();
        if (!compositor) {
            m_lastError = ENODEV;
            return false;
        }
        return compositor->set(m_output, ramp, m_lastError);
    }
    int lastError() const override { return m_lastError; }

private:
    std::weak_ptr<Compositor> m_compositor;
    std::string m_output;
    int m_lastError = 0;
};

class WaylandDisplayGamma final : public DisplayGamma
{
public:
    WaylandDisplayGamma(std::shared_ptr<Compositor> compositor, std::string socket)
        : m_compositor(std::move(compositor)), m_socket(std::move(socket))
    {
    }

    std::optional<DisplayDevice> EnumDisplayDevices(int index) override
    {
        // One adapter only, at index 0, whose enumeration refreshes the monitor list.
        if (index != 0)
            return std::nullopt;
        // While the caller watches the descriptor it calls layoutChanged itself, and taking news
        // here would reset the version that it compares.
        if (!m_watched)
            m_compositor->takeNews();
        m_outputs.clear();
        for (const Output* output : m_compositor->listed())
            m_outputs.push_back({output->name,
                                 output->description.empty() ? output->name : output->description,
                                 DisplayState::AttachedToDesktop});
        // The first output by name is marked primary.
        if (!m_outputs.empty())
            m_outputs.front().StateFlags |= DisplayState::PrimaryDevice;
        return DisplayDevice{m_socket, "Wayland " + m_socket,
                             DisplayState::AttachedToDesktop | DisplayState::PrimaryDevice};
    }
    std::optional<DisplayDevice> EnumDisplayDevices(const std::string& adapterName, int index) override
    {
        // Answers from the list made by the last EnumDisplayDevices(0), so that call must come
        // first.
        if (adapterName != m_socket || index < 0 || size_t(index) >= m_outputs.size())
            return std::nullopt;
        return m_outputs[size_t(index)];
    }
    std::shared_ptr<DeviceContext> CreateDC(const DisplayDevice&, const DisplayDevice& monitor) override
    {
        // Null when no named output has that name now.
        if (!m_compositor->find(monitor.DeviceName))
            return nullptr;
        return std::make_shared<WaylandContext>(m_compositor, monitor.DeviceName);
    }
    int MonitorCount() override
    {
        if (!m_watched)
            m_compositor->takeNews();
        return int(m_compositor->listed().size());
    }
    // -1 after the connection fails, so the caller stops waiting on it.
    int changeSignal() const override { return m_compositor->connected() ? m_compositor->fd() : -1; }
    void setChangeSignalWatched(bool watched) override { m_watched = watched; }
    bool layoutChanged() override { return m_compositor->takeNews(); }
    std::optional<unsigned long> layoutVersion() override
    {
        // Always takes news, so the version is current whether or not the descriptor is watched.
        m_compositor->takeNews();
        return m_compositor->version();
    }
    // The layout's coordinates are those of XWayland's screen, where the programs' windows are.
    std::optional<DisplayDevice> MonitorAt(int x, int y) override
    {
        if (!m_watched)
            m_compositor->takeNews();
        // A compositor that gives the places neither in wl_output nor through xdg-output puts
        // every output at (0, 0): a point two outputs claim is not told, rather than given the
        // wrong monitor's ramp.
        const Output* shown = nullptr;
        for (const Output* output : m_compositor->listed())
            if (showsPoint(*output, x, y)) {
                if (shown)
                    return std::nullopt;
                shown = output;
            }
        if (!shown)
            return std::nullopt;
        return DisplayDevice{shown->name, shown->description.empty() ? shown->name : shown->description,
                             DisplayState::AttachedToDesktop};
    }

    Compositor& compositor() { return *m_compositor; }

private:
    std::shared_ptr<Compositor> m_compositor;
    std::string m_socket;
    std::vector<DisplayDevice> m_outputs; // of the last enumeration
    bool m_watched = false;
};

} // namespace

WaylandGammaOffer askWaylandGammaOffer()
{
    // A connection of its own, closed again, that only asks whether the manager is advertised.
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return WaylandGammaOffer::CannotConnect;
    bool offered = false;
    wl_registry* registry = wl_display_get_registry(display);
    const wl_registry_listener listener{
        [](void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
            if (std::strcmp(interface, zwlr_gamma_control_manager_v1_interface.name) == 0)
                *static_cast<bool*>(data) = true;
        },
        [](void*, wl_registry*, uint32_t) {}};
    wl_registry_add_listener(registry, &listener, &offered);
    // A failed roundtrip counts as no connection at all.
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!answered)
        return WaylandGammaOffer::CannotConnect;
    return offered ? WaylandGammaOffer::Offered : WaylandGammaOffer::NoGammaControl;
}

std::unique_ptr<DisplayGamma> openWaylandDisplayGamma(DisplayOpenFailure* failure)
{
    const std::string socket = socketName();
    const auto failed = [&](DisplayOpenFailure::Kind kind) -> std::unique_ptr<DisplayGamma> {
        if (failure)
            *failure = {kind, socket, {}};
        return nullptr;
    };
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return failed(DisplayOpenFailure::Kind::WaylandCannotConnect);
    auto compositor = std::make_shared<Compositor>(display);
    // start fails with a live connection only when no manager was advertised; the shared
    // Compositor then disconnects as it is destroyed.
    if (!compositor->start())
        return failed(compositor->connected() ? DisplayOpenFailure::Kind::WaylandNoGammaControl
                                              : DisplayOpenFailure::Kind::WaylandCannotConnect);
    return std::make_unique<WaylandDisplayGamma>(std::move(compositor), socket);
}

void listenToGammaControls(DisplayGamma& display, GammaControlListener listener)
{
    // Displays other than Wayland have no gamma controls to watch, and the listener is dropped.
    if (auto* wayland = dynamic_cast<WaylandDisplayGamma*>(&display))
        wayland->compositor().setListener(std::move(listener));
}

} // namespace rampello
