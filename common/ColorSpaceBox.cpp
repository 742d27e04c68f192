/*
 * Pure helpers for the colour-space box: parsing typed gamma text, finding entries by caption
 * prefix or by exact caption, and composing the locale-formatted hints.
 */
#include "ColorSpaceBox.h"

#include <cmath>

namespace rampello {

ColorSpaceBox::FreeText ColorSpaceBox::parseFreeText(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    // Text that is not a number in this locale, or that parses to infinity or NaN, gives the
    // default FreeText, whose valid is false.
    if (!ok || !std::isfinite(value))
        return {};
    // Values below 1 are clamped. Typing 0.5 gives gamma 1 and the replacement "1", so the box
    // rewrites its text.
    if (value < 1)
        return {true, 1.0, QStringLiteral("1")};
    return {true, value, {}};
}

int ColorSpaceBox::entryStartingWith(const TColorSpacesArr& list, const QString& text)
{
    if (text.isEmpty())
        return -1;
    for (size_t i = 0; i < list.size(); ++i)
        if (QString::fromStdString(list[i].Caption).startsWith(text, Qt::CaseInsensitive))
            return int(i);
    return -1;
}

int ColorSpaceBox::entryNamed(const TColorSpacesArr& list, const std::string& caption)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Caption == caption)
            return int(i);
    return -1;
}

QString ColorSpaceBox::gammaText(double gamma, const QLocale& locale)
{
    return locale.toString(gamma, 'g', QLocale::FloatingPointShortest);
}

QString ColorSpaceBox::hint(const TColorSpacesArr& list, int selected, const QLocale& locale)
{
    QString text = tr("Текущее <b>цветовое пространство</b>");
    // Index 0 and -1 get only the heading, and so does any index past the end of the list.
    if (selected > 0 && size_t(selected) < list.size()) {
        const TColorSpace& entry = list[size_t(selected)];
        // Rounding to six decimals before formatting hides float noise: a G128 of 2.2000000001
        // becomes 2.2 and shows as "2.2", or "2,2" in a comma locale.
        const double gamma = std::nearbyint(double(entry.G128) * 1e6) / 1e6; // ties to even
        text += "<br><br> γ = " + gammaText(gamma, locale) + "<br><br>" + QString::fromStdString(entry.Hint);
    }
    return text;
}

QString ColorSpaceBox::customGammaHint()
{
    return tr("Гамма текущего <b>цветового пространства</b>");
}

} // namespace rampello
