// The autoload value as the loader and the overseer read it: ReadParam word by word, the program
// path and the items, on any text (the start-up entry is a file users and other tools edit).
#include "AutostartEntry.h"
#include "FuzzSupport.h"
#include "TextRules.h"

using namespace rampello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view value = fuzz::inputText(data, size);

    // Word by word: each call moves on, never past the end, so a reader looping to the end ends.
    size_t position = 0;
    std::vector<std::string> words;
    while (position < value.size()) {
        const size_t before = position;
        words.push_back(ReadParam(value, position));
        FUZZ_CHECK(position > before);
        FUZZ_CHECK(position <= value.size());
        FUZZ_CHECK(words.back().size() <= position - before);
    }
    size_t atEnd = value.size();
    FUZZ_CHECK(ReadParam(value, atEnd).empty() && atEnd == value.size());

    // The program path is the first word of the trimmed value; the items are words that follow,
    // none of them blank.
    const std::string program = autoloadProgramPath(value);
    const std::vector<std::string> items = autoloadItems(value);
    size_t first = 0;
    FUZZ_CHECK(program == ReadParam(trim(value), first));
    for (const std::string& item : items)
        FUZZ_CHECK(!trim(item).empty());
    FUZZ_CHECK(items.size() <= value.size() / 2);

    // A value made of the program path and these items, quoted again, reads back to the same.
    std::vector<AutoloadLine> lines;
    for (const std::string& item : items)
        lines.push_back({item, true});
    const std::string rewritten = autoloadValue(program, lines);
    FUZZ_CHECK(autoloadProgramPath(rewritten) == program);
    FUZZ_CHECK(autoloadItems(rewritten) == items);
    return 0;
}
