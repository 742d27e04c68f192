/*
 * A modal dialog whose three buttons store 1, 2 or 3 for red, green or blue and then accept. ask
 * builds it, runs exec and reads back the stored channel, which stays 0 when the dialog is closed
 * without a button.
 */
#include "ChannelChoiceDialog.h"

#include "ui_ChannelChoiceDialog.h"

namespace rampello {

ChannelChoiceDialog::ChannelChoiceDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::ChannelChoiceDialog>())
{
    m_ui->setupUi(this);
    // Each button records its channel before accept, so exec returns with m_kanal already set.
    connect(m_ui->buttonRed, &QPushButton::clicked, this, [this] { choose(1); });
    connect(m_ui->buttonGreen, &QPushButton::clicked, this, [this] { choose(2); });
    connect(m_ui->buttonBlue, &QPushButton::clicked, this, [this] { choose(3); });
}

ChannelChoiceDialog::~ChannelChoiceDialog() = default;

void ChannelChoiceDialog::choose(int kanal)
{
    m_kanal = kanal;
    accept();
}

int ChannelChoiceDialog::ask(QWidget* parent)
{
    ChannelChoiceDialog dialog(parent);
    dialog.exec();
    return dialog.kanal();
}

} // namespace rampello
