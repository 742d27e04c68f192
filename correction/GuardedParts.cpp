/*
 * Runs the parts in order. Without a handler, an exception is rethrown as caught; otherwise it is
 * reported, and only a stopping part ends the run early.
 */
#include "correction/GuardedParts.h"

namespace rampello {

bool runGuardedParts(std::initializer_list<GuardedPart> parts, const PartFailure& failed)
{
    for (const GuardedPart& part : parts) {
        try {
            part.run();
        } catch (const std::exception& error) {
            if (!failed)
                throw;
            failed(part.number, error);
            if (part.stopsOnError)
                return false;
        }
    }
    return true;
}

} // namespace rampello
