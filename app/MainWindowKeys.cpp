/*
 * Holds the one table that pairs each main-window command with its key sequences and an
 * untranslated description, and looks up the keys of one command. The table is built once, at the
 * first call, as a function-local static, so every caller shares the same vector. Descriptions are
 * marked with QT_TRANSLATE_NOOP in the "MainWindowKeys" context, so they are gathered for
 * translation but translated only where they are shown.
 */
#include "MainWindowKeys.h"

#include <QCoreApplication>

namespace rampello {

const std::vector<MainWindowKey>& mainWindowKeys()
{
    using C = MainWindowCommand;
    // Help is the only command with three sequences; each other command has one. A command listed
    // twice would be found by keysOf only at its first entry.
    static const std::vector<MainWindowKey> keys = {
        {C::FromLut, {QKeySequence("Shift+Ctrl+O")},
         QT_TRANSLATE_NOOP("MainWindowKeys", "Считать LUT из видеокарты в таблицу")},
        {C::FromLutCyclic, {QKeySequence("Shift+Ctrl+Alt+O")},
         QT_TRANSLATE_NOOP("MainWindowKeys", "Циклическое чтение LUT из видеокарты")},
        {C::ToLut, {QKeySequence("Shift+Ctrl+S")},
         QT_TRANSLATE_NOOP("MainWindowKeys", "Записать LUT из таблицы в видеокарту")},
        {C::Reset, {QKeySequence("Ctrl+Alt+R")},
         QT_TRANSLATE_NOOP("MainWindowKeys", "Стандартные значения LUT в таблице")},
        {C::FromFile, {QKeySequence("Ctrl+O")}, QT_TRANSLATE_NOOP("MainWindowKeys", "Считать LUT из файла")},
        {C::ToFile, {QKeySequence("Ctrl+S")}, QT_TRANSLATE_NOOP("MainWindowKeys", "Записать LUT в файл")},
        {C::Settings, {QKeySequence("Alt+P")}, QT_TRANSLATE_NOOP("MainWindowKeys", "Настройки")},
        {C::Help, {QKeySequence("Ctrl+H"), QKeySequence("Alt+H"), QKeySequence("F1")},
         QT_TRANSLATE_NOOP("MainWindowKeys", "Справка")},
        {C::LoadAutoload, {QKeySequence("Ctrl+Alt+W")},
         QT_TRANSLATE_NOOP("MainWindowKeys", "Загрузить в LUT файлы автозагрузки")},
        {C::TestTabs, {QKeySequence("Shift+Ctrl+Alt+I")},
         QT_TRANSLATE_NOOP("MainWindowKeys", "Обновить список мониторов с тремя пробными вкладками")},
        {C::Versions, {QKeySequence("Ctrl+F1")},
         QT_TRANSLATE_NOOP("MainWindowKeys", "Версии программы и библиотек")},
        {C::SelectAll, {QKeySequence("Ctrl+A")},
         QT_TRANSLATE_NOOP("MainWindowKeys", "Выделить всё: текст поля или все ячейки таблицы")},
    };
    return keys;
}

QList<QKeySequence> keysOf(MainWindowCommand command)
{
    // A linear search in table order; a command with no entry gives an empty list.
    for (const MainWindowKey& key : mainWindowKeys())
        if (key.command == command)
            return key.keys;
    return {};
}

} // namespace rampello
