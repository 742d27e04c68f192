/*
 * Checks the console loader against two simulated monitors. Each parameterized case names curve
 * files as "@name"; CurveFolder turns those into real paths in a temporary folder. The case then
 * runs ConsoleLoader over a backend opened on the simulated displays. It compares the printed text
 * and the ramp each monitor holds afterwards. Both monitors start at sample ramp 99, so
 * Expect::Untouched means the loader never wrote that monitor. Two plain tests cover displays that
 * refuse a write or throw, and the fixed usage text.
 */
#include "ConsoleLoader.h"

#include "RowName.h"
#include "SimulatedDisplays.h"

#include <gtest/gtest.h>

#include <sstream>

namespace rampello {
namespace {

using test::SimulatedDisplays;

// Curve files every case can name: "@good" (sample ramp 1), "@other" (sample ramp 2), "@half"
// (points 0..127 only), "@crv1" (a one-channel file), "@bad" (a value with a decimal comma),
// "@missing" (no such file).
class CurveFolder
{
public:
    // Writes five of the six names the cases use; "missing" is never written, so its path names no
    // file.
    CurveFolder()
    {
        writeFileAtomically(path("good"), test::crv3Text(test::sampleRamp(1)));
        writeFileAtomically(path("other"), test::crv3Text(test::sampleRamp(2)));
        // 128 lines, one per point 0..127, each with red 7, green 8 and blue 9;
        // expected(Expect::Half) builds the matching ramp.
        std::string half;
        for (int i = 0; i < 128; ++i)
            half += std::to_string(i) + "\t7\t8\t9\r\n";
        writeFileAtomically(path("half"), half);
        writeFileAtomically(path("crv1"), "Data_Type: curv\r\nCount: 256\r\n0\t0\r\n1\t256\r\n");
        writeFileAtomically(path("bad"), "0\t0\t0\t0\r\n1\t1,5\t0\t0\r\n");
    }
    std::string path(const std::string& name) const { return m_folder.file(name + ".crv3"); }
    // "@name" in a text becomes the path of that file.
    std::string expand(std::string text) const
    {
        // After each replacement the search resumes past the inserted path, so characters of the
        // path itself are never scanned. The name ends at the first non-alphanumeric character,
        // e.g. in "File \"@missing\" not found!" it stops at the closing quote, giving "missing".
        for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at)) {
            size_t end = at + 1;
            while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end])))
                ++end;
            const std::string full = path(text.substr(at + 1, end - at - 1));
            text.replace(at, end - at, full);
            at += full.size();
        }
        return text;
    }

private:
    test::TemporaryFolder m_folder;
};

// What a monitor should hold after a run; expected() turns each value into a full ramp.
enum class Expect
{
    Untouched,
    Sample1,
    Sample2,
    Identity,
    Half
};

// The name is printed through operator<< and used by RowName for the case's test name. The
// expected output may contain "@name" placeholders, expanded like the parameters.
struct LoaderCase
{
    const char* name;
    std::vector<std::string> parameters;
    std::string output;
    Expect one;
    Expect two;

    friend std::ostream& operator<<(std::ostream& out, const LoaderCase& row) { return out << row.name; }
};

// Untouched maps to sample ramp 99, the ramp both monitors are given before the run. Identity
// falls through to identityRamp() after the switch, like any value not handled in it.
tramparray expected(Expect what)
{
    switch (what) {
    case Expect::Sample1:
        return test::sampleRamp(1);
    case Expect::Sample2:
        return test::sampleRamp(2);
    // Points 0..127 take the file's values and points 128..255 keep the identity, which is what
    // the "points_left_out_stay_at_the_identity" case expects.
    case Expect::Half: {
        tramparray ramp = identityRamp();
        for (int i = 0; i < 128; ++i) {
            rampValue(ramp, Channel::Red, i) = 7;
            rampValue(ramp, Channel::Green, i) = 8;
            rampValue(ramp, Channel::Blue, i) = 9;
        }
        return ramp;
    }
    case Expect::Untouched:
        return test::sampleRamp(99);
    case Expect::Identity:
        break;
    }
    return identityRamp();
}

class ConsoleLoading : public testing::TestWithParam<LoaderCase>
{
};

