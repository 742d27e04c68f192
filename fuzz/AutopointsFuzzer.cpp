// LoadAutopoints: any text as the content of an autopoint file. A taken file gives a list of
// points on the curve (0..255) that does not depend on the list it replaced; a refused file
// leaves the old list as it was; every refused line names a point outside the curve.
#include "FuzzSupport.h"
#include "correction/Autopoints.h"

#include <algorithm>

using namespace rampello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::inputText(data, size);

    const TAutoPoints before = builtInAutopoints();
    TAutoPoints list = before;
    const AutopointsLoad load = LoadAutopoints(text, list);

    const int32_t lines = int32_t(std::count(text.begin(), text.end(), '\n')) + 1;
    for (const RefusedAutopoint& refused : load.refused) {
        FUZZ_CHECK(!isCurvePoint(refused.Point));
        FUZZ_CHECK(refused.line >= 1 && refused.line <= lines);
    }

    if (!load.taken()) {
        FUZZ_CHECK(load.message == AutopointsMessage::NotAutopointsFile);
        FUZZ_CHECK(list == before);
        return 0;
    }
    FUZZ_CHECK(!list.empty());
    FUZZ_CHECK(
        std::all_of(list.begin(), list.end(), [](const AutoPoint& p) { return isCurvePoint(p.Point); }));

    // The same text into another list gives the same list.
    TAutoPoints other{{7, 1, 1}};
    const AutopointsLoad again = LoadAutopoints(text, other);
    FUZZ_CHECK(again.taken() && other == list && again.refused == load.refused);

    // The spline's node count, and stepping through the list from every point, stay in range.
    const bool hasEnds[] = {
        std::any_of(list.begin(), list.end(), [](const AutoPoint& p) { return p.Point == 0; }),
        std::any_of(list.begin(), list.end(), [](const AutoPoint& p) { return p.Point == kLastCurvePoint; })};
    FUZZ_CHECK(GetCountAutopoint(list, false) == int32_t(list.size()));
    FUZZ_CHECK(GetCountAutopoint(list, true) == int32_t(list.size()) + !hasEnds[0] + !hasEnds[1]);
    for (int32_t point = 0; point <= kLastCurvePoint; ++point) {
        for (const bool forward : {true, false}) {
            const int32_t index = steppedAutopoint(list, point, forward);
            FUZZ_CHECK(index >= 0 && index < int32_t(list.size()));
        }
    }
    return 0;
}
