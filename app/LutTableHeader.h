#pragma once
// A heading strip of the LUT table (the point numbers down the side, the channel names on top)
// whose thickness the window sets from the widest heading, instead of measuring every heading.

#include <QHeaderView>

namespace rampello {

class LutTableHeader : public QHeaderView
{
public:
    // Clickable, as the table's own headings are: a click selects the row or the column.
    LutTableHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
    {
        setSectionsClickable(true);
    }

    // Qt sizes a header by measuring its first and last hundred headings in the style, again after
    // every change of font, style or row count: several times before the window first shows, a few
    // million instructions each under a skin. The table fixes the thickness of both strips
    // (setFixedWidth, setFixedHeight), so the measure would only be thrown away.
    QSize sizeHint() const override { return {minimumWidth(), minimumHeight()}; }
};

} // namespace rampello
