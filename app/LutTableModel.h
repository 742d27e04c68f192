#pragma once
// The texts of the main window's LUT table: 256 rows (points 0..255, shown as the row headings)
// of three editable cells (red, green, blue, under the column headings). Cells hold whatever the
// user typed; the values become a LUT only when the table is taken over.

#include "Ramp.h"

#include <QAbstractTableModel>
#include <QString>
#include <array>

namespace rampello {

class LutTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit LutTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Every cell shows its value of `ramp` in decimal.
    void setRamp(const tramparray& ramp);
    // Every cell emptied.
    void clear();

    const QString& cellText(int point, Channel channel) const;
    void setCellText(int point, Channel channel, const QString& text);

    // Takes the cells over into `ramp` and `brightness` (see LutTableText::takeOver); `bad` gets
    // the cell that is not an integer.
    bool takeOver(tramparray& ramp, tramparrayX& brightness, QModelIndex* bad = nullptr) const;

private:
    QString& cell(int point, Channel channel);
    void allCellsChanged();

    std::array<QString, kRampWords> m_cells; // the ramp's layout: red 0..255, green, blue
};

} // namespace rampello
