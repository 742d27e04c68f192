/*
 * Gives the LUT table its translatable headings and error text, and reads cells through a caller's
 * cell reader into a ramp, so any table can share one parsing rule.
 */
#include "LutTableText.h"

#include "TextRules.h"

namespace rampello {

QStringList LutTableText::headings()
{
    return {tr("Кр."), tr("Зел."), tr("Син.")};
}

QString LutTableText::invalidValueText()
{
    return tr("Некорректное значение в таблице!");
}

bool LutTableText::takeOver(const CellText& cell, tramparray& ramp, tramparrayX& brightness,
                            CellPosition* bad)
{
    for (int point = 0; point < kRampPoints; ++point) {
        for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue}) {
            const auto value = parseInteger(trim(cell(point, channel).toStdString()));
            if (!value) {
                if (bad)
                    *bad = {point, channel};
                return false;
            }
            // Masking keeps the low 16 bits, for example 65536 becomes 0 and -1 becomes 65535.
            rampValue(ramp, channel, point) = uint16_t(uint32_t(*value) & 0xFFFFu);
        }
        // Computed only after all three channels of this point are stored, since it reads them
        // from the ramp.
        brightness[size_t(point)] = brightnessAt(ramp, point, kFixedBrightnessWeights);
    }
    return true;
}

} // namespace rampello
