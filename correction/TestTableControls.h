#pragma once
// The correction tool's test tables as the user works them: the nine buttons "1".."9" and the
// tables' shared context menu, the chart's stripe marks "X1", "X2", "GrayCol" with their check box
// "Табл.", the ΔY edit's range, the table inside the chart, the pipette (the pixel probe Pixlupe
// beside the tool) and FillScale, the redraw of every table of the tool.

#include "cms/ColorTable.h"
#include "cms/ColourModule.h"
#include "cms/SystemProfile.h"
#include "cms/TestTableLevels.h"
#include "cms/TestTableSet.h"
#include "correction/CorrectionKeys.h"
#include "correction/ToolParts.h"

#include "MonitorTable.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <functional>
#include <string>

class QAction;
class QImage;
class QCheckBox;
class QPushButton;
class QLineSeries;
class QMenu;
class QSpinBox;
class QToolButton;
class QWidget;

namespace rampello {

class CorrectionChartView;
class TTestImagePanel;
class MonitorWindows;
class SettingsModel;

class TestTableControls : public QObject
{
    Q_OBJECT

public:
    // What the tables need of their tool window.
    struct Tool : ToolParts
    {
        // The tool's current point, its target gamma, ΔY, channel and FixTables.
        std::function<TestTableRequest()> request;
        // Shows the settings dialog on a page (0-based).
        std::function<void(int page)> openSettingsPage;
        // Redraws the expert settings window's preview when it is open.
        std::function<void()> expertFillScale;
    };

    TestTableControls(QWidget* tool, Tool parts);
    ~TestTableControls() override;

    // The tool's chart, which gets the marks and holds the inner table, and its "ΔY:" edit, which
    // the redraws enable and give its range.
    void attach(CorrectionChartView* chart, QSpinBox* deltaY);

    // The block of the nine buttons, "Табл." for the chart's title strip, "Пипетка (I)".
    QWidget* buttonBlock() const { return m_block; }
    QCheckBox* marksCheck() const { return m_marksCheck; }
    QToolButton* pipetteButton() const { return m_pipette; }
    // The colour module's check box (Ctrl+Y) and its "CMM" button (Ctrl+Alt+Y), side by side.
    QWidget* moduleControls() const { return m_moduleControls; }
    QCheckBox* moduleCheck() const { return m_moduleCheck; }
    QPushButton* moduleButton() const { return m_moduleButton; }
    QMenu* menu() const { return m_menu; }
    TestTableSet& tables() { return *m_set; }

    // The tool window is shown: "Табл." from the monitor's settings, and the table inside the
    // chart when the tables open inside the tool window.
    void toolShown();
    // The main window opens the tables remembered as open (or table 1) with the tool.
    void openTablesOfTool();
    // The tool closes: the state of "Табл." goes back into the monitor's settings.
    void toolClosing();

    // Button k + 1 pressed or released.
    void openTable(int k);
    void closeTable(int k);
    // The table buttons' names hold their numbers: built again in the new language.
    void retranslateNumberedTexts();
    // The menu's commands.
    void setSquareSize(int item); // 0, 1, 2: 50x50, 70x70, 100x100
    void openAllTables();
    void closeAllTables();
    void TestTablesDef();

    // Recomputes G, X1, X2 and redraws every table of the tool, then the chart's marks. A step
    // that fails is shown with its "FillScale (part N): " prefix and ends the redraw.
    void FillScale();

    // "Пипетка (I)", I, Ctrl+I: starts Pixlupe beside the tool, or closes it when it runs.
    void togglePipette();
    // The module check box clicked (or Ctrl+Y): the module goes on or off; switched on with
    // settings that cannot serve, it says why and opens the module window.
    void moduleCheckClicked(bool on);
    // "CMM" (Ctrl+Alt+Y): opens the module window, or closes it when it is open.
    void toggleModuleWindow();
    // Whether the module's settings can serve; the check box is enabled exactly then. `mess` says
    // why not.
    bool TestProfilesSet(QString& mess);
    // The module window's "Применить": the settings are in the monitor's record; the tables are
    // redrawn through them and the module goes on, or it stays off and the message is shown.
    void moduleSettingsApplied();
    // The monitor's own profile, as the module window shows it and the transforms use it; looked
    // up again when the tool or the module window is shown.
    const SystemProfile& systemProfile() const { return m_systemProfile; }
    void findSystemProfile();
    ColourModule& colourModule() { return m_module; }
    // The colour table of the last redraw.
    const ColorTable& colorTable() const { return m_colorTable; }
    // Converts a picture drawn for this tool outside the tables (the expert window's squares)
    // through the module's transforms when the module is on for the monitor.
    void colourManage(QImage& picture);

    // The pipette, the module check box or the module window, as their keys ask.
    void handleKey(TestTableKey key);

    // The module was switched off for the monitor: its check box unticks and is disabled.
    void switchedOff();
    // Runs at the end of every redraw that did not fail (the external test pictures reload).
    std::function<void()> redrawn;

    // The levels of the last redraw.
    const std::optional<TestTableLevels>& lastLevels() const { return m_levels; }

    static constexpr char kProbeProgram[] = "Pixlupe";

private:
    QWidget* buildButtonBlock();
    void buildMenu();
    void buildMarks();
    TestTableOpening opening() const;
    ScreenRect monitorRect() const;
    void tableClosed(int k);
    void setButton(int k, bool down);
    void showMessage(const QString& text);
    void setMarks(const TestTableLevels& levels);
    void buildModuleControls();
    TCMM& cmm() const;
    void repaintTestTableWithCMM(std::vector<CmsNote>& notes);
    void showNotes(const std::vector<CmsNote>& notes);
    void convertAgainWhenRedrawn(TTestImagePanel* panel);

    QWidget* m_tool;
    Tool m_parts;
    CorrectionChartView* m_chart = nullptr;
    QSpinBox* m_deltaY = nullptr;
    TestTableSet* m_set = nullptr;
    QMenu* m_menu = nullptr;
    std::array<QAction*, 3> m_sizeItems{};
    QWidget* m_block = nullptr;
    std::array<QToolButton*, kTestTableWindows> m_buttons{};
    QCheckBox* m_marksCheck = nullptr;
    QToolButton* m_pipette = nullptr;
    QLineSeries* m_markX1 = nullptr;
    QLineSeries* m_markX2 = nullptr;
    QLineSeries* m_markGray = nullptr;
    QWidget* m_moduleControls = nullptr;
    QCheckBox* m_moduleCheck = nullptr;
    QPushButton* m_moduleButton = nullptr;
    ColourModule m_module;
    SystemProfile m_systemProfile;
    bool m_noteShown = false; // a note's message box is up
    ColorTable m_colorTable;
    std::optional<TestTableLevels> m_levels;
};

} // namespace rampello
