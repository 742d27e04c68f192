#pragma once
// The programs' texts in the interface language. The sources are Russian; the language files
// rampello.ru.qm and rampello.en.qm of the program folder (Qt Linguist, made from the .ts files
// of resources/translations/) give each language, with Qt's own texts (file dialogs, message box
// buttons) from Qt's translation files.
//
// A switch retranslates every open window by itself: every text that went through tr() is
// remembered with its source, and when a window hears of the change (QEvent::LanguageChange),
// its captions, hints, accessible names, list items, tab and group titles whose text is such a
// translation are translated again in place (list selections stay). A window that builds texts
// from several pieces or from numbers rebuilds them in its changeEvent (see docs/design.md,
// "Languages").

#include <QString>

class QWidget;

namespace rampello {

class LanguageFiles
{
public:
    // "rampello.ru" or "rampello.en": the language file's name without its extension.
    static QString baseName(bool russian);
    // Loads the language file from the program folder in place of the one loaded before, and
    // retranslates the open windows. A missing or broken file changes nothing, says nothing and
    // gives false.
    static bool load(bool russian, const QString& programFolder);
    // Whether the Russian texts are shown (the last load that succeeded; Russian before any).
    static bool russianShown();
    // Translates again the texts of `window` and its children that came from tr() (done for
    // every window on a language change; a window may call it for widgets it keeps hidden).
    static void retranslateTexts(QWidget* window);
};

} // namespace rampello
