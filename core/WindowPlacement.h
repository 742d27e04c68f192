#pragma once
// Where a window stands: its show state and its restored rectangle, as the settings file keeps them.

#include <cstdint>

namespace rampello {

// Show states as stored in the settings file.
namespace ShowState {
constexpr int32_t Normal = 1;
constexpr int32_t Minimized = 2;
constexpr int32_t Maximized = 3;
} // namespace ShowState

struct WindowPlacement
{
    int32_t state = ShowState::Normal;
    // The rectangle the window has when neither minimised nor maximised; right and bottom are
    // exclusive, so width = right - left.
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool operator==(const WindowPlacement&) const = default;
};

} // namespace rampello
