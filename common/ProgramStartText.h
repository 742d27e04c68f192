#pragma once
// What the user is told when a program of the toolset could not be started.

#include "ProgramStart.h"

#include <QCoreApplication>
#include <QString>
#include <string>

namespace rampello {

class ProgramStartText
{
    Q_DECLARE_TR_FUNCTIONS(ProgramStartText)

public:
    // "Файл не найден: ", "Путь не найден: ", "Доступ к файлу запрещён системой: " or "Ошибка
    // открытия файла: " by the result's code, followed by the program's path. Empty after a
    // successful start.
    static QString failure(const ProgramStartResult& result, const std::string& path);
};

} // namespace rampello
