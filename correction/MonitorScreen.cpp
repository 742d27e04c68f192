/*
 * Finds the QScreen a monitor is shown on from its device name. The last path part is matched
 * against screen names; on X11 the match is limited to the screens of that X screen. The monitor
 * index and then the primary screen are the fallbacks.
 */
#include "correction/MonitorScreen.h"

#include <QGuiApplication>
#include <QScreen>

namespace rampello {

QList<QList<QScreen*>> screenGroups(const QList<QScreen*>& screens)
{
    QList<QList<QScreen*>> groups;
    for (QScreen* screen : screens) {
        bool placed = false;
        // A screen joins the first group whose first screen lists it as a virtual sibling;
        // otherwise it starts a new group.
        for (QList<QScreen*>& group : groups)
            if (group.front()->virtualSiblings().contains(screen)) {
                group.append(screen);
                placed = true;
                break;
            }
        if (!placed)
            groups.append(QList<QScreen*>{screen});
    }
    return groups;
}

QScreen* screenOfMonitor(const std::string& DeviceName, int index)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.isEmpty())
        return nullptr;
    const size_t slash = DeviceName.find_last_of("/\\");
    const QString output =
        QString::fromStdString(slash == std::string::npos ? DeviceName : DeviceName.substr(slash + 1));

    QList<QScreen*> candidates = screens;
    // X11: the X screen's number picks the group of screens that share its coordinates.
    constexpr char kScreenPrefix[] = "screen";
    if (slash != std::string::npos && DeviceName.rfind(kScreenPrefix, 0) == 0) {
        bool ok = false;
        // For "screen1/OUT", the text between the six-letter prefix and the slash, "1", is the
        // group index, and "OUT" is the output name.
        const int xScreen = QString::fromStdString(DeviceName.substr(sizeof kScreenPrefix - 1,
                                                                     slash - (sizeof kScreenPrefix - 1)))
                                .toInt(&ok);
        const QList<QList<QScreen*>> groups = screenGroups(screens);
        if (ok && xScreen >= 0 && xScreen < groups.size())
            candidates = groups[xScreen];
    }
    for (QScreen* screen : candidates)
        if (screen->name() == output)
            return screen;
    // When the X screen narrowed the candidates but no name matched, the first screen of its group
    // is used.
    if (candidates.size() != screens.size())
        return candidates.front();
    if (index >= 0 && index < screens.size())
        return screens[index];
    return QGuiApplication::primaryScreen();
}

} // namespace rampello
