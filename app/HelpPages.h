#pragma once
// The help pages: HTML resources (:/help/ru/, :/help/en/), one set per language, with the list of
// hot keys made from the key tables the windows themselves use, so it cannot fall behind them.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <vector>

namespace rampello {

class HelpPages
{
    Q_DECLARE_TR_FUNCTIONS(HelpPages)

public:
    struct HotKey
    {
        QString keys; // "Shift+Ctrl+O", several joined by ", "
        QString what;
    };

    // "HELP", "INTERFACE", "FUNCTION", "TOOLS", "CHART", "CMM", "HOTKEYS", "CONTACTS".
    static QStringList names();
    // The address of a page in the language: qrc:/help/ru/HELP.html.
    static QUrl address(const QString& name, bool russian);
    // The page's HTML with the hot keys filled in; empty for an address that is no page.
    static QString html(const QUrl& address);
    // The main window's keys and the correction window's, in the interface language.
    static std::vector<HotKey> mainWindowKeys();
    static std::vector<HotKey> correctionWindowKeys();
};

} // namespace rampello
