/*
 * Holds the correction tool's test-table controls: the numbered buttons that open and close each
 * table window, their context menu, the colour-module check and button, the pipette label and the
 * chart's marks. Table windows are held by a TestTableSet; each one is also registered in the
 * monitor's window table, and any button changed from code is set with its signals blocked so it
 * does not open or close a table again. FillScale() is the redraw path. It builds the colour
 * table, computes the levels for the current point, moves the marks, draws the inner table and the
 * windows, and then converts them through the colour module when it is on. Module state is read
 * through cmm() from the monitor table on every call, never cached.
 */
#include "correction/TestTableControls.h"

#include "correction/CorrectionChartView.h"
#include "correction/MonitorScreen.h"
#include "correction/MonitorWindows.h"
#include "correction/TestTableTool.h"

#include "cms/CmsTexts.h"
#include "cms/ColourModuleWindow.h"
#include "cms/TTestImagePanel.h"
#include "cms/TestTablePlacement.h"
#include "cms/TestTableWindow.h"

#include "BusNames.h"
#include "ProgramStart.h"
#include "ProgramStartText.h"
#include "SettingsModel.h"

#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>
#include <QValueAxis>

#include <algorithm>

namespace rampello {
namespace {

// The page index handed to the window's openSettingsPage hook by the menu's settings item.
constexpr int kSettingsPageOfTables = 2;

void setVertical(QLineSeries* line, int x)
{
    // Spans the value axis from 0 to 65535 at one x, drawing a vertical mark.
    line->replace(QList<QPointF>{QPointF(x, 0), QPointF(x, 65535)});
}

} // namespace

TestTableControls::TestTableControls(QWidget* tool, Tool parts)
    : QObject(tool), m_tool(tool), m_parts(std::move(parts))
{
    buildMenu();
    // The menu must exist first, because the set takes it. The set reaches the stored table
    // settings through this accessor on each use, never through a kept reference.
    m_set = new TestTableSet(tool, m_menu, [this]() -> TTestTables& {
        return (*m_parts.monitors)[m_parts.Mon].VisCalVal.TestTables;
    });
    connect(m_set, &TestTableSet::tableClosed, this, &TestTableControls::tableClosed);
    m_block = buildButtonBlock();

    m_marksCheck = new QCheckBox(tr("Табл."));
    m_marksCheck->setObjectName("CheckTableMarks");
    m_marksCheck->setToolTip(tr("Метки полосок тестовых таблиц<br><i>Метки визуального сужения «Диапазона "
                                "коррекции»<br>не должны выходить за рамки этих меток.</i>"));
    // Checked by default; toolShown() later sets it from the stored SeriesTest.
    m_marksCheck->setChecked(true);

    m_pipette = new QToolButton;
    m_pipette->setObjectName("LabelPipette");
    m_pipette->setText(tr("Пипетка (I)"));
    m_pipette->setAutoRaise(true);
    m_pipette->setToolTip(tr("Пипетка (I)"));
    m_pipette->setAccessibleName(m_pipette->text());
    connect(m_pipette, &QToolButton::clicked, this, &TestTableControls::togglePipette);
    buildModuleControls();
}

void TestTableControls::buildModuleControls()
{
    m_moduleControls = new QWidget;
    m_moduleControls->setObjectName("ColourModuleControls");
    auto* row = new QHBoxLayout(m_moduleControls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_moduleCheck = new QCheckBox;
    m_moduleCheck->setObjectName("CheckUseCMM");
    m_moduleCheck->setToolTip(tr("Использовать управление цветовоспроизведением<br>при показе тестовых "
                                 "таблиц<br> <br><u><b>Ctrl+Y</b></u>"));
    m_moduleCheck->setAccessibleName(tr("Включение управления цветом"));
    m_moduleCheck->setAccessibleDescription(tr("Ctrl+Y"));
    connect(m_moduleCheck, &QCheckBox::clicked, this, &TestTableControls::moduleCheckClicked);
    m_moduleButton = new QPushButton(tr("CMM"));
    m_moduleButton->setObjectName("ButtonCMM");
    m_moduleButton->setToolTip(tr("Открытие настроек управления цветом<br> <br><u><b>Ctrl+Alt+Y</b></u>"));
    m_moduleButton->setAccessibleName(tr("Открытие настроек управления цветом"));
    m_moduleButton->setAccessibleDescription(tr("Ctrl+Alt+Y"));
    connect(m_moduleButton, &QPushButton::clicked, this, &TestTableControls::toggleModuleWindow);
    row->addWidget(m_moduleCheck);
    row->addWidget(m_moduleButton, 1);
}

TCMM& TestTableControls::cmm() const
{
    // Looked up anew on each call, so a changed monitor table is always read.
    return (*m_parts.monitors)[m_parts.Mon].CMM;
}

void TestTableControls::findSystemProfile()
{
    const int Mon = m_parts.Mon;
    // Found by the monitor's device name and index, then kept for the module window and for every
    // conversion until the next lookup.
    m_systemProfile = rampello::findSystemProfile((*m_parts.monitors)[Mon].DDMon.DeviceName, Mon);
}

void TestTableControls::switchedOff()
{
    switchModuleOff(cmm());
    // The check is unticked without any signal going out. It stays disabled until a later profile
    // check reports the module usable.
    const QSignalBlocker block(m_moduleCheck);
    m_moduleCheck->setChecked(false);
    m_moduleCheck->setEnabled(false);
}

bool TestTableControls::TestProfilesSet(QString& mess)
{
    const ProfileSetCheck check = m_module.TestProfilesSet(cmm());
    // The message is filled whatever the outcome; the caller decides whether to show it.
    mess = CmsTexts::problem(check);
    if (check.switchedOff)
        switchedOff();
    // The check is only usable while the profiles are; this is the one place that enables it from
    // a check.
    m_moduleCheck->setEnabled(check.usable);
    return check.usable;
}

void TestTableControls::moduleCheckClicked(bool on)
{
    // UseCMM is set before the profile check, so the check sees the state the user asked for.
    cmm().UseCMM = on;
    QString mess;
    if (on && !TestProfilesSet(mess)) {
        showMessage(mess);
        // An unusable module brings the settings window forward, or opens it, so the profiles can
        // be chosen.
        QWidget* open = (*m_parts.windows)[m_parts.Mon].FormCMM;
        if (open) {
            open->raise();
            open->activateWindow();
        } else {
            toggleModuleWindow();
        }
    }
    // Redraws on both outcomes, so the tables follow the check at once.
    FillScale();
}

void TestTableControls::toggleModuleWindow()
{
    // The slot is a QPointer, so it empties by itself when the window is destroyed; a second call
    // closes the window.
    QPointer<QWidget>& slot = (*m_parts.windows)[m_parts.Mon].FormCMM;
    if (slot) {
        slot->close();
        return;
    }
    findSystemProfile();
    ColourModuleWindow::Host host;
    host.Mon = m_parts.Mon;
    // The monitor table outlives the tool and its windows; the window may store its settings
    // after the tool's parts have gone.
    host.cmm = [monitors = m_parts.monitors, Mon = m_parts.Mon]() -> TCMM& { return (*monitors)[Mon].CMM; };
    host.ListDirProfiles = &m_parts.settings->ListDirProfiles;
    // Read at call time, so the window sees the profile found by the latest lookup.
    host.systemProfile = [this] { return m_systemProfile; };
    host.apply = [this] { moduleSettingsApplied(); };
    host.toggleModule = [this] {
        // Same rule as Ctrl+Y in handleKey(): a disabled check is never clicked.
        if (m_moduleCheck->isEnabled())
            m_moduleCheck->click();
    };
    host.toggleWindow = [this] { toggleModuleWindow(); };
    host.monitorArea = [this] {
        const ScreenRect area = monitorRect();
        return QRect(area.left, area.top, area.width, area.height);
    };
    auto* window = new ColourModuleWindow(m_tool, std::move(host));
    slot = window;
    window->show();
}

void TestTableControls::moduleSettingsApplied()
{
    QString mess;
    if (TestProfilesSet(mess)) {
        cmm().UseCMM = true;
        {
            // Ticked without signals, so moduleCheckClicked() does not run the profile check a
            // second time.
            const QSignalBlocker block(m_moduleCheck);
            m_moduleCheck->setEnabled(true);
            m_moduleCheck->setChecked(true);
        }
        FillScale();
    } else {
        switchedOff();
        FillScale();
        showMessage(mess);
    }
    // The tool is brought back in front of the module window once the settings are taken.
    m_tool->raise();
    m_tool->activateWindow();
}

TestTableControls::~TestTableControls() = default;

void TestTableControls::retranslateNumberedTexts()
{
    for (int k = 0; k < kTestTableWindows; ++k)
        m_buttons[std::size_t(k)]->setAccessibleName(TestTableWindow::title(k));
}

QWidget* TestTableControls::buildButtonBlock()
{
    auto* block = new QWidget;
    block->setObjectName("TestTableButtons");
    const QString hint = tr("Открытие тестовых таблиц в разных зонах текущего монитора.");
    block->setToolTip(hint);
    block->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(block, &QWidget::customContextMenuRequested, this,
            [this, block](const QPoint& at) { m_menu->popup(block->mapToGlobal(at)); });
    auto* grid = new QGridLayout(block);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    for (int k = 0; k < kTestTableWindows; ++k) {
        auto* button = new QToolButton;
        button->setObjectName(QString("ButtonTable%1").arg(k + 1));
        button->setText(QString::number(k + 1));
        button->setCheckable(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setToolTip(hint);
        button->setAccessibleName(TestTableWindow::title(k));
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QWidget::customContextMenuRequested, this,
                [this, button](const QPoint& at) { m_menu->popup(button->mapToGlobal(at)); });
        // Checking a button from code also opens or closes its table. openTablesOfTool() and the
        // open-all and close-all items rely on that; setButton() avoids it.
        connect(button, &QToolButton::toggled, this, [this, k](bool down) {
            if (down)
                openTable(k);
            else
                closeTable(k);
        });
        // Three per row; for example, button 4 (index 4) goes to row 1, column 1.
        grid->addWidget(button, k / 3, k % 3);
        m_buttons[size_t(k)] = button;
    }
    return block;
}

void TestTableControls::buildMenu()
{
    m_menu = new QMenu(m_tool);
    m_menu->setObjectName("TestTableMenu");
    const QString sizes[] = {tr("Включить размер квадрата 50x50"), tr("Включить размер квадрата 70x70"),
                             tr("Включить размер квадрата 100x100")};
    for (int item = 0; item < 3; ++item) {
        QAction* action = m_menu->addAction(sizes[item]);
        action->setCheckable(true);
        // The size items are not grouped, so their check marks are set by hand each time the menu
        // opens.
        connect(action, &QAction::triggered, this, [this, item] { setSquareSize(item); });
        m_sizeItems[size_t(item)] = action;
    }
    connect(m_menu->addAction(tr("Открыть все таблицы")), &QAction::triggered, this,
            &TestTableControls::openAllTables);
    connect(m_menu->addAction(tr("Восстановить расположение таблиц")), &QAction::triggered, this,
            &TestTableControls::TestTablesDef);
    connect(m_menu->addAction(tr("Закрыть все таблицы")), &QAction::triggered, this,
            &TestTableControls::closeAllTables);
    // The settings item appears only when the window supplies the hook.
    if (m_parts.openSettingsPage)
        connect(m_menu->addAction(tr("Открыть настройки тестовых таблиц")), &QAction::triggered, this,
                [this] { m_parts.openSettingsPage(kSettingsPageOfTables); });
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        const int current = menuSquareSizeItem(m_parts.settings->TableSize);
        for (int item = 0; item < 3; ++item)
            m_sizeItems[size_t(item)]->setChecked(item == current);
    });
}

