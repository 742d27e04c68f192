/*
 * Holds Rampwarden's user-facing strings in Russian and English, as two function-local static
 * tables of C-string fragments, and builds composite messages from them. forLanguage picks one
 * table from a language identifier. The message builders are const members that join the fragments
 * of whichever table they are called on with the values passed in, so the same code yields either
 * language.
 */
#include "OverseerTexts.h"

#include "LanguageIdentifier.h"

namespace rampello {

const OverseerTexts& OverseerTexts::russian()
{
    // Built once, on the first call, and kept for the rest of the program, so the returned
    // reference never dangles; designated initialisers must follow the members' declaration order.
    static const OverseerTexts texts{
        .exceptionPrefix = "В функции ",
        .exceptionMiddle = "произошло исключение: ",
        .startRampello = "Запустить Rampello",
        .pause = "Приостановить слежение",
        .resume = "Возобновить слежение",
        .exit = "Выход",
        .contextErrorFirst = "Ошибка при создании контекста монитора \"",
        .contextErrorSecond = "\" или при заполнении его массива: ",
        .fewerMonitors =
            "Внимание! Количество мониторов со времени настройки автозагрузки LUT уменьшилось. "
            "Если системная нумерация оставшихся мониторов изменилась, LUT загрузились неправильно!",
        .restoreLine1 = "Содержимое LUT № ",
        .restoreLine2 = "- видеокарта ",
        .restoreLine3 = "- монитор ",
        .restoreLine4 = "изменилось, но было восстановлено!",
        .noAutoload = "Внимание! Автозагрузка не задана!\r\nЗапустите Rampello и настройте автозагрузку.",
        .forcedLoad = "Вызвана принудительная загрузка",
        .fileNotFound = "Файл не найден: ",
        .pathNotFound = "Путь не найден: ",
        .accessDenied = "Доступ к файлу запрещён системой: ",
        .openError = "Ошибка открытия файла: ",
    };
    return texts;
}

const OverseerTexts& OverseerTexts::english()
{
    static const OverseerTexts texts{
        .exceptionPrefix = "In function ",
        .exceptionMiddle = "exception occurred: ",
        .startRampello = "Start Rampello",
        .pause = "Suspend tracking",
        .resume = "Resume tracking",
        .exit = "Exit",
        .contextErrorFirst = "Error creating context monitor \"",
        .contextErrorSecond = "\" or while filling it with the array: ",
        .fewerMonitors =
            "Attention! The number of monitors since the startup settings LUT decreased. "
            "If the system numbering the remaining monitors have changed, the LUT is loaded incorrectly!",
        .restoreLine1 = "Content LUT № ",
        .restoreLine2 = "- video card ",
        .restoreLine3 = "- monitor ",
        .restoreLine4 = "changed, but it was restored!",
        .noAutoload = "Attention! Autoload not set!\r\nStart Rampello and set up autoload.",
        .forcedLoad = "Caused by forced load",
        .fileNotFound = "File not found: ",
        .pathNotFound = "Path not found: ",
        .accessDenied = "Access to the file is prohibited by the system: ",
        .openError = "Error opening file: ",
    };
    return texts;
}

const OverseerTexts& OverseerTexts::forLanguage(int languageIdentifier)
{
    // Whether an identifier belongs to the Russian group is decided entirely by
    // isRussianGroupLanguage.
    return isRussianGroupLanguage(languageIdentifier) ? russian() : english();
}

std::string OverseerTexts::contextError(const std::string& deviceString, const std::string& message) const
{
    // The first fragment ends with a quote and the second starts with one, so the device string
    // comes out quoted: device "X", message "m" gives ...monitor "X" or while filling it...: m.
    return contextErrorFirst + deviceString + contextErrorSecond + message;
}

std::string OverseerTexts::fileError(const std::string& path, int index, const std::string& message) const
{
    // The first operand is wrapped in std::string because exceptionPrefix is a const char*, and
    // adding it to a literal would be pointer arithmetic rather than concatenation.
    return std::string(exceptionPrefix) + "\"OpenThisFile(" + path + "," + std::to_string(index) + ")\" " +
           exceptionMiddle + message;
}

std::string OverseerTexts::writeError(int index, const std::string& message) const
{
    const std::string i = std::to_string(index);
    // The index is converted once and spliced into two places of the text.
    return std::string(exceptionPrefix) + "\"setdevicegammaramp(MyMonitors[" + i + "].dc,MyMonitors[" + i +
           "i].origramparray)\"" + exceptionMiddle + message;
}

std::string OverseerTexts::restored(int index, const std::string& videocard, const std::string& monitor) const
{
    // Indices run from 0 but are shown from 1: index 0 gives "Content LUT № 1", followed by the
    // card, the monitor and the closing line, each on its own line.
    return restoreLine1 + std::to_string(index + 1) + "\r\n" + restoreLine2 + videocard + "\r\n" +
           restoreLine3 + monitor + "\r\n" + restoreLine4;
}

std::string OverseerTexts::startError(const ProgramStartResult& result, const std::string& path) const
{
    // Three codes get their own fragment; any other code falls to the generic text with the number
    // appended, e.g. code 5 ends in "(№ 5)".
    switch (result.code) {
    case ProgramStartResult::kFileNotFound:
        return fileNotFound + std::string("\n\r") + path;
    case ProgramStartResult::kPathNotFound:
        return pathNotFound + std::string("\n\r") + path;
    case ProgramStartResult::kAccessDenied:
        return accessDenied + std::string("\n\r") + path;
    default:
        return openError + std::string("\n\r") + path + " (№ " + std::to_string(result.code) + ")";
    }
}

} // namespace rampello
