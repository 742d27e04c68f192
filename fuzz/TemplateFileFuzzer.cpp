// libFuzzer harness: any bytes as the content of a template file (".dlp"). The reader must
// either load a template whose figures lie within its curves or refuse the file, and never
// crash, hang or read outside its arrays.
#include "correction/TemplateBend.h"
#include "correction/TemplateFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

bool isPoint(int32_t point)
{
    return point >= 0 && point < rampello::kTemplPoints;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace rampello;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TemplFileResult result = readTemplText(bytes, "fuzz.dlp");
    const auto* templ = std::get_if<TTemplCurve>(&result);
    if (!templ)
        return 0;

    const TParamTempl& p = templ->ParamTempl;
    require(isPoint(p.Begin_BP) && isPoint(p.End_BP) && isPoint(p.Begin_WP) && isPoint(p.End_WP));
    require(isPoint(p.PointMaxDelta_BP) && isPoint(p.PointMaxDelta_WP));
    require(isPoint(p.PointMaxValue_BP) && isPoint(p.PointMinValue_WP));
    require(p.MaxDelta_BP >= 0 && p.MaxDelta_WP >= 0);

    // Bending with the loaded template at the ends of its slider ranges.
    std::array<int32_t, kTemplPoints> base{};
    for (int i = 0; i < kTemplPoints; ++i)
        base[size_t(i)] = 256 * i;
    std::array<int32_t, kTemplPoints> curve = base;
    const BendZoom dark = ZoomBlackBend(p, 100);
    const BendZoom light = ZoomWhiteBend(p, -100);
    for (const int32_t position : {dark.sliderMin, dark.sliderMax})
        BendChannel(curve, base, *templ, BendSide::Shadows, -double(position), 1);
    for (const int32_t position : {light.sliderMin, light.sliderMax})
        BendChannel(curve, base, *templ, BendSide::Lights, -double(position), 1);
    return 0;
}
