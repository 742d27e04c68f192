/*
 * Runs a small Wayland server on a thread of its own for tests. It offers wl_output, wlr gamma
 * control, xdg-output and, on request, KDE output management, and keeps for each output the ramp
 * shown, the control that holds it, the number of accepted tables and the KDE profile settings.
 * The test's thread changes outputs only through State::post: the task is queued, an eventfd wakes
 * the loop, and wakeUp runs it on the compositor thread under the mutex. Queries take the same
 * mutex and read the Output records. addOutput and removeOutput return once the change is visible,
 * or after five seconds.
 */
#include "StandInCompositor.h"

#include "kde-output-device-v2-server-protocol.h"
#include "kde-output-management-v2-server-protocol.h"
#include "wlr-gamma-control-unstable-v1-server-protocol.h"
#include "xdg-output-unstable-v1-server-protocol.h"

#include <filesystem>
#include <wayland-server.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <thread>
#include <unistd.h>

namespace rampello::test {

namespace {

// One plugged-in output; State::outputs owns it through unique_ptr, so its address, given to
// globals and resources as user data, stays fixed while the vector grows.
struct Output
{
    std::string name;
    std::string description;
    // Entries per channel in a gamma table; 0 makes every gamma control for this output fail.
    uint32_t gammaSize = 0;
    StandInCompositor::Place place;
    wl_global* global = nullptr;
    // 3 × gammaSize values, one channel after the other, laid out as identity() lays them out.
    std::vector<uint16_t> shown;
    // At most one control at a time; getGammaControl fails any other while this one is set.
    wl_resource* holder = nullptr; // the control that works
    // Counts only complete tables that setGamma accepted.
    int sets = 0;
    // Stays null until offerKdeOutputManagement has run.
    wl_global* kdeDevice = nullptr;
    StandInCompositor::KdeProfile kdeProfile;
    bool placeInWlOutput = true; // else (0, 0) there, as wlroots gives it
};

} // namespace

// Shared by the test's thread and the compositor thread; outputs, tasks and the settings the tasks
// change are touched only under `mutex`.
struct StandInCompositor::State
{
    std::string runtimeFolder;
    std::string socket;
    wl_display* display = nullptr;
    wl_event_loop* loop = nullptr;
    wl_global* manager = nullptr;
    wl_global* kdeManagement = nullptr;
    wl_global* xdgOutputs = nullptr;
    bool placesOnlyInXdgOutput = false;
    uint32_t kdeVersion = 0;
    std::optional<std::string> kdeRefusal;
    // eventfd; each post adds to its counter so the loop's fd becomes readable and wakeUp runs.
    int wake = -1;
    wl_event_source* wakeSource = nullptr;
    // Atomic because the compositor thread reads it outside the lock.
    std::atomic<bool> stop{false};
    std::thread thread;

    mutable std::mutex mutex; // guards outputs and tasks
    std::vector<std::unique_ptr<Output>> outputs;
    std::vector<std::function<void()>> tasks;

