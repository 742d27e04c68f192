#pragma once
// Settings files in the INI layout: "[section]" lines open sections, "key=value" lines hold the
// settings.
//
// Section and key names match without regard to letter case. Updating a key keeps its line where
// it is; a new key goes after the last key of its section, a new section to the end of the file,
// so a new file lists its keys in the order they were written. Every other line (unknown keys,
// comments, anything unreadable) is kept as it is. Of repeated sections or keys the first counts.
//
// Changes stay in memory until save(), which replaces the whole file atomically.

#include "TextFile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rampello {

// The file cannot be written; the message is "Unable to write to <path>".
class IniWriteError : public FileError
{
public:
    using FileError::FileError;
};

// A value that would change the file's layout (a CR or LF inside it): refused, never written.
// The message is "Unable to write to <path>" with the key that held it.
class IniValueError : public IniWriteError
{
public:
    using IniWriteError::IniWriteError;
};

// Whether text can stand in the file as a value, section or key name: it holds no CR or LF.
// Where the user chooses something that goes into the settings (a file name), this is checked
// at the choice.
bool fitsIniLine(std::string_view text);

// Longest value the readers return, in characters.
constexpr size_t kMaxIniValueLength = 2047;

class IniFile
{
public:
    // Reads `path`; a missing file is an empty one. Throws FileError when the file exists but
    // cannot be read. Floats are read and written with `decimalSeparator`.
    explicit IniFile(std::string path, std::string decimalSeparator = ".");

    const std::string& path() const { return m_path; }

    bool valueExists(std::string_view section, std::string_view key) const;
    // Up to kMaxIniValueLength characters of the value; the default when the key is missing.
    std::string readString(std::string_view section, std::string_view key,
                           const std::string& defaultValue) const;
    // Decimal, or hexadecimal after "0x" (any case); the default when missing or unparsable.
    int32_t readInteger(std::string_view section, std::string_view key, int32_t defaultValue) const;
    // An integer; non-zero is true.
    bool readBool(std::string_view section, std::string_view key, bool defaultValue) const;
    // A decimal number with the file's decimal separator; the default when empty or unparsable.
    double readFloat(std::string_view section, std::string_view key, double defaultValue) const;

    // Throws IniValueError, and changes nothing, when the section, key or value does not fit a line.
    // A value that is not UTF-8 is written as its Windows-1251 reading, so the file stays UTF-8.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int32_t value);
    void writeBool(std::string_view section, std::string_view key, bool value); // "1" or "0"
    void writeFloat(std::string_view section, std::string_view key, double value);

    // The file as save() writes it.
    std::string text() const;
    // Replaces the file with text(). Throws IniWriteError; the previous file is then left whole.
    void save() const;

private:
    struct Line
    {
        std::string text;
        std::string key;   // empty for a line that holds no key
        std::string value; // trimmed
    };
    struct Section
    {
        std::string header; // the "[name]" line; empty for the lines before the first section
        std::vector<Line> lines;
        std::unordered_map<std::string, size_t> keys; // lower-case key -> first line holding it
        size_t keyLinesEnd = 0;                       // one past the last line holding a key
    };

    void parse(std::string_view text);
    void parseLine(std::string lineText);
    const Line* find(std::string_view section, std::string_view key) const;
    std::optional<std::string_view> rawValue(std::string_view section, std::string_view key) const;
    Section& sectionForWriting(std::string_view section);

    std::string m_path;
    std::string m_decimalSeparator;
    std::vector<Section> m_sections;
    std::unordered_map<std::string, size_t> m_sectionIndex; // lower-case name -> first section
};

} // namespace rampello
