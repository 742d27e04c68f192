#include "MainWindow.h"

#include "AutostartEntry.h"
#include "CalibrationFile.h"
#include "CalibrationFiles.h"
#include "ChannelChoiceDialog.h"
#include "ColorSpaceBox.h"
#include "CoreTexts.h"
#include "CurveFileDialogs.h"
#include "DesktopCalibration.h"
#include "CyclicReading.h"
#include "LutCellDelegate.h"
#include "LutTableHeader.h"
#include "LutTableText.h"
#include "ProgramVersion.h"
#include "HelpWindow.h"
#include "LanguageFiles.h"
#include "LanguageIdentifier.h"
#include "MainWindowKeys.h"
#include "ShownLanguage.h"
#include "VersionsDialog.h"
#include "Skins.h"
#include "TabControls.h"
#include "TextRules.h"
#include "WindowFrame.h"
#include "correction/CorrectionTool.h"
#include "correction/MonitorScreen.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>

#include <algorithm>

namespace rampello {
namespace {

constexpr int kTestTabs = 3;
constexpr int kHintDurationMs = 8000;
constexpr int kRowHeight = 16;
// Widths of the point column and of the red, green and blue columns.
constexpr int kPointColumnWidth = 30;
constexpr int kValueColumnWidths[3] = {41, 42, 39};

QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath() + "/";
}

BrightnessWeights colorSpaceWeights(const TVisCalVal& VisCalVal, const TColorSpacesArr& list)
{
    return {GetkRGB('R', VisCalVal, list), GetkRGB('G', VisCalVal, list), GetkRGB('B', VisCalVal, list)};
}

ScreenRect rectOf(const QScreen* screen)
{
    const QRect area = screen ? screen->geometry() : QRect();
    return {area.x(), area.y(), area.width(), area.height()};
}

// The desktop as the settings need it. A monitor of the table is the screen Qt names after its
// output (the last part of the monitor's device name); one Qt does not list gets the first.
ScreenGeometry screenGeometry(const MonitorTable& MyMonitors)
{
    ScreenGeometry screens;
    const QList<QScreen*> all = QGuiApplication::screens();
    screens.primaryScreen = rectOf(QGuiApplication::primaryScreen());
    screens.firstMonitor = rectOf(all.isEmpty() ? nullptr : all.front());
    for (int n = 0; n < MyMonitors.count(); ++n) {
        const std::string& name = MyMonitors[n].DDMon.DeviceName;
        const QString output = QString::fromStdString(name.substr(name.find_last_of('/') + 1));
        const QScreen* match = nullptr;
        for (const QScreen* screen : all)
            if (screen->name() == output)
                match = screen;
        screens.monitors.push_back(rectOf(match ? match : all.value(0)));
    }
    return screens;
}

} // namespace

