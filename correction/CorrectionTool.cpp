/*
 * Finds the tool a correction window carries as its direct child; it gives null for a null window
 * or a window without one.
 */
#include "correction/CorrectionTool.h"

#include <QWidget>

namespace rampello {

CorrectionTool* CorrectionTool::of(QWidget* window)
{
    return window ? window->findChild<CorrectionTool*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace rampello
