#pragma once
// The differences files: a record of the points at which a monitor's LUT differed from its curve
// file, written into the program folder before and after a restore.
//
//   Точка TAB | TAB Данные в LUT TAB | TAB Заменены данными из файла
//   point TAB | TAB LUT red TAB LUT green TAB LUT blue TAB | TAB file red TAB file green TAB file blue
//
// one line per differing point, in point order, each ended by CR LF. The heading is the same in
// every language.

#include "Ramp.h"

#include <string>

namespace rampello {

enum class DifferencesMoment
{
    Before,
    After
};

// "differences_before_(mon_1).txt" and "differences_after_(mon_1).txt"; `number` counts from 1.
std::string differencesFileName(DifferencesMoment moment, int number);

std::string differencesFileText(const tramparray& lut, const tramparray& file);

} // namespace rampello
