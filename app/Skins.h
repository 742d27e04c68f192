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

    // The program folder's "Skins" folder when it exists, else the program folder itself.
    static QString skinFolder(const QString& programFolder);

    // The style sheet of the skin `name`; empty when there is no such skin.
    static QString styleSheet(const QString& name, const QString& skinFolder);

    // Puts the skin into effect for the whole program, or the platform's plain look when `on` is
    // false or the skin does not exist.
    static void apply(bool on, const QString& name, const QString& skinFolder);
};

} // namespace rampello