void TestTableControls::attach(CorrectionChartView* chart, QSpinBox* deltaY)
{
    m_chart = chart;
    m_deltaY = deltaY;
    // The marks need the chart, so they are only built once it is attached.
    buildMarks();
}

void TestTableControls::buildMarks()
{
    // X1 and X2 are the table's strip marks; only they follow the "Табл." check. The gray mark
    // stays visible.
    m_markX1 = m_chart->addLine("X1", QColor(64, 64, 64), Qt::DotLine);
    m_markX2 = m_chart->addLine("X2", QColor(64, 64, 64), Qt::DotLine);
    m_markGray = m_chart->addLine("GrayCol", QColor(128, 128, 128), Qt::SolidLine);
    connect(m_marksCheck, &QCheckBox::toggled, this, [this](bool shown) {
        m_markX1->setVisible(shown);
        m_markX2->setVisible(shown);
    });
}

void TestTableControls::toolShown()
{
    // The check box takes the stored state without its click handling; the check's message is
    // not shown here.
    findSystemProfile();
    {
        const QSignalBlocker block(m_moduleCheck);
        m_moduleCheck->setChecked(cmm().UseCMM);
    }
    // The profile check is still run here, so the check's enabled state matches the stored
    // profiles.
    QString discarded;
    TestProfilesSet(discarded);

    const bool shown = (*m_parts.monitors)[m_parts.Mon].VisCalVal.SeriesTest;
    m_marksCheck->setChecked(shown);
    if (m_markX1) {
        m_markX1->setVisible(shown);
        m_markX2->setVisible(shown);
    }
    // With no main test table, the tables are drawn into an inner table on the chart, and it gets
    // the same re-conversion hook as a window.
    if (!m_parts.settings->toolWindows.MainTestTable && m_chart) {
        convertAgainWhenRedrawn(m_set->createInnerTable(m_chart));
        FillScale();
    }
}

