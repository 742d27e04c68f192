/*
 * Holds the LUT table as one string per cell in a flat array ordered channel by channel, with
 * kRampPoints rows and three channel columns. Cells take any text. They are checked only when
 * takeOver hands them to LutTableText, which converts them into the ramp and brightness arrays and
 * gives back a failing cell's position. setRamp and clear rewrite every cell and send one change
 * notice, while setCellText sends one only when a cell's text really changes.
 */
#include "LutTableModel.h"

#include "LutTableText.h"

namespace rampello {

LutTableModel::LutTableModel(QObject* parent) : QAbstractTableModel(parent) {}

int LutTableModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: no cell has children.
    return parent.isValid() ? 0 : kRampPoints;
}

int LutTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 3;
}

QString& LutTableModel::cell(int point, Channel channel)
{
    // With kRampPoints 256, channel 1 at point 10 is element 1 * 256 + 10 = 266.
    return m_cells[size_t(int(channel) * kRampPoints + point)];
}

const QString& LutTableModel::cellText(int point, Channel channel) const
{
    return m_cells[size_t(int(channel) * kRampPoints + point)];
}

QVariant LutTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return cellText(index.row(), Channel(index.column()));
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool LutTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // The text is stored as typed; whether it is a number is judged only at takeOver.
    setCellText(index.row(), Channel(index.column()), value.toString());
    return true;
}

void LutTableModel::setCellText(int point, Channel channel, const QString& text)
{
    QString& target = cell(point, channel);
    // The cell editor writes on every keystroke, so text that has not changed sends no notice.
    if (target == text)
        return;
    target = text;
    const QModelIndex changed = index(point, int(channel));
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

Qt::ItemFlags LutTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable : Qt::NoItemFlags;
}

QVariant LutTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical)
        return section;
    const QStringList headings = LutTableText::headings();
    return section >= 0 && section < headings.size() ? headings[section] : QVariant();
}

void LutTableModel::allCellsChanged()
{
    // One notice for the whole table keeps the current cell and refreshes an open editor.
    emit dataChanged(index(0, 0), index(kRampPoints - 1, 2), {Qt::DisplayRole, Qt::EditRole});
}

void LutTableModel::setRamp(const tramparray& ramp)
{
    // Ramp element i goes into cell i, which relies on the ramp's layout matching cell()'s
    // channel-major order.
    for (size_t i = 0; i < ramp.size(); ++i)
        m_cells[i] = QString::number(ramp[i]);
    allCellsChanged();
}

void LutTableModel::clear()
{
    for (QString& text : m_cells)
        text.clear();
    allCellsChanged();
}

bool LutTableModel::takeOver(tramparray& ramp, tramparrayX& brightness, QModelIndex* bad) const
{
    LutTableText::CellPosition position;
    const bool taken = LutTableText::takeOver(
        [this](int point, Channel channel) { return cellText(point, channel); }, ramp, brightness, &position);
    // The position is filled only on failure, and `bad` may be null when the caller does not want
    // it.
    if (!taken && bad)
        *bad = index(position.point, int(position.channel));
    return taken;
}

} // namespace rampello
