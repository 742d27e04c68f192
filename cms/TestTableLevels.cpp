#include "cms/TestTableLevels.h"

#include "Ramp.h"

#include <algorithm>
#include <cmath>

namespace rampello {

TestLayout chooseTestLayout(int CurPoint, int LUTdepth, TestChannel channel, bool FixTables)
{
    if (channel == TestChannel::None)
        return {};
    if (CurPoint <= 0)
        return {TestLayoutKind::BlackPointBars, channel};
    if (CurPoint >= LUTdepth)
        return {TestLayoutKind::WhitePointBars, channel};
    return {TestLayoutKind::Stripes, FixTables ? TestChannel::Brightness : channel};
}

int DeltaYMaximum(int CurPoint, int LUTdepth)
{
    return CurPoint <= 0 || CurPoint >= LUTdepth ? 36 : 128;
}

int GrayLevel(int CurPoint, int LUTdepth, const ColorTable& colorTable)
{
    const int64_t scaled = roundHalfEven(CurPoint * 256.0 / (LUTdepth + 1));
    return colorTable.GetColorCMM(uint8_t(std::clamp<int64_t>(scaled, 0, 255)));
}

std::optional<TestTableLevels> computeTestTableLevels(const TestTableRequest& request,
                                                      const ColorTable& colorTable)
{
    // No gamma known for the point: nothing is drawn. A negative or unbounded one cannot come from
    // a colour space and would make the powers meaningless, so it counts as none.
    if (!(request.gamma > 0) || !std::isfinite(request.gamma))
        return std::nullopt;
    TestTableLevels levels;
    levels.G = GrayLevel(request.CurPoint, request.LUTdepth, colorTable);
    levels.pair = computeStripePair(levels.G, request.gamma, request.parameters);
    levels.DeltaY = request.DeltaY;
    levels.layout = chooseTestLayout(request.CurPoint, request.LUTdepth, request.channel, request.FixTables);
    return levels;
}

} // namespace rampello
