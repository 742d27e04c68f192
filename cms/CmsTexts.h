#pragma once
// Rampello's wording of what the colour module reports: the transforms' notes and why the
// module's settings cannot serve.

#include "cms/ColourModule.h"

#include <QCoreApplication>
#include <QString>

namespace rampello {

class CmsTexts
{
    Q_DECLARE_TR_FUNCTIONS(CmsTexts)

public:
    static QString note(CmsNote note);
    // Empty for ProfileSetProblem::None.
    static QString problem(const ProfileSetCheck& check);
    static QString captureFailed();      // a test-table window
    static QString innerCaptureFailed(); // the table inside the tool window
};

} // namespace rampello
