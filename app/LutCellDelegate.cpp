#include "LutCellDelegate.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <optional>

namespace rampello {

namespace {

// Ctrl+Tab, or Ctrl+Shift+Tab (which arrives as Backtab).
std::optional<bool> leavingForward(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return std::nullopt;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (!(key->modifiers() & Qt::ControlModifier))
        return std::nullopt;
    if (key->key() == Qt::Key_Backtab ||
        (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier)))
        return false;
    if (key->key() == Qt::Key_Tab)
        return true;
    return std::nullopt;
}

// Gives the focus to the next (or previous) control of the window's Tab chain outside `table`.
void leaveTable(QWidget* table, bool forward)
{
    QWidget* next = table;
    do {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        if (next == table)
            return; // nothing else takes the focus
    } while (table->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() ||
             !next->isEnabled() || next->focusProxy());
    next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

} // namespace

LutCellDelegate::LutCellDelegate(QAbstractItemModel& model, QObject* parent)
    : QStyledItemDelegate(parent), m_model(model)
{
    // The table itself, for the moments when no cell editor is open.
    if (auto* table = qobject_cast<QAbstractItemView*>(parent))
        table->installEventFilter(this);
}

bool LutCellDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* table = qobject_cast<QAbstractItemView*>(parent());
    if (const std::optional<bool> forward = leavingForward(event); forward && table) {
        leaveTable(table, *forward);
        return true;
    }
    if (object == table)
        return false; // the table's own keys are its own
    return QStyledItemDelegate::eventFilter(object, event);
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
