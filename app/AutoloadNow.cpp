#include "AutoloadNow.h"

#include "AutostartEntry.h"
#include "LoaderTexts.h"
#include "LutFileLoader.h"

namespace rampello {

std::vector<int> AutoloadNow::load(const std::optional<std::string>& entryValue, MonitorTable& monitors,
                                   const ErrorLog& log)
{
    std::vector<int> loaded;
    if (!entryValue || entryValue->empty())
        return loaded;
    LutFileLoader loader(monitors, log);
    const std::vector<std::string> items = autoloadItems(*entryValue);
    for (size_t m = 0; m < items.size(); ++m) {
        // The displays count, not the table: test tabs and files read onto them add entries
        // with no display behind them.
        if (int(m) > monitors.displayCount() - 1) {
            log.append(LoaderTexts::fewerMonitorsText().toStdString());
            break;
        }
        if (items[m] != "-" && loader.SetLutFromFileToMonitor(items[m], int(m) + 1))
            loaded.push_back(int(m));
    }
    return loaded;
}

} // namespace rampello
