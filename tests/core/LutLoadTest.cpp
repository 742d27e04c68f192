/*
 * Checks loadCurveIntoLut, which reads a curve file into a ramp, writes it to a DeviceContext and
 * reports a LutLoadOutcome. RecordingDevice sits where a display would, keeping every ramp it
 * accepts and refusing those its predicate picks. A plain request lays the file's points over the
 * identity and writes once, or writes the identity alone if the file cannot be read. A request
 * with a check callback lays the points over the previous ramp, writes nothing unless the check
 * agrees, and then writes the identity before the ramp; with rampHoldsFile it skips reading.
 */
#include "LutLoad.h"

#include "SimulatedDisplays.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace rampello {
namespace {

using test::crv3Text;
using test::sampleRamp;
using Status = LutLoadOutcome::Status;

// A display that records every ramp written to it and refuses those `refuse` names.
class RecordingDevice : public DeviceContext
{
public:
    // Each accepted ramp, in order; refused ramps are not added.
    std::vector<tramparray> written;
    // Accepts every ramp until a test replaces it.
    std::function<bool(const tramparray&)> refuse = [](const tramparray&) { return false; };

    // Reads always report failure, so these tests observe only writes.
    bool GetDeviceGammaRamp(tramparray&) override { return false; }
    bool SetDeviceGammaRamp(const tramparray& ramp) override
    {
        if (refuse(ramp)) {
            // A Refused outcome carries this value as its errorCode, which the refusal test
            // expects to be 5.
            m_error = 5;
            return false;
        }
        written.push_back(ramp);
        return true;
    }
    int lastError() const override { return m_error; }

private:
    int m_error = 0;
};

class LutLoading : public testing::Test
{
protected:
    test::TemporaryFolder folder;
    // Declared after folder, so the folder exists when this path inside it is built: members are
    // initialised in declaration order.
    std::string curve = folder.file("curve.crv3");
    RecordingDevice device;
    tramparray ramp = sampleRamp(9); // what the monitor's record held before
};

TEST_F(LutLoading, ALoaderWritesOnlyTheFileReadOverTheIdentity)
{
    writeFileAtomically(curve, crv3Text(sampleRamp(2)));
    const LutLoadOutcome outcome = loadCurveIntoLut({curve, &device}, ramp);
    EXPECT_TRUE(outcome.loaded());
    // Exactly one write on success: the identity is not written separately first.
    EXPECT_EQ(device.written, std::vector<tramparray>{sampleRamp(2)});
    EXPECT_EQ(ramp, sampleRamp(2));

    // Points the file leaves out are the identity's, not what the record held before.
    writeFileAtomically(curve, "0\t11\t12\t13\r\n");
    // Reset to a non-identity ramp, so any point left as sampleRamp(9) would show the old record
    // leaking through; the single line sets only point 0 of each channel, to 11, 12 and 13.
    ramp = sampleRamp(9);
    EXPECT_TRUE(loadCurveIntoLut({curve, &device}, ramp).loaded());
    tramparray expected = identityRamp();
    rampValue(expected, Channel::Red, 0) = 11;
    rampValue(expected, Channel::Green, 0) = 12;
    rampValue(expected, Channel::Blue, 0) = 13;
    EXPECT_EQ(ramp, expected);
    EXPECT_EQ(device.written.back(), expected);
}

TEST_F(LutLoading, AFileThatCannotBeReadLeavesTheMonitorNeutralAndSaysWhy)
{
    // The first line parses but the second does not; nothing read from the file reaches the
    // device, which gets the identity alone.
    writeFileAtomically(curve, "0\t1\t2\t3\r\n1\tMB\t2\t3\r\n");
    const LutLoadOutcome outcome = loadCurveIntoLut({curve, &device}, ramp);
    EXPECT_EQ(outcome.status, Status::FileUnreadable);
    EXPECT_EQ(outcome.errorClass, "ConvertError");
    EXPECT_NE(outcome.message.find("'MB' is not a valid integer value"), std::string::npos)
        << outcome.message;
    EXPECT_EQ(device.written, std::vector<tramparray>{identityRamp()});
}

TEST_F(LutLoading, AMissingFileDoesNothing)
{
    // A missing file writes nothing and leaves the ramp unchanged, unlike an unreadable file,
    // which resets the display to the identity.
    EXPECT_EQ(loadCurveIntoLut({folder.file("none.crv3"), &device}, ramp).status, Status::FileMissing);
    EXPECT_TRUE(device.written.empty());
    EXPECT_EQ(ramp, sampleRamp(9));
}

TEST_F(LutLoading, OnlyTheFilesLutCounts)
{
    // A display that refuses the identity but takes the file holds the right LUT: that is a load.
    writeFileAtomically(curve, crv3Text(sampleRamp(2)));
    // The identity write is refused but the file's ramp is accepted, and the outcome still counts
    // as loaded.
    device.refuse = [](const tramparray& r) { return r == identityRamp(); };
    EXPECT_TRUE(loadCurveIntoLut({curve, &device}, ramp).loaded());
    EXPECT_EQ(device.written, std::vector<tramparray>{sampleRamp(2)});

    device.refuse = [](const tramparray& r) { return r == sampleRamp(2); };
    const LutLoadOutcome refused = loadCurveIntoLut({curve, &device}, ramp);
    EXPECT_EQ(refused.status, Status::Refused);
    // The errorCode is the device's lastError after the refused write.
    EXPECT_EQ(refused.errorCode, 5);

    // A null device gives NoDevice rather than a failed write.
    EXPECT_EQ(loadCurveIntoLut({curve, nullptr}, ramp).status, Status::NoDevice);
}

TEST_F(LutLoading, AWatcherWritesNothingUntilItsCheckAgreesAndKeepsWhatTheFileLeavesOut)
{
    writeFileAtomically(curve, "0\t11\t12\t13\r\n");
    // Captures the ramp the check is shown, to compare it after the call.
    tramparray seen{};
    const LutLoadOutcome unchanged = loadCurveIntoLut({curve, &device, CurveReader::Strict,
                                                       [&](const tramparray& fromFile) {
                                                           seen = fromFile;
                                                           return false;
                                                       }},
                                                      ramp);
    EXPECT_EQ(unchanged.status, Status::Unchanged);
    EXPECT_TRUE(device.written.empty()) << "no identity blinks on a LUT that is right";
    // The expected ramp is built on sampleRamp(9), the previous ramp, not on the identity: a
    // request with a check keeps the points the file leaves out.
    tramparray expected = sampleRamp(9);
    rampValue(expected, Channel::Red, 0) = 11;
    rampValue(expected, Channel::Green, 0) = 12;
    rampValue(expected, Channel::Blue, 0) = 13;
    EXPECT_EQ(seen, expected);

    EXPECT_TRUE(
        loadCurveIntoLut({curve, &device, CurveReader::Strict, [](const tramparray&) { return true; }}, ramp)
            .loaded());
    // Once the check agrees, the identity goes out first and then the ramp, so two writes are
    // recorded.
    EXPECT_EQ(device.written, (std::vector<tramparray>{identityRamp(), expected}));
}

TEST_F(LutLoading, AWatcherWhoseRampHoldsTheFileDoesNotReadItAgain)
{
    // A file that could not be read at all: only a request that reads it finds out.
    writeFileAtomically(curve, "0\tMB\t2\t3\r\n");
    LutLoadRequest request{curve, &device, CurveReader::Strict, [](const tramparray&) { return true; }};
    // With rampHoldsFile set the file is not read, and the current ramp, sampleRamp(9), is written
    // as it is, so the bad line goes unnoticed; clearing the flag makes the read, and the failure,
    // happen.
    request.rampHoldsFile = true;
    EXPECT_TRUE(loadCurveIntoLut(request, ramp).loaded());
    EXPECT_EQ(device.written.back(), sampleRamp(9));

    request.rampHoldsFile = false;
    EXPECT_EQ(loadCurveIntoLut(request, ramp).status, Status::FileUnreadable);
}

TEST_F(LutLoading, TheStrictReaderFailsWhereTheLenientOneSkips)
{
    // The default reader passes over this line and still loads, while the strict reader rejects
    // the same file with CurveFormatError.
    writeFileAtomically(curve, "300\t1\t2\t3\r\n");
    EXPECT_TRUE(loadCurveIntoLut({curve, &device}, ramp).loaded());
    const LutLoadOutcome strict =
        loadCurveIntoLut({curve, &device, CurveReader::Strict, [](const tramparray&) { return true; }}, ramp);
    EXPECT_EQ(strict.status, Status::FileUnreadable);
    EXPECT_EQ(strict.errorClass, "CurveFormatError");
}

} // namespace
} // namespace rampello
