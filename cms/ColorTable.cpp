#include "cms/ColorTable.h"

#include <algorithm>
#include <cstdlib>

namespace rampello {

ColorTable::ColorTable()
{
    for (int i = 0; i < 256; ++i)
        m_levels[std::size_t(i)] = uint8_t(i);
}

uint8_t ColorTable::GetColorCMM(uint8_t GrayCol) const
{
    // The table is not required to rise: the first entry that reaches the level counts.
    const auto reached =
        std::find_if(m_levels.begin(), m_levels.end(), [&](uint8_t level) { return level >= GrayCol; });
    const int i = reached == m_levels.end() ? 255 : int(reached - m_levels.begin());
    if (i == 0)
        return 0;
    const int below = std::abs(int(GrayCol) - int(m_levels[std::size_t(i - 1)]));
    const int at = std::abs(int(m_levels[std::size_t(i)]) - int(GrayCol));
    return uint8_t(below < at ? i - 1 : i);
}

} // namespace rampello
