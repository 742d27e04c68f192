/*
 * Parses and formats the short texts that files, command lines and settings share. Trimming cuts
 * bytes up to ' '. The integer and decimal parsers return an empty optional when anything is left
 * over, and toInteger is the throwing form of parseInteger. Decimals can be read and written with
 * a separator other than '.'. The rest collapse space runs, split divider lists and give readable
 * exception type names.
 */
#include "TextRules.h"

#include <charconv>
#include <cmath>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace rampello {

std::string_view trim(std::string_view s)
{
    // Bytes are compared as unsigned so that UTF-8 bytes of 0x80 and above stay; only control
    // characters and the space itself are cut.
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ')
        s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ')
        s.remove_suffix(1);
    return s;
}

std::string trimmed(std::string_view s)
{
    return std::string(trim(s));
}

std::optional<int32_t> parseInteger(std::string_view s)
{
    // std::from_chars takes no '+', so one is dropped here; "+-5" is refused because from_chars
    // would read the '-' left behind. An empty string or a lone "+" fails in from_chars.
    if (s.starts_with('+')) {
        s.remove_prefix(1);
        if (s.starts_with('-'))
            return std::nullopt;
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // A value beyond int32_t reports an error, and trailing text such as "12a" leaves end short of
    // the string's end: both give nullopt.
    if (error != std::errc{} || end != s.data() + s.size())
        return std::nullopt;
    return value;
}

int32_t toInteger(std::string_view s)
{
    if (auto value = parseInteger(s))
        return *value;
    throw ConvertError("'" + std::string(s) + "' is not a valid integer value");
}

std::optional<double> parseDecimal(std::string_view s, std::string_view decimalSeparator)
{
    if (s.starts_with('+')) {
        s.remove_prefix(1);
        if (s.starts_with('-'))
            return std::nullopt;
    }
    std::string text(s);
    // Another separator is rewritten to '.': "1,5" with "," becomes "1.5". Only the first one is
    // replaced, so "1,5,3" keeps ",3" and fails the end check below.
    if (decimalSeparator != ".") {
        if (decimalSeparator.empty() || text.find('.') != std::string::npos)
            return std::nullopt;
        if (const size_t at = text.find(decimalSeparator); at != std::string::npos)
            text.replace(at, decimalSeparator.size(), 1, '.'); // not ".": GCC bug 105651 (-Wrestrict)
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan"; isfinite turns them away, as it does an infinite
    // result.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string formatDecimal(double value, std::string_view decimalSeparator)
{
    char buffer[64];
    // to_chars with no format gives the shortest text that reads back as the same double, so 0.1
    // becomes "0.1".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (const size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, decimalSeparator);
    return text;
}

std::string deleteSpaces(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (const char c : s)
        if (c != ' ' || out.empty() || out.back() != ' ')
            out += c;
    return out;
}

std::vector<std::string> SplitString(std::string_view Source, std::string_view Divider,
                                     std::string_view DeletingSymbol, bool TrimSpaces)
{
    std::string source(Source);
    // Only the first character of DeletingSymbol counts, and every copy of it is removed.
    if (!DeletingSymbol.empty())
        std::erase(source, DeletingSymbol.front());
    std::vector<std::string> pieces;
    if (Divider.empty()) {
        pieces.push_back(TrimSpaces ? trimmed(source) : source);
        return pieces;
    }
    // "a;b;" and "a;b" both give "a" and "b"; "a;;b" gives an empty middle piece; an empty Source
    // gives one empty piece.
    if (!source.ends_with(Divider))
        source += Divider;
    size_t start = 0;
    while (start < source.size()) {
        const size_t end = source.find(Divider, start);
        // end is never npos here: the source ends with a divider and start always lands just after
        // one.
        const std::string_view piece = std::string_view(source).substr(start, end - start);
        pieces.emplace_back(TrimSpaces ? trim(piece) : piece);
        start = end + Divider.size();
    }
    return pieces;
}

std::string exceptionClassName(const std::exception& error)
{
    const char* mangled = typeid(error).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer that the unique_ptr frees with std::free; when it
    // fails (status not 0) the raw typeid name is kept.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Our own types read better without the namespace.
    if (name.starts_with("rampello::"))
        name.erase(0, 10);
    return name;
}

} // namespace rampello
