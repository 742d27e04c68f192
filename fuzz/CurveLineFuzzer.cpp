// parseCurveLine: the line rules every curve reader shares.
#include "CurveFile.h"
#include "FuzzSupport.h"
#include "TextRules.h"

using namespace rampello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view line = fuzz::inputText(data, size);
    const auto parsed = parseCurveLine(line);
    if (!parsed)
        return 0;
    // A data line: its first field is the point's text, read back as the point; no field holds a
    // separator or ends in a control character (a field of control characters only is empty),
    // and together they are at most the trimmed line minus its separators.
    FUZZ_CHECK(!parsed->fields.empty());
    FUZZ_CHECK(parseInteger(parsed->fields.front()) == parsed->point);
    FUZZ_CHECK(parsed->fields.size() >= 2); // the point's text ends at a separator
    size_t characters = 0;
    for (const std::string& field : parsed->fields) {
        FUZZ_CHECK(field.find_first_of(" \t") == std::string::npos);
        FUZZ_CHECK(trim(field) == field);
        characters += field.size();
    }
    size_t expected = 0;
    for (const char c : trim(line))
        expected += c != ' ' && c != '\t';
    FUZZ_CHECK(characters <= expected);
    return 0;
}
