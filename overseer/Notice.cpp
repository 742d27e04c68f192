/*
 * Turns notice text into what a balloon shows: line breaks folded to LF, and a cap counted in
 * UTF-16 units that never cuts a UTF-8 sequence.
 */
#include "Notice.h"

namespace rampello {
namespace {

constexpr size_t kBalloonTextLength = 255;

} // namespace

std::string balloonText(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    size_t units = 0; // UTF-16 units so far
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // CR LF and LF CR make one break; CR CR makes two.
            const bool pair =
                i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c;
            i += pair ? 2 : 1;
            if (++units > kBalloonTextLength)
                break;
            result += '\n';
            continue;
        }
        const auto lead = static_cast<unsigned char>(c);
        // A four-byte sequence is a surrogate pair in UTF-16, so it counts as two units; a stray
        // continuation byte counts as one.
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        units += length == 4 ? 2 : 1;
        if (units > kBalloonTextLength)
            break;
        result.append(text, i, length);
        i += length;
    }
    return result;
}

} // namespace rampello
