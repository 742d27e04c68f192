// ColorSpaceBox::parseFreeText: any text typed into the colour-space box as a gamma. The first
// input byte picks the user's locale, the rest is the text (UTF-8). A valid number is finite and
// at least 1, with "1" to show when the text was below 1; and a gamma the box shows as text
// (gammaText) reads back as the same gamma.
#include "ColorSpaceBox.h"
#include "FuzzSupport.h"

#include <cmath>

using namespace rampello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Decimal comma, group separators of other kinds (a no-break space, an apostrophe), other digits.
    static const QLocale kLocales[] = {QLocale::c(), QLocale(QLocale::Russian, QLocale::Russia),
                                       QLocale(QLocale::English, QLocale::UnitedStates),
                                       QLocale(QLocale::German, QLocale::Switzerland),
                                       QLocale(QLocale::Arabic, QLocale::Egypt)};
    if (size < 1)
        return 0;
    const QLocale& locale = kLocales[data[0] % std::size(kLocales)];
    const std::string_view text = fuzz::inputText(data + 1, size - 1);
    const QString typed = QString::fromUtf8(text.data(), qsizetype(text.size()));

    ColorSpaceBox::FreeText parsed;
    fuzz::onlyDocumentedExceptions<>([&] { parsed = ColorSpaceBox::parseFreeText(typed, locale); });
    if (!parsed.valid) {
        FUZZ_CHECK(parsed.replacement.isEmpty());
        return 0;
    }
    FUZZ_CHECK(std::isfinite(parsed.gamma) && parsed.gamma >= 1);
    FUZZ_CHECK(parsed.replacement.isEmpty() ||
               (parsed.replacement == QStringLiteral("1") && parsed.gamma == 1));

    const QString shown = ColorSpaceBox::gammaText(parsed.gamma, locale);
    // Qt 6.4 writes an exponent in Arabic locales (gammas of a million and up) as "اس" with
    // letter marks, which its own QLocale::toDouble refuses: such gammas are no monitor's, and
    // the round trip is checked where no exponent is shown.
    if (locale.language() == QLocale::Arabic && shown.contains(locale.exponential()))
        return 0;
    const ColorSpaceBox::FreeText again = ColorSpaceBox::parseFreeText(shown, locale);
    FUZZ_CHECK(again.valid && again.gamma == parsed.gamma && again.replacement.isEmpty());
    return 0;
}
