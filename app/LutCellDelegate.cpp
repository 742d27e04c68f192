#include "LutCellDelegate.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace rampello {

LutCellDelegate::LutCellDelegate(QAbstractItemModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
}

QWidget* LutCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Whole numbers only (as the table takes them over: a value past 65535 keeps its low
        // bits); a letter never reaches the cell.
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[+-]?[0-9]{0,10}"), edit));
        QAbstractItemModel* model = &m_model;
        connect(edit, &QLineEdit::textEdited, edit,
                [model, cell = QPersistentModelIndex(index)](const QString& text) {
                    model->setData(cell, text);
                });
    }
    return editor;
}

void LutCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const auto* edit = qobject_cast<const QLineEdit*>(editor);
    if (edit && edit->text() == index.data(Qt::EditRole).toString())
        return;
    QStyledItemDelegate::setEditorData(editor, index);
}

} // namespace rampello
