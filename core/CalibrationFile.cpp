/*
 * Turns a monitor calibration into a ramp of three channels, read from either the vcgt tag of an
 * ICC display profile (a table or a formula) or the data of an Argyll CAL file, and writes a ramp
 * back as CAL text. lutFileKind picks the reader from the file's extension, and
 * readCalibrationIntoRamp dispatches on it, leaving curve files to other code. Every malformed
 * input throws CalibrationFormatError with a reason in plain words; a valid profile without a vcgt
 * tag throws NoCalibrationTagError. Point i of each channel stands for the input i/255.
 */
#include "CalibrationFile.h"

#include "RampResampling.h"
#include "TextFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace rampello {
namespace {

// --- ICC profiles --------------------------------------------------------------------------

constexpr size_t kIccHeaderSize = 128;
constexpr size_t kTagEntrySize = 12;

// Reads four bytes at `at`, most significant first; there is no bounds check, so callers must
// confirm that at + 4 fits. For example, bytes 00 00 01 80 give 384.
uint32_t bigEndian32(std::string_view bytes, size_t at)
{
    const auto byte = [&](size_t i) { return uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

uint16_t bigEndian16(std::string_view bytes, size_t at)
{
    const auto byte = [&](size_t i) { return uint16_t(static_cast<unsigned char>(bytes[at + i])); };
    return uint16_t(byte(0) << 8 | byte(1));
}

// Packs four characters the way ICC stores signatures, first character in the highest byte.
constexpr uint32_t signature(const char (&text)[5])
{
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 |
           uint32_t(uint8_t(text[2])) << 8 | uint32_t(uint8_t(text[3]));
}

// The reverse of signature, for error messages; bytes outside printable ASCII become '?'.
std::string signatureName(uint32_t value)
{
    std::string name;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = char((value >> shift) & 0xFF);
        name += (c >= 0x20 && c < 0x7F) ? c : '?';
    }
    return name;
}

[[noreturn]] void refuse(const std::string& why)
{
    throw CalibrationFormatError(why);
}

// A table vcgt: 1 or 3 channels of `count` entries of 1 or 2 bytes.
tramparray vcgtTable(std::string_view tag)
{
    // Tag layout: type signature at 0, kind at 8, then channels, entries per channel and bytes per
    // entry at 12, 14 and 16, with the data starting at 18.
    if (tag.size() < 18)
        refuse("the calibration tag is cut short");
    const uint16_t channels = bigEndian16(tag, 12);
    const uint16_t count = bigEndian16(tag, 14);
    const uint16_t entrySize = bigEndian16(tag, 16);
    if (channels != 1 && channels != 3)
        refuse("the calibration tag has " + std::to_string(channels) + " channels, not 1 or 3");
    if (entrySize != 1 && entrySize != 2)
        refuse("the calibration tag has entries of " + std::to_string(entrySize) + " bytes, not 1 or 2");
    if (count < 2)
        refuse("the calibration tag has " + std::to_string(count) + " entries per channel, at least 2 are needed");
    // At most 3 × 65535 × 2 bytes, so no overflow. The comparison subtracts from a size already
    // known to be at least 18, so it cannot wrap.
    const size_t dataSize = size_t(channels) * count * entrySize;
    if (tag.size() - 18 < dataSize)
        refuse("the calibration tag is cut short");

    tramparray ramp{};
    std::vector<uint16_t> table(count);
    for (int channel = 0; channel < 3; ++channel) {
        // A one-channel table starts at offset 18 for every channel, so it feeds red, green and
        // blue alike. With 3 channels of 256 two-byte entries, green starts at 18 + 512.
        const size_t start = 18 + size_t(channels == 3 ? channel : 0) * count * entrySize;
        for (size_t j = 0; j < count; ++j)
            table[j] = entrySize == 2 ? bigEndian16(tag, start + 2 * j)
                                      : uint16_t(uint8_t(tag[start + j]) * 257u);
        // The table is resampled to the ramp's length whatever its own count, so 2 entries work as
        // well as 1024.
        const tramparrayX curve = resampleCurveFromSize(table);
        std::copy(curve.begin(), curve.end(), ramp.begin() + channel * kRampPoints);
    }
    return ramp;
}

// A formula vcgt: per channel gamma, minimum and maximum (s15.16), value = min + (max − min)·x^gamma.
tramparray vcgtFormula(std::string_view tag)
{
    // A 12-byte header, then for each channel three s15.16 numbers of four bytes: 36 bytes.
    if (tag.size() < 12 + 36)
        refuse("the calibration tag is cut short");
    tramparray ramp{};
    for (int channel = 0; channel < 3; ++channel) {
        const auto fixed = [&](size_t k) {
            // Channel c's values start at 12 + 12c and are signed 16.16: 0x00028000 reads as 2.5.
            return double(int32_t(bigEndian32(tag, 12 + size_t(channel) * 12 + k * 4))) / 65536.0;
        };
        const double gamma = fixed(0), minimum = fixed(1), maximum = fixed(2);
        // A gamma of 0 is refused. A maximum below the minimum is accepted and gives a falling
        // curve.
        if (!(gamma > 0.0 && gamma <= 20.0))
            refuse("the calibration formula has the gamma " + std::to_string(gamma) + ", outside 0..20");
        if (minimum < 0.0 || minimum > 1.0 || maximum < 0.0 || maximum > 1.0)
            refuse("the calibration formula's minimum or maximum lies outside 0..1");
        for (int i = 0; i < kRampPoints; ++i) {
            // With gamma 2.2, minimum 0 and maximum 1, point 128 gives (128/255)^2.2 ≈ 0.2195,
            // stored as about 14386.
            const double value = minimum + (maximum - minimum) * std::pow(i / 255.0, gamma);
            rampValue(ramp, Channel(channel), i) = uint16_t(roundHalfEven(value * 65535.0));
        }
    }
    return ramp;
}

// --- CGATS --------------------------------------------------------------------------------

// Whitespace-separated words; a quoted string is one word (quotes dropped), "#" starts a comment
// up to the end of the line.
std::vector<std::string_view> cgatsWords(std::string_view text)
{
    // The words are views into `text`, which must outlive them. Only a '#' at the start of a word
    // begins a comment; inside a word it stays part of it. A quote right after a word ends that
    // word and starts a new one.
    std::vector<std::string_view> words;
    size_t i = 0;
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (i < text.size()) {
        if (isSpace(text[i])) {
            ++i;
        } else if (text[i] == '#') {
            while (i < text.size() && text[i] != '\n')
                ++i;
        } else if (text[i] == '"') {
            const size_t end = text.find('"', i + 1);
            if (end == std::string_view::npos)
                refuse("a quoted text is not closed");
            words.push_back(text.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            const size_t start = i;
            while (i < text.size() && !isSpace(text[i]) && text[i] != '"')
                ++i;
            words.push_back(text.substr(start, i - start));
        }
    }
    return words;
}

std::optional<double> parseNumber(std::string_view word)
{
    // from_chars does not take a leading '+', so it is dropped first. Trailing characters, an
    // empty word, and "inf" or "nan" are all refused.
    if (!word.empty() && word.front() == '+')
        word.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// A table has at most this many rows: far more than any calibration holds.
constexpr size_t kMaxCalRows = 65536;

std::string formatNumber(double value)
{
    char text[32];
    // Fixed notation with 8 decimals, so 0.5 becomes "0.50000000"; 32 characters are ample for
    // values in 0..1.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 8);
    return std::string(text, result.ptr);
}

} // namespace

LutFileKind lutFileKind(const std::string& path)
{
    // Compared in lower case (ASCII only), so ".ICM" counts as a profile. Any other extension, or
    // none, means a curve file.
    std::string extension = fileExtension(path);
    std::ranges::transform(extension, extension.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
    });
    if (extension == ".icc" || extension == ".icm")
        return LutFileKind::IccProfile;
    if (extension == ".cal")
        return LutFileKind::ArgyllCal;
    return LutFileKind::Curve;
}

tramparray parseVcgtProfile(std::string_view bytes)
{
    // Checks run in order: room for the header and tag count, the "acsp" magic at 36, a declared
    // size within the file and large enough, then the "mntr" class at 12.
    if (bytes.size() < kIccHeaderSize + 4)
        refuse("the file is too short to be an ICC profile");
    if (bigEndian32(bytes, 36) != signature("acsp"))
        refuse("the file is not an ICC profile");
    const uint32_t declaredSize = bigEndian32(bytes, 0);
    if (declaredSize > bytes.size())
        refuse("the profile is cut short: it declares " + std::to_string(declaredSize) + " bytes, the file has " +
               std::to_string(bytes.size()));
    if (declaredSize < kIccHeaderSize + 4)
        refuse("the profile declares a size of " + std::to_string(declaredSize) + " bytes, too small for a profile");
    // Cut to the declared size, so trailing bytes are ignored and tag offsets are checked against
    // the profile itself.
    bytes = bytes.substr(0, declaredSize);
    const uint32_t deviceClass = bigEndian32(bytes, 12);
    if (deviceClass != signature("mntr"))
        refuse("the profile is of the class '" + signatureName(deviceClass) + "', not a display profile ('mntr')");

    const uint32_t tagCount = bigEndian32(bytes, kIccHeaderSize);
    // Multiplied in 64 bits so a huge tag count cannot wrap; this makes every entry read in the
    // loop lie inside the profile.
    if (uint64_t(tagCount) * kTagEntrySize > bytes.size() - kIccHeaderSize - 4)
        refuse("the profile's tag table is cut short");
    // The first entry with the vcgt signature decides the result; any later one is never looked
    // at.
    for (uint32_t t = 0; t < tagCount; ++t) {
        const size_t entry = kIccHeaderSize + 4 + size_t(t) * kTagEntrySize;
        if (bigEndian32(bytes, entry) != signature("vcgt"))
            continue;
        const uint32_t offset = bigEndian32(bytes, entry + 4);
        const uint32_t size = bigEndian32(bytes, entry + 8);
        // Summed in 64 bits so an offset near 2^32 cannot wrap past the check.
        if (uint64_t(offset) + size > bytes.size())
            refuse("the calibration tag lies beyond the end of the profile");
        const std::string_view tag = bytes.substr(offset, size);
        if (tag.size() < 12)
            refuse("the calibration tag is cut short");
        if (bigEndian32(tag, 0) != signature("vcgt"))
            refuse("the calibration tag is of the type '" + signatureName(bigEndian32(tag, 0)) + "', not 'vcgt'");
        switch (bigEndian32(tag, 8)) {
        case 0:
            return vcgtTable(tag);
        case 1:
            return vcgtFormula(tag);
        default:
            refuse("the calibration tag is of an unknown kind " + std::to_string(bigEndian32(tag, 8)));
        }
    }
    // Reached when no entry is named vcgt, including a profile with no tags at all.
    throw NoCalibrationTagError();
}

tramparray readVcgtProfile(const std::string& path)
{
    return parseVcgtProfile(readFileBytes(path));
}

tramparray parseCalText(std::string_view text)
{
    const std::vector<std::string_view> words = cgatsWords(text);
    // Returns words.size() when the word is absent. Each search starts where the previous marker
    // was found, so a missing marker makes every later search fail too.
    const auto find = [&](std::string_view word, size_t from) {
        return size_t(std::find(words.begin() + std::ptrdiff_t(from), words.end(), word) - words.begin());
    };
    const size_t formatStart = find("BEGIN_DATA_FORMAT", 0);
    const size_t formatEnd = find("END_DATA_FORMAT", formatStart);
    if (formatEnd >= words.size())
        refuse("the file has no data format (BEGIN_DATA_FORMAT ... END_DATA_FORMAT)");
    const size_t dataStart = find("BEGIN_DATA", formatEnd);
    const size_t dataEnd = find("END_DATA", dataStart);
    if (dataEnd >= words.size())
        refuse("the file has no data (BEGIN_DATA ... END_DATA)");

    // The words between the format markers name the columns, in the order the data rows use.
    const std::vector<std::string_view> fields(words.begin() + std::ptrdiff_t(formatStart + 1),
                                               words.begin() + std::ptrdiff_t(formatEnd));
    const auto column = [&](std::string_view name) {
        const auto at = std::ranges::find(fields, name);
        if (at == fields.end())
            refuse("the column " + std::string(name) + " is missing");
        return size_t(at - fields.begin());
    };
    // The four columns may appear in any order among others. A missing one is refused here, which
    // also keeps fields non-empty before the divisions below.
    const size_t columns[4] = {column("RGB_I"), column("RGB_R"), column("RGB_G"), column("RGB_B")};

    const size_t values = dataEnd - dataStart - 1;
    if (values % fields.size() != 0)
        refuse("the data has " + std::to_string(values) + " values, not a whole number of rows of " +
               std::to_string(fields.size()));
    const size_t rows = values / fields.size();
    if (rows < 2)
        refuse("the data has " + std::to_string(rows) + " rows, at least 2 are needed");
    if (rows > kMaxCalRows)
        refuse("the data has " + std::to_string(rows) + " rows, more than " + std::to_string(kMaxCalRows));
    // NUMBER_OF_SETS is checked only when it appears before the data with a word after it; when it
    // is absent the row count is taken as found.
    const size_t declaredSets = find("NUMBER_OF_SETS", 0);
    if (declaredSets + 1 < dataStart) {
        const auto sets = parseNumber(words[declaredSets + 1]);
        if (!sets || *sets != double(rows))
            refuse("NUMBER_OF_SETS says " + std::string(words[declaredSets + 1]) + ", the data has " +
                   std::to_string(rows) + " rows");
    }

    // table[c][row]: input, red, green, blue
    std::vector<double> table[4];
    // Rows are read row by row, each column picked by its index. RGB_I must rise strictly, which
    // keeps x1 > x0 in the interpolation below, so it never divides by zero.
    for (size_t row = 0; row < rows; ++row)
        for (size_t c = 0; c < 4; ++c) {
            const std::string_view word = words[dataStart + 1 + row * fields.size() + columns[c]];
            const auto value = parseNumber(word);
            if (!value)
                refuse("the value \"" + std::string(word) + "\" of row " + std::to_string(row + 1) + " is not a number");
            if (*value < 0.0 || *value > 1.0)
                refuse("the value " + std::string(word) + " of row " + std::to_string(row + 1) + " lies outside 0..1");
            if (c == 0 && row > 0 && !(*value > table[0].back()))
                refuse("RGB_I does not rise at row " + std::to_string(row + 1));
            table[c].push_back(*value);
        }
    // The input column must start within 1e-6 of 0 and end within 1e-6 of 1.
    constexpr double kEnds = 1e-6;
    if (table[0].front() > kEnds || table[0].back() < 1.0 - kEnds)
        refuse("RGB_I does not run from 0 to 1");

    tramparray ramp{};
    // `below` is the row starting the current segment. It only moves forward, because x rises, and
    // stops at rows − 2, so below + 1 is always a valid row. With inputs 0, 0.5 and 1, point 128
    // (x ≈ 0.502) uses segment 1 with t ≈ 0.004.
    size_t below = 0;
    for (int i = 0; i < kRampPoints; ++i) {
        const double x = i / 255.0;
        while (below + 2 < rows && table[0][below + 1] <= x)
            ++below;
        const double x0 = table[0][below], x1 = table[0][below + 1];
        // The clamp keeps t within 0..1 when x lies just outside the table, as at x = 0 with a
        // first input of up to 1e-6.
        const double t = std::clamp((x - x0) / (x1 - x0), 0.0, 1.0);
        for (int c = 0; c < 3; ++c) {
            const auto& curve = table[c + 1];
            const double value = curve[below] + t * (curve[below + 1] - curve[below]);
            rampValue(ramp, Channel(c), i) = uint16_t(roundHalfEven(std::clamp(value, 0.0, 1.0) * 65535.0));
        }
    }
    return ramp;
}

tramparray readCalFile(const std::string& path)
{
    return parseCalText(readFileBytes(path));
}

std::string calFileText(const tramparray& ramp, const std::string& created)
{
    // Double quotes become apostrophes and line breaks become spaces, so CREATED stays one quoted
    // word when cgatsWords reads it.
    std::string quoted = created;
    std::ranges::replace(quoted, '"', '\'');
    std::ranges::replace(quoted, '\n', ' ');
    std::ranges::replace(quoted, '\r', ' ');
    std::string text = "CAL    \n\n"
                       "DESCRIPTOR \"Argyll Device Calibration State\"\n"
                       "ORIGINATOR \"Rampello\"\n"
                       "CREATED \"" + quoted + "\"\n"
                       "KEYWORD \"DEVICE_CLASS\"\n"
                       "DEVICE_CLASS \"DISPLAY\"\n"
                       "KEYWORD \"COLOR_REP\"\n"
                       "COLOR_REP \"RGB\"\n\n"
                       "NUMBER_OF_FIELDS 4\n"
                       "BEGIN_DATA_FORMAT\n"
                       "RGB_I RGB_R RGB_G RGB_B\n"
                       "END_DATA_FORMAT\n\n"
                       "NUMBER_OF_SETS 256\n"
                       "BEGIN_DATA\n";
    // Writes one row per ramp point, RGB_I going from 0 to 1, which parseCalText accepts; the
    // header's NUMBER_OF_SETS of 256 has to match that row count.
    for (int i = 0; i < kRampPoints; ++i) {
        text += formatNumber(i / 255.0);
        for (int c = 0; c < 3; ++c)
            text += ' ' + formatNumber(rampValue(ramp, Channel(c), i) / 65535.0);
        text += '\n';
    }
    text += "END_DATA\n";
    return text;
}

void writeCalFile(const std::string& path, const tramparray& ramp, const std::string& created)
{
    writeFileAtomically(path, calFileText(ramp, created));
}

bool readCalibrationIntoRamp(const std::string& path, tramparray& ramp)
{
    // The ramp is assigned only after a reader returns, so a thrown error leaves it unchanged.
    // False means a curve file, which this function does not read.
    switch (lutFileKind(path)) {
    case LutFileKind::IccProfile:
        ramp = readVcgtProfile(path);
        return true;
    case LutFileKind::ArgyllCal:
        ramp = readCalFile(path);
        return true;
    case LutFileKind::Curve:
        break;
    }
    return false;
}

} // namespace rampello
