/*
 * Returns the system locale's decimal separator, or "." when the locale gives an empty one.
 */
#include "SettingsFile.h"

#include <QLocale>

namespace rampello {

std::string systemDecimalSeparator()
{
    const std::string separator = QLocale::system().decimalPoint().toStdString();
    return separator.empty() ? "." : separator;
}

} // namespace rampello
