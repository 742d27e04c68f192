#pragma once
// What the INI harnesses share: their input's layout, and the keys an INI text holds, found
// independently of IniFile.

#include "TextRules.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rampello::fuzz {

// An INI harness's input: the first byte picks the decimal separator the file is read with (","
// when odd, else "."), the rest is the file's text. Nothing for an empty input.
struct IniInput
{
    std::string separator;
    std::string_view text;
};

inline std::optional<IniInput> iniInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return std::nullopt;
    return IniInput{data[0] & 1 ? "," : ".",
                    std::string_view(reinterpret_cast<const char*>(data + 1), size - 1)};
}

inline std::string lowerAscii(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

struct IniKey
{
    std::string section;
    std::string key;
    std::string value; // trimmed, as the first line of this key in the first such section holds it

    friend bool operator==(const IniKey&, const IniKey&) = default;
};

// Of repeated sections and keys the first counts; lines before the first section belong to none.
inline std::vector<IniKey> iniKeys(const std::vector<std::string>& lines)
{
    std::vector<IniKey> keys;
    std::set<std::string> sectionsSeen;
    std::set<std::pair<std::string, std::string>> keysSeen;
    bool inSection = false, firstOfItsName = false;
    std::string section;
    for (const std::string& text : lines) {
        const std::string_view line = trim(text);
        if (line.starts_with('[')) {
            const size_t close = line.find(']');
            section =
                trimmed(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
            inSection = true;
            firstOfItsName = sectionsSeen.insert(lowerAscii(section)).second;
            continue;
        }
        const size_t equals = line.find('=');
        if (!inSection || !firstOfItsName || equals == std::string_view::npos)
            continue;
        const std::string key = trimmed(line.substr(0, equals));
        if (key.empty() || !keysSeen.insert({lowerAscii(section), lowerAscii(key)}).second)
            continue;
        keys.push_back({section, key, trimmed(line.substr(equals + 1))});
    }
    return keys;
}

} // namespace rampello::fuzz
