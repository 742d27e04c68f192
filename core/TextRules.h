#pragma once
// Small string rules that files, command lines and settings share.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rampello {

// Text that should have been a number; the message quotes it, as in "'1,5' is not a valid integer value".
class ConvertError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Removes control characters and spaces (everything up to and including ' ') at both ends.
std::string_view trim(std::string_view s);
std::string trimmed(std::string_view s);

// A decimal 32-bit integer with an optional sign and nothing else, or nothing.
std::optional<int32_t> parseInteger(std::string_view s);
// The same, throwing ConvertError for text that is not one.
int32_t toInteger(std::string_view s);

// A finite decimal number ("1.5", "-2", ".5", "1e-5") written with `decimalSeparator` and
// nothing else, or nothing. With another separator than ".", a "." makes the text no number.
std::optional<double> parseDecimal(std::string_view s, std::string_view decimalSeparator = ".");
// The shortest text that parseDecimal reads back as exactly `value`.
std::string formatDecimal(double value, std::string_view decimalSeparator = ".");

// Every run of spaces reduced to one space.
std::string deleteSpaces(std::string_view s);

// Pieces of `Source` between dividers: `DeletingSymbol` (when not empty) is removed first,
// `Divider` is appended unless `Source` already ends with it, so a final divider gives no empty
// piece while two adjacent dividers do. Pieces are trimmed when `TrimSpaces` is set.
std::vector<std::string> SplitString(std::string_view Source, std::string_view Divider,
                                     std::string_view DeletingSymbol, bool TrimSpaces);

// Readable name of an exception's type, for messages of the form "type: message".
std::string exceptionClassName(const std::exception& error);

} // namespace rampello