void TestTableControls::openTablesOfTool()
{
    const ToolWindowOptions& options = m_parts.settings->toolWindows;
    const uint16_t tables = tablesOpenedWithTool((*m_parts.monitors)[m_parts.Mon].VisCalVal.TestsShownig,
                                                 options.Open, options.MainTestTable);
    // Bit k opens table k; for example, a mask of 0b101 checks buttons 0 and 2, and each check
    // opens its table.
    for (int k = 0; k < kTestTableWindows; ++k)
        if (tables & 1u << k)
            m_buttons[size_t(k)]->setChecked(true);
    // Opening windows may take the focus; the tool takes it back.
    m_tool->activateWindow();
}

void TestTableControls::toolClosing()
{
    (*m_parts.monitors)[m_parts.Mon].VisCalVal.SeriesTest = m_marksCheck->isChecked();
}

ScreenRect TestTableControls::monitorRect() const
{
    const TMyMonitor& monitor = (*m_parts.monitors)[m_parts.Mon];
    QScreen* screen = screenOfMonitor(monitor.DDMon.DeviceName, m_parts.Mon);
    // Falls back to the tool's screen, then to an empty rectangle. The whole screen geometry is
    // used, not the free area.
    if (!screen)
        screen = m_tool->screen();
    const QRect area = screen ? screen->geometry() : QRect();
    return {area.x(), area.y(), area.width(), area.height()};
}

