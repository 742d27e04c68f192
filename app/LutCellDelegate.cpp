#include "LutCellDelegate.h"

#include <QLineEdit>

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