MainWindow::MainWindow(DisplayGamma& display, ProgramPaths paths, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MainWindow>()), m_paths(std::move(paths)),
      m_folder(m_paths.programFolder), m_settings(m_folder), m_settingsFile(m_settings),
      m_errorLog(m_folder.path()), m_monitors(display),
      m_curveStartFolder(QString::fromStdString(m_paths.programFolder)),
      m_curveSaveFolder(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
{
    m_ui->setupUi(this);
    m_designMinimum = minimumSize();
    WriteMainFormCaption();

    m_ui->MonitorTabs->setShape(QTabBar::RoundedWest);
    m_ui->MonitorTabs->setDrawBase(false);
    m_ui->MonitorTabs->setExpanding(false);
    // The warning sign is drawn when the autoload warning is first shown, not before: asking the
    // style for it searches the icon themes, which a start without the warning can do without.
    m_ui->ButtonShowWarning->setIconSize(QSize(14, 14));
    for (QWidget* widget : findChildren<QWidget*>())
        widget->setToolTipDuration(kHintDurationMs);
    qApp->installEventFilter(this);

    setUpTable();
    setUpActions();
    connectControls();
    subscribeToSettings();

    m_cyclicTimer.setInterval(CyclicReading::kIntervalMs);
    connect(&m_cyclicTimer, &QTimer::timeout, this, &MainWindow::cyclicTick);

    m_monitors.onMonitorAdded = [this](int n) {
        // The entry at n replaces whatever the tabs from n on stood for.
        while (m_ui->MonitorTabs->count() >= n + 1)
            m_ui->MonitorTabs->removeTab(m_ui->MonitorTabs->count() - 1);
        m_ui->MonitorTabs->addTab(CoreTexts::monitorTab(n + 1));
    };
    m_monitors.onMonitorFailed = [this](const DisplayDevice& monitor, const std::string& reason) {
        showMessage(CoreTexts::monitorContextError(monitor, reason));
    };
    FindMonitors();

    // The skin follows the settings from the start; the rest is read at the first display.
    m_creationMessages = m_settingsFile.ReadSkinKeys();
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    // The monitors' tool windows work on this window's monitor table and settings. Closing the
    // main window closes them first; one destroyed without a close (or with a tool closed but
    // not yet deleted) takes them along rather than leave them pointing at freed memory.
    for (int monitor = 0; monitor < m_monitors.count(); ++monitor) {
        std::vector<QPointer<QWidget>> windows;
        for (QWidget* window : m_windows.openWindows(monitor))
            windows.emplace_back(window);
        for (const QPointer<QWidget>& window : windows)
            delete window.data(); // null when deleting an earlier one took it along
    }
}

void MainWindow::WriteMainFormCaption()
{
    setWindowTitle(ProgramVersion::current().caption());
}

void MainWindow::applyLanguage(LanguageChoice choice)
{
    // A file that cannot be loaded leaves the texts as they are, without a word.
    LanguageFiles::load(showsRussian(choice, environmentMessagesLanguage()),
                        QString::fromStdString(m_paths.programFolder));
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void MainWindow::retranslateUi()
{
    // The texts from tr() are translated again by LanguageFiles; these are built here.
    WriteMainFormCaption();
    for (int tab = 0; tab < m_ui->MonitorTabs->count(); ++tab)
        m_ui->MonitorTabs->setTabText(tab, CoreTexts::monitorTab(tab + 1));
    m_ui->NameMonitor->setPlaceholderText(m_monitors.count() == 0 ? tr("Мониторы не найдены") : QString());
    if (m_monitors.contains(m_newTab)) {
        const TMyMonitor& monitor = m_monitors[m_newTab];
        m_ui->NameVideocard->setToolTip(CoreTexts::videocardHint(m_newTab + 1, monitor.NameVideocard));
        m_ui->NameMonitor->setToolTip(CoreTexts::monitorHint(m_newTab + 1, monitor.NameMonitor));
    }
    m_ui->ComboColorSpace->setToolTip(ColorSpaceBox::hint(m_colorSpaces, m_colorSpaceEntry, QLocale()));
}

void MainWindow::helpButtonPressed(bool pressed)
{
    if (!pressed) {
        if (m_help)
            m_help->close();
        return;
    }
    if (!m_help) {
        m_help = new HelpWindow(this);
        connect(m_help, &HelpWindow::closing, this, [this](const QRect& geometry) {
            m_helpGeometry = geometry;
            const QSignalBlocker block(m_ui->ButtonHelp);
            m_ui->ButtonHelp->setChecked(false);
        });
        if (!m_helpGeometry.isEmpty())
            m_help->setGeometry(m_helpGeometry);
        else {
            // Below the main window, as wide as it.
            const QRect frame = frameGeometry();
            m_help->resize(frame.width(), m_help->height());
            m_help->move(frame.left(), frame.top() + frame.height());
        }
    }
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void MainWindow::showVersions()
{
    VersionsDialog dialog(this);
    dialog.exec();
}

void MainWindow::setUpTable()
{
    QTableView* view = m_ui->LutTable;
    // One font for the cells and both heading strips, set before the model is in (each change of
    // font makes a table and its headers lay themselves out anew). The strips get it in their own
    // right too: under a skin in force when they are made, the skin would give them the program's.
    QFont font = view->font();
    font.setPointSizeF(8);
    view->setFont(font);
    auto* rows = new LutTableHeader(Qt::Vertical, view);
    auto* columns = new LutTableHeader(Qt::Horizontal, view);
    rows->setFont(font);
    columns->setFont(font);
    view->setVerticalHeader(rows);
    view->setHorizontalHeader(columns);
    view->setItemDelegate(new LutCellDelegate(m_table, view));
    view->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectItems);
    // The current cell always has its editor open.
    view->setEditTriggers(QAbstractItemView::AllEditTriggers);
    view->setTabKeyNavigation(true);
    view->setCornerButtonEnabled(false);
    view->setWordWrap(false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setMinimumSectionSize(20);
    columns->setHighlightSections(false);
    rows->setHighlightSections(false);
    // The design widths assume one font; every column shows its widest value (65535, 255) whole
    // in the font and scale in force, and the heading above it.
    const QFontMetrics metrics(font);
    QStyle* style = view->style();
    const int cellMargins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    // The open editor of the current cell adds its frame and text margins.
    const int editorMargins = 2 * (style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, view) + 2);
    const int headingMargins = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, columns) + 4;
    const int rowHeight = std::max(kRowHeight, metrics.height() + 2);
    rows->setMinimumSectionSize(rowHeight);
    rows->setDefaultSectionSize(rowHeight);
    columns->setFixedHeight(rowHeight + 2);
    const int pointWidth = std::max(kPointColumnWidth, metrics.horizontalAdvance(QStringLiteral("255")) +
                                                           headingMargins + cellMargins);
    rows->setFixedWidth(pointWidth);
    // The rows take their height from the header as they come: the model goes in last.
    view->setModel(&m_table);

    const QStringList headings = LutTableText::headings();
    int valuesWidth = 0;
    for (int column = 0; column < 3; ++column) {
        const int width =
            std::max({kValueColumnWidths[column],
                      metrics.horizontalAdvance(QStringLiteral("65535")) + cellMargins + editorMargins,
                      metrics.horizontalAdvance(headings.value(column)) + headingMargins});
        view->setColumnWidth(column, width);
        valuesWidth += width;
    }
    // The left panel is as wide as the table.
    int width =
        pointWidth + 2 * view->frameWidth() + view->verticalScrollBar()->sizeHint().width() + valuesWidth;
    // ...or as the correction button needs; the last column takes what is left.
    columns->setStretchLastSection(true);
    m_ui->LeftPanel->setFixedWidth(std::max(width, m_ui->ButtonCorrection->sizeHint().width()));

    // Connected after the view's own handling, so that an edited cell is committed first.
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &MainWindow::cellSelected);
}

void MainWindow::setUpActions()
{
    // Keys of a command act only while its button does.
    const auto command = [this](const QList<QKeySequence>& keys, QAbstractButton* button, auto&& run) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [button, run] {
            if (!button || (button->isEnabled() && button->isVisibleTo(button->window())))
                run();
        });
        addAction(action);
    };
    command(keysOf(MainWindowCommand::FromLut), m_ui->ButtonFromLUT, [this] { fromLutPressed(false); });
    command(keysOf(MainWindowCommand::FromLutCyclic), m_ui->ButtonFromLUT, [this] { fromLutPressed(true); });
    command(keysOf(MainWindowCommand::ToLut), m_ui->ButtonToLUT, [this] { toLutPressed(); });
    command(keysOf(MainWindowCommand::Reset), m_ui->ButtonReset, [this] { resetPressed(); });
    command(keysOf(MainWindowCommand::FromFile), m_ui->ButtonFromFile, [this] { fromFilePressed(); });
    command(keysOf(MainWindowCommand::ToFile), m_ui->ButtonToFile, [this] { toFilePressed(); });
    command(keysOf(MainWindowCommand::Settings), m_ui->ButtonSettings, [this] { m_ui->ButtonSettings->toggle(); });
    command(keysOf(MainWindowCommand::Help), m_ui->ButtonHelp, [this] { m_ui->ButtonHelp->toggle(); });
    command(keysOf(MainWindowCommand::LoadAutoload), nullptr, [this] { emit loadAutoloadFilesRequested(); });
    command(keysOf(MainWindowCommand::TestTabs), nullptr, [this] { refreshMonitorList(true); });
    command(keysOf(MainWindowCommand::Versions), nullptr, [this] { showVersions(); });
    // "Выделить всё": the whole text of a text field; in the table, all its cells.
    command(keysOf(MainWindowCommand::SelectAll), nullptr, [] {
        QWidget* focus = QApplication::focusWidget();
        if (auto* edit = qobject_cast<QLineEdit*>(focus))
            edit->selectAll();
        else if (auto* view = qobject_cast<QAbstractItemView*>(focus))
            view->selectAll();
    });
}

