#pragma once
// What the expert settings window computes and reads without a window: its stripe preview (the
// test tables' own computation, with the page's unsaved parameters), the labels of the bending
// proportions, where the window opens beside its tool, and the five-line text file of "Сохранить"
// and "Загрузить".

#include "cms/TestTableLevels.h"

#include "ScreenRect.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rampello {

// The preview of one redraw of the "Визуальный тест" page.
struct ExpertPreview
{
    TestTableLevels levels; // G, its stripe pair and ΔY, as the tables compute them
    int MidLevel = 0;       // "Mezha:"
    int MidPartner = 0;     // "Mezha2:"
    int UpperStart = 0;     // "Mezha`:"
    // "Mezha2`:": the dark partner of UpperStart against white; nothing when UpperStart gives
    // no light above half of white, so that no partner exists.
    std::optional<int> UpperPartner;
    // The rounded pair of every level 0..255 with the same parameters: the chart's two lines.
    std::array<int, 256> chartX1{};
    std::array<int, 256> chartX2{};
};

// Nothing when no gamma is known for the point (the tables draw nothing then either).
std::optional<ExpertPreview> computeExpertPreview(const TestTableRequest& request,
                                                  const ColorTable& colorTable);

// The two percentages of a bending proportion slider at `position` (-100..100): above
// round(position / 2) + 50, below 50 - round(position / 2), rounded half to even.
struct ProportionLabels
{
    int upper = 50;
    int lower = 50;

    bool operator==(const ProportionLabels&) const = default;
};
ProportionLabels proportionLabels(int position);

// Where the expert window opens: at the tool's left edge, directly below the tool; when the work
// area below the tool is lower than the window, vertically centred on the tool and kept on top.
struct ExpertPlacement
{
    ScreenPoint position;
    bool stayOnTop = false;

    bool operator==(const ExpertPlacement&) const = default;
};
ExpertPlacement expertWindowPlacement(const ScreenRect& tool, const ScreenRect& workArea, ScreenSize window);

// ---- The file of "Сохранить" and "Загрузить" --------------------------------------------------------

// Its five lines, in this order.
enum class ExpertFileKey
{
    Monitor,     // "Монитор: "
    VideoCard,   // "Видеокарта: "
    GammaIcm,    // "Гамма icm: " the target gamma
    GammaLutMon, // "Гамма LUT Mon: " the monitor's gamma
    GammaLutVa,  // "Гамма LUT VA: " the gamma the video card's LUT gets
};
constexpr size_t kExpertFileKeys = 5;
using ExpertFileValues = std::array<std::string, kExpertFileKeys>;

// The file's text: one line per key, the key's words and its value (a value's line ends are
// replaced by spaces, so that it stays one line).
std::string expertFileText(const ExpertFileValues& values);

// Only the beginning of a file is read: the five lines are short, a huge file is not read whole.
constexpr size_t kExpertFileReadLimit = 64 * 1024;
constexpr size_t kExpertFileMaxLines = 64;
constexpr size_t kExpertFileMaxLineLength = 512; // in bytes, longer lines are cut for showing

// What a file holds: its lines up to the first one that begins with a digit (at most
// kExpertFileMaxLines, each cut to kExpertFileMaxLineLength bytes and decoded from UTF-8 or
// Windows-1251; lines end at LF, CR LF or a lone CR), and the value of each key found at the
// start of a line (the first such line, the value trimmed).
struct ExpertFileContent
{
    std::vector<std::string> lines;
    std::array<std::optional<std::string>, kExpertFileKeys> values;

    // A key's value as a finite number, written with "." or ","; nothing otherwise.
    std::optional<double> number(ExpertFileKey key) const;
    // No key was found: the file holds nothing this window wrote.
    bool holdsNothing() const;
};

// Any bytes (at most the first kExpertFileReadLimit are looked at). Never throws.
ExpertFileContent parseExpertFileText(std::string_view bytes);
// The first kExpertFileReadLimit bytes of a regular file, parsed. Throws FileError when it cannot
// be read (missing, a folder, a device or pipe, no permission).
ExpertFileContent readExpertFile(const std::string& path);

// The key's words at the start of its line, with the colon and space.
std::string_view expertFileKeyText(ExpertFileKey key);

} // namespace rampello
