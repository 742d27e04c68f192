#pragma once
// Qt's own texts (file dialog, message box buttons) in the interface language, from Qt's
// translation files (Debian package qt6-translations-l10n).

#include "LanguageChoice.h"

namespace rampello {

class QtTranslations
{
public:
    // Russian or, when automatic, the system's language; English is Qt's own. Replaces the
    // translation applied before. False when no file for the language is found (Qt stays English).
    static bool apply(LanguageChoice choice);
};

} // namespace rampello
