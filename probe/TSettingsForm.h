#pragma once
// TSettingsForm: the probe's settings dialog, one check box for the slow pointer.

#include <QDialog>

class QCheckBox;

namespace rampello::probe {

class TSettingsForm : public QDialog
{
    Q_OBJECT

public:
    explicit TSettingsForm(QWidget* parent = nullptr);
    ~TSettingsForm() override;

    // Shows the dialog modally, centred on `over`, with the box set to `slowPointer`; returns the
    // box as the user left it.
    bool ask(QWidget* over, bool slowPointer);

    QCheckBox* slowPointerBox() const { return m_slowPointer; }

private:
    QCheckBox* m_slowPointer;
};

} // namespace rampello::probe
