#pragma once
// The tray part, librampwarden_tray.so in the program folder: Qt Widgets' tray icon and menu for
// desktops without a status notifier watcher, whose tray docks X windows. Rampwarden loads it only
// there; everywhere else it runs on Qt Core and Qt D-Bus alone. The part uses the same Qt
// libraries as the program, so Qt objects cross between the two.

#include "Tray.h"

class QCoreApplication;

struct TrayPart
{
    static constexpr char kFileName[] = "librampwarden_tray.so";
    static constexpr char kEntry[] = "rampwarden_tray_part";
    using Entry = const TrayPart* (*)();

    // The application object Qt Widgets needs, in place of a QCoreApplication, and its loop.
    QCoreApplication* (*application)(int& argc, char** argv);
    int (*exec)();
    // The icon, hidden until show().
    Tray* (*tray)(const TrayTexts& texts);
};
