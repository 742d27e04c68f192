#pragma once
// Skins: Qt style sheets for the whole program. "Cold (internal)" is compiled into the program;
// any other skin is "<name>.qss" in the skin folder.

#include <QString>
#include <QStringList>

namespace rampello {

class Skins
{
public:
    static constexpr char kInternalSkinName[] = "Cold (internal)";
    // Whether a skin can draw the windows' borders ("Включить расширенный стиль границ окон"). On
    // X11 and Wayland the window manager draws them: the option is kept for the settings file only.
    static constexpr bool kDrawsWindowBorders = false;

    // The program folder's "Skins" folder when it exists, else the program folder itself.
    static QString skinFolder(const QString& programFolder);

    // The style sheet of the skin `name`; empty when there is no such skin.
    static QString styleSheet(const QString& name, const QString& skinFolder);

    // Puts the skin into effect for the whole program, or the platform's plain look when `on` is
    // false or the skin does not exist.
    static void apply(bool on, const QString& name, const QString& skinFolder);
};

} // namespace rampello