void MainWindow::connectControls()
{
    connect(m_ui->MonitorTabs, &QTabBar::currentChanged, this, [this](int index) { SwitchToMonitor(index); });
    // The button's state change acts, however it came (a click, Space, a screen reader's toggle
    // action); what the window sets itself is set silently.
    connect(m_ui->ButtonFromLUT, &QPushButton::toggled, this,
            [this] { fromLutPressed(QGuiApplication::keyboardModifiers().testFlag(Qt::AltModifier)); });
    connect(m_ui->ButtonToLUT, &QPushButton::clicked, this, &MainWindow::toLutPressed);
    connect(m_ui->ButtonReset, &QPushButton::clicked, this, &MainWindow::resetPressed);
    connect(m_ui->ButtonFromFile, &QPushButton::clicked, this, &MainWindow::fromFilePressed);
    connect(m_ui->ButtonToFile, &QPushButton::clicked, this, &MainWindow::toFilePressed);
    connect(m_ui->ButtonImportCalibration, &QPushButton::clicked, this, [this] { importCalibration(); });
    connect(m_ui->ButtonExportCalibration, &QPushButton::clicked, this, [this] { exportCalibration(); });
    connect(m_ui->ButtonCorrection, &QPushButton::toggled, this, &MainWindow::correctionToggled);
    connect(m_ui->ButtonRefresh, &QToolButton::clicked, this, [this] {
        const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        refreshMonitorList((QGuiApplication::keyboardModifiers() & all) == all);
    });
    connect(m_ui->ButtonSettings, &QToolButton::toggled, this, &MainWindow::settingsButtonToggled);
    connect(m_ui->ButtonHelp, &QToolButton::toggled, this, &MainWindow::helpButtonPressed);

    QComboBox* box = m_ui->ComboColorSpace;
    box->setCompleter(nullptr); // typed text stays as typed: it may be a gamma value
    connect(box->lineEdit(), &QLineEdit::textEdited, this, &MainWindow::colorSpaceTextEdited);
    connect(box, &QComboBox::activated, this, &MainWindow::colorSpaceEntryChosen);

    const std::pair<QCheckBox*, MainCurve> checks[] = {{m_ui->CheckRed, MainCurve::Red},
                                                       {m_ui->CheckGreen, MainCurve::Green},
                                                       {m_ui->CheckBlue, MainCurve::Blue},
                                                       {m_ui->CheckBrightness, MainCurve::Brightness}};
    for (const auto& [check, curve] : checks) {
        check->setChecked(m_settings.curveShown(curve));
        m_ui->Chart->setSeriesVisible(int(curve), m_settings.curveShown(curve));
        connect(check, &QCheckBox::toggled, this,
                [this, curve = curve](bool on) { m_settings.setCurveShown(curve, on); });
    }

    connect(m_ui->ButtonHideWarning, &QToolButton::clicked, this, [this] {
        m_ui->AutoloadWarning->hide();
        m_ui->ButtonShowWarning->show();
    });
    connect(m_ui->ButtonShowWarning, &QToolButton::clicked, this, [this] {
        m_ui->AutoloadWarning->show();
        m_ui->ButtonShowWarning->hide();
    });
}

void MainWindow::subscribeToSettings()
{
    SettingsModel::Notifications& notify = m_settings.notify;
    m_settingsSubscriptions.push_back(notify.skinsChanged.subscribe([this](bool on) {
        const QString programFolder = QString::fromStdString(m_paths.programFolder);
        Skins::apply(on, QString::fromStdString(m_settings.SkinName), Skins::skinFolder(programFolder));
    }));
    m_settingsSubscriptions.push_back(notify.curveShownChanged.subscribe([this](MainCurve curve, bool shown) {
        QCheckBox* const checks[] = {m_ui->CheckRed, m_ui->CheckGreen, m_ui->CheckBlue,
                                     m_ui->CheckBrightness};
        QSignalBlocker block(checks[int(curve)]);
        checks[int(curve)]->setChecked(shown);
        m_ui->Chart->setSeriesVisible(int(curve), shown);
    }));
    m_settingsSubscriptions.push_back(
        notify.axesChanged.subscribe([this](bool on) { m_ui->Chart->setAxesVisible(on); }));
    m_settingsSubscriptions.push_back(notify.hintsChanged.subscribe([this](bool on) { m_hints = on; }));
    m_settingsSubscriptions.push_back(
        notify.languageChanged.subscribe([this](LanguageChoice choice) { applyLanguage(choice); }));
    m_settingsSubscriptions.push_back(notify.settingsFolderChanged.subscribe(
        [this](const std::string& folder) { m_errorLog = ErrorLog(folder); }));
    m_settingsSubscriptions.push_back(notify.mainWindowPlacementRead.subscribe([this] { applyPlacement(); }));
    m_settingsSubscriptions.push_back(
        notify.captureMainWindowPlacement.subscribe([this] { capturePlacement(); }));
}

void MainWindow::FirstDisplay()
{
    showMessages(m_creationMessages);
    m_creationMessages.clear();
    showMessages(
        m_settingsFile.ReadIniFile(kSettingsFileName, m_monitors.monitors(), screenGeometry(m_monitors)));

    ColorSpacesLoad load = LoadColorSpaces(resourceFolderBase(m_paths.programFolder, kColorSpacesFolder));
    m_colorSpaces = std::move(load.ColorSpacesArr);
    for (const std::string& entry : load.errorLog)
        m_errorLog.append(entry);
    for (const ColorSpaceProblem& problem : load.problems)
        showMessage(CoreTexts::colorSpaceProblem(problem));

    SwitchToMonitor(0);
    fillColorSpaceBox();

    m_ui->LutTable->setFocus();
    m_ui->LutTable->setCurrentIndex(m_table.index(0, 0));
    TestWarningRegPath();

    QTimer::singleShot(1, this, [this] {
        if (m_settings.HelpPanelOpen)
            m_ui->ButtonHelp->setChecked(true);
    });
}

void MainWindow::showInPlacement()
{
    switch (m_settings.WinPlace.state) {
    case ShowState::Maximized:
        showMaximized();
        break;
    case ShowState::Minimized:
        showMinimized();
        break;
    default:
        showNormal();
        break;
    }
}

