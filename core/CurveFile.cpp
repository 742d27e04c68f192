/*
 * Parses and writes the text curve files. parseCurveLine splits one line into a point and its
 * fields. forEachDataLine hands each data line of a file to a reader's lambda, which writes
 * straight into the ramp, so points stored before a failure remain. The three readers differ in
 * how they treat out-of-range points, value ranges and two-field lines. The save side turns a
 * chosen name into a kind and a path, and builds CRLF text for one ".crv3" or ".txt" file or for
 * three ".crv1" files.
 */
#include "CurveFile.h"

#include "TextFile.h"
#include "TextRules.h"

#include <algorithm>

namespace rampello {
namespace {

constexpr char kLineEnd[] = "\r\n";

// Calls `apply` for every data line of the file, in file order. A line that breaks the rules
// fails with its line number (from 1) added to the message, so that the user can find it.
template <typename Apply> void forEachDataLine(const std::string& path, Apply&& apply)
{
    const std::vector<std::string> lines = readTextLines(path);
    for (size_t n = 0; n < lines.size(); ++n) {
        try {
            if (auto data = parseCurveLine(lines[n]))
                apply(*data);
        } catch (const NoChannelChosenError&) {
            throw; // about the whole file, not this line
        } catch (const CurveFormatError& error) {
            throw CurveFormatError(std::string(error.what()) + ", line " + std::to_string(n + 1));
        } catch (const ConvertError& error) {
            throw ConvertError(std::string(error.what()) + ", line " + std::to_string(n + 1));
        }
    }
}

bool isRampPoint(int32_t point)
{
    return point >= 0 && point < kRampPoints;
}

uint16_t lowBits(int32_t value)
{
    // Keeps the low 16 bits of the two's-complement value: -1 gives 65535, 65536 gives 0 and 70000
    // gives 4464.
    return static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu);
}

void requireThreeValues(const CurveDataLine& line)
{
    // Field 0 is the point's text, so four fields hold red, green and blue. The message counts
    // only the values.
    if (line.fields.size() < 4)
        throw CurveFormatError("the line of point " + std::to_string(line.point) + " has " +
                               std::to_string(line.fields.size() - 1) +
                               " value(s), but red, green and blue are needed");
}

} // namespace

std::optional<CurveDataLine> parseCurveLine(std::string_view line)
{
    // TABs count as spaces; the line is trimmed; the text before the first space must be an
    // integer. The fields are then the pieces between runs of spaces, each trimmed.
    const auto isSeparator = [](char c) { return c == ' ' || c == '\t'; };
    line = trim(line);
    const auto firstSpace = std::ranges::find_if(line, isSeparator);
    // A line with no space or TAB, such as a lone number or a header word, is not a data line.
    if (firstSpace == line.end())
        return std::nullopt;
    const auto point = parseInteger(std::string_view(line.begin(), firstSpace));
    if (!point)
        return std::nullopt;

    CurveDataLine data{*point, {}};
    data.fields.reserve(4);
    // After trimming, the line starts on a non-separator. Each pass takes one piece and then skips
    // the run of separators after it, so "12\t100  200\t300" gives the fields "12", "100", "200"
    // and "300".
    for (auto start = line.begin(); start != line.end();) {
        const auto end = std::find_if(start, line.end(), isSeparator);
        data.fields.emplace_back(trim(std::string_view(start, end)));
        start = std::find_if_not(end, line.end(), isSeparator);
    }
    return data;
}

void readCurveIntoRamp(const std::string& path, tramparray& ramp)
{
    forEachDataLine(path, [&](const CurveDataLine& line) {
        // This reader skips out-of-range points instead of refusing them, and wraps values through
        // lowBits instead of checking them.
        if (!isRampPoint(line.point))
            return;
        requireThreeValues(line);
        for (int channel = 0; channel < 3; ++channel)
            rampValue(ramp, Channel(channel), line.point) =
                lowBits(toInteger(line.fields[size_t(channel) + 1]));
    });
}

void readCurveStrict(const std::string& path, tramparray& ramp)
{
    forEachDataLine(path, [&](const CurveDataLine& line) {
        // Unlike readCurveIntoRamp, this reader refuses any data line whose point lies outside
        // 0..255.
        if (!isRampPoint(line.point))
            throw CurveFormatError("point " + std::to_string(line.point) + " lies outside 0..255");
        requireThreeValues(line);
        for (int channel = 0; channel < 3; ++channel) {
            const int32_t value = toInteger(line.fields[size_t(channel) + 1]);
            if (value < 0 || value > 65535)
                throw CurveFormatError("the value " + std::to_string(value) + " of point " +
                                       std::to_string(line.point) + " lies outside 0..65535");
            rampValue(ramp, Channel(channel), line.point) = uint16_t(value);
        }
    });
}

