/*
 * Maps a failed start result to a translated sentence naming the program's path; a successful
 * start gives an empty string.
 */
#include "ProgramStartText.h"

namespace rampello {

QString ProgramStartText::failure(const ProgramStartResult& result, const std::string& path)
{
    if (result.started())
        return {};
    const QString file = QString::fromStdString(path);
    switch (result.code) {
    case ProgramStartResult::kFileNotFound:
        return tr("Файл не найден: %1").arg(file);
    case ProgramStartResult::kPathNotFound:
        return tr("Путь не найден: %1").arg(file);
    case ProgramStartResult::kAccessDenied:
        return tr("Доступ к файлу запрещён системой: %1").arg(file);
    default:
        // Every code not listed above, whatever its value, falls back to the generic opening-error
        // sentence.
        return tr("Ошибка открытия файла: %1").arg(file);
    }
}

} // namespace rampello
