#pragma once
// The editor of the LUT table's cells hands every keystroke to the table at once, so that a
// command given while a cell is being edited (a key such as Shift+Ctrl+S) sees what was typed.
// Tab walks the cells; Ctrl+Tab and Ctrl+Shift+Tab leave the table for the window's other
// controls, as in other editors that keep Tab for themselves.

#include <QStyledItemDelegate>

namespace rampello {

class LutCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    // `model` is the table's, which the editors write into.
    LutCellDelegate(QAbstractItemModel& model, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // An editor already showing the cell's text is left alone, so that its cursor stays put.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QAbstractItemModel& m_model;
};

} // namespace rampello
