#pragma once
// Converting a 256-point curve to and from a gamma table of another size (1024 and 4096 are
// common on X11). Linear interpolation, rounded ties-to-even; an identity curve survives the
// round trip exactly.

#include "Ramp.h"

#include <cstdint>
#include <span>
#include <vector>

namespace rampello {

// Entry j of `size` takes the curve at x = j·255/(size−1).
std::vector<uint16_t> resampleCurveToSize(std::span<const uint16_t, kRampPoints> curve, size_t size);

// The three curves of `ramp`, each resampled to `size` entries, one after another: red, green,
// blue.
std::vector<uint16_t> resampleRampToSize(const tramparray& ramp, size_t size);

// Point i takes the table at x = i·(size−1)/255.
tramparrayX resampleCurveFromSize(std::span<const uint16_t> table);

} // namespace rampello