// `window` moved as little as it takes to lie within `area`, as far as its size allows.
static QRect movedOnto(QRect window, const QRect& area)
{
    window.moveLeft(std::max(area.left(), std::min(window.left(), area.right() + 1 - window.width())));
    window.moveTop(std::max(area.top(), std::min(window.top(), area.bottom() + 1 - window.height())));
    return window;
}

void MainWindow::applyPlacement()
{
    // The stored edges may be anything a hand-edited file holds. The window keeps at least its
    // minimum size and at most the desktop's: a larger one cannot be shown at all (X11 gives up
    // on the buffer such a window needs), and its edges could not be reached to make it smaller.
    const WindowPlacement& place = m_settings.WinPlace;
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The desktop less its panels: a window as tall as the whole screen hides under them.
    const QSize desktop = screen ? screen->availableVirtualGeometry().size() : minimumSize();
    const auto side = [](int32_t low, int32_t high, int minimum, int maximum) {
        return int(std::clamp<int64_t>(int64_t(high) - low, minimum, std::max(minimum, maximum)));
    };
    QRect wanted(place.left, place.top, side(place.left, place.right, minimumWidth(), desktop.width()),
                 side(place.top, place.bottom, minimumHeight(), desktop.height()));
    // The stored place may come from another scale (QT_SCALE_FACTOR, a HiDPI session) or a
    // larger desktop: the window moves back onto the screen it is on, in the same device-
    // independent units as its geometry, as far as its size allows.
    const QScreen* onScreen = QGuiApplication::screenAt(wanted.topLeft());
    if (!onScreen)
        onScreen = screen;
    if (onScreen)
        wanted = movedOnto(wanted, onScreen->availableGeometry());
    setGeometry(wanted);
}

void MainWindow::keepLayoutMinimum()
{
    // The window is never smaller than its layout needs with the skin and fonts in force (below
    // that, texts such as the chart's title are cut), nor larger than the free area of its screen.
    if (!layout())
        return;
    QSize minimum = m_designMinimum.expandedTo(layout()->totalMinimumSize());
    const QScreen* onScreen = screen();
    if (onScreen)
        minimum = minimum.boundedTo(onScreen->availableGeometry().size());
    if (minimum == minimumSize())
        return;
    setMinimumSize(minimum);
    // Grown, it may reach past the screen's edge.
    if (onScreen && !isMaximized()) {
        const QRect moved = movedOnto(geometry(), onScreen->availableGeometry());
        if (moved != geometry())
            move(moved.topLeft());
    }
}

bool MainWindow::event(QEvent* event)
{
    // The layout has taken the change in (a skin, a font, a shown panel) before the window hears of it.
    if (event->type() == QEvent::LayoutRequest)
        keepLayoutMinimum();
    return QWidget::event(event);
}

void MainWindow::showEvent(QShowEvent* event)
{
    // The first show polishes the widgets with the skin: their sizes are known from here on,
    // before the window is mapped.
    keepLayoutMinimum();
    QWidget::showEvent(event);
}

void MainWindow::capturePlacement()
{
    WindowPlacement& place = m_settings.WinPlace;
    place.state = isMaximized()   ? ShowState::Maximized
                  : isMinimized() ? ShowState::Minimized
                                  : ShowState::Normal;
    const QRect normal = isVisible() && !normalGeometry().isEmpty() ? normalGeometry() : geometry();
    place.left = normal.left();
    place.top = normal.top();
    place.right = normal.left() + normal.width();
    place.bottom = normal.top() + normal.height();
    m_settings.HelpPanelOpen = m_ui->ButtonHelp->isChecked();
}

void MainWindow::showMessages(const std::vector<std::string>& messages)
{
    for (const std::string& message : messages)
        showMessage(QString::fromStdString(message));
}

void MainWindow::showMessage(const QString& text)
{
    QMessageBox::warning(this, windowTitle(), text);
}

void MainWindow::FindMonitors(bool testTabs)
{
    {
        QSignalBlocker block(m_ui->MonitorTabs);
        while (m_ui->MonitorTabs->count() > 0)
            m_ui->MonitorTabs->removeTab(0);
        m_monitors.FindMonitors();
        for (int k = 0; k < (testTabs ? kTestTabs : 0); ++k)
            m_ui->MonitorTabs->addTab(CoreTexts::monitorTab(m_monitors.count() + k + 1));
        m_ui->MonitorTabs->setCurrentIndex(0);
    }
    m_ui->NameMonitor->setPlaceholderText(m_monitors.count() == 0 ? tr("Мониторы не найдены") : QString());
    SwitchToMonitor(0);
}

void MainWindow::refreshMonitorList(bool testTabs)
{
    FindMonitors(testTabs);
    updateCyclicTimer();
}

void MainWindow::SwitchToMonitor(int NewTab, bool causedByColorSpaceBox)
{
    setColorSpaceError(false);
    m_newTab = NewTab;
    if (m_ui->MonitorTabs->currentIndex() != NewTab && NewTab < m_ui->MonitorTabs->count()) {
        QSignalBlocker block(m_ui->MonitorTabs);
        m_ui->MonitorTabs->setCurrentIndex(NewTab);
    }

    if (!m_monitors.contains(NewTab)) {
        ClearTable();
        m_ui->Chart->clearCurves();
        applyTabControls();
        QSignalBlocker block(m_ui->ComboColorSpace);
        m_ui->ComboColorSpace->setCurrentIndex(-1);
        m_ui->ComboColorSpace->clearEditText();
        m_colorSpaceEntry = -1;
        return;
    }

    TMyMonitor& monitor = m_monitors[NewTab];
    LoadMonFromArr(NewTab);
    if (const CorrectionTool* tool = CorrectionTool::of(m_windows.correctionWindow(NewTab))) {
        // The card shows the tool's preview; the table shows the tool's restore point.
        const tramparray restore = tool->restorePoint();
        m_table.setRamp(restore);
        m_ui->Chart->setCurve(0, restore, Channel::Red);
        m_ui->Chart->setCurve(3, tool->restorePointBrightness());
        m_ui->Chart->setCurve(2, restore, Channel::Blue);
        m_ui->Chart->setCurve(1, restore, Channel::Green);
    } else {
        monitor.origramparrayX =
            brightnessCurve(monitor.origramparray, colorSpaceWeights(monitor.VisCalVal, m_colorSpaces));
        FillGraphFromArr(NewTab, 0, 3, 2, 1);
    }
    applyTabControls();

    if (!causedByColorSpaceBox) {
        const QString name = QString::fromStdString(monitor.VisCalVal.ColorSpaceName);
        QSignalBlocker block(m_ui->ComboColorSpace);
        m_ui->ComboColorSpace->setEditText(name);
        setColorSpaceSelection(ColorSpaceBox::entryStartingWith(m_colorSpaces, name));
    }
    m_ui->ComboColorSpace->setToolTip(ColorSpaceBox::hint(m_colorSpaces, m_colorSpaceEntry, QLocale()));
}

