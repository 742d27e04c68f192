/*
 * Swaps the one installed Qt translator for one loaded for the chosen language; a static pointer
 * keeps it between calls.
 */
#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace rampello {

bool QtTranslations::apply(LanguageChoice choice)
{
    static QTranslator* translator = nullptr;
    // The previous translator is removed and deleted first, so after English or a failed load none
    // is installed and Qt's texts are English.
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
        translator = nullptr;
    }
    if (choice == LanguageChoice::English)
        return true;
    // The file is looked up as "qt_" plus the locale name in Qt's translations folder, tried from
    // the most specific name down to the language alone, such as qt_ru_RU and then qt_ru.
    const QLocale locale = choice == LanguageChoice::Russian ? QLocale(QLocale::Russian) : QLocale::system();
    auto loaded = std::make_unique<QTranslator>();
    if (!loaded->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    translator = loaded.release();
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace rampello