TEST_P(ConsoleLoading, LoadsTheNamedFilesAndSaysWhatItDid)
{
    CurveFolder curves;
    SimulatedDisplays displays(SimulatedDisplays::kTwoMonitors);
    // Starting from ramp 99 rather than the identity lets a case tell a monitor left alone apart
    // from one that was reset to the identity by a failed load.
    displays.setRamp("one", test::sampleRamp(99));
    displays.setRamp("two", test::sampleRamp(99));
    const auto backend = openSimulatedDisplayGamma(displays.folder());

    // Parameters and expected output are expanded by the same CurveFolder, so both carry the same
    // temporary paths.
    std::vector<std::string> parameters;
    for (const std::string& parameter : GetParam().parameters)
        parameters.push_back(curves.expand(parameter));
    std::ostringstream out;
    // The loader writes its report to the stream instead of the console, so the whole text can be
    // compared at once.
    ConsoleLoader(*backend, out).run(parameters);

    EXPECT_EQ(out.str(), curves.expand(GetParam().output));
    EXPECT_EQ(displays.ramp("one"), expected(GetParam().one)) << "monitor 1";
    EXPECT_EQ(displays.ramp("two"), expected(GetParam().two)) << "monitor 2";
}

// Monitors are numbered from 1 and there are two, so "-m0" and "-m3" report "not present" and load
// nothing. Once the numbered form is in use, a file without "-m" before it is skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleLoading,
    testing::Values(
        LoaderCase{"positional_form",
                   {"@good", "@other"},
                   "Monitor: 1\nLUT-file for monitor 1: @good\nDone!\n"
                   "Monitor: 2\nLUT-file for monitor 2: @other\nDone!\n",
                   Expect::Sample1,
                   Expect::Sample2},
        LoaderCase{"numbered_form_in_any_order",
                   {"-m2", "@good", "-m1", "@other"},
                   "Monitor: 2\nLUT-file for monitor 2: @good\nDone!\n"
                   "Monitor: 1\nLUT-file for monitor 1: @other\nDone!\n",
                   Expect::Sample2,
                   Expect::Sample1},
        LoaderCase{"dash_leaves_a_monitor_alone",
                   {"-", "@good"},
                   "Monitor: 2\nLUT-file for monitor 2: @good\nDone!\n",
                   Expect::Untouched,
                   Expect::Sample1},
        LoaderCase{"monitor_zero_is_not_present",
                   {"-m0", "@good"},
                   "Monitor: 0\nThis monitor is not present!\n",
                   Expect::Untouched,
                   Expect::Untouched},
        LoaderCase{"monitor_three_is_not_present",
                   {"-m3", "@good"},
                   "Monitor: 3\nThis monitor is not present!\n",
                   Expect::Untouched,
                   Expect::Untouched},
        LoaderCase{
            "mx_says_nothing_and_loads_nothing", {"-mx", "@good"}, "", Expect::Untouched, Expect::Untouched},
        LoaderCase{"last_m2_has_an_empty_file",
                   {"-m1", "@good", "-m2"},
                   "Monitor: 1\nLUT-file for monitor 1: @good\nDone!\n"
                   "Monitor: 2\nLUT-file for monitor 2: \nFile \"\" not found!\n",
                   Expect::Sample1,
                   Expect::Untouched},
        LoaderCase{"stray_file_in_the_numbered_form_is_ignored",
                   {"-m1", "@good", "@other"},
                   "Monitor: 1\nLUT-file for monitor 1: @good\nDone!\n",
                   Expect::Sample1,
                   Expect::Untouched},
        LoaderCase{"missing_file_is_reported",
                   {"@missing", "@good"},
                   "Monitor: 1\nLUT-file for monitor 1: @missing\nFile \"@missing\" not found!\n"
                   "Monitor: 2\nLUT-file for monitor 2: @good\nDone!\n",
                   Expect::Untouched,
                   Expect::Sample1},
        LoaderCase{"more_files_than_monitors_end_the_walk",
                   {"@good", "@good", "@other", "@other"},
                   "Monitor: 1\nLUT-file for monitor 1: @good\nDone!\n"
                   "Monitor: 2\nLUT-file for monitor 2: @good\nDone!\n"
                   "Monitors less than parameters!\n",
                   Expect::Sample1,
                   Expect::Sample1},
        LoaderCase{"dash_past_the_last_monitor_is_ignored",
                   {"@good", "-", "-"},
                   "Monitor: 1\nLUT-file for monitor 1: @good\nDone!\n",
                   Expect::Sample1,
                   Expect::Untouched},
        LoaderCase{"capital_M_is_a_file_name",
                   {"-M1", "@good"},
                   "Monitor: 1\nLUT-file for monitor 1: -M1\nFile \"-M1\" not found!\n"
                   "Monitor: 2\nLUT-file for monitor 2: @good\nDone!\n",
                   Expect::Untouched,
                   Expect::Sample1},
        LoaderCase{"one_channel_file_fails_and_leaves_the_identity",
                   {"@crv1"},
                   "Monitor: 1\nLUT-file for monitor 1: @crv1\n"
                   "CurveFormatError: the line of point 0 has 1 value(s), but red, green and blue are "
                   "needed, line 3\n",
                   Expect::Identity,
                   Expect::Untouched},
        LoaderCase{"unparsable_value_fails_and_leaves_the_identity",
                   {"-m2", "@bad"},
                   "Monitor: 2\nLUT-file for monitor 2: @bad\nConvertError: '1,5' is not a valid integer "
                   "value, line 2\n",
                   Expect::Untouched,
                   Expect::Identity},
        LoaderCase{"points_left_out_stay_at_the_identity",
                   {"@half"},
                   "Monitor: 1\nLUT-file for monitor 1: @half\nDone!\n",
                   Expect::Half,
                   Expect::Untouched}),
    test::RowName());

