/*
 * Adapts a CorrectionWindow to the CorrectionTool interface. open() builds the window and its tool
 * together. Every other method forwards to the window held by reference, except askBeforeClosing,
 * which shows CloseToolDialog for the window's monitor.
 */
#include "correction/CorrectionWindowTool.h"

#include "correction/CloseToolDialog.h"
#include "correction/CorrectionWindow.h"

#include <memory>

namespace rampello {

CorrectionTool& CorrectionWindowTool::open(int Mon, MonitorTable& monitors,
                                           const TColorSpacesArr& colorSpaces, SettingsModel& settings,
                                           MonitorWindows& windows, CorrectionHost host)
{
    // The unique_ptr deletes the window if constructing the tool throws; it is released only once
    // the tool exists.
    auto form =
        std::make_unique<CorrectionWindow>(Mon, monitors, colorSpaces, settings, windows, std::move(host));
    auto* tool = new CorrectionWindowTool(*form);
    form.release();
    return *tool;
}

// The base receives the window's address and m_form refers to it, so the window must outlive the
// tool.
CorrectionWindowTool::CorrectionWindowTool(CorrectionWindow& form) : CorrectionTool(&form), m_form(form) {}

QWidget& CorrectionWindowTool::window()
{
    return m_form;
}

tramparray CorrectionWindowTool::restorePoint() const
{
    return m_form.restorePoint();
}

tramparrayX CorrectionWindowTool::restorePointBrightness() const
{
    return m_form.restorePointBrightness();
}

bool CorrectionWindowTool::hasUncommittedChanges() const
{
    return m_form.hasUncommittedChanges();
}

void CorrectionWindowTool::commit()
{
    m_form.commit();
}

void CorrectionWindowTool::setCloseFlag(bool on)
{
    m_form.setCloseFlag(on);
}

int CorrectionWindowTool::askBeforeClosing()
{
    // Returns the dialog's answer unchanged, asked with the window's monitor index and the window
    // itself.
    return CloseToolDialog::ask(m_form.Mon(), &m_form);
}

void CorrectionWindowTool::closeWithoutAsking()
{
    m_form.closeWithoutAsking();
}

void CorrectionWindowTool::setExtraPanelOpen(bool open)
{
    m_form.setExtraPanelOpen(open);
}

void CorrectionWindowTool::openTestTables()
{
    m_form.testTables().openTablesOfTool();
}

void CorrectionWindowTool::setOverseerWatching(bool watching)
{
    m_form.setOverseerWatching(watching);
}

} // namespace rampello
