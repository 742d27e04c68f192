/*
 * Exercises calibration loading from end to end. parseVcgtProfile turns the vcgt tag of an ICC
 * display profile into a 3×256 ramp. parseCalText and calFileText read and write the text .cal
 * format, lutFileKind picks a reader by file extension, and loadCurveIntoLut sends a loaded ramp
 * to a device. Profiles are built in memory with iccProfile and the vcgt builders, then altered
 * byte by byte to make malformed input. Table-driven suites pair each input either with the ramp
 * it must give or with a phrase its CalibrationFormatError message must contain, and
 * RecordingDevice keeps every ramp a load writes.
 */
#include "CalibrationFile.h"

#include "IccBytes.h"
#include "LutLoad.h"
#include "RowName.h"
#include "SimulatedDisplays.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace rampello {
namespace {

using test::iccProfile;
using test::PrintTo;
using test::sampleRamp;
using test::vcgtFormulaTag;
using test::vcgtTableTag;

std::vector<uint16_t> curveOf(const tramparray& ramp, Channel channel)
{
    // The ramp stores the channels back to back, kRampPoints values each, so channel c starts at
    // c*kRampPoints. The copy gives the single curve per channel that vcgtTableTag takes.
    const auto start = ramp.begin() + int(channel) * kRampPoints;
    return {start, start + kRampPoints};
}

std::string displayProfile(const std::string& vcgt)
{
    // Wraps a vcgt tag in a monitor-class profile with a desc tag ahead of it. The
    // tag_beyond_the_file row depends on vcgt being the second entry of the tag table.
    return iccProfile("mntr", {{"desc", std::string(40, 'x')}, {"vcgt", vcgt}});
}

// --- profiles ---------------------------------------------------------------------------------

struct VcgtRow
{
    const char* name;
    std::function<std::string()> profile;
    std::function<tramparray()> expected;
};

class VcgtImport : public testing::TestWithParam<VcgtRow>
{
};

TEST_P(VcgtImport, GivesTheRampTheTagHolds)
{
    // Each row builds its profile bytes and its expected ramp only when its own test runs.
    EXPECT_EQ(parseVcgtProfile(GetParam().profile()), GetParam().expected());
}

std::vector<uint16_t> linear(size_t count, uint16_t top = 65535)
{
    std::vector<uint16_t> table(count);
    for (size_t j = 0; j < count; ++j)
        table[j] = uint16_t(std::lround(double(j) * top / double(count - 1)));
    return table;
}

tramparray scaledIdentity(uint16_t top)
{
    tramparray ramp{};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < kRampPoints; ++i)
            rampValue(ramp, Channel(c), i) = uint16_t(roundHalfEven(i * double(top) / 255.0));
    return ramp;
}

