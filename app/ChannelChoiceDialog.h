#pragma once
// ChannelChoiceDialog: the channel dialog. A one-channel curve file asks with it which channel its values go
// into.

#include <QDialog>
#include <memory>

namespace Ui {
class ChannelChoiceDialog;
}

namespace rampello {

class ChannelChoiceDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ChannelChoiceDialog(QWidget* parent = nullptr);
    ~ChannelChoiceDialog() override;

    // 1 red, 2 green, 3 blue; 0 while no button was pressed.
    int kanal() const { return m_kanal; }

    // Shows the dialog modally, centred on `parent`, and returns the channel chosen (0: none).
    static int ask(QWidget* parent);

private:
    void choose(int kanal);

    std::unique_ptr<Ui::ChannelChoiceDialog> m_ui;
    int m_kanal = 0;
};

} // namespace rampello
