// Other clients' requests heard through the X server's RECORD extension, and the X11 backend's
// news of other programs' LUT writes built on it (Xvfb has RECORD, and no VidMode).

#include "MonitorTable.h"
#include "SimulatedDisplays.h"
#include "X11DisplayGamma.h"
#include "X11RequestRecord.h"
#include "Readable.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <vector>

namespace rampello {
namespace {

using test::readable;

using namespace std::chrono_literals;

const std::vector<X11RequestRecord::ExtensionRequests> kGammaWrites{
    {"RANDR", XCB_RANDR_SET_CRTC_GAMMA, XCB_RANDR_SET_CRTC_GAMMA}};

// Another client: its own connection, which reads and writes the gamma of screen 0's first CRTC.
class GammaClient
{
public:
    explicit GammaClient(const std::string& display) : m_connection(xcb_connect(display.c_str(), nullptr))
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        auto* resources = xcb_randr_get_screen_resources_current_reply(
            m_connection, xcb_randr_get_screen_resources_current(m_connection, root), nullptr);
        if (resources && xcb_randr_get_screen_resources_current_crtcs_length(resources) > 0)
            m_crtc = xcb_randr_get_screen_resources_current_crtcs(resources)[0];
        std::free(resources);
    }
    ~GammaClient() { xcb_disconnect(m_connection); }
    GammaClient(const GammaClient&) = delete;
    GammaClient& operator=(const GammaClient&) = delete;

    uint32_t resourceBase() const { return xcb_get_setup(m_connection)->resource_id_base; }
    bool ready() const { return m_crtc != 0; }

    // Sends the writes one after the other, without waiting, then waits for the server to have
    // handled them all.
    void write(int times = 1)
    {
        const tramparray ramp = test::sampleRamp(5);
        for (int i = 0; i < times; ++i)
            xcb_randr_set_crtc_gamma(m_connection, m_crtc, kRampPoints, ramp.data(), ramp.data() + kRampPoints,
                                     ramp.data() + 2 * kRampPoints);
        sync();
    }
    void read()
    {
        std::free(xcb_randr_get_crtc_gamma_reply(m_connection, xcb_randr_get_crtc_gamma(m_connection, m_crtc),
                                                 nullptr));
    }

private:
    void sync() { std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr)); }

    xcb_connection_t* m_connection;
    xcb_randr_crtc_t m_crtc = 0;
};

// What the record brings until it holds at least `atLeast` requests (or a minute has gone by).
int requestsTaken(X11RequestRecord& record, int atLeast)
{
    int taken = 0;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (taken < atLeast && std::chrono::steady_clock::now() < deadline) {
        readable(record.signal(), 1000);
        taken += record.takeRequests().value_or(0);
    }
    return taken;
}

class X11Record : public testing::Test
{
protected:
    test::XvfbServer server;
};

TEST_F(X11Record, HearsTheRequestsAskedForOfEveryClientButTheIgnored)
{
    GammaClient ignored(server.display());
    GammaClient other(server.display());
    ASSERT_TRUE(ignored.ready() && other.ready());
    const auto record = X11RequestRecord::open(server.display(), kGammaWrites, {ignored.resourceBase()});
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->takeRequests(), 0);

    // The ignored client's writes come first: were they recorded, they would be taken too.
    ignored.write(2);
    other.write();
    EXPECT_EQ(requestsTaken(*record, 1), 1);

    // A read is not asked for.
    other.read();
    other.write();
    EXPECT_EQ(requestsTaken(*record, 1), 1);
    EXPECT_EQ(record->takeRequests(), 0);
}

TEST_F(X11Record, CountsEachOfTheRequestsOneReplyMayHold)
{
    GammaClient other(server.display());
    ASSERT_TRUE(other.ready());
    const auto record = X11RequestRecord::open(server.display(), kGammaWrites);
    ASSERT_NE(record, nullptr);
    other.write(5);
    EXPECT_EQ(requestsTaken(*record, 5), 5);
}

TEST_F(X11Record, StopsWhenTheServerGoesAway)
{
    const auto record = X11RequestRecord::open(server.display(), kGammaWrites);
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(::kill(server.pid(), SIGTERM), 0);
    ASSERT_TRUE(readable(record->signal()));
    EXPECT_EQ(record->takeRequests(), std::nullopt);
    EXPECT_EQ(record->takeRequests(), std::nullopt) << "and stays stopped";
}

TEST(X11RecordUnavailable, NothingIsRecordedWhereTheServerCannot)
{
    const test::XvfbServer withoutRecord({{1024, 768}}, {"-extension", "RECORD"});
    EXPECT_EQ(X11RequestRecord::open(withoutRecord.display(), kGammaWrites), nullptr);
    const test::XvfbServer server;
    EXPECT_EQ(X11RequestRecord::open(server.display(), {{"XFree86-VidModeExtension", 18, 18}}), nullptr)
        << "an extension the server lacks";
    EXPECT_EQ(X11RequestRecord::open(":4711", kGammaWrites), nullptr);
}

TEST_F(X11Record, TheBackendHearsOfAnotherProgramsLutWritesButNotOfItsOwn)
{
    const auto backend = openX11DisplayGamma(server.display());
    ASSERT_NE(backend, nullptr);
    const int signal = backend->othersWriteSignal();
    ASSERT_GE(signal, 0);
    EXPECT_FALSE(backend->takeOthersWrites());

    // Its own write, made sure of through a record of every client's writes.
    const auto everyWrite = X11RequestRecord::open(server.display(), kGammaWrites);
    ASSERT_NE(everyWrite, nullptr);
    MonitorTable table(*backend);
    table.FindMonitors();
    ASSERT_EQ(table.count(), 1);
    table[0].origramparray = test::sampleRamp(3);
    ASSERT_TRUE(table.WriteToLUT(0));
    ASSERT_GE(requestsTaken(*everyWrite, 1), 1);
    readable(signal, 200); // the server tells of it, and it is recognised as its own
    EXPECT_FALSE(backend->takeOthersWrites());

    server.setCrtcGamma(0, test::sampleRamp(4));
    ASSERT_TRUE(readable(signal));
    EXPECT_TRUE(backend->takeOthersWrites());
    EXPECT_FALSE(backend->takeOthersWrites()) << "news is taken once";

    // The server gone, writes can no longer be heard of: that is news too, and the last.
    ASSERT_EQ(::kill(server.pid(), SIGTERM), 0);
    ASSERT_TRUE(readable(signal));
    EXPECT_TRUE(backend->takeOthersWrites());
    EXPECT_EQ(backend->othersWriteSignal(), -1);
    EXPECT_FALSE(backend->takeOthersWrites());
}

TEST(X11RecordUnavailable, WithoutRecordTheBackendCannotTell)
{
    const test::XvfbServer server({{1024, 768}}, {"-extension", "RECORD"});
    const auto backend = openX11DisplayGamma(server.display());
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->othersWriteSignal(), -1);
    EXPECT_FALSE(backend->takeOthersWrites());
}

} // namespace
} // namespace rampello
