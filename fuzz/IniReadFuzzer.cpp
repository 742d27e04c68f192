// IniFile reading: Rampello.ini as users hand-edit it. The first input byte picks the decimal
// separator ("." or ","); the rest is the file.
#include "FuzzSupport.h"
#include "IniFile.h"
#include "IniKeys.h"
#include "TextFile.h"

#include <climits>
#include <cmath>

using namespace rampello;

namespace {

size_t utf8Characters(std::string_view text)
{
    size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("Rampello.ini");
    const auto input = fuzz::iniInput(data, size);
    if (!input)
        return 0;
    const std::string_view text = input->text;
    file.write(text);

    const IniFile ini(file.path(), input->separator); // the file exists and is small: nothing may throw

    // Nothing is lost: the file as it would be saved holds every line it was read with, less
    // the CRs that end a line; a lone CR inside a line ends it too.
    std::vector<std::string> lines;
    for (std::string line : splitLines(decodeText(text))) {
        while (line.ends_with('\r'))
            line.pop_back();
        size_t start = 0;
        for (size_t cr; (cr = line.find('\r', start)) != std::string::npos; start = cr + 1)
            lines.push_back(line.substr(start, cr - start));
        lines.push_back(line.substr(start));
    }
    FUZZ_CHECK(splitLines(ini.text()) == lines);

    for (const fuzz::IniKey& key : fuzz::iniKeys(lines)) {
        // Keys are found in any letter case, the first of repeated ones counts.
        FUZZ_CHECK(ini.valueExists(key.section, key.key));
        FUZZ_CHECK(ini.valueExists(fuzz::lowerAscii(key.section), fuzz::lowerAscii(key.key)));
        const std::string value = ini.readString(key.section, key.key, "\x01");
        FUZZ_CHECK(key.value.starts_with(value));
        FUZZ_CHECK(utf8Characters(value) <= kMaxIniValueLength);
        FUZZ_CHECK(value == key.value || utf8Characters(value) == kMaxIniValueLength);
        // A number reads the same whatever the default, or falls back to the default.
        const int32_t low = ini.readInteger(key.section, key.key, INT32_MIN);
        const int32_t high = ini.readInteger(key.section, key.key, INT32_MAX);
        FUZZ_CHECK(low == high || (low == INT32_MIN && high == INT32_MAX));
        FUZZ_CHECK(ini.readBool(key.section, key.key, false) == ini.readBool(key.section, key.key, true) ||
                   low != high);
        const double number = ini.readFloat(key.section, key.key, -0.5);
        FUZZ_CHECK(std::isfinite(number));
    }
    return 0;
}
