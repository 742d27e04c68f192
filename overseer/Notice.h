#pragma once
// What Rampwarden has to tell the user: the text of one balloon, its kind and how long it stays.

#include <string>

namespace rampello {

enum class NoticeKind
{
    Information,
    Warning,
    Error
};

// Every balloon carries this title.
inline constexpr char kNoticeTitle[] = "Rampwarden";

struct Notice
{
    NoticeKind kind;
    std::string text;
    int timeoutMs; // 0: stays until the desktop removes it

    friend bool operator==(const Notice&, const Notice&) = default;
};

// The text as a balloon shows it: every line break (CR LF, LF CR, CR) as LF, cut to the
// balloon's 255 characters (UTF-16 units, without splitting a character).
std::string balloonText(const std::string& text);

} // namespace rampello