// Three adapters with one monitor each; the last field of each monitor line selects its failure: a
// refused write, no device context, or a throw.
TEST(ConsoleLoader, DisplaysThatRefuseAreReportedNotDone)
{
    CurveFolder curves;
    SimulatedDisplays displays("adapter\tA\t1\tCard A\nmonitor\tstuck\t3\tStuck\twrite\n"
                               "adapter\tB\t1\tCard B\nmonitor\tdark\t3\tDark\tnocontext\n"
                               "adapter\tC\t1\tCard C\nmonitor\tgone\t3\tGone\tthrow\n");
    const auto backend = openSimulatedDisplayGamma(displays.folder());
    std::ostringstream out;
    ConsoleLoader(*backend, out).run({curves.path("good"), curves.path("good")});
    // The throwing display is reported before the walk starts and is not counted, leaving two
    // monitors. The refused write prints error 5, and the monitor without a context gets its own
    // message instead of "Done!".
    EXPECT_EQ(out.str(), "std::runtime_error: the simulated display \"gone\" is broken\n"
                         "Monitor: 1\nLUT-file for monitor 1: " +
                             curves.path("good") +
                             "\n"
                             "The LUT of monitor 1 was not written (error 5)!\n"
                             "Monitor: 2\nLUT-file for monitor 2: " +
                             curves.path("good") +
                             "\n"
                             "The LUT of monitor 2 cannot be written: no device context!\n");
}

// The text ends with the prompt and no line break, so the key press is read on the same line.
TEST(ConsoleLoader, UsageTextIsTheTenLinesEndingWithThePromptWithoutLineBreak)
{
    EXPECT_EQ(ConsoleLoader::usageText(),
              "\n"
              "Rampstarter, version 1.3\n"
              "\n"
              "Usage 1: Rampstarter -m1 \"FullFileName for monitor 1.crv3\" -m2 \"FullFileName for monitor "
              "2.crv3\" "
              "-m... \"...\"\n"
              "Usage 1, let us say, for monitor 2 only: Rampstarter -m2 \"FullFileName for monitor 2.crv3\"\n"
              "\n"
              "Usage 2: Rampstarter \"FullFileName for monitor 1.crv3\" \"FullFileName for monitor 2.crv3\" "
              "\"...\"\n"
              "Usage 2, let us say, for monitor 2 only: Rampstarter - \"FullFileName for monitor 2.crv3\"\n"
              "\n"
              "Press any key to exit...");
}

} // namespace
} // namespace rampello
