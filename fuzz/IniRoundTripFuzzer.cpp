// IniFile read, write, read: what Rampello does with its settings at every start and close.
//
// Input (see iniInput): the separator byte, the file text up to the first NUL,
// then NUL-separated writes of three pieces each: a byte choosing the section and key, the kind
// of value, and the value's text.
#include "FuzzSupport.h"
#include "IniFile.h"
#include "IniKeys.h"
#include "TextFile.h"
#include "TextRules.h"

#include <cmath>
#include <cstring>

using namespace rampello;

namespace {

// Names the settings layer writes, in other letter cases too, and one it never writes.
constexpr const char* kSections[] = {"LOADER", "loader",    "APP",        "APP_WINDOW",
                                     "Shared", "VisCalVal", "New section"};
constexpr const char* kKeys[] = {"Count",    "COUNT", "Param1", "ParamCheck1", "Delay", "GammaScaleFactor",
                                 "SkinName", "x"};

// Every key and the value each reads as, through IniFile.
std::vector<std::pair<fuzz::IniKey, std::string>> valuesOf(const IniFile& ini)
{
    std::vector<std::pair<fuzz::IniKey, std::string>> values;
    for (const fuzz::IniKey& key : fuzz::iniKeys(splitLines(ini.text())))
        values.emplace_back(key, ini.readString(key.section, key.key, "\x01"));
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("Rampello.ini");
    const auto ini = fuzz::iniInput(data, size);
    if (!ini)
        return 0;
    const std::string& separator = ini->separator;
    const std::string_view input = ini->text;
    const size_t end = std::min(input.find('\0'), input.size());
    file.write(input.substr(0, end));
    const std::vector<std::string> writes =
        end < input.size() ? fuzz::parametersOf(input.substr(end + 1)) : std::vector<std::string>{};

    IniFile first(file.path(), separator);
    struct Written
    {
        std::string section, key, value;
    };
    std::vector<Written> written;
    for (size_t i = 0; i + 2 < writes.size(); i += 3) {
        const unsigned char choice = writes[i].empty() ? 0 : static_cast<unsigned char>(writes[i][0]);
        const char* section = kSections[choice % std::size(kSections)];
        const char* key = kKeys[(choice / std::size(kSections)) % std::size(kKeys)];
        const std::string& text = writes[i + 2];
        switch (writes[i + 1].empty() ? 0 : writes[i + 1][0] % 4) {
        case 0: // a string: the layout keeps values on one line, trimmed
            if (text.find_first_of("\r\n") != std::string::npos || trim(text) != text ||
                text.size() > kMaxIniValueLength)
                continue;
            first.writeString(section, key, text);
            break;
        case 1:
            if (const auto number = parseInteger(text))
                first.writeInteger(section, key, *number);
            else
                continue;
            break;
        case 2:
            first.writeBool(section, key, !text.empty());
            break;
        default: {
            double number = 0;
            std::memcpy(&number, text.data(), std::min(text.size(), sizeof number));
            if (!std::isfinite(number))
                continue;
            first.writeFloat(section, key, number);
        }
        }
        // A later write of the same key replaces what an earlier one wrote.
        std::erase_if(written, [&](const Written& w) {
            return fuzz::lowerAscii(w.section) == fuzz::lowerAscii(section) &&
                   fuzz::lowerAscii(w.key) == fuzz::lowerAscii(key);
        });
        written.push_back({section, key, first.readString(section, key, "\x01")});
    }

    const bool saved = fuzz::onlyDocumentedExceptions<IniWriteError>([&] { first.save(); });
    FUZZ_CHECK(saved); // the scratch folder is writable
    const IniFile second(file.path(), separator);

    // Stable: the saved file reads back to the same text, and every key to the same value;
    // what was written reads back as written.
    FUZZ_CHECK(second.text() == first.text());
    FUZZ_CHECK(valuesOf(second) == valuesOf(first));
    for (const Written& w : written) {
        FUZZ_CHECK(w.value != "\x01");
        FUZZ_CHECK(second.readString(w.section, w.key, "\x01") == w.value);
        FUZZ_CHECK(second.readFloat(w.section, w.key, -0.5) == first.readFloat(w.section, w.key, -0.5));
    }
    return 0;
}
