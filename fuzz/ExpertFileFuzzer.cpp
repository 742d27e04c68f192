// parseExpertFileText: any bytes as a file given to the expert window's "Загрузить". The reader
// must never throw, keep to its bounds (lines, line length, valid UTF-8 without line ends, none
// beginning with a digit), read numbers only when they are finite, agree with readExpertFile on a
// file holding the bytes, and read back what the window writes of the values it found.
#include "FuzzSupport.h"
#include "correction/ExpertSettings.h"

#include "TextFile.h"

#include <cmath>

using namespace rampello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file("expert.txt");
    const std::string_view bytes = fuzz::inputText(data, size);
    ExpertFileContent content;
    fuzz::onlyDocumentedExceptions<>([&] { content = parseExpertFileText(bytes); });

    FUZZ_CHECK(content.lines.size() <= kExpertFileMaxLines);
    for (const std::string& line : content.lines) {
        FUZZ_CHECK(line.size() <= kExpertFileMaxLineLength);
        FUZZ_CHECK(isValidUtf8(line));
        FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos);
        FUZZ_CHECK(line.empty() || line.front() < '0' || line.front() > '9');
    }
    FUZZ_CHECK(content.holdsNothing() || !content.lines.empty());
    for (size_t k = 0; k < kExpertFileKeys; ++k)
        if (const std::optional<double> number = content.number(ExpertFileKey(k)))
            FUZZ_CHECK(std::isfinite(*number));

    file.write(bytes);
    const ExpertFileContent fromFile = readExpertFile(file.path());
    FUZZ_CHECK(fromFile.lines == content.lines);
    FUZZ_CHECK(fromFile.values == content.values);

    // What was found, written as "Сохранить" writes it, reads back the same.
    ExpertFileValues values;
    for (size_t k = 0; k < kExpertFileKeys; ++k)
        values[k] = content.values[k].value_or("");
    const ExpertFileContent again = parseExpertFileText(expertFileText(values));
    FUZZ_CHECK(again.lines.size() == kExpertFileKeys);
    for (size_t k = 0; k < kExpertFileKeys; ++k) {
        FUZZ_CHECK(again.values[k].has_value());
        if (expertFileKeyText(ExpertFileKey(k)).size() + values[k].size() <= kExpertFileMaxLineLength)
            FUZZ_CHECK(*again.values[k] == values[k]);
    }
    return 0;
}
