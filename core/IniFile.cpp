#include "IniFile.h"

#include "TextRules.h"

#include <charconv>

namespace rampello {
namespace {

std::string lowerCase(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

// The first `count` characters of UTF-8 text.
std::string_view firstCharacters(std::string_view text, size_t count)
{
    size_t characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == count)
            return text.substr(0, i);
    }
    return text;
}

std::optional<int32_t> parseIniInteger(std::string_view s)
{
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        uint32_t value = 0;
        const auto [end, error] = std::from_chars(s.data() + 2, s.data() + s.size(), value, 16);
        if (error != std::errc{} || end != s.data() + s.size())
            return std::nullopt;
        return static_cast<int32_t>(value); // eight hex digits cover the negative numbers too
    }
    return parseInteger(s);
}

} // namespace

IniFile::IniFile(std::string path, std::string decimalSeparator)
    : m_path(std::move(path)), m_decimalSeparator(std::move(decimalSeparator))
{
    m_sections.emplace_back(); // the lines before the first section
    if (fileExists(m_path))
        parse(decodeText(readFileBytes(m_path)));
}

void IniFile::parse(std::string_view text)
{
    for (std::string& fileLine : splitLines(text)) {
        // CR CR LF (a CR LF file converted once more) ends a line as well: left in the line, the
        // extra CR would turn into a line end of its own at the next save and drop out there, so
        // every save would change the file again.
        while (fileLine.ends_with('\r'))
            fileLine.pop_back();
        // A lone CR inside a line ends a line too (old Mac line ends, hand edits): a value that
        // held it could never be written back, and every later save of the file would fail.
        for (size_t start = 0;;) {
            const size_t end = fileLine.find('\r', start);
            parseLine(fileLine.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
    }
}

void IniFile::parseLine(std::string lineText)
{
    const std::string_view line = trim(lineText);
    if (line.starts_with('[')) {
        m_sectionIndex.try_emplace(lowerCase(trim(line.substr(1, line.find(']') - 1))), m_sections.size());
        m_sections.push_back(Section{std::move(lineText), {}, {}, 0});
        return;
    }
    Section& section = m_sections.back();
    Line entry;
    const size_t equals = line.find('=');
    if (equals != std::string_view::npos && !trim(line.substr(0, equals)).empty()) {
        entry.key = trim(line.substr(0, equals));
        entry.value = trim(line.substr(equals + 1));
        section.keys.try_emplace(lowerCase(entry.key), section.lines.size());
        section.keyLinesEnd = section.lines.size() + 1;
    }
    entry.text = std::move(lineText); // `line` points into it: moved last
    section.lines.push_back(std::move(entry));
}

const IniFile::Line* IniFile::find(std::string_view section, std::string_view key) const
{
    const auto sectionAt = m_sectionIndex.find(lowerCase(section));
    if (sectionAt == m_sectionIndex.end())
        return nullptr;
    const Section& found = m_sections[sectionAt->second];
    const auto keyAt = found.keys.find(lowerCase(key));
    return keyAt == found.keys.end() ? nullptr : &found.lines[keyAt->second];
}

std::optional<std::string_view> IniFile::rawValue(std::string_view section, std::string_view key) const
{
    if (const Line* line = find(section, key))
        return std::string_view(line->value);
    return std::nullopt;
}

bool IniFile::valueExists(std::string_view section, std::string_view key) const
{
    return find(section, key) != nullptr;
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                const std::string& defaultValue) const
{
    const auto value = rawValue(section, key);
    return value ? std::string(firstCharacters(*value, kMaxIniValueLength)) : defaultValue;
}

int32_t IniFile::readInteger(std::string_view section, std::string_view key, int32_t defaultValue) const
{
    const auto value = rawValue(section, key);
    return value ? parseIniInteger(*value).value_or(defaultValue) : defaultValue;
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool defaultValue) const
{
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double IniFile::readFloat(std::string_view section, std::string_view key, double defaultValue) const
{
    const auto value = rawValue(section, key);
    return value ? parseDecimal(*value, m_decimalSeparator).value_or(defaultValue) : defaultValue;
}

IniFile::Section& IniFile::sectionForWriting(std::string_view section)
{
    const auto [at, added] = m_sectionIndex.try_emplace(lowerCase(section), m_sections.size());
    if (added) {
        // An empty line sets a new section apart from the one before it.
        Section& last = m_sections.back();
        const bool fileEmpty = m_sections.size() == 1 && last.lines.empty();
        if (!fileEmpty && (last.lines.empty() || !trim(last.lines.back().text).empty()))
            last.lines.push_back(Line{});
        // Not `"[" + std::string(section)`: GCC 12 warns falsely there at -O3 (-Wrestrict, GCC
        // bug 105651).
        m_sections.push_back(Section{std::string(1, '[').append(section).append(1, ']'), {}, {}, 0});
    }
    return m_sections[at->second];
}

bool fitsIniLine(std::string_view text)
{
    return text.find_first_of("\r\n") == std::string_view::npos;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    // A line break would start a new key or section of the text's choosing.
    if (!fitsIniLine(section) || !fitsIniLine(key) || !fitsIniLine(value))
        throw IniValueError("Unable to write to " + m_path + ": the value of \"" +
                            std::string(firstCharacters(key, 64)) + "\" in [" +
                            std::string(firstCharacters(section, 64)) + "] holds a line break");
    Section& target = sectionForWriting(section);
    const auto [at, added] = target.keys.try_emplace(lowerCase(key), target.keyLinesEnd);
    if (added) {
        // After the section's last key, before any blank or comment lines that close it.
        target.lines.insert(target.lines.begin() + std::ptrdiff_t(target.keyLinesEnd),
                            Line{{}, std::string(key), {}});
        ++target.keyLinesEnd;
    }
    Line& line = target.lines[at->second];
    // The file is read as UTF-8 only when all of it is UTF-8: one value of other bytes would
    // turn every other value into Windows-1251 mojibake at the next start. Such a value is taken
    // as Windows-1251 here already, as reading it back would.
    line.value = isValidUtf8(value) ? std::string(value) : windows1251ToUtf8(value);
    line.text = line.key + "=" + line.value;
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int32_t value)
{
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value)
{
    writeString(section, key, value ? "1" : "0");
}

void IniFile::writeFloat(std::string_view section, std::string_view key, double value)
{
    writeString(section, key, formatDecimal(value, m_decimalSeparator));
}

std::string IniFile::text() const
{
    std::string out;
    for (const Section& section : m_sections) {
        if (!section.header.empty())
            out.append(section.header).append("\n");
        for (const Line& line : section.lines)
            out.append(line.text).append("\n");
    }
    return out;
}

void IniFile::save() const
{
    try {
        writeFileAtomically(m_path, text());
    } catch (const FileError&) {
        throw IniWriteError("Unable to write to " + m_path);
    }
}

} // namespace rampello
