#pragma once
// The ICC profile a PNG file carries in its "iCCP" chunk, read without the image decoder: some
// decoders drop a profile they judge out of place or unfit, and the picture is still meant to be
// shown through it. The file is hostile input: the chunk list is walked as the PNG format lays it
// out, every length is checked against the bytes there are, and the profile inflates to a bounded
// size.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rampello {

// The largest profile taken from a picture; real display and device-link profiles are far smaller.
constexpr std::size_t kMostEmbeddedProfileBytes = 8u << 20;

enum class PngProfileProblem
{
    None,             // the profile is in `profile`
    Unreadable,       // the file could not be read (`error` says why)
    NotPng,           // the signature is missing
    NoProfile,        // a well-formed chunk list without "iCCP"
    Truncated,        // a chunk runs past the end of the file
    BadChunkLength,   // a length beyond what the format allows
    BadCrc,           // the "iCCP" chunk's check sum does not match
    NameUnterminated, // the profile's name has no zero byte
    BadCompression,   // a compression method other than 0 (deflate)
    BadStream,        // the compressed profile is damaged or ends early
    TooLarge,         // it inflates past kMostEmbeddedProfileBytes
};

struct PngProfile
{
    PngProfileProblem problem = PngProfileProblem::NoProfile;
    std::vector<uint8_t> profile;
    std::string error; // the system's text for Unreadable
};

// The profile of the first "iCCP" chunk of a PNG file held in memory.
PngProfile parsePngProfile(std::string_view bytes);

// The same for a file.
PngProfile readPngProfile(const std::string& path);

} // namespace rampello