void MainWindow::applyTabControls()
{
    const TabControls controls = TabControls::forTab(m_monitors, m_newTab);
    m_ui->ButtonFromLUT->setEnabled(controls.fromLutEnabled);
    m_ui->ButtonToLUT->setEnabled(controls.toLutEnabled);
    m_ui->ButtonReset->setEnabled(controls.resetEnabled);
    showFromLutDown(controls.fromLutDown);
    {
        QSignalBlocker block(m_ui->ButtonCorrection);
        m_ui->ButtonCorrection->setChecked(controls.correctionDown);
    }
    m_ui->ButtonCorrection->setEnabled(controls.correctionShown);
    m_ui->CorrectionPanel->setVisible(controls.correctionShown);
    m_ui->ComboColorSpace->setEnabled(controls.colorSpaceEnabled);
}

void MainWindow::LoadMonFromArr(int NewTab)
{
    const TMyMonitor& monitor = m_monitors[NewTab];
    m_ui->NameVideocard->setText(QString::fromStdString(monitor.NameVideocard));
    m_ui->NameVideocard->setToolTip(CoreTexts::videocardHint(NewTab + 1, monitor.NameVideocard));
    m_ui->NameMonitor->setText(QString::fromStdString(monitor.NameMonitor));
    m_ui->NameMonitor->setToolTip(CoreTexts::monitorHint(NewTab + 1, monitor.NameMonitor));
    m_ui->NameVideocard->setCursorPosition(0);
    m_ui->NameMonitor->setCursorPosition(0);
    m_table.setRamp(monitor.origramparray);
}

void MainWindow::ClearTable()
{
    for (QLineEdit* field : {m_ui->NameVideocard, m_ui->NameMonitor}) {
        field->clear();
        field->setToolTip({});
    }
    m_table.clear();
}

