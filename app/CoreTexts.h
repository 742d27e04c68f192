#pragma once
// Rampello's wording of what the core reports as codes and arguments: monitor hints and tab
// captions, a monitor that could not be added, colour-space problems. One place, so that every
// text goes through the translation as a whole sentence with its arguments.

#include "ColorSpace.h"
#include "DisplayGamma.h"

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <string>

namespace rampello {

class CoreTexts
{
    Q_DECLARE_TR_FUNCTIONS(CoreTexts)

public:
    // `number` counts from 1.
    static QString monitorTab(int number);
    static QString videocardHint(int number, const std::string& adapterName);
    static QString monitorHint(int number, const std::string& monitorName);
    // A monitor that could not be added to the table.
    static QString monitorContextError(const DisplayDevice& monitor, const std::string& message);
    static QString colorSpaceProblem(const ColorSpaceProblem& problem);
    // Why a curve file could not be read into the table.
    static QString curveReadError(const std::exception& error);
    // Why the display server could not be used.
    static QString displayFailure(const DisplayOpenFailure& failure);
};

} // namespace rampello
