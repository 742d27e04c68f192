#pragma once
// What a screen reader does with a control: one of the actions its accessibility interface offers
// (QAccessibleActionInterface::pressAction(), toggleAction()), with nothing of the mouse or keys.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QObject>
#include <QString>

namespace rampello::test {

// Runs `action` through the accessibility interface of `control`; false when it offers no such
// action.
inline bool doAccessibleAction(QObject* control, const QString& action)
{
    QAccessibleInterface* accessible = control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(action))
        return false;
    actions->doAction(action);
    return true;
}

} // namespace rampello::test
