#pragma once
// Shadow and highlight templates: two 256-point reference curves that bend a working curve near
// its black end ("DARK") or near its white end ("LIGHT"), with the figures derived from them.
//
// The bend a template gives is proportional to the deviation of its curve from the straight
// line Line[i] = 256·i; the derived figures say where that deviation lies (the bend ranges) and
// how large it gets (the largest deltas, which scale the bending slider).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rampello {

inline constexpr int kTemplPoints = 256;
// At most this many templates are loaded from the template folder.
inline constexpr size_t kMaxTemplCurves = 10;

using TTemplGraph = std::array<int32_t, kTemplPoints>;

// Figures derived from the two curves of a template.
struct TParamTempl
{
    int32_t Begin_BP = 0;         // first point of the dark bend (one unchanged point before it)
    int32_t End_BP = 0;           // last point of the dark bend (one unchanged point after it)
    int32_t MaxDelta_BP = 0;      // largest DARK[i] - Line[i], at least 0
    int32_t MaxValue_BP = 0;      // largest DARK[i] for i <= End_BP, at least 0
    int32_t PointMaxValue_BP = 0; // its point
    int32_t Begin_WP = 0;         // first point of the light bend
    int32_t End_WP = 0;           // last point of the light bend
    int32_t MaxDelta_WP = 0;      // largest Line[i] - LIGHT[i], at least 0
    int32_t MinValue_WP = 0;      // smallest LIGHT[i] for i >= Begin_WP, at most 65535
    int32_t PointMinValue_WP = 0; // its point (0 when no point of the range is below 65535)
    int32_t PointMaxDelta_BP = 0; // point of MaxDelta_BP
    int32_t PointMaxDelta_WP = 0; // point of MaxDelta_WP

    bool operator==(const TParamTempl&) const = default;
};

struct TTemplCurve
{
    std::string FileName;       // without folder
    std::string HintTempl;      // HTML hint of the template's radio button
    std::string CaptionTempl;   // caption of the template's radio button
    TTemplGraph GraphBPTempl{}; // the DARK curve
    TTemplGraph GraphWPTempl{}; // the LIGHT curve
    TParamTempl ParamTempl;

    bool operator==(const TTemplCurve&) const = default;
};

using TTemplCurvesArr = std::vector<TTemplCurve>;

// Line[i] = 256·i, the identity curve.
constexpr int32_t templLine(int point)
{
    return 256 * point;
}

// The figures of DARK and LIGHT. `dataPoints` lists the points of the file's data lines in file
// order (a point may repeat); ties between equal deltas go to the point met first there. Ties
// in the largest and smallest values go to the lowest point.
//
// A bend range covers the points where the curve leaves the straight line plus one unchanged
// point at each end, kept within 0..255; a curve that never leaves the line gets the empty
// range 255..0.
TParamTempl deriveParamTempl(const TTemplGraph& dark, const TTemplGraph& light,
                             const std::vector<int>& dataPoints);

// "DARK: Range=<b>0</b>-<b>58</b>, MaxValuePoint=..." and "LIGHT: Range=...": the two lines of
// a template's built hint.
std::string darkHintText(const TParamTempl& param);
std::string lightHintText(const TParamTempl& param);
// The hint of a template file without "HINT:" lines: the two lines joined with "<br>".
std::string builtTemplHint(const TParamTempl& param);

// The default template ("S-обр.", an S-shaped bend of both ends), file "Dark_Lite_Profile.dlp".
inline constexpr char kDefaultTemplFileName[] = "Dark_Lite_Profile.dlp";
inline constexpr char kDefaultTemplCaption[] = "S-обр.";
inline constexpr char kDefaultTemplHeadline[] = "<b>S</b>-образное искривление (профиль по умолчанию)";
TTemplCurve defaultTemplCurve();

// The entry a window shows for the stored choice `CurrentTemplCurve`: that entry when it exists
// among `count` loaded templates, else entry 0.
size_t chooseTemplCurve(int32_t CurrentTemplCurve, size_t count);

} // namespace rampello
