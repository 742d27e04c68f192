#pragma once
// ProbeSettingsDialog: the probe's settings dialog, one check box for the slow pointer.

#include <QDialog>

class QCheckBox;

namespace rampello::probe {

class ProbeSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ProbeSettingsDialog(QWidget* parent = nullptr);
    ~ProbeSettingsDialog() override;

    // Shows the dialog modally, centred on `over`, with the box set to `slowPointer`; returns the
    // box as the user left it.
    bool ask(QWidget* over, bool slowPointer);

    QCheckBox* slowPointerBox() const { return m_slowPointer; }

private:
    QCheckBox* m_slowPointer;
};

} // namespace rampello::probe
