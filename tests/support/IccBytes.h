#pragma once
// Profiles built byte by byte, for readers of hostile input: a header of the given class, a tag
// table and the tags' data as given, nothing checked.

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace rampello::test {

inline void putBigEndian(std::string& bytes, uint64_t value, int size)
{
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
        bytes += char((value >> shift) & 0xFF);
}

// The data of a table calibration tag: `channels` curves of `values` each (one curve repeated),
// entries of `entrySize` bytes.
inline std::string vcgtTableTag(const std::vector<std::vector<uint16_t>>& curves, int entrySize = 2)
{
    std::string tag = "vcgt";
    putBigEndian(tag, 0, 4); // reserved
    putBigEndian(tag, 0, 4); // table
    putBigEndian(tag, curves.size(), 2);
    putBigEndian(tag, curves.empty() ? 0 : curves[0].size(), 2);
    putBigEndian(tag, uint64_t(entrySize), 2);
    for (const auto& curve : curves)
        for (const uint16_t value : curve)
            putBigEndian(tag, value, entrySize);
    return tag;
}

// The data of a formula calibration tag: gamma, minimum and maximum per channel.
inline std::string vcgtFormulaTag(const std::vector<std::array<double, 3>>& channels)
{
    std::string tag = "vcgt";
    putBigEndian(tag, 0, 4);
    putBigEndian(tag, 1, 4);
    for (const auto& channel : channels)
        for (const double value : channel)
            putBigEndian(tag, uint32_t(int32_t(value * 65536.0)), 4);
    return tag;
}

// A profile of class `deviceClass` with the tags given as signature and data.
inline std::string iccProfile(const std::string& deviceClass,
                              const std::vector<std::pair<std::string, std::string>>& tags)
{
    const size_t tableEnd = 128 + 4 + 12 * tags.size();
    std::string data;
    std::string table;
    putBigEndian(table, tags.size(), 4);
    for (const auto& [name, bytes] : tags) {
        table += name;
        putBigEndian(table, tableEnd + data.size(), 4);
        putBigEndian(table, bytes.size(), 4);
        data += bytes;
        while (data.size() % 4)
            data += '\0';
    }
    std::string header;
    putBigEndian(header, 128 + table.size() + data.size(), 4);
    header += "lcms";
    putBigEndian(header, 0x02400000, 4);
    header += deviceClass + "RGB XYZ ";
    header.resize(36, '\0');
    header += "acsp";
    header.resize(128, '\0');
    return header + table + data;
}

} // namespace rampello::test
