// readPixlupeSettings: any bytes as "Pixlupe.ini", read with either decimal separator. The
// reader never throws; the zoom is finite and above 0 (the magnifier divides by it), and the
// settings written back and read again are the same.
#include "FuzzSupport.h"
#include "IniFile.h"
#include "PixlupeSettings.h"

#include <cmath>

using namespace rampello;
using namespace rampello::probe;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const fuzz::ScratchFile file(kSettingsFileName);
    for (const char* separator : {".", ","}) {
        file.write(fuzz::inputText(data, size));
        PixlupeSettings settings;
        fuzz::onlyDocumentedExceptions<>([&] { settings = readPixlupeSettings(file.path(), separator); });
        FUZZ_CHECK(std::isfinite(settings.Zoom) && settings.Zoom > 0);

        // The magnifier's source square for the largest window stays a sane rectangle.
        const PixelRect source = magnifierSource(0, 0, 4096, 4096, settings.Zoom);
        FUZZ_CHECK(source.width >= 1 && source.height >= 1);

        fuzz::onlyDocumentedExceptions<>([&] { writePixlupeSettings(file.path(), separator, settings); });
        FUZZ_CHECK(readPixlupeSettings(file.path(), separator) == settings);
    }
    return 0;
}
