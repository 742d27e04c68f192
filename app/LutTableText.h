#pragma once
// The texts of the main window's LUT table: its headings, and taking the typed values over into a
// monitor's LUT. Row i + 1 of the table holds point i; columns 1..3 red, green and blue.

#include "Ramp.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>

namespace rampello {

class LutTableText
{
    Q_DECLARE_TR_FUNCTIONS(LutTableText)

public:
    // "Кр.", "Зел.", "Син.": the column headings, also written into curve files.
    static QStringList headings();

    // The text of cell (point, channel).
    using CellText = std::function<QString(int point, Channel channel)>;

    // Takes the table over point by point: each cell must be a decimal integer (blanks around
    // it allowed) and is stored as its low 16 bits; the point's brightness is recomputed with the
    // fixed weights. Stops at the first cell that is not an integer and returns false, with that
    // cell in `bad` when given; the cells before it are already taken over.
    struct CellPosition
    {
        int point = 0;
        Channel channel = Channel::Red;
    };
    static bool takeOver(const CellText& cell, tramparray& ramp, tramparrayX& brightness,
                         CellPosition* bad = nullptr);

    // The message shown when the table holds a value that is not an integer.
    static QString invalidValueText();
};

} // namespace rampello