// A single curve serves all three channels, 1024 entries are resampled to 256 points, and two
// entries {0, 51000} are interpolated so point 128 becomes 25600. 8-bit entries j are widened to
// j*65535/255, which is j*257. Formula triples read gamma, minimum, maximum, so green {1, 0, 0.5}
// stops at half scale and blue {2, 0, 1} squares its input.
const VcgtRow kVcgtRows[] = {
    {"exact_256_three_channels",
     [] {
         const tramparray ramp = sampleRamp(3);
         return displayProfile(vcgtTableTag(
             {curveOf(ramp, Channel::Red), curveOf(ramp, Channel::Green), curveOf(ramp, Channel::Blue)}));
     },
     [] { return sampleRamp(3); }},
    {"one_curve_serves_all_channels", [] { return displayProfile(vcgtTableTag({linear(256)})); },
     [] { return scaledIdentity(65535); }},
    {"1024_entries_resampled", [] { return displayProfile(vcgtTableTag({linear(1024), linear(1024), linear(1024)})); },
     [] { return scaledIdentity(65535); }},
    {"two_entries_interpolated", [] { return displayProfile(vcgtTableTag({linear(2, 51000)})); },
     [] { return scaledIdentity(51000); }},
    {"8_bit_entries_widened",
     [] {
         std::vector<uint16_t> bytes(256);
         for (size_t j = 0; j < 256; ++j)
             bytes[j] = uint16_t(j);
         return displayProfile(vcgtTableTag({bytes}, 1));
     },
     [] { return scaledIdentity(65535); }},
    {"formula_evaluated",
     [] { return displayProfile(vcgtFormulaTag({{1.0, 0.0, 1.0}, {1.0, 0.0, 0.5}, {2.0, 0.0, 1.0}})); },
     [] {
         tramparray ramp{};
         for (int i = 0; i < kRampPoints; ++i) {
             rampValue(ramp, Channel::Red, i) = uint16_t(roundHalfEven(i / 255.0 * 65535.0));
             rampValue(ramp, Channel::Green, i) = uint16_t(roundHalfEven(i / 255.0 * 0.5 * 65535.0));
             rampValue(ramp, Channel::Blue, i) = uint16_t(roundHalfEven(std::pow(i / 255.0, 2.0) * 65535.0));
         }
         return ramp;
     }},
};
INSTANTIATE_TEST_SUITE_P(Profiles, VcgtImport, testing::ValuesIn(kVcgtRows), test::RowName());

// Pairs malformed input with the phrase its refusal must contain. A name starting with "cal_"
// sends the bytes to parseCalText, and any other name sends them to parseVcgtProfile.
struct HostileRow
{
    const char* name;
    std::function<std::string()> bytes;
    const char* says; // part of the message
};

class HostileInput : public testing::TestWithParam<HostileRow>
{
};

TEST_P(HostileInput, IsRefusedWithAClearMessage)
{
    // To pass, the parser must throw a CalibrationFormatError that carries the phrase. A normal
    // return is reported by ADD_FAILURE, and any other exception escapes the catch and gtest
    // reports it as an error.
    try {
        (void)(std::string_view(GetParam().name).starts_with("cal_") ? parseCalText(GetParam().bytes())
                                                                     : parseVcgtProfile(GetParam().bytes()));
        ADD_FAILURE() << "nothing refused";
    } catch (const CalibrationFormatError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().says), std::string::npos) << error.what();
    }
}

std::string truncated(size_t keep)
{
    // Cuts a valid profile to its first keep bytes. With 134, the cut falls two bytes into the
    // first tag-table entry, just after the 128-byte header and the 4-byte tag count.
    return displayProfile(vcgtTableTag({linear(256)})).substr(0, keep);
}

std::string withTagCount(uint32_t count)
{
    std::string bytes = displayProfile(vcgtTableTag({linear(256)}));
    for (int k = 0; k < 4; ++k)
        bytes[size_t(128 + k)] = char((count >> (24 - 8 * k)) & 0xFF);
    return bytes;
}

std::string vcgtHeader(uint16_t channels, uint16_t count, uint16_t entrySize, size_t dataBytes)
{
    // Builds a table-kind vcgt tag by hand: the signature, 8 zero bytes for the reserved word and
    // the kind, then channels, entry count and entry size as 2-byte big-endian values, then
    // dataBytes of filler. Each row changes only the field under test. For example, 3 channels ×
    // 256 entries × 4 bytes = 3072, so only the entry size is wrong.
    std::string tag = "vcgt";
    test::putBigEndian(tag, 0, 8);
    test::putBigEndian(tag, channels, 2);
    test::putBigEndian(tag, count, 2);
    test::putBigEndian(tag, entrySize, 2);
    return tag + std::string(dataBytes, '\x10');
}

// Header naming the four columns a .cal needs; rows append their own data section. In
// cal_row_cut_short, 7 values cannot form whole rows of 4, and in cal_sets_disagree NUMBER_OF_SETS
// says 3 where only 2 rows follow.
const char kCalHead[] = "CAL\nNUMBER_OF_FIELDS 4\nBEGIN_DATA_FORMAT\nRGB_I RGB_R RGB_G RGB_B\nEND_DATA_FORMAT\n";

