#pragma once
// The correction tool's settings for one monitor. The initial values are those a monitor gets
// when the settings file holds nothing for it; the tool window's placement depends on the
// monitor's place on the desktop and is set by the settings reader.

#include "TestTable.h"
#include "WindowPlacement.h"

#include <cstdint>
#include <string>

namespace rampello {

struct TVisCalVal
{
    double k_Red = 0.299; // user brightness weights, used when no colour space is chosen
    double k_Green = 0.587;
    double k_Blue = 0.114;
    int32_t MinDY = 8;                        // visual test: minimum range (1..16)
    int32_t DeltaX1 = 20;                     // visual test: refinement delta (0..256)
    int32_t SZ = 12;                          // visual test: blind zone (0..84)
    bool Line = false;                        // visual test: linear recalculation
    bool Tune = true;                         // visual test: refinement of X1
    bool Reverse = false;                     // colour reverse: edit with the two other channels
    double Gamma = 2.5;                       // gamma of the monitor (1..5)
    int32_t GammaRoundTo = -4;                // minus the number of decimals shown for gamma values
    int32_t GammaWidth = 300;                 // width of the gamma slider, pixels
    double CustomGamma = 2.1992;              // target gamma of the user colour space
    std::string ColorSpaceName = "Adobe RGB"; // caption of the chosen colour space
    bool Delta_XV_Check = true;               // visual narrowing on
    int32_t Delta_XV = 4;                     // narrowed shoulder width (1..32)
    int32_t Delta_YV = 3;                     // grey step of the test tables for inner points (1..128)
    int32_t Delta_YV_BW = 1;                  // grey step for the end points 0 and 255 (1..36)
    bool Link_Diap = true;                    // both shoulders change together
    int32_t L_Diap = 16;                      // shoulder widths (0..255)
    int32_t R_Diap = 16;
    int32_t CurPoint = 128;
    TTestTables TestTables{};
    TTestImages TestImages{};
    bool LUT_VA_Mirror = false;    // mirror the reference curve of the video-card gamma
    bool Dop_Panel = false;        // the extra tools panel was open
    int32_t Mas = 8;               // sensitivity divisor of template bending (1..16)
    int32_t RateDark = 33;         // initial bending proportion in the shadows, percent
    int32_t RateLight = -33;       // and in the lights
    int32_t CurrentTemplCurve = 0; // chosen shadow and highlight template
    double GammaRange = 0.1;       // working range of the gamma slider (0..1)
    WindowPlacement WinPlace;      // the tool window
    std::string AutopointsFilename = "Default.ap";
    bool SeriesRed = true; // visibility of the chart's series
    bool SeriesGreen = true;
    bool SeriesBlue = true;
    bool SeriesBright = true;
    bool SeriesGamma = true;
    bool SeriesGrid = true;
    bool SeriesParts = true;
    bool SeriesNarrow = true;
    bool SeriesTest = true;
    uint16_t TestsShownig = 1; // bit i: test table i + 1 was open when the window closed
    int32_t Smoothing = 30;    // penalized fitting on the autopoints
    int32_t DegreeFreedom = 100;
    int32_t SmoothingAllPoints = 30; // the same on all points
    int32_t DegreeFreedomAllPoints = 256;

    bool operator==(const TVisCalVal&) const = default;
};

} // namespace rampello
