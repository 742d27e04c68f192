#pragma once
// The rules of the main window's colour-space box: an editable list of the colour spaces whose
// text may also be a free gamma value for the user entry "Пользовательское".

#include "ColorSpace.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <optional>

namespace rampello {

class ColorSpaceBox
{
    Q_DECLARE_TR_FUNCTIONS(ColorSpaceBox)

public:
    // What typed text means.
    struct FreeText
    {
        bool valid = false;  // a number in the user's format; otherwise the box shows its error state
        double gamma = 0;    // the number, at least 1
        QString replacement; // "1" when the number was below 1 and the text must change; else empty
    };
    static FreeText parseFreeText(const QString& text, const QLocale& locale);

    // The first entry whose caption begins with `text`, ignoring letter case; -1 for none or an
    // empty text.
    static int entryStartingWith(const TColorSpacesArr& list, const QString& text);
    // The first entry whose caption is `caption`; -1 for none.
    static int entryNamed(const TColorSpacesArr& list, const std::string& caption);

    // The hint for `selected` (-1 for no selection): "Текущее <b>цветовое пространство</b>",
    // and for an entry past the user entry its gamma (six decimals at most, in the user's format)
    // and its own hint.
    static QString hint(const TColorSpacesArr& list, int selected, const QLocale& locale);
    // The hint while the box shows the user entry's gamma as free text.
    static QString customGammaHint();

    // A gamma as the box shows it: as few digits as give it back, in the user's format.
    static QString gammaText(double gamma, const QLocale& locale);
};

} // namespace rampello