    // The caller must hold `mutex`; the first output with that name wins.
    Output* find(const std::string& name) const
    {
        for (const auto& output : outputs)
            if (output->name == name)
                return output.get();
        return nullptr;
    }
    // Runs `task` on the compositor's thread, under the lock.
    void post(std::function<void()> task)
    {
        {
            // The lock is held only while queuing, so the write below never waits on a task that
            // is running.
            const std::lock_guard lock(mutex);
            tasks.push_back(std::move(task));
        }
        // Several posts before wakeUp runs make one readable event, and that one wakeUp runs every
        // queued task.
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(wake, &one, sizeof one);
    }
};

namespace {

using State = StandInCompositor::State;

// --- outputs -----------------------------------------------------------------------------------

void outputRelease(wl_client*, wl_resource* resource)
{
    // No resource destructor is set, so the Output is not touched.
    wl_resource_destroy(resource);
}
const struct wl_output_interface kOutputImplementation
{
    outputRelease
};

void bindOutput(wl_client* client, void* data, uint32_t version, uint32_t id)
{
    // The Output that addOutput gave as the global's data.
    auto* output = static_cast<Output*>(data);
    // Never above 4, the version the global is created with.
    wl_resource* resource = wl_resource_create(client, &wl_output_interface, int(std::min(version, 4u)), id);
    if (!resource) {
        wl_client_post_no_memory(client);
        return;
    }
    // The Output as user data lets getGammaControl and getXdgOutput find the output from the
    // client's wl_output.
    wl_resource_set_implementation(resource, &kOutputImplementation, output, nullptr);
    // When placeOutputsOnlyThroughXdgOutput was called before addOutput, the position is (0, 0)
    // and only xdg-output carries the real place; the physical size is always 600 × 340 mm.
    wl_output_send_geometry(resource, output->placeInWlOutput ? output->place.x : 0,
                            output->placeInWlOutput ? output->place.y : 0, 600, 340, WL_OUTPUT_SUBPIXEL_UNKNOWN,
                            "Stand-in", output->name.c_str(), WL_OUTPUT_TRANSFORM_NORMAL);
    // Refresh in millihertz: 60000 is 60 Hz.
    wl_output_send_mode(resource, WL_OUTPUT_MODE_CURRENT, output->place.width, output->place.height, 60000);
    if (version >= WL_OUTPUT_SCALE_SINCE_VERSION)
        wl_output_send_scale(resource, 1);
    if (version >= WL_OUTPUT_NAME_SINCE_VERSION)
        wl_output_send_name(resource, output->name.c_str());
    if (version >= WL_OUTPUT_DESCRIPTION_SINCE_VERSION)
        wl_output_send_description(resource, output->description.c_str());
    // done closes the batch of events for clients bound at version 2 or later.
    if (version >= WL_OUTPUT_DONE_SINCE_VERSION)
        wl_output_send_done(resource);
}

// --- gamma controls ----------------------------------------------------------------------------

Output* controlOutput(wl_resource* control)
{
    // Null for a control that failed at creation or was detached by removeOutput.
    return static_cast<Output*>(wl_resource_get_user_data(control));
}

void controlDestroyed(wl_resource* control)
{
    // The control goes, by request or with its client: the output shows its original ramp again.
    Output* output = controlOutput(control);
    // An inert or detached control has null user data, and a control that is not the holder must
    // not reset another's ramp.
    if (output && output->holder == control) {
        output->holder = nullptr;
        // The same table a freshly added output starts with.
        output->shown = StandInCompositor::identity(output->gammaSize);
    }
}

void setGamma(wl_client*, wl_resource* control, int32_t fd)
{
    Output* output = controlOutput(control);
    // The request passes the fd over to the compositor, so it is closed even when the table is
    // ignored.
    if (!output || output->holder != control) {
        ::close(fd);
        return;
    }
    // For gammaSize 256: 768 values, 1536 bytes.
    std::vector<uint16_t> table(3 * size_t(output->gammaSize));
    auto* bytes = reinterpret_cast<char*>(table.data());
    const size_t wanted = table.size() * sizeof(uint16_t);
    size_t read = 0;
    while (read < wanted) {
        // pread at offset `read` ignores the file position and resumes after a short read; EINTR
        // is retried, and end of file or an error stops the loop.
        const ssize_t n = ::pread(fd, bytes + read, wanted - read, off_t(read));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        read += size_t(n);
    }
    ::close(fd);
    // A short table is a protocol error for the client; the shown ramp stays as it was.
    if (read != wanted) {
        wl_resource_post_error(control, ZWLR_GAMMA_CONTROL_V1_ERROR_INVALID_GAMMA, "the table is too short");
        return;
    }
    // Only a complete table replaces the ramp and counts as a set.
    output->shown = std::move(table);
    ++output->sets;
}

void controlDestroy(wl_client*, wl_resource* control)
{
    wl_resource_destroy(control);
}
const struct zwlr_gamma_control_v1_interface kControlImplementation
{
    setGamma, controlDestroy
};

void getGammaControl(wl_client* client, wl_resource* manager, uint32_t id, wl_resource* outputResource)
{
    // The control takes the version the manager was bound with.
    wl_resource* control =
        wl_resource_create(client, &zwlr_gamma_control_v1_interface, wl_resource_get_version(manager), id);
    if (!control) {
        wl_client_post_no_memory(client);
        return;
    }
    auto* output = static_cast<Output*>(wl_resource_get_user_data(outputResource));
    // Gone, taking no ramp or held by another control: failed, and the control stays inert.
    if (!output || output->gammaSize == 0 || output->holder) {
        // With null user data, setGamma only closes the fd and controlDestroyed does nothing.
        wl_resource_set_implementation(control, &kControlImplementation, nullptr, controlDestroyed);
        zwlr_gamma_control_v1_send_failed(control);
        return;
    }
    wl_resource_set_implementation(control, &kControlImplementation, output, controlDestroyed);
    // Claims the output; later requests for it fail until this control is destroyed.
    output->holder = control;
    // Tells the client how many entries per channel each table must have.
    zwlr_gamma_control_v1_send_gamma_size(control, output->gammaSize);
}

void managerDestroy(wl_client*, wl_resource* manager)
{
    wl_resource_destroy(manager);
}
const struct zwlr_gamma_control_manager_v1_interface kManagerImplementation
{
    getGammaControl, managerDestroy
};

void bindManager(wl_client* client, void* data, uint32_t version, uint32_t id)
{
    wl_resource* resource =
        wl_resource_create(client, &zwlr_gamma_control_manager_v1_interface, int(version), id);
    if (!resource) {
        wl_client_post_no_memory(client);
        return;
    }
    // The manager global is created with null data; each request names its output.
    wl_resource_set_implementation(resource, &kManagerImplementation, data, nullptr);
}

// --- KDE Plasma's output devices and output management ---------------------------------------

void bindKdeDevice(wl_client* client, void* data, uint32_t version, uint32_t id)
{
    auto* output = static_cast<Output*>(data);
    wl_resource* resource = wl_resource_create(client, &kde_output_device_v2_interface, int(version), id);
    if (!resource) {
        wl_client_post_no_memory(client);
        return;
    }
    // No request handlers: the device only sends events.
    wl_resource_set_implementation(resource, nullptr, output, nullptr);
    // The description goes where wl_output sends the name.
    kde_output_device_v2_send_geometry(resource, output->place.x, output->place.y, 600, 340,
                                       WL_OUTPUT_SUBPIXEL_UNKNOWN, "Stand-in", output->description.c_str(),
                                       WL_OUTPUT_TRANSFORM_NORMAL);
    // A mode, as KWin announces them: a new object for the client.
    if (wl_resource* mode = wl_resource_create(client, &kde_output_device_mode_v2_interface, 1, 0)) {
        // Id 0 lets libwayland choose a server-side id for the new mode object.
        wl_resource_set_implementation(mode, nullptr, nullptr, nullptr);
        // The mode is announced before its size, refresh and current_mode, so the client knows the
        // object first.
        kde_output_device_v2_send_mode(resource, mode);
        kde_output_device_mode_v2_send_size(mode, output->place.width, output->place.height);
        kde_output_device_mode_v2_send_refresh(mode, 60000);
        kde_output_device_v2_send_current_mode(resource, mode);
    }
    kde_output_device_v2_send_enabled(resource, 1);
    // The device global is created at the name version, but a client may bind lower.
    if (version >= KDE_OUTPUT_DEVICE_V2_NAME_SINCE_VERSION)
        kde_output_device_v2_send_name(resource, output->name.c_str());
    kde_output_device_v2_send_done(resource);
}

// What one configuration asks for, until it is applied.
struct KdeConfiguration
{
    // Needed to check outputs against the plugged-in ones and to read kdeRefusal.
    State* state = nullptr;
    // Kept in request order and applied in that order, so a later path for the same output wins.
    std::vector<std::pair<Output*, std::string>> paths;
    std::vector<std::pair<Output*, int>> sources;
    // A second apply is a protocol error.
    bool applied = false;
};

KdeConfiguration& configurationOf(wl_resource* resource)
{
    // Set in createConfiguration; deleted by the resource's destructor.
    return *static_cast<KdeConfiguration*>(wl_resource_get_user_data(resource));
}

// Whether `output` is still plugged in: a device of an output unplugged since points nowhere.
bool known(const State& state, const Output* output)
{
    // The pointer is only compared here, never dereferenced, so a stale one just finds no match.
    return std::any_of(state.outputs.begin(), state.outputs.end(),
                       [&](const auto& plugged) { return plugged.get() == output; });
}

Output* deviceOutput(State& state, wl_resource* device)
{
    auto* output = static_cast<Output*>(wl_resource_get_user_data(device));
    return known(state, output) ? output : nullptr;
}

void setIccProfilePath(wl_client*, wl_resource* resource, wl_resource* device, const char* path)
{
    KdeConfiguration& configuration = configurationOf(resource);
    // Requests for unplugged outputs are dropped; a null path is kept as an empty string.
    if (Output* output = deviceOutput(*configuration.state, device))
        configuration.paths.emplace_back(output, path ? path : "");
}

void setColorProfileSource(wl_client*, wl_resource* resource, wl_resource* device, uint32_t source)
{
    KdeConfiguration& configuration = configurationOf(resource);
    if (Output* output = deviceOutput(*configuration.state, device))
        configuration.sources.emplace_back(output, int(source));
}

void applyConfiguration(wl_client*, wl_resource* resource)
{
    KdeConfiguration& configuration = configurationOf(resource);
    if (configuration.applied) {
        wl_resource_post_error(resource, KDE_OUTPUT_CONFIGURATION_V2_ERROR_ALREADY_APPLIED, "applied before");
        return;
    }
    // Set before the refusal check, so a refused configuration cannot be applied again either.
    configuration.applied = true;
    State& state = *configuration.state;
    // Once set, a refusal fails every configuration applied from then on; failure_reason goes only
    // to clients new enough for it.
    if (state.kdeRefusal) {
        if (wl_resource_get_version(resource) >= KDE_OUTPUT_CONFIGURATION_V2_FAILURE_REASON_SINCE_VERSION)
            kde_output_configuration_v2_send_failure_reason(resource, state.kdeRefusal->c_str());
        kde_output_configuration_v2_send_failed(resource);
        return;
    }
    // Outputs are checked again because one may have been removed between the request and apply.
    for (const auto& [output, path] : configuration.paths)
        if (known(state, output)) {
            output->kdeProfile.path = path;
            // Counts paths applied: two paths for one output in one configuration leave the second
            // path and raise the count by 2.
            ++output->kdeProfile.applied;
        }
    for (const auto& [output, source] : configuration.sources)
        if (known(state, output))
            output->kdeProfile.source = source;
    // Sent even when the configuration asked for nothing.
    kde_output_configuration_v2_send_applied(resource);
}

void configurationDestroy(wl_client*, wl_resource* resource)
{
    wl_resource_destroy(resource);
}

// Only the requests the programs make; KWin knows the others.
const struct kde_output_configuration_v2_interface kConfigurationImplementation = [] {
    // Zero-initialised: every request starts as null, then these four are filled in.
    struct kde_output_configuration_v2_interface requests{};
    requests.apply = applyConfiguration;
    requests.destroy = configurationDestroy;
    requests.set_icc_profile_path = setIccProfilePath;
    requests.set_color_profile_source = setColorProfileSource;
    return requests;
}();

void createConfiguration(wl_client* client, wl_resource* management, uint32_t id)
{
    wl_resource* resource = wl_resource_create(client, &kde_output_configuration_v2_interface,
                                               wl_resource_get_version(management), id);
    if (!resource) {
        wl_client_post_no_memory(client);
        return;
    }
    // The resource owns it; the destructor below frees it when the resource goes, by request or
    // with its client.
    auto* configuration = new KdeConfiguration;
    // bindKdeManagement stored the State as the management's user data.
    configuration->state = static_cast<State*>(wl_resource_get_user_data(management));
    wl_resource_set_implementation(resource, &kConfigurationImplementation, configuration,
                                   [](wl_resource* gone) { delete &configurationOf(gone); });
}

const struct kde_output_management_v2_interface kManagementImplementation = [] {
    struct kde_output_management_v2_interface requests{};
    requests.create_configuration = createConfiguration;
    return requests;
}();

void bindKdeManagement(wl_client* client, void* data, uint32_t version, uint32_t id)
{
    wl_resource* resource = wl_resource_create(client, &kde_output_management_v2_interface, int(version), id);
    if (!resource) {
        wl_client_post_no_memory(client);
        return;
    }
    wl_resource_set_implementation(resource, &kManagementImplementation, data, nullptr);
}

// The device global of an output, once the management is offered.
void offerKdeDevice(State& state, Output& output)
{
    // No devices before the management is offered; the kdeDevice check creates at most one global
    // per output.
    if (state.kdeVersion > 0 && !output.kdeDevice)
        output.kdeDevice = wl_global_create(state.display, &kde_output_device_v2_interface,
                                            KDE_OUTPUT_DEVICE_V2_NAME_SINCE_VERSION, &output, bindKdeDevice);
}

// --- the outputs' places: xdg-output ----------------------------------------------------------

void placeDestroy(wl_client*, wl_resource* resource)
{
    wl_resource_destroy(resource);
}
const struct zxdg_output_v1_interface kPlaceImplementation
{
    placeDestroy
};

void getXdgOutput(wl_client* client, wl_resource* manager, uint32_t id, wl_resource* outputResource)
{
    wl_resource* resource =
        wl_resource_create(client, &zxdg_output_v1_interface, wl_resource_get_version(manager), id);
    if (!resource) {
        wl_client_post_no_memory(client);
        return;
    }
    // The object is valid even for an unplugged output; it just gets no events.
    wl_resource_set_implementation(resource, &kPlaceImplementation, nullptr, nullptr);
    const auto& state = *static_cast<State*>(wl_resource_get_user_data(manager));
    const auto* output = static_cast<Output*>(wl_resource_get_user_data(outputResource));
    if (!known(state, output))
        return;
    zxdg_output_v1_send_logical_position(resource, output->place.x, output->place.y);
    zxdg_output_v1_send_logical_size(resource, output->place.width, output->place.height);
    // From version 3 on, wl_output's done ends the batch instead of xdg_output's.
    if (wl_resource_get_version(resource) < 3)
        zxdg_output_v1_send_done(resource);
}

void xdgOutputsDestroy(wl_client*, wl_resource* manager)
{
    wl_resource_destroy(manager);
}
const struct zxdg_output_manager_v1_interface kXdgOutputsImplementation
{
    // Entries follow the protocol's request order: destroy, then get_xdg_output.
    xdgOutputsDestroy, getXdgOutput
};

void bindXdgOutputs(wl_client* client, void* data, uint32_t version, uint32_t id)
{
    wl_resource* resource = wl_resource_create(client, &zxdg_output_manager_v1_interface, int(version), id);
    if (!resource) {
        wl_client_post_no_memory(client);
        return;
    }
    wl_resource_set_implementation(resource, &kXdgOutputsImplementation, data, nullptr);
}

int wakeUp(int fd, uint32_t, void* data)
{
    auto* state = static_cast<State*>(data);
    uint64_t count = 0;
    // Reading resets the eventfd's counter, so the fd is quiet until the next post.
    [[maybe_unused]] const ssize_t n = ::read(fd, &count, sizeof count);
    // Called while the loop holds the lock.
    std::vector<std::function<void()>> tasks;
    // Swapping empties the queue before the tasks run.
    tasks.swap(state->tasks);
    for (auto& task : tasks)
        task();
    // Flushes the events the tasks sent, such as failed or a removed global, to the clients at
    // once.
    wl_display_flush_clients(state->display);
    return 0;
}

} // namespace

StandInCompositor::StandInCompositor(bool withGammaManager) : m_state(std::make_unique<State>())
{
    // mkdtemp replaces the Xs in place and creates the folder.
    char folder[] = "/tmp/rampello-wayland-XXXXXX";
    if (!::mkdtemp(folder))
        throw std::runtime_error("no runtime folder for the stand-in compositor");
    m_state->runtimeFolder = folder;
    m_state->display = wl_display_create();
    m_state->loop = wl_display_get_event_loop(m_state->display);
    // libwayland-server puts its socket in XDG_RUNTIME_DIR: the test's own is not touched.
    const char* before = std::getenv("XDG_RUNTIME_DIR");
    // Copied because setenv may free the string getenv returned.
    const std::string saved = before ? before : "";
    ::setenv("XDG_RUNTIME_DIR", folder, 1);
    // The name is relative to the folder, so a client needs both runtimeFolder() and socketName().
    const char* socket = wl_display_add_socket_auto(m_state->display);
    if (before)
        ::setenv("XDG_RUNTIME_DIR", saved.c_str(), 1);
    else
        ::unsetenv("XDG_RUNTIME_DIR");
    if (!socket)
        throw std::runtime_error("the stand-in compositor has no socket");
    m_state->socket = socket;
    wl_display_init_shm(m_state->display);
    // Without the manager, clients find no gamma control at all.
    if (withGammaManager)
        m_state->manager = wl_global_create(m_state->display, &zwlr_gamma_control_manager_v1_interface, 1,
                                            nullptr, bindManager);
    // xdg-output is offered at version 3 in every case.
    m_state->xdgOutputs =
        wl_global_create(m_state->display, &zxdg_output_manager_v1_interface, 3, m_state.get(), bindXdgOutputs);
    // Non-blocking, so the read in wakeUp never blocks.
    m_state->wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    m_state->wakeSource =
        wl_event_loop_add_fd(m_state->loop, m_state->wake, WL_EVENT_READABLE, wakeUp, m_state.get());
    // The destructor joins the thread before m_state goes, so the raw pointer stays valid.
    State* state = m_state.get();
    m_state->thread = std::thread([state] {
        // The clients' requests are handled under the lock the test's questions take.
        while (!state->stop) {
            // Waits at most 50 ms, so `stop` is checked at least that often; the dispatch itself
            // does not wait.
            pollfd ready{wl_event_loop_get_fd(state->loop), POLLIN, 0};
            ::poll(&ready, 1, 50);
            const std::lock_guard lock(state->mutex);
            wl_event_loop_dispatch(state->loop, 0);
            wl_display_flush_clients(state->display);
        }
    });
}

StandInCompositor::~StandInCompositor()
{
    // The empty task wakes the poll at once, so the join does not wait for the timeout.
    m_state->stop = true;
    m_state->post([] {});
    m_state->thread.join();
    // Clients go while the display lives, so resource destructors such as controlDestroyed and the
    // configuration's delete still run.
    wl_display_destroy_clients(m_state->display);
    // The display's loop frees only the sources still listed with it when it goes.
    wl_event_source_remove(m_state->wakeSource);
    wl_display_destroy(m_state->display);
    ::close(m_state->wake);
    std::error_code ignored;
    // Errors are ignored so the destructor never throws.
    std::filesystem::remove_all(m_state->runtimeFolder, ignored);
}

// Only outputs added after this call are affected, because addOutput's task reads the flag.
void StandInCompositor::placeOutputsOnlyThroughXdgOutput()
{
    const std::lock_guard lock(m_state->mutex);
    m_state->placesOnlyInXdgOutput = true;
}

// Returns once the task has run, or quietly after five seconds.
void StandInCompositor::offerKdeOutputManagement(uint32_t version)
{
    State* state = m_state.get();
    state->post([state, version] {
        state->kdeVersion = version;
        state->kdeManagement =
            wl_global_create(state->display, &kde_output_management_v2_interface, int(version), state, bindKdeManagement);
        for (const auto& output : state->outputs)
            offerKdeDevice(*state, *output);
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        {
            const std::lock_guard lock(m_state->mutex);
            // Non-null only after the posted task has run.
            if (m_state->kdeManagement)
                return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Applies to every apply from now on, including configurations created earlier.
void StandInCompositor::refuseKdeConfigurations(const std::string& reason)
{
    const std::lock_guard lock(m_state->mutex);
    m_state->kdeRefusal = reason;
}

StandInCompositor::KdeProfile StandInCompositor::kdeProfile(const std::string& name) const
{
    const std::lock_guard lock(m_state->mutex);
    const Output* output = m_state->find(name);
    // An unknown name gives a default KdeProfile.
    return output ? output->kdeProfile : KdeProfile{};
}

const std::string& StandInCompositor::runtimeFolder() const
{
    return m_state->runtimeFolder;
}

const std::string& StandInCompositor::socketName() const
{
    return m_state->socket;
}

// Each entry is i × 65535 / (size − 1), rounded to nearest: for size 256, entry 1 is 257 and entry
// 255 is 65535; size 1 gives 0 and size 0 an empty table.
std::vector<uint16_t> StandInCompositor::identity(uint32_t size)
{
    std::vector<uint16_t> table(3 * size_t(size));
    for (size_t channel = 0; channel < 3; ++channel)
        for (size_t i = 0; i < size; ++i)
            table[channel * size + i] =
                size > 1 ? uint16_t((i * 65535 + (size - 1) / 2) / (size - 1)) : uint16_t(0);
    return table;
}

void StandInCompositor::addOutput(const std::string& name, const std::string& description, uint32_t gammaSize,
                                  Place place)
{
    State* state = m_state.get();
    // Captured by value, since the task runs later on the compositor thread.
    state->post([state, name, description, gammaSize, place] {
        auto output = std::make_unique<Output>();
        output->name = name;
        output->description = description;
        output->gammaSize = gammaSize;
        output->place = place;
        output->placeInWlOutput = !state->placesOnlyInXdgOutput;
        output->shown = identity(gammaSize);
        // The Output's address is the global's data, which bindOutput reads back.
        output->global = wl_global_create(state->display, &wl_output_interface, 4, output.get(), bindOutput);
        offerKdeDevice(*state, *output);
        state->outputs.push_back(std::move(output));
    });
    // Known to every client that connects from now on.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Polls until the name is listed; if an output of that name already exists, it returns at
    // once.
    while (!shownRamp(name) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void StandInCompositor::removeOutput(const std::string& name)
{
    State* state = m_state.get();
    state->post([state, name] {
        const auto found = std::find_if(state->outputs.begin(), state->outputs.end(),
                                        [&](const auto& output) { return output->name == name; });
        if (found == state->outputs.end())
            return;
        Output& output = **found;
        // The holder is told it failed and is detached, so its later set_gamma or destroy never
        // touches the erased Output.
        if (output.holder) {
            zwlr_gamma_control_v1_send_failed(output.holder);
            wl_resource_set_user_data(output.holder, nullptr);
        }
        // The clients' wl_output objects stay, pointing nowhere.
        wl_global_destroy(output.global);
        if (output.kdeDevice)
            wl_global_destroy(output.kdeDevice);
        // Frees the Output.
        state->outputs.erase(found);
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits until the name is gone; for a name never added, it returns at once.
    while (shownRamp(name) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::optional<std::vector<uint16_t>> StandInCompositor::shownRamp(const std::string& name) const
{
    // The ramp is copied under the lock before the lock is released.
    const std::lock_guard lock(m_state->mutex);
    if (const Output* output = m_state->find(name))
        return output->shown;
    return std::nullopt;
}

bool StandInCompositor::held(const std::string& name) const
{
    const std::lock_guard lock(m_state->mutex);
    const Output* output = m_state->find(name);
    return output && output->holder;
}

int StandInCompositor::setCount(const std::string& name) const
{
    const std::lock_guard lock(m_state->mutex);
    const Output* output = m_state->find(name);
    return output ? output->sets : 0;
}

// Checks every 5 ms; returns true as soon as the held state matches and false at the deadline.
bool StandInCompositor::waitHeld(const std::string& name, bool wanted, int timeoutMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (held(name) != wanted) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool StandInCompositor::waitShown(const std::string& name, const std::vector<uint16_t>& ramp,
                                  int timeoutMs) const
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    // An unknown output gives nullopt, which never equals `ramp`.
    while (shownRamp(name) != ramp) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace rampello::test
