/*
 * Builds a fixed-size modal tool dialog holding one check box and runs it on demand, handing back
 * the box's final state.
 */
#include "ProbeSettingsDialog.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include <algorithm>

namespace rampello::probe {

ProbeSettingsDialog::ProbeSettingsDialog(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_slowPointer(new QCheckBox(this))
{
    setObjectName(QStringLiteral("ProbeSettingsDialog"));
    setWindowTitle(tr("Настройки"));
    setModal(true);
    m_slowPointer->setText(tr("Замедлять мышь при открытой лупе"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_slowPointer, 0, Qt::AlignCenter);
    // 237 x 147, or wider where the caption's font needs more room.
    if (parent)
        setFont(parent->font());
    // The parent's font is set first so that sizeHint measures the caption in the font it will be
    // drawn in.
    setFixedSize(std::max(237, sizeHint().width()), 147);
}

ProbeSettingsDialog::~ProbeSettingsDialog() = default;

bool ProbeSettingsDialog::ask(QWidget* over, bool slowPointer)
{
    m_slowPointer->setChecked(slowPointer);
    m_slowPointer->setFocus();
    // `over` is dereferenced, so it must not be null.
    move(over->geometry().center() - QPoint(width() / 2, height() / 2));
    // exec's result is ignored: however the dialog is closed, the box's state is what counts.
    exec();
    return m_slowPointer->isChecked();
}

} // namespace rampello::probe
