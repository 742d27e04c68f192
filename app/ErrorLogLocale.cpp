#include "ErrorLog.h"

#include <QLocale>

namespace rampello {

std::string ErrorLog::systemTimeSeparator()
{
    // The character that follows the hours in the locale's time format ("HH:mm:ss", "H.mm").
    const QString format = QLocale::system().timeFormat(QLocale::LongFormat);
    const qsizetype hours = format.indexOf(QChar('h'), 0, Qt::CaseInsensitive);
    qsizetype after = hours;
    while (after >= 0 && after < format.size() && format[after].toLower() == QChar('h'))
        ++after;
    if (hours < 0 || after >= format.size() || format[after].isLetterOrNumber() || format[after].isSpace())
        return ":";
    return QString(format[after]).toStdString();
}

} // namespace rampello