// Each refusal names its cause. For example, 65535 entries × 3 channels × 2 bytes need 393210
// bytes but only 1000 follow. Two channels with 2 × 256 × 2 = 1024 data bytes are complete apart
// from the channel count.
const HostileRow kHostileRows[] = {
    {"empty", [] { return std::string(); }, "too short"},
    {"not_a_profile", [] { return std::string(200, 'a'); }, "not an ICC profile"},
    {"truncated_inside_the_tag", [] { return truncated(200); }, "cut short"},
    {"truncated_inside_the_tag_table", [] { return truncated(134); }, "cut short"},
    {"printer_class", [] { return iccProfile("prtr", {{"vcgt", vcgtTableTag({linear(256)})}}); }, "'prtr'"},
    {"no_calibration_tag", [] { return iccProfile("mntr", {{"desc", "abcd"}}); }, "no calibration"},
    {"tag_count_beyond_the_file", [] { return withTagCount(0xFFFFFFFF); }, "tag table"},
    {"tag_beyond_the_file",
     [] {
         // Tag-table entries are 12 bytes each after the 4-byte count, so 128+4+12 is the second
         // entry, and +4 skips its signature. Putting 0x7F in the top byte of the offset points
         // far past the end.
         std::string bytes = displayProfile(vcgtTableTag({linear(256)}));
         bytes[128 + 4 + 12 + 4] = '\x7F'; // the vcgt entry's offset
         return bytes;
     },
     "beyond the end"},
    {"zero_entries", [] { return displayProfile(vcgtHeader(3, 0, 2, 0)); }, "0 entries"},
    {"65535_entries_declared_but_not_there", [] { return displayProfile(vcgtHeader(3, 65535, 2, 1000)); },
     "cut short"},
    {"two_channels", [] { return displayProfile(vcgtHeader(2, 256, 2, 1024)); }, "2 channels"},
    {"four_byte_entries", [] { return displayProfile(vcgtHeader(3, 256, 4, 3072)); }, "4 bytes"},
    {"unknown_kind",
     [] {
         std::string tag = vcgtTableTag({linear(256)});
         // Byte 11 is the low byte of the kind word that follows the signature and the reserved
         // bytes. The value 7 gives a kind the reader refuses.
         tag[11] = 7;
         return displayProfile(tag);
     },
     "unknown kind"},
    {"wrong_tag_type", [] { return displayProfile("curv" + std::string(40, '\0')); }, "'curv'"},
    {"formula_of_zero_gamma", [] { return displayProfile(vcgtFormulaTag({{0, 0, 1}, {1, 0, 1}, {1, 0, 1}})); },
     "gamma"},
    {"formula_maximum_above_one",
     [] { return displayProfile(vcgtFormulaTag({{1, 0, 1}, {1, 0, 2}, {1, 0, 1}})); }, "outside 0..1"},
    {"formula_cut_short",
     [] { return displayProfile(vcgtFormulaTag({{1, 0, 1}})); }, "cut short"},
    {"cal_without_data_format", [] { return std::string("CAL\nBEGIN_DATA\n0 0 0 0\nEND_DATA\n"); }, "data format"},
    {"cal_without_data", [] { return std::string(kCalHead); }, "no data"},
    {"cal_missing_blue",
     [] { return std::string("CAL\nBEGIN_DATA_FORMAT\nRGB_I RGB_R RGB_G\nEND_DATA_FORMAT\nBEGIN_DATA\n0 0 0\n1 1 1\nEND_DATA\n"); },
     "RGB_B is missing"},
    {"cal_value_above_one", [] { return std::string(kCalHead) + "BEGIN_DATA\n0 0 0 0\n1 1.5 1 1\nEND_DATA\n"; },
     "outside 0..1"},
    {"cal_negative_value", [] { return std::string(kCalHead) + "BEGIN_DATA\n0 -0.1 0 0\n1 1 1 1\nEND_DATA\n"; },
     "outside 0..1"},
    {"cal_word_for_a_number", [] { return std::string(kCalHead) + "BEGIN_DATA\n0 0 zero 0\n1 1 1 1\nEND_DATA\n"; },
     "not a number"},
    {"cal_row_cut_short", [] { return std::string(kCalHead) + "BEGIN_DATA\n0 0 0 0\n1 1 1\nEND_DATA\n"; },
     "whole number of rows"},
    {"cal_one_row", [] { return std::string(kCalHead) + "BEGIN_DATA\n0 0 0 0\nEND_DATA\n"; }, "at least 2"},
    {"cal_input_not_rising",
     [] { return std::string(kCalHead) + "BEGIN_DATA\n0 0 0 0\n0.5 1 1 1\n0.5 1 1 1\n1 1 1 1\nEND_DATA\n"; },
     "does not rise"},
    {"cal_input_short_of_one", [] { return std::string(kCalHead) + "BEGIN_DATA\n0 0 0 0\n0.9 1 1 1\nEND_DATA\n"; },
     "from 0 to 1"},
    {"cal_sets_disagree",
     [] { return std::string(kCalHead) + "NUMBER_OF_SETS 3\nBEGIN_DATA\n0 0 0 0\n1 1 1 1\nEND_DATA\n"; },
     "NUMBER_OF_SETS"},
    {"cal_unclosed_quote", [] { return std::string("CAL\nDESCRIPTOR \"open\n") + kCalHead; }, "not closed"},
};
INSTANTIATE_TEST_SUITE_P(Files, HostileInput, testing::ValuesIn(kHostileRows), test::RowName());