TestTableOpening TestTableControls::opening() const
{
    const SettingsModel& settings = *m_parts.settings;
    // A snapshot of the settings at call time; later changes need a new opening.
    TestTableOpening opening;
    opening.Mon = m_parts.Mon;
    opening.monitor = monitorRect();
    opening.TableSize = settings.TableSize;
    opening.stayOnTop = settings.toolWindows.StayOnTop;
    opening.rememberPositions = settings.toolWindows.MemPosTests;
    return opening;
}

void TestTableControls::setButton(int k, bool down)
{
    const QSignalBlocker block(m_buttons[size_t(k)]);
    m_buttons[size_t(k)]->setChecked(down);
}

void TestTableControls::openTable(int k)
{
    // An open table is left as it is, so a repeated toggle does not open a second window.
    if (m_set->table(k))
        return;
    try {
        TestTableWindow* window = m_set->openTable(k, opening());
        (*m_parts.windows)[m_parts.Mon].TestTables[size_t(k)] = window;
        convertAgainWhenRedrawn(window->TestImagePanel());
    } catch (const std::exception& error) {
        // The half-made window goes and its slot is empty again.
        if (TestTableWindow* window = m_set->table(k))
            delete window;
        (*m_parts.windows)[m_parts.Mon].TestTables[size_t(k)] = nullptr;
        (*m_parts.monitors)[m_parts.Mon].VisCalVal.TestTables[size_t(k)].ButtonDown = false;
        // The button goes up without a signal, so closeTable() does not run on a table that never
        // opened.
        setButton(k, false);
        showMessage(tr("Ошибка при создании формы: %1").arg(QString::fromUtf8(error.what())));
        return;
    }
    setButton(k, true);
    // The new window is drawn at once with the current levels.
    FillScale();
    m_tool->activateWindow();
}

void TestTableControls::closeTable(int k)
{
    m_set->closeTable(k);
    setButton(k, false);
}

// Reached through the set's signal when a window closes itself; the button then follows it without
// closing anything again.
void TestTableControls::tableClosed(int k)
{
    (*m_parts.windows)[m_parts.Mon].TestTables[size_t(k)] = nullptr;
    setButton(k, false);
}

