// The overseer's check against a real X server (Xvfb, two X screens with one output each): what
// an unchanged desktop costs in X requests, outputs switched off and on, curve files edited while
// it runs.

#include "Overseer.h"

#include "SimulatedDisplays.h"
#include "TextFile.h"
#include "X11DisplayGamma.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

#include <poll.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace rampello {
namespace {

using test::sampleRamp;

// GetCrtcGamma: what reading one monitor's LUT takes.
constexpr unsigned long kRequestsPerLutRead = 1;

class OverseerOnX : public testing::Test
{
protected:
    test::XvfbServer server{{{1024, 768}, {800, 600}}};
    test::TemporaryFolder folder;
    AutostartEntry entry{folder.file("autostart/Rampello.desktop")};
    std::string first = folder.file("first.crv3");
    std::string second = folder.file("second.crv3");
    std::unique_ptr<DisplayGamma> display = openX11DisplayGamma(server.display());
    std::vector<Notice> notices;
    std::unique_ptr<Overseer> overseer;

    void SetUp() override
    {
        ASSERT_NE(display, nullptr);
        writeFileAtomically(first, test::crv3Text(sampleRamp(1)));
        writeFileAtomically(second, test::crv3Text(sampleRamp(2)));
        ASSERT_TRUE(entry.write(autoloadValue("/opt/R", {{first, true}, {second, true}})));
        overseer = std::make_unique<Overseer>(*display, entry, OverseerTexts::english(), OverseerParameters{},
                                              folder.path());
        overseer->onNotice = [this](const Notice& notice) { notices.push_back(notice); };
    }

    // A file changed just before a check might share its time stamp with a later write, so the
    // overseer reads it every time: waiting makes it trust the stamps, as it does all day.
    static void letTheFilesSettle() { std::this_thread::sleep_for(std::chrono::milliseconds(2200)); }
};

TEST_F(OverseerOnX, AnUnchangedDesktopCostsOnlyTheLutReads)
{
    overseer->check();
    ASSERT_EQ(server.crtcGamma(0), sampleRamp(1));
    ASSERT_EQ(server.crtcGamma(1), sampleRamp(2));
    letTheFilesSettle();
    overseer->check();
    notices.clear();

    const unsigned long before = x11RequestsSent(*display);
    overseer->check();
    EXPECT_EQ(x11RequestsSent(*display) - before, 2 * kRequestsPerLutRead);
    EXPECT_TRUE(notices.empty());

    // A LUT changed behind its back is still found and restored.
    server.setCrtcGamma(1, identityRamp());
    overseer->check();
    EXPECT_EQ(server.crtcGamma(1), sampleRamp(2));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].text.find("Content LUT № 2"), std::string::npos) << notices[0].text;
}

TEST_F(OverseerOnX, AnOutputSwitchedOffOrOnIsSeenAtTheNextCheck)
{
    overseer->check();
    ASSERT_EQ(overseer->monitors().size(), 2u);
    notices.clear();

    server.setOutputEnabled(1, false);
    overseer->check();
    EXPECT_EQ(overseer->monitors().size(), 1u);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, NoticeKind::Warning) << "fewer monitors than items";
    EXPECT_EQ(server.crtcGamma(0), sampleRamp(1)) << "the monitor left keeps its file";

    server.setOutputEnabled(1, true);
    server.setCrtcGamma(1, identityRamp());
    overseer->check();
    ASSERT_EQ(overseer->monitors().size(), 2u);
    EXPECT_EQ(server.crtcGamma(1), sampleRamp(2)) << "the monitor back gets its file again";
}

TEST_F(OverseerOnX, WatchingTheDisplayAnOutputSwitchedOffIsDealtWithAsItsNewsComes)
{
    overseer->watchDisplayChanges();
    const int signal = overseer->displayChangeSignal();
    ASSERT_GE(signal, 0);
    overseer->check();
    overseer->check();
    ASSERT_EQ(overseer->monitors().size(), 2u);
    notices.clear();

    server.setOutputEnabled(1, false);
    pollfd news{signal, POLLIN, 0};
    ASSERT_EQ(::poll(&news, 1, 60000), 1);
    overseer->displayNews();
    EXPECT_EQ(overseer->monitors().size(), 1u);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, NoticeKind::Warning) << "fewer monitors than items";

    server.setOutputEnabled(1, true);
    server.setCrtcGamma(1, identityRamp());
    ASSERT_EQ(::poll(&news, 1, 60000), 1);
    overseer->displayNews();
    ASSERT_EQ(overseer->monitors().size(), 2u);
    EXPECT_EQ(server.crtcGamma(1), sampleRamp(2)) << "the monitor back gets its file again";
    // The table found again is kept: a LUT changed behind its back is restored at the next check.
    server.setCrtcGamma(0, identityRamp());
    overseer->check();
    EXPECT_EQ(server.crtcGamma(0), sampleRamp(1));
}

TEST_F(OverseerOnX, ACurveFileEditedWhileItRunsIsUsedFromTheNextCheck)
{
    overseer->check();
    letTheFilesSettle();
    overseer->check();
    ASSERT_EQ(server.crtcGamma(0), sampleRamp(1));

    // Rewritten in place, same size, same inode: only the times tell.
    tramparray edited = sampleRamp(1);
    rampValue(edited, Channel::Green, 100) += 1; // 21002 -> 21003: no digit more
    const std::string text = test::crv3Text(edited);
    ASSERT_EQ(text.size(), test::crv3Text(sampleRamp(1)).size());
    std::ofstream(first, std::ios::binary | std::ios::trunc) << text;
    overseer->check();
    EXPECT_EQ(server.crtcGamma(0), edited);

    // Replaced by another file, as editors and the program itself save.
    letTheFilesSettle();
    overseer->check();
    writeFileAtomically(first, test::crv3Text(sampleRamp(5)));
    overseer->check();
    EXPECT_EQ(server.crtcGamma(0), sampleRamp(5));

    // Deleted: the monitor is left alone, without a word; back again: it is used.
    notices.clear();
    ASSERT_TRUE(std::filesystem::remove(first));
    server.setCrtcGamma(0, identityRamp());
    overseer->check();
    EXPECT_EQ(server.crtcGamma(0), identityRamp());
    EXPECT_TRUE(notices.empty());
    writeFileAtomically(first, test::crv3Text(sampleRamp(6)));
    overseer->check();
    EXPECT_EQ(server.crtcGamma(0), sampleRamp(6));
}

TEST_F(OverseerOnX, AnAutoloadValueChangedWhileItRunsIsUsedFromTheNextCheck)
{
    overseer->check();
    letTheFilesSettle();
    overseer->check();
    ASSERT_TRUE(entry.write(autoloadValue("/opt/R", {{second, true}, {first, true}})));
    overseer->check();
    EXPECT_EQ(server.crtcGamma(0), sampleRamp(2));
    EXPECT_EQ(server.crtcGamma(1), sampleRamp(1));
}

} // namespace
} // namespace rampello
