// The slow-pointer rule and the pointer speed put back on every way out.

#include "PointerSpeed.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

namespace rampello::probe {
namespace {

// A platform pointer that records what it is told; it may refuse changes.
class RecordingPointer : public PointerControl
{
public:
    std::optional<PointerAcceleration> speed() override { return current; }
    bool setSpeed(const PointerAcceleration& speed) override
    {
        ++changes;
        if (refuse)
            return false;
        current = speed;
        return true;
    }

    std::optional<PointerAcceleration> current = PointerAcceleration{2, 1, 4};
    bool refuse = false;
    int changes = 0;
};

constexpr PointerAcceleration kStart{2, 1, 4};

TEST(SlowPointer, SlowWhileTheMagnifierIsShownAndStartSpeedWhileHidden)
{
    RecordingPointer pointer;
    SlowPointer rule(&pointer);
    rule.apply(true, true);
    EXPECT_EQ(pointer.current, kSlowPointer);
    rule.apply(true, false);
    EXPECT_EQ(pointer.current, kStart);
}

TEST(SlowPointer, OptionOffChangesNothing)
{
    RecordingPointer pointer;
    SlowPointer rule(&pointer);
    rule.apply(false, true);
    rule.apply(false, false);
    EXPECT_EQ(pointer.changes, 0);
    EXPECT_EQ(pointer.current, kStart);
}

TEST(SlowPointer, RestoreAndDestructionPutTheStartSpeedBack)
{
    RecordingPointer pointer;
    {
        SlowPointer rule(&pointer);
        rule.apply(true, true);
        rule.restore();
        EXPECT_EQ(pointer.current, kStart);
        rule.apply(true, true);
    }
    EXPECT_EQ(pointer.current, kStart);
}

TEST(SlowPointer, RefusalsAndMissingPointersAreIgnored)
{
    RecordingPointer pointer;
    pointer.refuse = true;
    SlowPointer rule(&pointer);
    rule.apply(true, true);
    rule.restore();
    EXPECT_EQ(pointer.current, kStart);

    SlowPointer none(nullptr);
    none.apply(true, true);
    none.restore();

    RecordingPointer unreadable;
    unreadable.current.reset();
    SlowPointer blind(&unreadable);
    blind.apply(true, true);
    EXPECT_EQ(unreadable.changes, 0); // no start speed to come back to: leave the pointer alone
}

TEST(X11PointerControl, ChangesTheServersAccelerationAndPutsItBack)
{
    test::XvfbServer server;
    const auto control = openX11PointerControl(server.display().c_str());
    ASSERT_TRUE(control);
    ASSERT_TRUE(control->setSpeed({3, 1, 5}));
    {
        SlowPointer rule(control.get());
        rule.apply(true, true);
        EXPECT_EQ(control->speed(), kSlowPointer);
    }
    EXPECT_EQ(control->speed(), (PointerAcceleration{3, 1, 5}));
    // A speed the server refuses (no denominator) is only a refusal.
    EXPECT_FALSE(control->setSpeed({1, 0, 1}));
    EXPECT_EQ(control->speed(), (PointerAcceleration{3, 1, 5}));
}

} // namespace
} // namespace rampello::probe
