/*
 * A modal dialog of three buttons that stores 1, 2 or 3 for the one pressed and accepts at once;
 * ask builds it on the stack, blocks in exec and returns the stored number.
 */
#include "TForm2.h"

#include "ui_TForm2.h"

namespace rampello {

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TForm2>())
{
    m_ui->setupUi(this);
    connect(m_ui->buttonRed, &QPushButton::clicked, this, [this] { choose(1); });
    connect(m_ui->buttonGreen, &QPushButton::clicked, this, [this] { choose(2); });
    connect(m_ui->buttonBlue, &QPushButton::clicked, this, [this] { choose(3); });
}

TForm2::~TForm2() = default;

void TForm2::choose(int kanal)
{
    m_kanal = kanal;
    accept();
}

int TForm2::ask(QWidget* parent)
{
    TForm2 dialog(parent);
    // Closing the dialog without a button leaves the stored number as it was before any press.
    dialog.exec();
    return dialog.kanal();
}

} // namespace rampello
