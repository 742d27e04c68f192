#pragma once
// What a monitor keeps of the auxiliary windows its correction window opens (test tables, its
// expert settings and smoothing windows, the viewers of external test images): the state of the
// buttons that opened them and where they stood. The open windows themselves are found through
// the program's window registry, not through these records.

#include <array>
#include <cstdint>
#include <limits>

namespace rampello {

// A stored position of -2147483648 means that none is stored.
constexpr int32_t kNoStoredPosition = std::numeric_limits<int32_t>::min();

// One window slot.
struct TTestTable
{
    bool ButtonDown = false;         // the tool's button that opened the window is down
    int32_t Top = kNoStoredPosition; // last screen position of the window
    int32_t Left = kNoStoredPosition;

    bool operator==(const TTestTable&) const = default;
};

// Slots 0..8: test tables "1".."9"; slot 9: the expert settings window; slot 10: the smoothing
// window (slots 9 and 10 only stand for their windows).
constexpr int kTestTableWindows = 9;
constexpr int kExpertSettingsSlot = 9;
constexpr int kSmoothingSlot = 10;
using TTestTables = std::array<TTestTable, 11>;

// Viewers of external test images: slot n belongs to function key F(n mod 12 + 1) in modifier
// group n div 12.
using TTestImages = std::array<TTestTable, 48>;

} // namespace rampello
