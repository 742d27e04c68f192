#pragma once
// Readable failure messages for the records that tests compare.

#include "WindowPlacement.h"

#include <ostream>

namespace rampello {

inline std::ostream& operator<<(std::ostream& out, const WindowPlacement& p)
{
    return out << "{state " << p.state << ", " << p.left << ", " << p.top << ", " << p.right << ", "
               << p.bottom << "}";
}

} // namespace rampello
