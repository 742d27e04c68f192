#pragma once
// The perceived level of every input grey after the monitor's colour transforms, and the way back
// from a wanted level to the input grey that shows it. With colour management off (or not yet
// built) each grey is perceived as itself.

#include <array>
#include <cstdint>

namespace rampello {

class ColorTable
{
public:
    // Identity: entry i is i.
    ColorTable();
    explicit ColorTable(const std::array<uint8_t, 256>& levels) : m_levels(levels) {}

    // Entry i: how the input grey i looks after the transforms.
    const std::array<uint8_t, 256>& levels() const { return m_levels; }

    // The input grey whose perceived level is nearest to GrayCol: the smallest i whose entry
    // reaches it, or i - 1 when that entry is strictly nearer.
    uint8_t GetColorCMM(uint8_t GrayCol) const;

private:
    std::array<uint8_t, 256> m_levels;
};

} // namespace rampello