void TestTableControls::setSquareSize(int item)
{
    m_parts.settings->TableSize = menuSquareSize(item);
    // Reopening replaces the windows, so each one is registered again and gets its re-conversion
    // hook anew.
    m_set->reopenOpenTables(opening());
    for (int k = 0; k < kTestTableWindows; ++k)
        if (TestTableWindow* window = m_set->table(k)) {
            (*m_parts.windows)[m_parts.Mon].TestTables[size_t(k)] = window;
            convertAgainWhenRedrawn(window->TestImagePanel());
            setButton(k, true);
        }
    FillScale();
    m_tool->activateWindow();
}

void TestTableControls::openAllTables()
{
    // Only closed tables are touched; each check opens its table through the button's toggled
    // handler.
    for (int k = 0; k < kTestTableWindows; ++k)
        if (!m_set->table(k))
            m_buttons[size_t(k)]->setChecked(true);
}

void TestTableControls::closeAllTables()
{
    for (int k = 0; k < kTestTableWindows; ++k)
        if (m_set->table(k))
            m_buttons[size_t(k)]->setChecked(false);
}

void TestTableControls::TestTablesDef()
{
    m_set->TestTablesDef(opening());
}

void TestTableControls::setMarks(const TestTableLevels& levels)
{
    // Does nothing until attach() has built the marks.
    if (!m_markX1)
        return;
    setVertical(m_markX1, levels.pair.roundedX1);
    setVertical(m_markX2, levels.pair.roundedX2);
    setVertical(m_markGray, levels.G);
}

void TestTableControls::FillScale()
{
    TestTableRequest request;
    std::optional<TestTableLevels> levels;
    std::vector<CmsNote> notes;
    // Steps are numbered, so a failure names the part that threw.
    std::optional<RedrawFailure> failure = runRedrawSteps({
        {1,
         [&] {
             bool off = false;
             m_colorTable = m_module.GenerateColorTable(cmm(), m_systemProfile.path, notes, &off);
             if (off)
                 switchedOff();
             // The request is taken after the colour table, because the next step needs both.
             request = m_parts.request();
         }},
        {2,
         [&] {
             // No gamma known for the point: nothing is drawn and the marks stay.
             levels = computeTestTableLevels(request, m_colorTable);
             // With no levels, the later steps do not run and the stored levels are kept.
             if (!levels)
                 return;
             setMarks(*levels);
             if (m_deltaY) {
                 // The maximum changes without a signal, so the spin box's handlers do not run
                 // during a redraw.
                 const QSignalBlocker block(m_deltaY);
                 m_deltaY->setMaximum(DeltaYMaximum(request.CurPoint, request.LUTdepth));
                 m_deltaY->setEnabled(true);
             }
         }},
    });
    if (!failure && levels)
        failure = runRedrawSteps({
            {3, [&] { m_set->drawInnerTable(*levels); }},
            {4, [&] { m_set->drawWindows(*levels); }},
            {5,
             [&] {
                 if (m_parts.expertFillScale)
                     m_parts.expertFillScale();
             }},
            {6,
             [&] {
                 if (cmm().UseCMM)
                     repaintTestTableWithCMM(notes);
             }},
        });
    // The last good levels survive a point with no gamma.
    if (levels)
        m_levels = levels;
    // Notes gathered before a failure are still shown.
    showNotes(notes);
    if (!failure) {
        // The redrawn callback only runs when every step succeeded.
        if (redrawn)
            redrawn();
        return;
    }
    const QString what = QString::fromStdString(failure->what);
    switch (failure->part) {
    case 1:
        return showMessage(tr("FillScale (part 1): %1").arg(what));
    case 2:
        return showMessage(tr("FillScale (part 2): %1").arg(what));
    case 3:
        return showMessage(tr("FillScale (part 3: %1").arg(what));
    case 4:
        return showMessage(tr("FillScale (part 4): %1").arg(what));
    case 5:
        return showMessage(tr("FillScale (part 5): %1").arg(what));
    default:
        return showMessage(tr("FillScale (part 6): %1").arg(what));
    }
}

