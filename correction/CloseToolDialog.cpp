/*
 * Builds a modal dialog with three buttons. Each button stores its answer constant and ends the
 * dialog with it. ask reads the stored answer rather than the result of exec().
 */
#include "correction/CloseToolDialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace rampello {

CloseToolDialog::CloseToolDialog(int Mon, QWidget* parent) : QDialog(parent)
{
    setObjectName("CloseToolDialog");
    setWindowTitle(tr("Закрытие инструмента монитора %1").arg(Mon + 1));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(tr("Сохранить изменения в LUT?"), this);
    layout->addWidget(text);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    // Makes one button, names it for lookup and accessibility, and ties its click to the answer it
    // stands for.
    const auto button = [this, buttons](const QString& caption, const char* name, int answer) {
        auto* push = new QPushButton(caption, this);
        push->setObjectName(name);
        push->setAccessibleName(caption);
        buttons->addWidget(push);
        connect(push, &QPushButton::clicked, this, [this, answer] {
            // The answer is stored before done(). A dialog closed by reject() returns
            // QDialog::Rejected from exec(), while m_answer keeps kCancel.
            m_answer = answer;
            done(answer);
        });
        return push;
    };
    // "Да" is the default button, so Enter commits.
    button(tr("Да"), "ButtonYes", kYes)->setDefault(true);
    button(tr("Нет"), "ButtonNo", kNo);
    button(tr("Отмена"), "ButtonCancel", kCancel);
}

int CloseToolDialog::ask(int Mon, QWidget* parent)
{
    CloseToolDialog dialog(Mon, parent);
    dialog.exec();
    // Closed by its cross or Escape, the dialog keeps its answer "Отмена".
    return dialog.answer();
}

} // namespace rampello
