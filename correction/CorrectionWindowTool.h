#pragma once
// The correction window (CorrectionWindow) behind the main window's CorrectionTool interface: a child of the
// window, so it lives exactly as long as the window.

#include "correction/CorrectionTool.h"

#include <QPointer>

namespace rampello {

class CorrectionWindow;

class CorrectionWindowTool final : public CorrectionTool
{
    Q_OBJECT

public:
    // Makes the correction window of monitor `Mon`, hidden, with its tool; throws what CorrectionWindow
    // throws. The CorrectionToolFactory of the correction part and of programs that link the tool in.
    static CorrectionTool& open(int Mon, MonitorTable& monitors, const TColorSpacesArr& colorSpaces,
                                SettingsModel& settings, MonitorWindows& windows, CorrectionHost host);

    QWidget& window() override;
    tramparray restorePoint() const override;
    tramparrayX restorePointBrightness() const override;
    bool hasUncommittedChanges() const override;
    void commit() override;
    void setCloseFlag(bool on) override;
    int askBeforeClosing() override;
    void closeWithoutAsking() override;
    void setExtraPanelOpen(bool open) override;
    void openTestTables() override;
    void setOverseerWatching(bool watching) override;

private:
    explicit CorrectionWindowTool(CorrectionWindow& form);

    CorrectionWindow& m_form;
};

} // namespace rampello
