/*
 * Reads template files into TTemplCurve records, writes the text of the default template file, and
 * builds a window's template list from a folder. readTemplFile reads the bytes, and readTemplText
 * passes each trimmed line to a TemplReader. It then derives the figures from the curves and the
 * data points in file order, and rejects curves that bend with a largest delta of 0.
 * LoadTemplCurves either writes the default file into an empty folder or loads files until
 * kMaxTemplCurves are kept. In both cases it ends with at least one template.
 */
#include "correction/TemplateFile.h"

#include "TextFile.h"
#include "TextRules.h"

#include <algorithm>
#include <optional>

namespace rampello {
namespace {

constexpr std::string_view kHintKey = "HINT:";
constexpr std::string_view kCaptionKey = "CAPTION:";

// The fields of a data line: runs of blanks become one blank, the line is trimmed, and every
// blank or TAB then ends a field. Two TABs in a row therefore leave an empty field.
std::vector<std::string> dataLineFields(std::string_view line)
{
    std::string text = trimmed(deleteSpaces(line));
    // Blanks and TABs then separate fields alike, because only TAB is split on.
    std::replace(text.begin(), text.end(), ' ', '\t');
    return SplitString(text, "\t", "", true);
}

struct TemplReader
{
    TTemplCurve templ;
    bool hasHint = false;
    // Repeated points stay in the list; deriveParamTempl uses this order to break ties between
    // equal deltas.
    std::vector<int> dataPoints; // points of the data lines in file order

