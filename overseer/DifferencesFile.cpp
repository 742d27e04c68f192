/*
 * Builds the name and the text of a differences file by comparing two ramps point by point over
 * all three channels.
 */
#include "DifferencesFile.h"

namespace rampello {

std::string differencesFileName(DifferencesMoment moment, int number)
{
    // Monitor 2 before a restore gives "differences_before_(mon_2).txt".
    return std::string(moment == DifferencesMoment::Before ? "differences_before" : "differences_after") +
           "_(mon_" + std::to_string(number) + ").txt";
}

std::string differencesFileText(const tramparray& lut, const tramparray& file)
{
    std::string text = "Точка\t|\tДанные в LUT\t|\tЗаменены данными из файла\r\n";
    for (int i = 0; i < kRampPoints; ++i) {
        const auto differs = [&](Channel channel) {
            return rampValue(lut, channel, i) != rampValue(file, channel, i);
        };
        // Points that are equal in all channels are left out, so two equal ramps give the heading
        // alone.
        if (!differs(Channel::Red) && !differs(Channel::Green) && !differs(Channel::Blue))
            continue;
        // Point 5 with 1280 in each LUT channel and 1300 in each file channel gives
        // "5\t|\t1280\t1280\t1280\t|\t1300\t1300\t1300\r\n".
        text += std::to_string(i) + "\t|";
        for (const tramparray* ramp : {&lut, &file}) {
            // Two appends: `"\t" + std::to_string(...)` trips GCC 12's false -Wrestrict warning
            // at -O3 (GCC bug 105651).
            for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue}) {
                text += '\t';
                text += std::to_string(rampValue(*ramp, channel, i));
            }
            text += ramp == &lut ? "\t|" : "\r\n";
        }
    }
    return text;
}

} // namespace rampello