// --- .cal -------------------------------------------------------------------------------------

TEST(CalFile, WrittenAndReadBackHoldsEveryValue)
{
    // The round trip covers a varied ramp, the identity and all zeros, then all 65535 with an
    // empty date text. Each must come back exactly, value for value.
    for (const tramparray& ramp : {sampleRamp(1), identityRamp(), tramparray{}}) {
        const std::string text = calFileText(ramp, "Mon Dec 14 2026");
        EXPECT_EQ(parseCalText(text), ramp);
    }
    tramparray full;
    full.fill(65535);
    EXPECT_EQ(parseCalText(calFileText(full, "")), full);
}

TEST(CalFile, FewerRowsAndOtherColumnsAreInterpolatedByInput)
{
    // Columns in another order, an extra column, comments and keywords with quoted words.
    const std::string text = "CAL\n# made by hand\nKEYWORD \"X BEGIN_DATA\"\nNUMBER_OF_FIELDS 5\n"
                             "BEGIN_DATA_FORMAT\nRGB_B RGB_I EXTRA RGB_R RGB_G\nEND_DATA_FORMAT\n"
                             "NUMBER_OF_SETS 3\nBEGIN_DATA\n"
                             "0 0 9 0 0\n0.25 0.5 9 0.5 0.5\n1 1 9 1 0.5\nEND_DATA\n";
    // The reader finds columns by their RGB_ names, skips EXTRA, the comment and the quoted
    // BEGIN_DATA inside KEYWORD, and interpolates between rows by RGB_I.
    const tramparray ramp = parseCalText(text);
    EXPECT_EQ(rampValue(ramp, Channel::Red, 0), 0);
    EXPECT_EQ(rampValue(ramp, Channel::Red, 255), 65535);
    // At input 0.5 (point 127.5), half-way along each segment.
    EXPECT_EQ(rampValue(ramp, Channel::Red, 51), uint16_t(roundHalfEven(0.2 * 65535)));
    EXPECT_EQ(rampValue(ramp, Channel::Blue, 51), uint16_t(roundHalfEven(0.1 * 65535)));
    EXPECT_EQ(rampValue(ramp, Channel::Green, 255), uint16_t(roundHalfEven(0.5 * 65535)));
}

