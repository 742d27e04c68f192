/*
 * Passes the load to HiddenLoader; each problem it reports is worded by LoaderTexts and appended
 * to the error log.
 */
#include "LutFileLoader.h"

#include "HiddenLoader.h"
#include "LoaderTexts.h"

namespace rampello {

bool LutFileLoader::SetLutFromFileToMonitor(const std::string& par, int num)
{
    return HiddenLoader::loadFile(m_monitors, par, num, [this](const LoaderProblem& problem) {
        m_log.append(LoaderTexts::text(problem).toStdString());
    });
}

} // namespace rampello
