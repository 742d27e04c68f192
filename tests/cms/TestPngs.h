#pragma once
// PNG files built byte by byte for the tests: chunks with their check sums, pictures of any depth
// and colour type, an "iCCP" chunk with a profile made by the colour engine, and the damaged and
// hostile variants the profile reader must survive.

#include <lcms2.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

namespace rampello::test {

inline std::string bigEndian32(uint32_t value)
{
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

inline const std::string& pngSignature()
{
    static const std::string signature("\x89PNG\r\n\x1a\n", 8);
    return signature;
}

// One chunk: length, type, data and the check sum of type and data.
inline std::string pngChunk(const std::string& type, const std::string& data)
{
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), uInt(type.size()));
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size()));
    return bigEndian32(uint32_t(data.size())) + type + data + bigEndian32(uint32_t(crc));
}

inline std::string zlibCompress(const std::string& bytes, int level = 6)
{
    uLongf size = compressBound(uLong(bytes.size()));
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
              uLong(bytes.size()), level);
    out.resize(size);
    return out;
}

inline std::string profileBytes(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    cmsSaveProfileToMem(profile, nullptr, &size);
    std::string bytes(size, '\0');
    cmsSaveProfileToMem(profile, bytes.data(), &size);
    cmsCloseProfile(profile);
    return bytes;
}

// The "iCCP" chunk of a profile: name, zero byte, compression method, zlib stream.
inline std::string iccpChunk(const std::string& profile, const std::string& name = "ICC profile", char method = 0)
{
    return pngChunk("iCCP", name + std::string(1, '\0') + std::string(1, method) + zlibCompress(profile));
}

// A picture of `rows` (each row's samples, without the filter byte), with chunks before and after
// the image data. Colour types: 0 grey, 2 RGB.
inline std::string pngPicture(uint32_t width, const std::vector<std::string>& rows, int bitDepth, int colourType,
                              const std::string& beforeData = {}, const std::string& afterData = {})
{
    std::string header = bigEndian32(width) + bigEndian32(uint32_t(rows.size()));
    header += char(bitDepth);
    header += char(colourType);
    header += std::string(3, '\0');
    std::string raw;
    for (const std::string& row : rows)
        raw += std::string(1, '\0') + row;
    return pngSignature() + pngChunk("IHDR", header) + beforeData + pngChunk("IDAT", zlibCompress(raw)) +
           afterData + pngChunk("IEND", "");
}

// A width x height RGB picture of 8 or 16 bits per channel whose pixel (x, y) is `pixel(x, y)`
// (each channel 0..65535, its high byte taken for 8 bits).
template <typename Pixel>
std::string rgbPng(uint32_t width, uint32_t height, int bitDepth, Pixel pixel, const std::string& beforeData = {},
                   const std::string& afterData = {})
{
    std::vector<std::string> rows;
    for (uint32_t y = 0; y < height; ++y) {
        std::string row;
        for (uint32_t x = 0; x < width; ++x)
            for (const uint16_t value : pixel(x, y)) {
                if (bitDepth == 16)
                    row += char(value >> 8);
                row += char(bitDepth == 16 ? value & 0xff : value >> 8);
            }
        rows.push_back(row);
    }
    return pngPicture(width, rows, bitDepth, 2, beforeData, afterData);
}

} // namespace rampello::test