TEST(LutFileKinds, TakenByExtensionInAnyCase)
{
    // Only the extension of the last path part counts, in any letter case. A folder named x.icc
    // does not make its file a profile, and anything that is not .icc, .icm or .cal is read as a
    // curve.
    EXPECT_EQ(lutFileKind("/a/b.ICC"), LutFileKind::IccProfile);
    EXPECT_EQ(lutFileKind("b.icm"), LutFileKind::IccProfile);
    EXPECT_EQ(lutFileKind("b.Cal"), LutFileKind::ArgyllCal);
    EXPECT_EQ(lutFileKind("b.crv3"), LutFileKind::Curve);
    EXPECT_EQ(lutFileKind("/x.icc/curve"), LutFileKind::Curve);
}

// --- loading onto a display -------------------------------------------------------------------

class RecordingDevice : public DeviceContext
{
public:
    std::vector<tramparray> written;
    // Reading the current ramp always fails. Setting a ramp succeeds and records it, so tests see
    // each write in order.
    bool GetDeviceGammaRamp(tramparray&) override { return false; }
    bool SetDeviceGammaRamp(const tramparray& ramp) override
    {
        written.push_back(ramp);
        return true;
    }
    int lastError() const override { return 0; }
};

TEST(CalibrationLoad, LoadersAndTheWatcherTakeProfilesAndCalFiles)
{
    test::TemporaryFolder folder;
    const tramparray wanted = sampleRamp(4);
    const std::string profile = folder.file("monitor.ICM");
    // The upper-case .ICM extension checks that the kind is found whatever the letter case.
    writeFileAtomically(profile, displayProfile(vcgtTableTag({curveOf(wanted, Channel::Red),
                                                              curveOf(wanted, Channel::Green),
                                                              curveOf(wanted, Channel::Blue)})));
    const std::string cal = folder.file("monitor.cal");
    writeCalFile(cal, wanted, "today");

    // Both file kinds under both reader modes must give the same ramp. Each load starts from
    // identity, so a load that changed nothing could not match wanted.
    for (const std::string& path : {profile, cal})
        for (const CurveReader reader : {CurveReader::Lenient, CurveReader::Strict}) {
            RecordingDevice device;
            tramparray ramp = identityRamp();
            const LutLoadOutcome outcome = loadCurveIntoLut({path, &device, reader}, ramp);
            EXPECT_TRUE(outcome.loaded()) << path << ": " << outcome.message;
            EXPECT_EQ(ramp, wanted) << path;
            ASSERT_FALSE(device.written.empty());
            EXPECT_EQ(device.written.back(), wanted) << path;
        }
}

TEST(CalibrationLoad, ABadProfileLeavesTheMonitorNeutralAndSaysWhy)
{
    test::TemporaryFolder folder;
    const std::string profile = folder.file("printer.icc");
    writeFileAtomically(profile, iccProfile("prtr", {{"vcgt", vcgtTableTag({linear(256)})}}));
    RecordingDevice device;
    // Starts from a non-neutral ramp, so the single identity write checked below shows the loader
    // reset the monitor rather than leaving it alone.
    tramparray ramp = sampleRamp(2);
    const LutLoadOutcome outcome = loadCurveIntoLut({profile, &device}, ramp);
    // A printer-class profile counts as an unreadable file, and the message says it is not a
    // display profile.
    EXPECT_EQ(outcome.status, LutLoadOutcome::Status::FileUnreadable);
    EXPECT_NE(outcome.message.find("not a display profile"), std::string::npos) << outcome.message;
    EXPECT_EQ(device.written, std::vector<tramparray>{identityRamp()});
}

} // namespace
} // namespace rampello
