#pragma once
// The programs' texts in the interface language. The sources are Russian; the language files
// rampello.ru.qm and rampello.en.qm of the program folder (Qt Linguist, made from the .ts files
// of resources/translations/) give each language, with Qt's own texts (file dialogs, message box
// buttons) from Qt's translation files. Loading one sends every window a LanguageChange event,
// on which the window sets its texts again (see docs/design.md, "Languages").

#include <QString>

namespace rampello {

class LanguageFiles
{
public:
    // "rampello.ru" or "rampello.en": the language file's name without its extension.
    static QString baseName(bool russian);
    // Loads the language file from the program folder (ending in "/") in place of the one loaded
    // before. A missing or broken file changes nothing, says nothing and gives false.
    static bool load(bool russian, const QString& programFolder);
    // Whether the Russian texts are shown (the last load that succeeded; Russian before any).
    static bool russianShown();
};

} // namespace rampello
