/*
 * Finds the ICC profile of a PNG file, held in memory or read from disk. parsePngProfile walks the
 * chunks from just past the signature and hands the first "iCCP" chunk to chunkProfile.
 * chunkProfile checks that chunk's CRC, name and compression method and passes the compressed
 * stream on to inflateProfile. Every outcome, good or bad, comes back as one PngProfile whose
 * problem field says which, and problem() builds the failures.
 */
#include "cms/PngProfile.h"

#include <zlib.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace rampello {
namespace {

// The eight bytes every PNG file starts with.
constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
// The format keeps lengths below 2^31 so that they fit a signed 32-bit integer.
constexpr uint32_t kMostChunkLength = 0x7fffffffu;

// Reads four bytes as an unsigned big-endian number, the order PNG uses for lengths and CRCs;
// callers have already checked that all four lie inside `bytes`.
uint32_t bigEndian(std::string_view bytes, std::size_t at)
{
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
}

PngProfile problem(PngProfileProblem what)
{
    PngProfile result;
    result.problem = what;
    return result;
}

// Inflates a zlib stream, refusing to grow past the profile limit (a small stream can expand
// to gigabytes) and stopping when the input gives no more progress.
PngProfile inflateProfile(std::string_view stream)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return problem(PngProfileProblem::BadStream);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    z.avail_in = uInt(stream.size());
    PngProfile result;
    std::array<uint8_t, 64 * 1024> buffer{};
    int status = Z_OK;
    while (status == Z_OK) {
        z.next_out = buffer.data();
        z.avail_out = uInt(buffer.size());
        status = inflate(&z, Z_NO_FLUSH);
        const std::size_t produced = buffer.size() - z.avail_out;
        // The limit is checked before the new bytes are appended, so the kept profile never goes
        // past it, not even by one 64 KiB buffer.
        if (result.profile.size() + produced > kMostEmbeddedProfileBytes) {
            inflateEnd(&z);
            return problem(PngProfileProblem::TooLarge);
        }
        result.profile.insert(result.profile.end(), buffer.begin(), buffer.begin() + std::ptrdiff_t(produced));
        // Z_OK with no output and no input left means the data ran out before the stream's end
        // mark; without this break the loop would call inflate forever.
        if (status == Z_OK && produced == 0 && z.avail_in == 0)
            break; // the stream ends before its end mark
    }
    inflateEnd(&z);
    if (status != Z_STREAM_END)
        return problem(PngProfileProblem::BadStream);
    // A stream that ends properly but yields no bytes is still treated as a damaged profile.
    result.problem = result.profile.empty() ? PngProfileProblem::BadStream : PngProfileProblem::None;
    return result;
}

PngProfile chunkProfile(std::string_view type, std::string_view data, uint32_t crc)
{
    // The PNG CRC covers the chunk type and data, not the length field.
    uLong computed = crc32(0, reinterpret_cast<const Bytef*>(type.data()), uInt(type.size()));
    computed = crc32(computed, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size()));
    if (computed != crc)
        return problem(PngProfileProblem::BadCrc);
    // The data holds the profile name, a zero byte, one compression-method byte, then the stream;
    // for "sRGB\0\0…" the zero is at 4, the method at 5 and the stream starts at 6.
    const std::size_t zero = data.find('\0');
    if (zero == std::string_view::npos)
        return problem(PngProfileProblem::NameUnterminated);
    // The size test also catches a chunk that ends right after the name's zero byte.
    if (zero + 1 >= data.size() || data[zero + 1] != 0)
        return problem(PngProfileProblem::BadCompression);
    return inflateProfile(data.substr(zero + 2));
}

} // namespace

PngProfile parsePngProfile(std::string_view bytes)
{
    if (!bytes.starts_with(kSignature))
        return problem(PngProfileProblem::NotPng);
    std::size_t at = kSignature.size();
    while (at < bytes.size()) {
        // Each chunk needs 12 bytes besides its data: four each for the length, the type and the
        // CRC.
        if (bytes.size() - at < 12)
            return problem(PngProfileProblem::Truncated);
        const uint32_t length = bigEndian(bytes, at);
        if (length > kMostChunkLength)
            return problem(PngProfileProblem::BadChunkLength);
        // Written as a subtraction so the sum cannot wrap; a chunk at 8 with length 13 needs at
        // least 33 bytes in all.
        if (bytes.size() - at - 12 < length)
            return problem(PngProfileProblem::Truncated);
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view data = bytes.substr(at + 8, length);
        if (type == "iCCP")
            return chunkProfile(type, data, bigEndian(bytes, at + 8 + length));
        // Nothing after IEND is looked at; reaching it, or the end of the bytes, means the file
        // has no profile.
        if (type == "IEND")
            break;
        at += 12 + std::size_t(length);
    }
    return problem(PngProfileProblem::NoProfile);
}

PngProfile readPngProfile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    if (in.is_open())
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty but readable file is not an error here; it goes to the parser and comes back as
    // NotPng.
    if (!in.is_open() || in.bad()) {
        PngProfile result = problem(PngProfileProblem::Unreadable);
        result.error = std::strerror(errno);
        return result;
    }
    return parsePngProfile(bytes);
}

} // namespace rampello