bool MainWindow::FillGraphFromArr(int Mon, int g1, int g2, int g3, int g4)
{
    const TMyMonitor& monitor = m_monitors[Mon];
    try {
        m_ui->Chart->setCurve(g1, monitor.origramparray, Channel::Red);
        m_ui->Chart->setCurve(g2, monitor.origramparrayX);
        m_ui->Chart->setCurve(g3, monitor.origramparray, Channel::Blue);
        m_ui->Chart->setCurve(g4, monitor.origramparray, Channel::Green);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool MainWindow::TableToArr()
{
    if (!m_monitors.contains(m_newTab))
        return false;
    TMyMonitor& monitor = m_monitors[m_newTab];
    QModelIndex bad;
    if (m_table.takeOver(monitor.origramparray, monitor.origramparrayX, &bad))
        return true;
    showBadCell(bad);
    return false;
}

void MainWindow::showBadCell(const QModelIndex& bad)
{
    // The offending cell becomes the current one, in view, before the message says why.
    {
        const QScopedValueRollback<bool> selecting(m_selectingBadCell, true);
        m_ui->LutTable->setCurrentIndex(bad);
        m_ui->LutTable->scrollTo(bad);
    }
    showMessage(LutTableText::invalidValueText());
}

void MainWindow::cellSelected()
{
    if (!m_monitors.contains(m_newTab) || m_selectingBadCell)
        return;
    TableToArr();
    FillGraphFromArr(m_newTab, 0, 3, 2, 1);
}

void MainWindow::ReadFromLUT(int Monit)
{
    int errorCode = 0;
    const bool read = m_monitors.ReadFromLUT(Monit, &errorCode);
    if (!read && m_monitors.contains(Monit) && m_monitors[Monit].FromLUTButtonDown) {
        // A read that fails once fails every second: cyclic reading of the monitor stops, and
        // the message below is shown once.
        m_monitors[Monit].FromLUTButtonDown = false;
        if (Monit == m_newTab)
            showFromLutDown(false);
        updateCyclicTimer();
    }
    if (Monit != m_newTab)
        return;
    if (read) {
        LoadMonFromArr(Monit);
        FillGraphFromArr(Monit, 0, 3, 2, 1);
    } else {
        ClearTable();
    }
    m_ui->ButtonFromLUT->setEnabled(read);
    m_ui->ButtonToLUT->setEnabled(read);
    if (!read && m_monitors.contains(Monit)) {
        const TMyMonitor& monitor = m_monitors[Monit];
        showMessage(tr("Не удалось прочитать LUT монитора %1 (%2, %3): видеокарта вернула ошибку %4")
                        .arg(Monit + 1)
                        .arg(QString::fromStdString(monitor.NameMonitor),
                             QString::fromStdString(monitor.NameVideocard))
                        .arg(errorCode));
    }
}

void MainWindow::fromLutPressed(bool altHeld)
{
    if (!m_monitors.contains(m_newTab))
        return;
    TMyMonitor& monitor = m_monitors[m_newTab];
    if (CyclicReading::press(monitor, altHeld) == CyclicReading::Press::ReadOnce)
        ReadFromLUT(m_newTab);
    showFromLutDown(monitor.FromLUTButtonDown);
    updateCyclicTimer();
}

void MainWindow::showFromLutDown(bool down)
{
    const QSignalBlocker block(m_ui->ButtonFromLUT);
    m_ui->ButtonFromLUT->setChecked(down);
}

void MainWindow::updateCyclicTimer()
{
    if (!CyclicReading::timerNeeded(m_monitors.monitors()))
        m_cyclicTimer.stop();
    else if (!m_cyclicTimer.isActive())
        m_cyclicTimer.start();
}

void MainWindow::cyclicTick()
{
    for (const int monitor : CyclicReading::monitorsToRead(m_monitors.monitors()))
        ReadFromLUT(monitor);
}

void MainWindow::toLutPressed()
{
    if (!TableToArr())
        return;
    int errorCode = 0;
    if (!m_monitors.WriteToLUT(m_newTab, &errorCode))
        showMessage("ERROR " + QString::number(errorCode));
}

void MainWindow::resetPressed()
{
    if (!m_monitors.contains(m_newTab))
        return;
    m_monitors.ResetLUT(m_newTab);
    refillCurrentMonitor();
}

void MainWindow::refillCurrentMonitor()
{
    LoadMonFromArr(m_newTab);
    FillGraphFromArr(m_newTab, 0, 3, 2, 1);
}

void MainWindow::fromFilePressed()
{
    if (!ReadFromFile())
        return;
    FillGraphFromArr(m_newTab, 0, 3, 2, 1);
    m_ui->ButtonReset->setEnabled(true);
    emit curveFileChosen(m_dialogFileName);
}

void MainWindow::toFilePressed()
{
    // A cancelled save leaves the settings dialog's file field as it was.
    if (WriteFile())
        emit curveFileChosen(m_dialogFileName);
}

bool MainWindow::ReadFromFile()
{
    const QString path = CurveFileDialogs::askOpen(this, m_curveStartFolder);
    return !path.isEmpty() && readCurveFileIntoTable(path);
}

bool MainWindow::readCurveFileIntoTable(const QString& path)
{
    // A calibration is a whole LUT with readers of its own.
    if (lutFileKind(path.toStdString()) != LutFileKind::Curve) {
        if (!importCalibrationFile(path))
            return false;
        m_dialogFileName = path;
        m_curveStartFolder = folderOf(path);
        return true;
    }
    m_kanal = 0;
    m_dialogFileName = path;
    m_curveStartFolder = folderOf(path);
    // A test tab gets an entry of its own, without a display behind it.
    m_monitors.extendTo(m_newTab);
    TMyMonitor& monitor = m_monitors[m_newTab];
    try {
        readCurveIntoTable(path.toStdString(), monitor.origramparray, monitor.origramparrayX, m_kanal,
                           [this] { return ChannelChoiceDialog::ask(this); });
    } catch (const std::exception& error) {
        showMessage(
            tr("Не удалось корректно прочитать файл \"%1\": %2").arg(path, CoreTexts::curveReadError(error)));
        return false;
    }
    SwitchToMonitor(m_newTab);
    return true;
}

bool MainWindow::WriteFile()
{
    const std::optional<CurveSaveTarget> target =
        CurveFileDialogs::askSave(this, m_curveSaveFolder.isEmpty() ? m_curveStartFolder : m_curveSaveFolder);
    return target && saveTableToCurveFile(*target);
}

bool MainWindow::saveTableToCurveFile(const CurveSaveTarget& target)
{
    try {
        m_dialogFileName = QString::fromStdString(writeCurveFile(target, tableText()));
    } catch (const std::exception&) {
        showMessage(tr("Не удалось корректно записать файл \"%1\"").arg(QString::fromStdString(target.path)));
        return false;
    }
    m_curveSaveFolder = folderOf(m_dialogFileName);
    return true;
}

bool MainWindow::exportCalibration()
{
    const QString folder = m_calibrationFolder.isEmpty() ? CalibrationFiles::defaultFolder() : m_calibrationFolder;
    const QString path = CalibrationFiles::askExport(
        this, folder, CalibrationFiles::defaultFileName(m_ui->NameMonitor->text(), QDate::currentDate()));
    if (path.isEmpty() || !exportCalibrationFile(path))
        return false;
    if (lutFileKind(m_calibrationFile.toStdString()) == LutFileKind::IccProfile)
        DesktopCalibration::offer(this, m_calibrationFile, m_ui->NameMonitor->text(), currentOutputName());
    return true;
}

QString MainWindow::currentOutputName() const
{
    if (!m_monitors.contains(m_newTab))
        return {};
    // The backend's device name ends in the output's: "mutter/HDMI-1", "HDMI-1".
    const QString device = QString::fromStdString(m_monitors[m_newTab].DDMon.DeviceName);
    return device.section('/', -1);
}

bool MainWindow::exportCalibrationFile(const QString& path)
{
    // What the table shows, as "В LUT" would take it over, without touching the monitor.
    tramparray ramp{};
    tramparrayX brightness{};
    QModelIndex bad;
    if (!m_table.takeOver(ramp, brightness, &bad)) {
        showBadCell(bad);
        return false;
    }
    QString written;
    try {
        written = CalibrationFiles::write(
            path, ramp, CalibrationFiles::description(m_ui->NameMonitor->text(), QDateTime::currentDateTime()));
    } catch (const std::exception& error) {
        showMessage(tr("Не удалось корректно записать файл \"%1\": %2").arg(path, QString::fromUtf8(error.what())));
        return false;
    }
    m_calibrationFolder = folderOf(written);
    m_calibrationFile = written;
    return true;
}

bool MainWindow::importCalibration()
{
    const QString path = CalibrationFiles::askImport(
        this, m_calibrationFolder.isEmpty() ? CalibrationFiles::defaultFolder() : m_calibrationFolder);
    return !path.isEmpty() && importCalibrationFile(path);
}

bool MainWindow::importCalibrationFile(const QString& path)
{
    tramparray ramp{};
    try {
        ramp = CalibrationFiles::read(path);
    } catch (const std::exception& error) {
        // Nothing of a refused file reaches the table.
        showMessage(tr("Не удалось корректно прочитать файл \"%1\": %2").arg(path, CalibrationFiles::readError(error)));
        return false;
    }
    m_calibrationFolder = folderOf(path);
    m_monitors.extendTo(m_newTab);
    TMyMonitor& monitor = m_monitors[m_newTab];
    monitor.origramparray = ramp;
    monitor.origramparrayX = brightnessCurve(ramp, kFixedBrightnessWeights);
    SwitchToMonitor(m_newTab);
    FillGraphFromArr(m_newTab, 0, 3, 2, 1);
    m_ui->ButtonReset->setEnabled(true);
    return true;
}

CurveTableText MainWindow::tableText() const
{
    CurveTableText text;
    text.videocard = m_ui->NameVideocard->text().toStdString();
    text.monitor = m_ui->NameMonitor->text().toStdString();
    const QStringList headings = LutTableText::headings();
    for (size_t i = 0; i < text.headings.size(); ++i)
        text.headings[i] = headings[qsizetype(i)].toStdString();
    text.rows.resize(kRampPoints);
    for (int point = 0; point < kRampPoints; ++point)
        for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
            text.rows[size_t(point)][size_t(channel)] = m_table.cellText(point, channel).toStdString();
    return text;
}

void MainWindow::fillColorSpaceBox()
{
    QComboBox* box = m_ui->ComboColorSpace;
    QSignalBlocker block(box);
    box->clear();
    for (const TColorSpace& entry : m_colorSpaces)
        box->addItem(QString::fromStdString(entry.Caption));
    // The list drops down as wide as its longest caption: the box is narrower than
    // "Пользовательское".
    QAbstractItemView* list = box->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                          list->verticalScrollBar()->sizeHint().width());
    if (!m_monitors.contains(m_newTab)) {
        setColorSpaceSelection(-1);
        box->clearEditText();
        return;
    }
    TVisCalVal& settings = m_monitors[m_newTab].VisCalVal;
    const int entry = ColorSpaceBox::entryNamed(m_colorSpaces, settings.ColorSpaceName);
    if (entry > 0) {
        setColorSpaceSelection(entry);
        box->setToolTip(ColorSpaceBox::hint(m_colorSpaces, entry, QLocale()));
        return;
    }
    setColorSpaceSelection(-1);
    box->setEditText(ColorSpaceBox::gammaText(settings.CustomGamma, QLocale()));
    box->setToolTip(ColorSpaceBox::customGammaHint());
    settings.ColorSpaceName = kUserColorSpaceCaption;
}

void MainWindow::setColorSpaceSelection(int index)
{
    m_colorSpaceEntry = index;
    if (index >= 0) {
        QSignalBlocker block(m_ui->ComboColorSpace);
        m_ui->ComboColorSpace->setCurrentIndex(index);
        showCaptionStart();
    }
}

void MainWindow::showCaptionStart()
{
    // A caption longer than the box shows its beginning, not its end.
    m_ui->ComboColorSpace->lineEdit()->setCursorPosition(0);
}

void MainWindow::setColorSpaceError(bool error)
{
    if (error == m_colorSpaceError)
        return;
    m_colorSpaceError = error;
    // Red over any skin; leaving the state gives the box back to the skin or the window colours.
    m_ui->ComboColorSpace->setStyleSheet(error ? "QComboBox { background-color: #e03c3c; color: #ffffff; }"
                                               : "");
}

void MainWindow::colorSpaceTextEdited(const QString& text)
{
    // Typing makes the text a free value: no entry is selected any more.
    m_colorSpaceEntry = -1;
    setColorSpaceError(false);
    if (!m_monitors.contains(m_newTab))
        return;
    const ColorSpaceBox::FreeText value = ColorSpaceBox::parseFreeText(text, QLocale());
    if (!value.valid) {
        setColorSpaceError(true);
        return;
    }
    if (!value.replacement.isEmpty()) {
        QLineEdit* edit = m_ui->ComboColorSpace->lineEdit();
        edit->setText(value.replacement);
        edit->setCursorPosition(int(value.replacement.size()));
    }
    TVisCalVal& settings = m_monitors[m_newTab].VisCalVal;
    settings.ColorSpaceName =
        m_colorSpaces.empty() ? std::string(kUserColorSpaceCaption) : m_colorSpaces.front().Caption;
    settings.CustomGamma = value.gamma;
    SwitchToMonitor(m_newTab, true);
}

void MainWindow::colorSpaceEntryChosen(int index)
{
    m_colorSpaceEntry = index;
    setColorSpaceError(false);
    if (!m_monitors.contains(m_newTab))
        return;
    m_monitors[m_newTab].VisCalVal.ColorSpaceName =
        trimmed(m_ui->ComboColorSpace->currentText().toStdString());
    showCaptionStart();
    SwitchToMonitor(m_newTab, true);
}

void MainWindow::correctionToggled(bool pressed)
{
    if (!m_monitors.contains(m_newTab))
        return;
    TMyMonitor& monitor = m_monitors[m_newTab];
    if (pressed) {
        // A colour space the tool cannot work with keeps the tool closed.
        if (m_colorSpaceError) {
            QSignalBlocker block(m_ui->ButtonCorrection);
            m_ui->ButtonCorrection->setChecked(false);
            return;
        }
        monitor.ButtonDown = true;
        m_ui->ComboColorSpace->setEnabled(false);
        openCorrectionWindow();
        return;
    }
    if (m_windows.correctionWindow(m_newTab) &&
        !CorrectionWindowClosing::closeOne(m_newTab, correctionWindows())) {
        QSignalBlocker block(m_ui->ButtonCorrection);
        m_ui->ButtonCorrection->setChecked(true);
        return;
    }
    monitor.ButtonDown = false;
    m_ui->ComboColorSpace->setEnabled(true);
}

void MainWindow::openCorrectionWindow()
{
    const int Mon = m_newTab;
    TMyMonitor& monitor = m_monitors[Mon];
    CorrectionHost host;
    host.tableValues = [this] {
        std::array<int32_t, kRampWords> values{};
        for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
            for (int point = 0; point < kRampPoints; ++point) {
                const auto value = parseInteger(trim(m_table.cellText(point, channel).toStdString()));
                if (!value)
                    throw std::runtime_error(LutTableText::invalidValueText().toStdString());
                values[size_t(int(channel) * kRampPoints + point)] = *value;
            }
        return values;
    };
    host.showsMonitor = [this](int monitorIndex) { return monitorIndex == m_newTab; };
    host.writeTable = [this](int, const tramparray& ramp) {
        m_table.setRamp(ramp);
        cellSelected();
    };
    host.closed = [this](int monitorIndex) {
        if (monitorIndex != m_newTab)
            return;
        {
            QSignalBlocker block(m_ui->ButtonCorrection);
            m_ui->ButtonCorrection->setChecked(false);
        }
        m_ui->ComboColorSpace->setEnabled(true);
        SwitchToMonitor(monitorIndex);
    };
    host.log = [this](const std::string& text) { m_errorLog.append(text); };
    host.openSettingsPage = [this](int page) { openSettingsPage(page); };

    QWidget* form = nullptr;
    try {
        if (!m_correctionTools)
            throw std::runtime_error(tr("инструмент коррекции не установлен").toStdString());
        CorrectionTool& tool =
            m_correctionTools(Mon, m_monitors, m_colorSpaces, m_settings, m_windows, std::move(host));
        form = &tool.window();
        form->setWindowTitle(QString::fromStdString(monitor.NameMonitor + " | " + monitor.NameVideocard));
        placeCorrectionWindow(*form, Mon);
        connect(this, &MainWindow::overseerWatchingChanged, &tool, &CorrectionTool::setOverseerWatching);
        form->show();
        if (monitor.VisCalVal.Dop_Panel)
            tool.setExtraPanelOpen(true);
        // Maximised over its restored rectangle, once the panel has widened that one.
        if (m_settings.toolWindows.MemPos && monitor.VisCalVal.WinPlace.state == ShowState::Maximized)
            form->setWindowState(form->windowState() | Qt::WindowMaximized);
        tool.openTestTables();
    } catch (const std::exception& error) {
        delete form;
        monitor.ButtonDown = false;
        {
            QSignalBlocker block(m_ui->ButtonCorrection);
            m_ui->ButtonCorrection->setChecked(false);
        }
        m_ui->ComboColorSpace->setEnabled(true);
        showMessage(tr("Ошибка при создании формы: ") + QString::fromUtf8(error.what()));
    }
}

void MainWindow::placeCorrectionWindow(QWidget& form, int Mon)
{
    // The tool opens on the monitor it corrects, where its test pattern will be.
    const TMyMonitor& monitor = m_monitors[Mon];
    QScreen* screen = screenOfMonitor(monitor.DDMon.DeviceName, Mon);
    if (screen)
        form.setScreen(screen);
    const QRect area = screen ? screen->geometry() : QRect();
    const WindowPlacement& place = monitor.VisCalVal.WinPlace;
    const bool stored = place.right > place.left && place.bottom > place.top;
    QRect rect(area.topLeft() + QPoint(206, 0), form.size());
    if (m_settings.toolWindows.MemPos && stored) {
        rect = QRect(place.left, place.top, place.right - place.left, place.bottom - place.top);
        // A placement off this monitor's screen (another desktop, a screen that went) opens on it.
        if (screen && !area.intersects(rect))
            rect.moveTopLeft(area.topLeft() + QPoint(206, 0));
    }
    // The whole window stays on its screen (a large scale factor leaves less room than 206 + its
    // width), with the frame the window manager puts around it: its inside at the screen's top
    // edge would leave the title bar above it, out of reach. It has no frame before it shows; the
    // main window's frame tells how large it will be.
    const QMargins decoration = windowFrame(*this);
    if (screen)
        rect = movedOnto(rect, area.marginsRemoved(decoration));
    form.setGeometry(rect);
}

CorrectionWindowClosing::Windows MainWindow::correctionWindows()
{
    const auto tool = [this](int monitor) { return CorrectionTool::of(m_windows.correctionWindow(monitor)); };
    CorrectionWindowClosing::Windows windows;
    windows.isOpen = [tool](int monitor) { return tool(monitor) != nullptr; };
    windows.hasUncommittedChanges = [tool](int monitor) { return tool(monitor)->hasUncommittedChanges(); };
    windows.setCloseFlag = [tool](int monitor, bool on) { tool(monitor)->setCloseFlag(on); };
    windows.ask = [tool](int monitor) { return tool(monitor)->askBeforeClosing(); };
    windows.commit = [tool](int monitor) { tool(monitor)->commit(); };
    windows.close = [this, tool](int monitor) {
        tool(monitor)->closeWithoutAsking();
        m_monitors[monitor].ButtonDown = false;
    };
    return windows;
}

int MainWindow::monitorTabCount() const
{
    return m_ui->MonitorTabs->count();
}

void MainWindow::setSettingsButtonPressed(bool pressed)
{
    m_ui->ButtonSettings->setChecked(pressed);
}

void MainWindow::openSettingsPage(int page)
{
    if (m_ui->ButtonSettings->isChecked())
        emit settingsButtonToggled(true); // shown already: brought forward again
    else
        m_ui->ButtonSettings->setChecked(true);
    emit settingsPageRequested(page);
}

bool MainWindow::resetSettingsToDefaults()
{
    if (!CorrectionWindowClosing::closeAll(m_monitors.count(), correctionWindows()))
        return false;
    try {
        showMessages(m_settingsFile.ResetToDefaults(m_monitors.monitors(), screenGeometry(m_monitors)));
    } catch (const std::exception& error) {
        showMessage(QString::fromUtf8(error.what()));
        return false;
    }
    // The window is built again as at the start, from the defaults.
    FindMonitors();
    FirstDisplay();
    showInPlacement();
    return true;
}

void MainWindow::TestWarningRegPath()
{
    const std::optional<std::string> value = AutostartEntry().read();
    setAutoloadWarningShown(value && !value->empty() && autoloadProgramPath(*value) != m_paths.programPath());
}

void MainWindow::setAutoloadWarningShown(bool shown)
{
    if (shown && m_ui->WarningSign->pixmap().isNull()) {
        const QIcon warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
        m_ui->WarningSign->setPixmap(warningIcon.pixmap(20, 20));
        m_ui->ButtonShowWarning->setIcon(warningIcon);
    }
    m_ui->AutoloadWarning->setVisible(shown);
    m_ui->ButtonShowWarning->setVisible(false);
}

void MainWindow::OverseerState(int started, int paused)
{
    if (started == 1)
        emit overseerButtonChanged(true);
    else if (started == 2)
        emit overseerButtonChanged(false);
    emit overseerWatchingChanged(paused == 0);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!CorrectionWindowClosing::closeAll(m_monitors.count(), correctionWindows())) {
        event->ignore();
        return;
    }
    m_cyclicTimer.stop();
    // The device contexts go before the settings are written, as they live as long as the table.
    for (TMyMonitor& monitor : m_monitors.monitors())
        monitor.dc.reset();
    // The window still closes when the settings cannot be written: the user has been told.
    SaveSettings();
    if (m_help)
        m_help->close();
    event->accept();
}

void MainWindow::closeWithoutAsking()
{
    CorrectionWindowClosing::Windows windows = correctionWindows();
    windows.hasUncommittedChanges = [](int) { return false; };
    CorrectionWindowClosing::closeAll(m_monitors.count(), windows);
    close();
}

void MainWindow::SaveSettings()
{
    try {
        m_settingsFile.SaveIniFile(kSettingsFileName, m_monitors.monitors());
    } catch (const std::exception& error) {
        QMessageBox::critical(this, windowTitle(), QString::fromUtf8(error.what()));
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_hints && event->type() == QEvent::ToolTip)
        return true;
    return QWidget::eventFilter(watched, event);
}

} // namespace rampello
