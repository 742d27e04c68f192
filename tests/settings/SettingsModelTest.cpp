/*
 * Checks that SettingsModel's notify channels call each live Subscription when a setter changes a
 * value. Calls come in subscription order. They stop once a Subscription is destroyed or reset,
 * including one reset by an earlier subscriber during the same notification. Each test gets a
 * fresh model on settings folders inside its own temporary folder.
 */
#include "SettingsModel.h"

#include "ProgramRun.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rampello {
namespace {

using test::TemporaryFolder;

class SettingsNotifications : public testing::Test
{
protected:
    TemporaryFolder m_program;
    // Members are built in declaration order, so this must follow m_program, which it reads, and
    // come before m_model, which takes it. The user folder sits inside the temporary program
    // folder, so both go with it.
    SettingsFolder m_folder{m_program.path(), m_program.path() + "/user"};
    SettingsModel m_model{m_folder};
};

TEST_F(SettingsNotifications, TwoSubscribersToOneSettingBothHearIt)
{
    std::vector<std::string> heard;
    const Subscription mainWindow =
        m_model.notify.axesChanged.subscribe([&](bool on) { heard.push_back("main " + std::to_string(on)); });
    const Subscription dialog = m_model.notify.axesChanged.subscribe(
        [&](bool on) { heard.push_back("dialog " + std::to_string(on)); });

    m_model.setAxes(false);

    EXPECT_EQ(heard, (std::vector<std::string>{"main 0", "dialog 0"})) << "in the order they subscribed";
    EXPECT_FALSE(m_model.Axes());
}

TEST_F(SettingsNotifications, ASubscriberThatIsGoneHearsNothingAndTheOthersStillDo)
{
    std::vector<std::string> heard;
    const Subscription mainWindow =
        m_model.notify.curveShownChanged.subscribe([&](MainCurve curve, bool shown) {
            // std::to_string of a bool prints 0 or 1, so Blue hidden reads "20" and Red shown
            // reads "01" in the expected list below.
            heard.push_back("main " + std::to_string(int(curve)) + std::to_string(shown));
        });
    auto correction = std::make_unique<Subscription>(
        m_model.notify.curveShownChanged.subscribe([&](MainCurve, bool) { heard.push_back("correction"); }));

    m_model.setCurveShown(MainCurve::Blue, false);
    correction.reset(); // the correction window closes
    m_model.setCurveShown(MainCurve::Red, true);

    EXPECT_EQ(heard, (std::vector<std::string>{"main 20", "correction", "main 01"}));
}

TEST_F(SettingsNotifications, ASubscriberEndedByAnEarlierOneDuringANotificationIsNotCalled)
{
    // The first subscriber closes the window behind the second one while the option is applied.
    std::vector<std::string> heard;
    // Declared empty so the first subscriber's lambda can capture it by reference before it holds
    // a subscription.
    Subscription second;
    const Subscription first = m_model.notify.hintsChanged.subscribe([&](bool) {
        heard.push_back("first");
        second.reset();
    });
    second = m_model.notify.hintsChanged.subscribe([&](bool) { heard.push_back("second"); });

    m_model.setHints(false);
    m_model.setHints(true);

    // Both setHints calls reach only the first subscriber, so "second" never appears, not even on
    // the first notification that reset it.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first"}));
}

} // namespace
} // namespace rampello