    // Applies one trimmed line. Returns false when the line breaks the format.
    bool apply(std::string_view line)
    {
        if (line.starts_with(kHintKey)) {
            const std::string_view text = trim(line.substr(kHintKey.size()));
            // An empty HINT line appends " <br>", which gives a blank line in the hint.
            templ.HintTempl += text.empty() ? std::string(" <br>") : std::string(text) + "<br>";
            hasHint = true;
        } else if (line.starts_with(kCaptionKey)) {
            // When a file has several CAPTION lines, the last one wins.
            templ.CaptionTempl = trim(line.substr(kCaptionKey.size()));
        } else if (!line.empty() && line.front() >= '0' && line.front() <= '9') {
            const std::vector<std::string> fields = dataLineFields(line);
            const std::optional<int32_t> point = parseInteger(fields.at(0));
            if (!point)
                return false;
            // A point outside 0..255 is skipped before its other fields are checked, so a
            // malformed line for such a point does not reject the file.
            if (*point < 0 || *point >= kTemplPoints)
                return true;
            // Fields after the third are ignored.
            if (fields.size() < 3)
                return false;
            const std::optional<int32_t> dark = parseInteger(fields[1]);
            const std::optional<int32_t> light = parseInteger(fields[2]);
            if (!dark || !light)
                return false;
            // A later line for the same point overwrites these values, and both occurrences are
            // recorded in dataPoints.
            templ.GraphBPTempl[size_t(*point)] = *dark;
            templ.GraphWPTempl[size_t(*point)] = *light;
            dataPoints.push_back(*point);
        }
        return true;
    }
};

std::string text(int32_t value)
{
    return std::to_string(value);
}

// Files left out are reported in the order they were met; the first ten that load are kept.
void loadTemplFiles(const std::string& folder, const std::vector<std::string>& files, TemplCurvesLoad& load)
{
    for (const std::string& name : files) {
        // Once ten templates are kept, the remaining files are neither read nor reported.
        if (load.TemplCurvesArr.size() == kMaxTemplCurves)
            break;
        TemplFileResult result = readTemplFile(folder, name);
        if (auto* templ = std::get_if<TTemplCurve>(&result))
            load.TemplCurvesArr.push_back(std::move(*templ));
        else
            load.errors.push_back(std::get<TemplFileError>(std::move(result)));
    }
}

} // namespace

TemplFileResult readTemplText(std::string_view bytes, const std::string& FileName)
{
    TemplReader reader;
    reader.templ.FileName = FileName;
    // Reading stops at the first line that breaks the format. The error carries that line as
    // trimmed.
    for (const std::string& text : splitLines(decodeText(bytes))) {
        const std::string_view line = trim(text);
        if (!reader.apply(line))
            return TemplFileError{TemplFileProblem::BadDataLine, FileName, std::string(line)};
    }

    TTemplCurve& templ = reader.templ;
    templ.ParamTempl = deriveParamTempl(templ.GraphBPTempl, templ.GraphWPTempl, reader.dataPoints);
    // A curve that bends with a largest delta of 0 would divide its bend by 0.
    const TParamTempl& param = templ.ParamTempl;
    // Begin <= End means the curve leaves the line somewhere, because a curve that never leaves it
    // gets the range 255..0. Example: a DARK curve that only dips below the line has MaxDelta_BP 0
    // and is rejected.
    if (param.Begin_BP <= param.End_BP && param.MaxDelta_BP == 0)
        return TemplFileError{TemplFileProblem::NoDarkDelta, FileName, {}};
    if (param.Begin_WP <= param.End_WP && param.MaxDelta_WP == 0)
        return TemplFileError{TemplFileProblem::NoLightDelta, FileName, {}};
    // A hint is built only when the file has no HINT line; otherwise the collected HINT text is
    // kept as it stands.
    if (!reader.hasHint)
        templ.HintTempl = builtTemplHint(param);
    return templ;
}

TemplFileResult readTemplFile(const std::string& folder, const std::string& FileName)
{
    const std::string path = folder + FileName;
    std::string bytes;
    try {
        bytes = readFileBytes(path);
    } catch (const FileError& error) {
        // Read failures are returned, not thrown. The error holds the full path and the
        // exception's message.
        return TemplFileError{TemplFileProblem::Unreadable, path, error.what()};
    }
    TemplFileResult result = readTemplText(bytes, FileName);
    // readTemplText names only the file, so the full path replaces it here.
    if (auto* error = std::get_if<TemplFileError>(&result))
        error->path = path;
    return result;
}

std::string defaultTemplFileText(std::string_view generatedAt)
{
    const TTemplCurve templ = defaultTemplCurve();
    const TParamTempl& p = templ.ParamTempl;
    std::vector<std::string> lines = {
        "// Файл профиля выгибания теней и светов сгенерирован автоматически " + std::string(generatedAt),
        "",
        "// DARK:  Range = 0-" + text(p.End_BP) + "\t\tMaxValuePoint = " + text(p.PointMaxValue_BP) + " (" +
            text(p.MaxValue_BP) + ")\tMaxDeltaPoint = " + text(p.PointMaxDelta_BP) + " (" +
            text(p.MaxDelta_BP) + ")",
        "// LIGHT: Range = " + text(p.Begin_WP) + "-" + text(p.End_WP) +
            "\tMinValuePoint = " + text(p.PointMinValue_WP) + " (" + text(p.MinValue_WP) +
            ")\tMaxDeltaPoint = " + text(p.PointMaxDelta_WP) + " (" + text(p.MaxDelta_WP) + ")",
        "",
        "// Название переключателя",
        "CAPTION: " + templ.CaptionTempl,
        "",
        "// Всплывающая подсказка к соответствующему переключателю",
        "HINT: " + std::string(kDefaultTemplHeadline),
        "HINT: ",
        "HINT: " + darkHintText(p),
        "HINT: " + lightHintText(p),
        "",
        "// Данные",
        "N\tDARK\tLIGHT",
    };
    // One data line is written for each of the 256 points, TAB-separated, so reading the file back
    // restores the same curves.
    for (int i = 0; i < kTemplPoints; ++i)
        lines.push_back(text(i) + "\t" + text(templ.GraphBPTempl[size_t(i)]) + "\t" +
                        text(templ.GraphWPTempl[size_t(i)]));

    std::string content;
    for (const std::string& line : lines)
        content += line + "\r\n";
    return content;
}

TemplCurvesLoad LoadTemplCurves(const std::string& programFolder, std::string_view generatedAt)
{
    TemplCurvesLoad load;
    const std::string folder = programFolder + kTemplFolder;
    const std::vector<std::string> files = filesWithExtension(folder, kTemplFileExtension);
    // The default file is written only when the folder has no template file. Nothing is read back
    // from it in this call; the list gets the default template below.
    if (files.empty()) {
        try {
            createFolders(folder);
            // The whole file or none: a failed write leaves nothing behind.
            writeFileAtomically(folder + kDefaultTemplFileName, defaultTemplFileText(generatedAt));
        } catch (const FileError& error) {
            // A failure to create the folder or write the file goes only to the log, not to a
            // message box.
            load.errorLog.push_back(error.what());
        }
    } else {
        loadTemplFiles(folder, files, load);
    }
    // Without a template the bending tools would have nothing to bend with.
    if (load.TemplCurvesArr.empty())
        load.TemplCurvesArr.push_back(defaultTemplCurve());
    return load;
}

} // namespace rampello
