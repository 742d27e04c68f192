// The floor for watching LUTs: every second, read the gamma of every CRTC of every X screen (all
// requests sent before the first reply is awaited) and compare it with the first reading. No
// toolkit, no files, no tray: what any program that watches the LUTs at a 1 s interval must
// spend at the least. Rampwarden's all-day cost is held against it (bench/rampwarden-all-day).
//   watch_floor [INTERVAL_MS]
#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

int main(int argc, char** argv)
{
    const long intervalMs = argc > 1 ? std::atol(argv[1]) : 1000;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 1;
    std::vector<xcb_randr_crtc_t> crtcs;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem; xcb_screen_next(&it)) {
        auto* resources = xcb_randr_get_screen_resources_current_reply(
            connection, xcb_randr_get_screen_resources_current(connection, it.data->root), nullptr);
        if (!resources)
            continue;
        const xcb_randr_crtc_t* list = xcb_randr_get_screen_resources_current_crtcs(resources);
        crtcs.insert(crtcs.end(), list,
                     list + xcb_randr_get_screen_resources_current_crtcs_length(resources));
        std::free(resources);
    }
    std::vector<std::vector<uint16_t>> first(crtcs.size());
    unsigned long differences = 0;
    timespec next{};
    clock_gettime(CLOCK_MONOTONIC, &next);
    for (;;) {
        std::vector<xcb_randr_get_crtc_gamma_cookie_t> cookies;
        for (const xcb_randr_crtc_t crtc : crtcs)
            cookies.push_back(xcb_randr_get_crtc_gamma(connection, crtc));
        for (size_t i = 0; i < cookies.size(); ++i) {
            auto* gamma = xcb_randr_get_crtc_gamma_reply(connection, cookies[i], nullptr);
            if (!gamma)
                continue;
            const uint16_t* red = xcb_randr_get_crtc_gamma_red(gamma);
            const std::vector<uint16_t> ramp(red, red + 3 * gamma->size);
            if (first[i].empty())
                first[i] = ramp;
            else if (std::memcmp(first[i].data(), ramp.data(), ramp.size() * sizeof(uint16_t)) != 0)
                ++differences;
            std::free(gamma);
        }
        if (xcb_connection_has_error(connection))
            return differences != 0 ? 2 : 1;
        next.tv_nsec += (intervalMs % 1000) * 1000000;
        next.tv_sec += intervalMs / 1000 + next.tv_nsec / 1000000000;
        next.tv_nsec %= 1000000000;
        clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &next, nullptr);
    }
}
