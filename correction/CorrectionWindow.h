#pragma once
// CorrectionWindow: the visual correction window of one monitor. It edits a private copy of the monitor's
// curves (CurveModel), previews every change on that monitor alone, commits with "В LUT" and
// puts the last commit back when it closes.

#include "correction/CorrectionChartView.h"
#include "correction/CorrectionHost.h"
#include "correction/CorrectionKeys.h"
#include "correction/CurveModel.h"
#include "correction/DropDownSlider.h"
#include "correction/MonitorWindows.h"
#include "correction/PreviewSink.h"
#include "correction/TestTableControls.h"

#include "ColorSpace.h"
#include "MonitorTable.h"
#include "SettingsModel.h"

#include <QTimer>
#include <QWidget>
#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;

namespace rampello {

class TemplatePanel;
class SmoothingTools;
class TestPictureControls;

class CorrectionWindow : public QWidget
{
    Q_OBJECT

public:
    CorrectionWindow(int Mon, MonitorTable& monitors, const TColorSpacesArr& colorSpaces,
                     SettingsModel& settings, MonitorWindows& windows, CorrectionHost host,
                     QWidget* parent = nullptr);
    ~CorrectionWindow() override;

    int Mon() const { return m_mon; }

    // Commands of the main window's closing loop.
    bool hasUncommittedChanges() const; // "В LUT" is enabled
    void commit();                      // "В LUT"
    void setCloseFlag(bool on) { m_closeFlag = on; }
    bool closeFlag() const { return m_closeFlag; }
    // Closes without the confirmation: the main window has asked already.
    void closeWithoutAsking();

    // The extra tools panel (">" / "<"): the window widens by the panel's width.
    void setExtraPanelOpen(bool open);

    // Rampwarden's state: the warning shows while it watches and hides while it is paused.
    void setOverseerWatching(bool watching);

    // The gamma slider follows its settings at once: the range from `GammaRange` (throws
    // std::out_of_range outside 0..1) and the drop-down width from `GammaWidth`.
    void setGammaSliderRange(double GammaRange);
    void setGammaSliderWidth(int GammaWidth);

    // Ctrl+Alt+Z: opens the expert settings window beside the tool, or closes it when it is open.
    void toggleExpertSettings();

    // The restore point, which the main window shows for this monitor while the window is open.
    tramparray restorePoint() const;
    tramparrayX restorePointBrightness() const;

    // For the tools that plug in later (bending, smoothing, autopoints): runs `edit` on the model
    // and then the end of the live preview cycle (graphs, reference curve, controls).
    void edit(const std::function<void(CurveModel& model)>& edit);
    const CurveModel& model() const { return m_model; }

    // Test tables repaint from the current point, channel and ΔY.
    std::function<void()> FillScale;
    // The test image panel, if any, is made visible (the last part of a point selection).
    std::function<void()> ShowTestImagePanel;
    TestTableControls& testTables() { return *m_testTables; }
    TestPictureControls& testPictures() { return *m_pictures; }

signals:
    // A right click on the chart that did not pan: the smoothing menu opens here.
    void smoothingMenuRequested(QPoint globalPosition);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildWindow();
    QWidget* buildRightColumn();
    QWidget* buildExtraPanel();
    QWidget* buildBottomStrip();
    QWidget* buildOverseerWarning();
    void connectControls();
    void FormShow();
    void showOpeningError(int block, const std::exception& error);
    void showAndLog(const QString& shown, const QString& logged);
    void selectPointPart(int part, int index);
    void selectPointFailed(int part, int index, const std::exception& error);
    void selectionFailed(const std::exception& error);

    void SelectChannel(CurveTag tag, bool fixTables);
    // Puts the channel's button down without selecting the channel again.
    void showChannel(CurveTag tag);
    void selectPoint(int point);
    void runCommand(CorrectionCommand command);
    // Whether the focused field takes the text this key types, ahead of the window's keys.
    static bool takesTypedText(const QWidget* focus, const QKeyEvent& key);
    // Ctrl+A: selects the text of the focused edit; false when no edit has the focus.
    bool selectAllInFocus();
    void stepValue(int delta);
    void valueEdited(int value);
    void afterEdit();
    void syncControls();
    void scheduleChart();
    void FillCharts();
    void DrawDiapMarks();
    void DrawLutVaGamma();
    void updateChannelHints();
    void recentreFineBar();
    void applyColorSpaceText(bool entryChosen);
    void recalcLutVa();
    double GetGamma() const;
    double GetGammaPoint(int p) const;
    void SetGammaTool();
    void gammaSliderMoved(int value);
    void gammaToolEntered();
    void gammaToolLeft();
    void finishRelativeEdit(QSpinBox* box);
    void callFillScale();
    TestTableRequest testTableRequest() const;
    QString toolGammaText() const;
    void previewRefused(bool refused);
    void writeSettingsBack();
    void requestOverseerState();

