// The start-up entry file: AutostartEntry::read on any Desktop Entry text, and the settings
// dialog's value written into the file and read back.
//
// Input: the file text up to the first NUL; after it, NUL-separated pieces: the program path,
// then autoload lines, each a tick byte ('1' ticked) followed by its text.
#include "AutostartEntry.h"
#include "FuzzSupport.h"
#include "TextRules.h"

using namespace rampello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("Rampello.desktop", "autostart");
    const std::string_view input = fuzz::inputText(data, size);
    const size_t end = std::min(input.find('\0'), input.size());
    file.write(input.substr(0, end));

    const AutostartEntry entry(file.path());
    std::optional<std::string> value;
    FUZZ_CHECK(fuzz::onlyDocumentedExceptions<>([&] { value = entry.read(); })); // read never throws
    if (value) {
        const std::vector<std::string> items = autoloadItems(*value);
        for (const std::string& item : items)
            FUZZ_CHECK(!trim(item).empty());
    }

    if (end >= input.size())
        return 0;
    const std::vector<std::string> pieces = fuzz::parametersOf(input.substr(end + 1));
    if (pieces.empty())
        return 0;
    std::vector<AutoloadLine> lines;
    std::vector<std::string> expectedItems;
    for (size_t i = 1; i < pieces.size(); ++i) {
        const bool ticked = !pieces[i].empty() && pieces[i][0] == '1';
        lines.push_back({pieces[i].empty() ? std::string() : pieces[i].substr(1), ticked});
        expectedItems.push_back(autoloadItem(lines.back()));
    }
    // Whatever the characters of the paths, the entry gives back the value the dialog wrote,
    // and the value its program path and items.
    const std::string written = autoloadValue(pieces[0], lines);
    std::string error;
    FUZZ_CHECK(entry.write(written, &error));
    value = entry.read();
    FUZZ_CHECK(value == written);
    FUZZ_CHECK(autoloadProgramPath(*value) == pieces[0]);
    FUZZ_CHECK(autoloadItems(*value) == expectedItems);
    return 0;
}
