#pragma once
// The hidden loader's problems in Rampello's words, for the error log; and the wording the loader
// runs with when Qt is at hand (in the main program, the tests and the loader's Qt part).

#include "LoaderProblem.h"

#include <QCoreApplication>
#include <QString>

namespace rampello {

class LoaderTexts
{
    Q_DECLARE_TR_FUNCTIONS(LoaderTexts)

public:
    static QString text(const LoaderProblem& problem);

    // The entry logged when the command line names more monitors than there are.
    static QString fewerMonitorsText();

    // Words problems with text(), the time separator of the user's locale, Rampwarden's presence
    // on the session bus.
    static LoaderWording wording();
};

} // namespace rampello
