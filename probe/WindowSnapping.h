#pragma once
// A window dragged close to an edge of the screen's work area sticks to it.

#include "MagnifierGeometry.h"

namespace rampello::probe {

// Pixels from an edge within which a dragged window snaps to it.
inline constexpr int kSnapDistance = 10;

// The window `window` moved so that each of its edges within `distance` of the same edge of
// `area` lies on it; left and top win over right and bottom.
PixelRect snappedToEdges(const PixelRect& window, const PixelRect& area, int distance = kSnapDistance);

} // namespace rampello::probe
