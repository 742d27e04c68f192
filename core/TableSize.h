#pragma once
// The size of one square of the generated test tables, shared by all of them.

#include <cstdint>

namespace rampello {

struct TTableSize
{
    int32_t WidthTestSquare = 50;  // pixels
    int32_t HeightTestSquare = 50; // pixels

    bool operator==(const TTableSize&) const = default;
};

} // namespace rampello
