#pragma once
// What one redraw of a tool's test tables needs: the grey level G of the current point, its stripe
// pair and the layout the tables take.

#include "cms/ColorTable.h"
#include "cms/StripePair.h"

#include <optional>

namespace rampello {

// The channel button that is down in the correction tool.
enum class TestChannel
{
    None,
    Red,
    Green,
    Blue,
    Brightness,
};

enum class TestLayoutKind
{
    Nothing,        // no channel button is down
    Stripes,        // stripe and grey squares
    BlackPointBars, // seven faint bars rising above black
    WhitePointBars, // seven faint bars descending below white
};

struct TestLayout
{
    TestLayoutKind kind = TestLayoutKind::Nothing;
    TestChannel channel = TestChannel::None; // Red, Green, Blue or Brightness unless Nothing

    bool operator==(const TestLayout&) const = default;
};

// The layout follows the current point (black point, white point, any other) and the channel
// button; FixTables (the channel chosen with the right button) gives the stripes of brightness.
TestLayout chooseTestLayout(int CurPoint, int LUTdepth, TestChannel channel, bool FixTables);

// The ΔY spin's maximum: 36 where the bars are drawn (seven steps stay within 252), else 128.
int DeltaYMaximum(int CurPoint, int LUTdepth);

// The tool's state that a redraw reads.
struct TestTableRequest
{
    int CurPoint = 128; // 0..LUTdepth
    int LUTdepth = 255;
    double gamma = 0; // target gamma of the point; 0 when none is known
    int DeltaY = 3;   // the ΔY spin
    TestChannel channel = TestChannel::Brightness;
    bool FixTables = false;
    StripeParameters parameters;
};

struct TestTableLevels
{
    int G = 0; // grey level of the point, through the colour table
    StripePair pair;
    int DeltaY = 0;
    TestLayout layout;
};

// The current point scaled to 0..255 and looked up in the colour table.
int GrayLevel(int CurPoint, int LUTdepth, const ColorTable& colorTable);

// Nothing when no gamma is known for the point (0, or not a positive number): the tables and the
// chart marks stay as they are.
std::optional<TestTableLevels> computeTestTableLevels(const TestTableRequest& request,
                                                      const ColorTable& colorTable);

} // namespace rampello
