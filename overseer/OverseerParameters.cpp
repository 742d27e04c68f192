/*
 * Turns Rampwarden's command-line words into an OverseerParameters, starting from the struct's
 * defaults and setting one field per switch it recognises.
 */
#include "OverseerParameters.h"

#include "TextRules.h"

namespace rampello {

std::optional<OverseerParameters>
OverseerParameters::fromCommandLine(const std::vector<std::string>& parameters, std::string& error)
{
    OverseerParameters result;
    for (const std::string& raw : parameters) {
        const std::string_view parameter = trim(raw);
        if (parameter == "/f") {
            result.forced = true;
        } else if (parameter == "/d") {
            result.differences = true;
        } else if (parameter.starts_with("/t")) {
            // For "/t250" the text after the two switch letters is "250", which gives 250; "/t-5"
            // parses but is refused by the check below.
            const auto interval = parseInteger(parameter.substr(2));
            // A negative interval would never fire: the overseer would watch nothing.
            if (!interval || *interval < 0) {
                error = "The check interval \"" + std::string(parameter) +
                        "\" is not a whole number of milliseconds, as in /t1000.";
                return std::nullopt;
            }
            // A later "/t" simply overwrites this field, which is why the last one wins.
            result.interval = *interval == 0 ? 1000 : *interval;
        }
    }
    return result;
}

} // namespace rampello