    int m_mon;
    MonitorTable& m_monitors;
    const TColorSpacesArr& m_colorSpaces;
    SettingsModel& m_settings;
    MonitorWindows& m_windows;
    CorrectionHost m_host;
    CurveModel m_model;
    PreviewSink m_sink;

    bool FormCreateFlag = false;
    bool QueryCloseFlag = false;
    bool m_shownOnce = false;
    bool m_closeFlag = false;
    bool FixTables = false;
    bool flagTrackBarChange = false;
    bool m_syncing = false; // controls are being set from the model
    bool m_chartPending = false;
    bool m_restorePointTaken = false; // the opening read the card's ramp
    bool m_reportShown = false;       // a failure's message box is up
    int WidthWindow = 500;
    int m_colorSpaceEntry = -1;
    QString m_gammaTextAtEntry;
    QTimer Timer1; // re-centres the fine bar after the value edit's arrows
    QTimer Timer2; // switches the colour-space box to free text after the user entry
    QTimer Timer3; // selects the brightness channel once after showing

    CorrectionChartView* m_chart = nullptr;
    QCheckBox* m_checkParts = nullptr;
    QCheckBox* m_checkNarrow = nullptr;
    QCheckBox* m_checkBright = nullptr;
    QCheckBox* m_checkRed = nullptr;
    QCheckBox* m_checkGreen = nullptr;
    QCheckBox* m_checkBlue = nullptr;
    QCheckBox* m_checkGamma = nullptr;
    QCheckBox* m_checkGrid = nullptr;
    QLabel* m_lutVaLabel = nullptr;

    QSpinBox* m_deltaY = nullptr;
    QCheckBox* m_checkDeltaXV = nullptr;
    QSpinBox* m_deltaXV = nullptr;
    QLabel* m_narrowWarning = nullptr;
    QSlider* m_coarse = nullptr;
    QSlider* m_fine = nullptr;
    QPushButton* m_toLut = nullptr;
    QToolButton* m_panelToggle = nullptr;

    QWidget* m_extraPanel = nullptr;
    QComboBox* m_colorSpace = nullptr;
    QDoubleSpinBox* m_lutMon = nullptr;
    QLineEdit* m_lutVa = nullptr;
    QCheckBox* m_mirror = nullptr;
    DropDownSlider* m_gammaSlider = nullptr;
    QPushButton* m_wp = nullptr;
    QPushButton* m_gp = nullptr;
    QPushButton* m_bp = nullptr;
    QSpinBox* m_blackLevel = nullptr;
    QSpinBox* m_brightness = nullptr;
    QSpinBox* m_contrast = nullptr;

    QButtonGroup* m_channels = nullptr;
    std::array<QToolButton*, 4> m_channelButtons{};
    QCheckBox* m_reverse = nullptr;
    QSpinBox* m_leftShoulder = nullptr;
    QSpinBox* m_rightShoulder = nullptr;
    QCheckBox* m_link = nullptr;
    QSpinBox* m_point = nullptr;
    QSpinBox* m_value = nullptr;
    QToolButton* m_undo = nullptr;

    QFrame* m_overseerWarning = nullptr;
    QToolButton* m_showOverseerWarning = nullptr;
    bool m_overseerWatching = false;
    QLabel* m_previewFailure = nullptr;
    TestTableControls* m_testTables = nullptr;
    TestPictureControls* m_pictures = nullptr; // the external test pictures on the F keys
    TemplatePanel* m_templates = nullptr;  // shadow and highlight bending
    SmoothingTools* m_smoothing = nullptr; // autopoints, the smoothing menu and the fit window
};

} // namespace rampello