void TestTableControls::repaintTestTableWithCMM(std::vector<CmsNote>& notes)
{
    // The profiles are opened once per redraw and used for every table.
    const OpenedProfiles profiles = m_module.getProfilesFromFiles(cmm(), m_systemProfile.path);
    if (profiles.switchedOff)
        switchedOff();
    const auto convert = [&](QImage& picture) {
        // Only 32-bit RGB pictures are converted; any other picture counts as a failed capture.
        if (picture.isNull() || picture.format() != QImage::Format_RGB32)
            return PictureConversion::NoBitmap;
        // The stride is given in pixels; for example, 4000 bytes per line gives 1000.
        const PixelView view{reinterpret_cast<uint32_t*>(picture.bits()), picture.width(), picture.height(),
                             picture.bytesPerLine() / 4};
        return m_module.convertPicture(view, profiles.steps, notes);
    };
    // The tool's visibility is passed on to the set for its capture.
    for (const TestTableSet::ConvertedTable& table : m_set->convertTables(convert, m_tool->isVisible()))
        if (table.result == PictureConversion::NoBitmap)
            showMessage(table.inner ? CmsTexts::innerCaptureFailed() : CmsTexts::captureFailed());
}

void TestTableControls::colourManage(QImage& picture)
{
    // Does nothing while the module is off or the picture is not 32-bit RGB.
    if (!cmm().UseCMM || picture.isNull() || picture.format() != QImage::Format_RGB32)
        return;
    std::vector<CmsNote> notes;
    const OpenedProfiles profiles = m_module.getProfilesFromFiles(cmm(), m_systemProfile.path);
    if (profiles.switchedOff)
        switchedOff();
    const PixelView view{reinterpret_cast<uint32_t*>(picture.bits()), picture.width(), picture.height(),
                         picture.bytesPerLine() / 4};
    m_module.convertPicture(view, profiles.steps, notes);
    showNotes(notes);
}

void TestTableControls::convertAgainWhenRedrawn(TTestImagePanel* panel)
{
    // A table that moved to a screen of another density draws itself again there, unconverted:
    // the module converts it again after that paint.
    if (panel)
        connect(
            panel, &TTestImagePanel::redrawnForScreen, this,
            [this] {
                // Queued, so the redraw runs after the panel's paint has returned. It redraws
                // every table, not only the one that moved.
                if (cmm().UseCMM)
                    FillScale();
            },
            Qt::QueuedConnection);
}

void TestTableControls::showNotes(const std::vector<CmsNote>& notes)
{
    // Each note once per redraw, and none while one is up: a held key redraws many times.
    if (m_noteShown)
        return;
    // For example, notes A, B, A show A and then B.
    std::vector<CmsNote> shown;
    for (CmsNote note : notes) {
        if (std::find(shown.begin(), shown.end(), note) != shown.end())
            continue;
        shown.push_back(note);
        // The flag stays set while the modal box runs its event loop; a redraw inside that loop
        // gives no second box.
        m_noteShown = true;
        showMessage(CmsTexts::note(note));
        m_noteShown = false;
    }
}

void TestTableControls::showMessage(const QString& text)
{
    QMessageBox::warning(m_tool, m_tool->windowTitle(), text);
}

void TestTableControls::handleKey(TestTableKey key)
{
    switch (key) {
    case TestTableKey::Pipette:
        togglePipette();
        break;
    case TestTableKey::ColourModule:
        // Ctrl+Y clicks the check only when it is enabled, so it goes through moduleCheckClicked()
        // like a mouse click.
        if (m_moduleCheck->isEnabled())
            m_moduleCheck->click();
        break;
    case TestTableKey::ColourModuleWindow:
        m_moduleButton->click();
        break;
    }
}

void TestTableControls::togglePipette()
{
    const std::string path = m_parts.settings->folder().programFolder() + kProbeProgram;
    // With no probe program in the program folder, the pipette does nothing.
    if (!QFileInfo(QString::fromStdString(path)).isFile())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected() && bus.interface()) {
        const QDBusReply<bool> running = bus.interface()->isServiceRegistered(bus::kProbeService);
        // A running probe is told to quit, so the key and the label toggle it off.
        if (running.isValid() && running.value()) {
            bus.send(QDBusMessage::createMethodCall(bus::kProbeService, bus::kProbePath, bus::kProbeInterface,
                                                    "Quit"));
            return;
        }
    }
    const QRect frame = m_tool->frameGeometry();
    // The probe starts at a point derived from the tool's frame and the monitor's rectangle.
    const ScreenPoint at =
        probePosition({frame.x(), frame.y(), frame.width(), frame.height()}, monitorRect());
    const ProgramStartResult result = startProgram(path, probeParameters(at));
    if (!result.started())
        showMessage(ProgramStartText::failure(result, path));
}

} // namespace rampello
