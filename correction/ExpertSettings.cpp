/*
 * Computes the expert window's stripe preview and its placement, and writes and reads its five-key
 * text file. computeExpertPreview starts from computeTestTableLevels, then adds the mid and upper
 * levels and a rounded stripe pair for every level from 0 to 255. expertFileText writes each key's
 * text followed by its value, one line per key. parseExpertFileText splits bytes into lines and
 * keeps the first value found for each key prefix. ExpertFileContent::number then reads such a
 * value as a decimal number.
 */
#include "correction/ExpertSettings.h"

#include "Ramp.h"
#include "TextFile.h"
#include "TextRules.h"

#include <algorithm>

namespace rampello {

std::optional<ExpertPreview> computeExpertPreview(const TestTableRequest& request,
                                                  const ColorTable& colorTable)
{
    const std::optional<TestTableLevels> levels = computeTestTableLevels(request, colorTable);
    // Without levels there is no preview at all, and the 256-level chart loop is skipped.
    if (!levels)
        return std::nullopt;
    ExpertPreview preview;
    preview.levels = *levels;
    const double gamma = request.gamma;
    preview.MidLevel = MidLevel(gamma);
    preview.MidPartner = MidPartner(gamma);
    preview.UpperStart = UpperStart(gamma, request.parameters);
    // UpperPartner is derived from UpperStart, so it has to come after it.
    preview.UpperPartner = DarkPartnerOfLevel(preview.UpperStart, gamma);
    for (int i = 0; i < 256; ++i) {
        const StripePair pair = computeStripePair(i, gamma, request.parameters);
        preview.chartX1[size_t(i)] = pair.roundedX1;
        preview.chartX2[size_t(i)] = pair.roundedX2;
    }
    return preview;
}

ProportionLabels proportionLabels(int position)
{
    // Example: position 5 gives round(2.5) = 2 under half-to-even, so the labels are 52 and 48;
    // position 7 gives round(3.5) = 4, so 54 and 46.
    const int half = int(roundHalfEven(position / 2.0));
    return {half + 50, 50 - half};
}

ExpertPlacement expertWindowPlacement(const ScreenRect& tool, const ScreenRect& workArea, ScreenSize window)
{
    // The arithmetic is done in 64 bits because sums of two 32-bit coordinates can leave the
    // 32-bit range.
    const int64_t toolBottom = int64_t(tool.top) + tool.height;
    const int64_t spaceBelow = int64_t(workArea.top) + workArea.height - toolBottom;
    // Example: a tool at top 100 and 200 high, on an area from 0 that is 768 high: toolBottom is
    // 300 and spaceBelow is 468. A window 500 high does not fit, so its top is 100 + round((200 -
    // 500) / 2) = -50 and it is kept on top.
    if (spaceBelow < window.height) {
        const int64_t top = tool.top + roundHalfEven((tool.height - double(window.height)) / 2);
        return {{tool.left, int32_t(top)}, true};
    }
    return {{tool.left, int32_t(toolBottom)}, false};
}

// ---- The file ----------------------------------------------------------------------------------------

namespace {

// The index order follows ExpertFileKey. Each text ends with a space, which the parser drops when
// matching.
constexpr std::array<std::string_view, kExpertFileKeys> kKeyTexts{
    "Монитор: ", "Видеокарта: ", "Гамма icm: ", "Гамма LUT Mon: ", "Гамма LUT VA: "};

// A value as one line: its line ends become spaces.
std::string oneLine(std::string_view value)
{
    std::string line(value);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return line;
}

// Cuts a line at `limit` bytes without splitting a UTF-8 sequence.
std::string cut(std::string line, size_t limit)
{
    if (line.size() <= limit)
        return line;
    size_t end = limit;
    // The loop steps back over continuation bytes (10xxxxxx) so that the cut lands on a lead byte,
    // which resize then drops. Example: "ab" followed by a two-byte character, cut at limit 3:
    // byte 3 is a continuation byte, end becomes 2, and the result is "ab".
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
        --end;
    line.resize(end);
    return line;
}

bool beginsWithDigit(std::string_view line)
{
    return !line.empty() && line.front() >= '0' && line.front() <= '9';
}

} // namespace

std::string_view expertFileKeyText(ExpertFileKey key)
{
    return kKeyTexts[size_t(key)];
}

std::string expertFileText(const ExpertFileValues& values)
{
    std::string text;
    for (size_t k = 0; k < kExpertFileKeys; ++k) {
        text += kKeyTexts[k];
        text += oneLine(values[k]);
        text += '\n';
    }
    return text;
}

std::optional<double> ExpertFileContent::number(ExpertFileKey key) const
{
    const std::optional<std::string>& value = values[size_t(key)];
    if (!value)
        return std::nullopt;
    // A value is read with '.' first and only then with ',' as the separator.
    if (std::optional<double> number = parseDecimal(*value, "."))
        return number;
    return parseDecimal(*value, ",");
}

bool ExpertFileContent::holdsNothing() const
{
    return std::none_of(values.begin(), values.end(), [](const auto& value) { return value.has_value(); });
}

ExpertFileContent parseExpertFileText(std::string_view bytes)
{
    // Bytes beyond the read limit are ignored, whatever the caller passed.
    bytes = bytes.substr(0, kExpertFileReadLimit);
    ExpertFileContent content;
    size_t start = 0;
    while (start < bytes.size() && content.lines.size() < kExpertFileMaxLines) {
        // A line ends at the first CR or LF. A CR LF pair is then skipped as one break, so a lone
        // CR and a lone LF each end exactly one line.
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = bytes.size();
        const std::string_view raw = bytes.substr(start, end - start);
        start = end;
        if (start < bytes.size())
            start += bytes.substr(start, 2) == "\r\n" ? 2 : 1;
        // Cut before decoding as well, at a character's start, so that a long UTF-8 line stays UTF-8.
        std::string line =
            cut(decodeText(cut(std::string(raw), kExpertFileMaxLineLength * 2)), kExpertFileMaxLineLength);
        // The reading ends at the first line that begins with a digit (after a byte-order mark).
        if (beginsWithDigit(line))
            break;
        for (size_t k = 0; k < kExpertFileKeys; ++k) {
            // The key up to its colon: an editor may have taken the space after it from an empty value.
            const std::string_view key = kKeyTexts[k].substr(0, kKeyTexts[k].size() - 1);
            // The first matching line sets a key's value; later lines with the same key stay in
            // lines but do not replace it.
            if (!content.values[k] && line.starts_with(key))
                content.values[k] = trimmed(std::string_view(line).substr(key.size()));
        }
        // Key lines are kept in lines too, so the whole read head of the file can be shown.
        content.lines.push_back(std::move(line));
    }
    return content;
}

ExpertFileContent readExpertFile(const std::string& path)
{
    return parseExpertFileText(readFileStart(path, kExpertFileReadLimit));
}

} // namespace rampello
