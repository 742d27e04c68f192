#pragma once
// The smoothing tools of a correction window: its autopoint list with the "Автоточки" button and
// the "<" / ">" autopoint stepping buttons, the smoothing menu (the chart's right click that did
// not pan, and the context menu of "Автоточки"), and the fit window (SplineFitWindow) that the monitor's
// smoothing slot holds while it is open. The window owns it and adds its buttons to its panel.

#include "correction/Autopoints.h"
#include "correction/Coordin.h"
#include "correction/Interpolation.h"

#include "MonitorTable.h"

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <array>
#include <string>

class QAction;
class QMenu;
class QWidget;

namespace rampello {

class MonitorWindows;
class CorrectionWindow;

class SmoothingTools : public QObject
{
    Q_OBJECT

public:
    // The monitor's window slot of the fit window.
    static constexpr size_t kSmoothingWindowSlot = 10;

    // Sets the built-in list and loads the file the monitor's settings name from
    // `autopointsFolder` (ending with '/'); what the load has to say is shown once the window is up.
    SmoothingTools(CorrectionWindow& tool, MonitorTable& monitors, MonitorWindows& windows,
                   std::string autopointsFolder);

    // "Автоточки", "<" and ">", for the window's extra tools panel.
    QWidget* buttons() const { return m_buttons; }
    const TAutoPoints& AutoPoints() const { return m_autoPoints; }

    // The smoothing menu at a global position.
    void openMenu(QPoint globalPosition);
    // Ctrl+Shift+"." / Ctrl+Shift+"," and the buttons ">" / "<".
    void stepAutopoint(bool forward);
    // Loads a file of the autopoint folder by name, saying what went wrong.
    void LoadAutopoints(const std::string& name);
    // The file picked in the "Автоточки" dialog: used only when it lies in the autopoint folder.
    void autopointsFilePicked(const QString& path);
    // Opens the fit window for `spline`, or retargets the open one.
    void ShowSlider(TypeSpline spline, const QIcon& icon);

private:
    QWidget* buildButtons();
    void buildMenu();
    void chooseAutopointsFile();
    void smoothOnce(TypeSpline spline);
    void approximate(TypeSpline spline);
    bool report(const InterpolationResult& result, QWidget* parent);
    void showLoad(const AutopointsLoad& load);
    TVisCalVal& settings();

    CorrectionWindow& m_tool;
    MonitorTable& m_monitors;
    MonitorWindows& m_windows;
    std::string m_folder;
    TAutoPoints m_autoPoints;
    QWidget* m_buttons = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_header = nullptr;
    std::array<QAction*, 4> m_commands{}; // in the order of TypeSpline
    Coordin m_fitBase;                    // the curves when the fit window opened
};

} // namespace rampello