void readCurveIntoTable(const std::string& path, tramparray& ramp, tramparrayX& brightness, int& kanal,
                        const std::function<int()>& chooseChannel)
{
    forEachDataLine(path, [&](const CurveDataLine& line) {
        if (!isRampPoint(line.point))
            return;
        if (line.fields.size() == 2) {
            // kanal persists from line to line, so the user is asked only while it holds no valid
            // channel. A missing chooser counts as a refusal.
            if (kanal < 1 || kanal > 3)
                kanal = chooseChannel ? chooseChannel() : 0;
            if (kanal < 1 || kanal > 3) {
                // Reset to 0 so that the caller is not left holding an out-of-range channel.
                kanal = 0;
                throw NoChannelChosenError();
            }
            rampValue(ramp, Channel(kanal - 1), line.point) = lowBits(toInteger(line.fields[1]));
        } else {
            // Any field count other than two goes through the three-value rule, so a line with two
            // values fails here.
            requireThreeValues(line);
            for (int channel = 0; channel < 3; ++channel)
                rampValue(ramp, Channel(channel), line.point) =
                    lowBits(toInteger(line.fields[size_t(channel) + 1]));
        }
        // Brightness is recomputed only for the points this file touched, after their channels are
        // stored.
        brightness[size_t(line.point)] = brightnessAt(ramp, line.point, kFixedBrightnessWeights);
    });
}

std::string_view curveFileExtension(CurveFileKind kind)
{
    switch (kind) {
    case CurveFileKind::Crv3:
        return ".crv3";
    case CurveFileKind::Crv1:
        return ".crv1";
    case CurveFileKind::Txt:
        // Txt falls through to the return after the switch, which also serves any value outside
        // the enumeration.
        break;
    }
    return ".txt";
}

std::string fileExtension(const std::string& name)
{
    const size_t dot = name.rfind('.');
    const size_t slash = name.rfind('/');
    // A dot before the last '/' belongs to a folder: "dir.v2/curve" has no extension, and
    // "dir/curve.crv3" gives ".crv3".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return name.substr(dot);
}

std::string changeFileExtension(const std::string& name, std::string_view extension)
{
    const std::string current = fileExtension(name);
    // "x.txt" with ".crv3" gives "x.crv3", and "curve" gives "curve.crv3".
    return name.substr(0, name.size() - current.size()) + std::string(extension);
}

CurveSaveTarget resolveCurveSaveTarget(const std::string& chosenName, CurveFileKind filter)
{
    const std::string extension = fileExtension(chosenName);
    // The comparison is exact. With the Crv3 filter, "a.crv1" gives Crv1, but "a.CRV1" counts as
    // another extension and stays "a.CRV1" as a Crv3 file. With the Txt filter, "a" becomes
    // "a.txt".
    for (const CurveFileKind kind : {CurveFileKind::Crv3, CurveFileKind::Crv1, CurveFileKind::Txt})
        if (extension == curveFileExtension(kind))
            return {kind, chosenName};
    if (extension.empty())
        return {filter, chosenName + std::string(curveFileExtension(filter))};
    return {filter, chosenName};
}

std::array<std::string, 3> crv1FileNames(const std::string& path)
{
    const std::string extension = fileExtension(path);
    const std::string stem = path.substr(0, path.size() - extension.size());
    // "dir/curve.crv1" gives "dir/curve_r_.crv1", "dir/curve_g_.crv1" and "dir/curve_b_.crv1". A
    // name without an extension just gets the suffix.
    return {stem + "_r_" + extension, stem + "_g_" + extension, stem + "_b_" + extension};
}

std::string crv3FileText(const CurveTableText& table)
{
    std::string text;
    text.reserve(kRampPoints * 24 + 128);
    text += table.videocard + kLineEnd;
    text += table.monitor + kLineEnd;
    text += kLineEnd;
    // The heading line starts with a TAB, so each heading sits above its value column. Points
    // beyond table.rows are written with empty cells.
    text += "\t" + table.headings[0] + "\t" + table.headings[1] + "\t" + table.headings[2] + kLineEnd;
    for (size_t i = 0; i < kRampPoints; ++i) {
        text += std::to_string(i);
        for (size_t channel = 0; channel < 3; ++channel)
            text += "\t" + (i < table.rows.size() ? table.rows[i][channel] : std::string());
        text += kLineEnd;
    }
    return text;
}

std::string crv1FileText(const CurveTableText& table, Channel channel)
{
    // Neither header line starts with an integer, so parseCurveLine skips both when the file is
    // read back.
    std::string text = std::string("Data_Type: curv") + kLineEnd + "Count: 256" + kLineEnd;
    text.reserve(kRampPoints * 12 + 32);
    for (size_t i = 0; i < kRampPoints; ++i) {
        text += std::to_string(i) + "\t";
        // A missing row leaves "i\t", which trims to a lone number and so is skipped when the file
        // is read back.
        if (i < table.rows.size())
            text += table.rows[i][size_t(channel)];
        text += kLineEnd;
    }
    return text;
}

std::string writeCurveFile(const CurveSaveTarget& target, const CurveTableText& table)
{
    // Crv3 and Txt share one layout.
    if (target.kind != CurveFileKind::Crv1) {
        writeFileAtomically(target.path, crv3FileText(table));
        return target.path;
    }
    const auto names = crv1FileNames(target.path);
    for (int channel = 0; channel < 3; ++channel)
        writeFileAtomically(names[size_t(channel)], crv1FileText(table, Channel(channel)));
    // The blue file is written last, and its name is the one returned.
    return names[2];
}

} // namespace rampello
