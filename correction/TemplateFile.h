#pragma once
// Template files (".dlp" in the folder "Dark_&_Lite_Profiles" of the program folder) and the
// template list of a correction window.
//
// A file is text, one item per line; each line is trimmed before it is looked at:
//   "HINT: text"       adds "text<br>" to the hint (" <br>" when the text is empty)
//   "CAPTION: text"    sets the caption of the template's radio button
//   "i DARK LIGHT"     a data line (first character a digit): runs of blanks become one blank,
//                      then each blank or TAB ends a field (two TABs in a row leave an empty
//                      field, which breaks the format); the point i (0..255, others are
//                      skipped) and two integers. A later line for the same point wins.
//   anything else      ignored (comments "//", the heading "N DARK LIGHT", empty lines)
// Points without a data line have DARK = LIGHT = 0. A file without "HINT:" lines gets a hint
// built from its figures (builtTemplHint).
//
// A data line that breaks these rules rejects the whole file, and so does a curve that bends
// (leaves the straight line) without ever rising above it (DARK) or falling below it (LIGHT):
// its bend would be scaled by a largest delta of 0.

#include "correction/TemplateCurve.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rampello {

inline constexpr char kTemplFolder[] = "Dark_&_Lite_Profiles/"; // inside the program folder
inline constexpr char kTemplFileExtension[] = ".dlp";

// Why a template file was not loaded. The window words it; for the data and curve problems the
// message is "Ошибка формата данных в файле профиля выгибания теней и светов", the quoted full
// path and a colon, then `line` (or the reason the code names) and "Профиль не загружен".
enum class TemplFileProblem
{
    BadDataLine,  // `line` is the offending line as it stood after trimming
    NoDarkDelta,  // DARK leaves the straight line but nowhere rises above it
    NoLightDelta, // LIGHT leaves the straight line but nowhere falls below it
    Unreadable,   // the file could not be read; `line` holds the system's reason
};

struct TemplFileError
{
    TemplFileProblem problem;
    std::string path; // the full path (the file name alone when the text came from elsewhere)
    std::string line;

    bool operator==(const TemplFileError&) const = default;
};

using TemplFileResult = std::variant<TTemplCurve, TemplFileError>;

// Reads the template in `bytes` (a file's content: UTF-8 or Windows-1251, LF or CR LF).
// `FileName` becomes the template's file name and the error's path.
TemplFileResult readTemplText(std::string_view bytes, const std::string& FileName);

// Reads folder + FileName (`folder` ends with '/'); errors carry the full path.
TemplFileResult readTemplFile(const std::string& folder, const std::string& FileName);

// The text of the default file "Dark_Lite_Profile.dlp" (UTF-8, CR LF line ends). `generatedAt`
// is the moment of writing in the user's short date and long time format, e.g. "13.12.2026
// 18:45:07"; it ends the first line.
std::string defaultTemplFileText(std::string_view generatedAt);

struct TemplCurvesLoad
{
    TTemplCurvesArr TemplCurvesArr;     // at most kMaxTemplCurves, in file name order; never empty
    std::vector<TemplFileError> errors; // files left out, in order; each one a message to the user
    std::vector<std::string> errorLog;  // entries for the error log (writing the default file failed)
};

// Fills the template list from programFolder + "Dark_&_Lite_Profiles/" (programFolder ends with
// '/'): the ".dlp" files (letter case of the extension aside) in name order until ten are loaded.
// When the folder holds no ".dlp" file, the default template is the only entry and its file is
// written there (the folder is created when missing); when writing fails, nothing is left at
// the target and the reason goes to `errorLog`. When files exist but none of them loads, the
// default template is the only entry and nothing is written, so no file of the user is replaced.
TemplCurvesLoad LoadTemplCurves(const std::string& programFolder, std::string_view generatedAt);

} // namespace rampello
