#pragma once
// The correction tools of the program: made by the correction part (librampello_correction.so)
// in the program folder, loaded the first time a tool opens. A part that cannot be loaded makes
// no tool: the factory throws std::runtime_error saying which file and why, in the program's words.

#include "correction/CorrectionTool.h"

#include <QCoreApplication>
#include <string>

namespace rampello {

class CorrectionToolPart
{
    Q_DECLARE_TR_FUNCTIONS(CorrectionToolPart)

public:
    // `programFolder` ends with '/'.
    static CorrectionToolFactory factory(const std::string& programFolder);
};

} // namespace rampello
