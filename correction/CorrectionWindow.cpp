/*
 * Builds and runs the correction window of one monitor. The window holds a chart, channel buttons,
 * point and value fields, coarse and fine track bars, shoulder fields and an extra panel of gamma
 * and relative tools, all editing one CurveModel whose previews reach the card through m_sink. The
 * constructor wires the model's callbacks, builds the layout, connects the controls and sets the
 * timers. The first show runs FormShow, which loads the monitor's settings in guarded parts, reads
 * the card's ramp as the restore point and takes the main table as the working curves. An edit
 * goes to the model first; afterEdit then syncs the controls at once and redraws the chart on the
 * next event-loop turn, while m_syncing keeps programmatic control changes from feeding back into
 * the model. Keys arrive through an application-wide event filter and go through correctionCommand
 * to runCommand; closing writes the settings back, returns the LUT to the last commit and tells
 * the host.
 */
#include "correction/CorrectionWindow.h"

#include "correction/CloseToolDialog.h"
#include "correction/ExpertSettingsWindow.h"
#include "correction/GammaReference.h"
#include "correction/GuardedParts.h"
#include "correction/SmoothingTools.h"
#include "correction/TemplatePanel.h"
#include "correction/TestPictureControls.h"

#include "BusNames.h"
#include "ColorSpaceBox.h"
#include "SettingsFolder.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace rampello {
namespace {

// The width of the right column and of the extra panel alike; opening the panel widens the window
// by exactly this much.
constexpr int kPanelWidth = 70;
constexpr int kMinimumHeight = 500;
// The fine bar spans the coarse value ± this, so a coarse value of 30000 gives a fine range of
// 28000..32000.
constexpr int kFineHalfRange = 2000;
// Applied in the constructor to every child that exists by then: eight seconds per hint.
constexpr int kHintDurationMs = 8000;

// The plain text of an HTML hint: the accessible name of a control that shows no caption.
QString plainText(const QString& html)
{
    // Each <br> becomes a space before parsing, so "Грубая настройка<br>значения" reads "Грубая
    // настройка значения"; simplified() folds the remaining whitespace.
    QTextDocument document;
    document.setHtml(QString(html).replace("<br>", " "));
    return document.toPlainText().simplified();
}

QIcon channelIcon(const QColor& colour)
{
    // A 14 × 14 square of the channel's colour, for the channel buttons.
    QPixmap pixmap(14, 14);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The monitor's brightness weights, one GetkRGB call per channel on its calibration values; the
// expert window's weightsChanged hook rebuilds them the same way.
BrightnessWeights weightsOf(const TMyMonitor& monitor, const TColorSpacesArr& list)
{
    return {GetkRGB('R', monitor.VisCalVal, list), GetkRGB('G', monitor.VisCalVal, list),
            GetkRGB('B', monitor.VisCalVal, list)};
}

QLabel* caption(const QString& text, QWidget* buddy)
{
    // The buddy gives the caption's mnemonic and accessible label to the control.
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

} // namespace

CorrectionWindow::CorrectionWindow(int Mon, MonitorTable& monitors, const TColorSpacesArr& colorSpaces,
                                   SettingsModel& settings, MonitorWindows& windows, CorrectionHost host,
                                   QWidget* parent)
    : QWidget(parent, Qt::Window), m_mon(Mon), m_monitors(monitors), m_colorSpaces(colorSpaces),
      m_settings(settings), m_windows(windows), m_host(std::move(host)),
      m_model(weightsOf(monitors[Mon], colorSpaces)), m_sink(monitors, Mon)
{
    setObjectName("CorrectionWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Визуальная коррекция LUT"));
    // Registers this window as the monitor's correction form; closeEvent clears the slot again.
    m_windows[m_mon].Form = this;

    // Each ramp the model previews goes to the card through m_sink, and the model gets back what
    // write returns.
    m_model.preview = [this](const tramparray& ramp) { return m_sink.write(ramp); };
    // FillScale's failures in a point selection are those of its fifth part.
    m_model.fillScale = [this] {
        // FillScale is only assigned further down, once the test-table controls exist; until then
        // the model's redraw requests do nothing.
        if (FillScale)
            FillScale();
    };
    m_model.selectPointPart = [this](int part, int index) { selectPointPart(part, index); };
    m_model.selectPointFailed = [this](int part, int index, const std::exception& error) {
        selectPointFailed(part, index, error);
    };
    // The sink reports whether the card refused a write; the red banner and a log line follow.
    m_sink.refusalChanged = [this](bool refused) { previewRefused(refused); };
    m_smoothing = new SmoothingTools(
        *this, m_monitors, m_windows,
        resourceFolderBase(m_settings.folder().programFolder(), kAutopointsFolder) + kAutopointsFolder);

    // The monitor number and the shared tables that the test tables, the test pictures and the
    // expert window all work over.
    const ToolParts parts{m_mon, &m_monitors, &m_settings, &m_windows};
    // The test tables get a way to build their request from the current point, the host's settings
    // page opener, and a hook that refreshes the scale of the expert settings window when one is
    // open in its slot.
    m_testTables =
        new TestTableControls(this, {parts, [this] { return testTableRequest(); }, m_host.openSettingsPage,
                                     [this] {
                                         if (auto* expert = qobject_cast<ExpertSettingsWindow*>(
                                                 m_windows[m_mon].TestTables[kExpertSettingsSlot].data()))
                                             expert->ExpertFillScale();
                                     }});
    // Now that the test tables exist, the window's redraw of the scale is theirs.
    FillScale = [this] { m_testTables->FillScale(); };
    m_pictures = new TestPictureControls(this, {parts, m_testTables});
    // After a test table redraws, the external test picture with colour management repaints to
    // match.
    m_testTables->redrawn = [this] { m_pictures->repaintExternalTestTableWithCMM(); };
    // The order matters: buildWindow embeds controls of the test tables and of the pictures, so
    // those are made first; attach needs the chart and the ΔY field that buildWindow makes;
    // connectControls connects widgets that exist only after it.
    buildWindow();
    m_testTables->attach(m_chart, m_deltaY);
    connectControls();

    Timer1.setInterval(1000);
    Timer1.setSingleShot(true);
    Timer2.setInterval(100);
    Timer2.setSingleShot(true);
    Timer3.setInterval(100);
    Timer3.setSingleShot(true);
    // When Timer1 fires, the track-bar change ends: the flag goes down and the fine bar is centred
    // on the coarse one again.
    connect(&Timer1, &QTimer::timeout, this, [this] {
        flagTrackBarChange = false;
        recentreFineBar();
    });
    // Timer2 runs a tenth of a second after entry 0 is chosen, outside the combo box's activation,
    // and turns the box into free text showing the stored custom gamma; entry -1 tells GetGamma to
    // read that text.
    connect(&Timer2, &QTimer::timeout, this, [this] {
        const QSignalBlocker block(m_colorSpace);
        m_colorSpace->setCurrentIndex(-1);
        m_colorSpaceEntry = -1;
        m_colorSpace->setEditText(
            ColorSpaceBox::gammaText(m_monitors[m_mon].VisCalVal.CustomGamma, QLocale()));
        recalcLutVa();
        callFillScale();
    });
    // Timer3, started at the end of FormShow, clicks the brightness channel's button as a user
    // would, then puts the fine bar round the value.
    connect(&Timer3, &QTimer::timeout, this, [this] {
        m_channelButtons[size_t(CurveTag::Brightness)]->click();
        recentreFineBar();
    });

    // On creation: the panel closed, 500 × 500, the stored widths and the stale anchor cleared.
    m_extraPanel->hide();
    // The gamma field's drop-down width comes from the monitor's settings.
    setGammaSliderWidth(m_monitors[m_mon].VisCalVal.GammaWidth);
    // WidthWindow is the window's minimum width; it grows or shrinks by kPanelWidth as the extra
    // panel opens or closes.
    WidthWindow = 500;
    setMinimumSize(WidthWindow, kMinimumHeight);
    resize(500, 500);
    // Only the widgets that exist now get the eight-second hint duration.
    for (QWidget* widget : findChildren<QWidget*>())
        widget->setToolTipDuration(kHintDurationMs);
    // The filter is application-wide, so key presses reach eventFilter whichever child has the
    // focus; eventFilter acts only on widgets of this window.
    qApp->installEventFilter(this);
    // Until this point the colour-reverse box's handler ignores its toggles.
    FormCreateFlag = true;
}

CorrectionWindow::~CorrectionWindow()
{
    // Removed here, or the application would keep calling the filter of a deleted window.
    qApp->removeEventFilter(this);
}

// ---- Layout -------------------------------------------------------------------------------------

void CorrectionWindow::buildWindow()
{
    // From top to bottom: the LUT watcher's warning, the banner of a refused LUT, the row of
    // chart, value column and extra panel, and the channel and point strip.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    outer->setSpacing(3);
    outer->addWidget(buildOverseerWarning());

    m_previewFailure =
        new QLabel(tr("Видеокарта не принимает изменения LUT этого монитора: они не видны на мониторе, но "
                      "остаются в графиках."));
    m_previewFailure->setObjectName("PreviewFailure");
    m_previewFailure->setWordWrap(true);
    m_previewFailure->setStyleSheet("QLabel { color: #ffffff; background-color: #b03030; padding: 2px; }");
    m_previewFailure->hide();
    outer->addWidget(m_previewFailure);

    auto* middle = new QHBoxLayout;
    middle->setSpacing(2);
    // Only the middle row stretches, so extra height goes to the chart.
    outer->addLayout(middle, 1);

    auto* chartColumn = new QVBoxLayout;
    chartColumn->setSpacing(0);
    middle->addLayout(chartColumn, 1);
    auto* title = new QFrame;
    title->setObjectName("ChartTitleStrip");
    title->setStyleSheet("#ChartTitleStrip { background-color: black; } QLabel, QCheckBox { color: white; }");
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(4, 1, 4, 1);
    titleRow->addWidget(new QLabel(tr("Графики LUT")));
    titleRow->addStretch(1);
    m_checkParts = new QCheckBox(tr("Пл."));
    m_checkParts->setToolTip(tr("Метки текущей точки<br>и плечей диапазона<br>коррекции соседних точек"));
    m_checkNarrow = new QCheckBox(tr("Суж."));
    m_checkNarrow->setToolTip(tr("Графики и метки плечей<br>суженного визуального<br>«Диапазона коррекции»"));
    titleRow->addWidget(m_checkParts);
    titleRow->addWidget(m_checkNarrow);
    titleRow->addWidget(m_testTables->marksCheck());
    chartColumn->addWidget(title);

    // The chart is made before buildExtraPanel runs, because the template panel made there works
    // on it.
    m_chart = new CorrectionChartView;
    m_chart->setObjectName("Chart");
    m_chart->setMinimumSize(200, 200);
    chartColumn->addWidget(m_chart, 1);

    auto* below = new QFrame;
    below->setObjectName("ChartBottomStrip");
    below->setStyleSheet(
        "#ChartBottomStrip { background-color: black; } QLabel, QCheckBox { color: white; }");
    auto* belowRow = new QHBoxLayout(below);
    belowRow->setContentsMargins(4, 1, 4, 1);
    m_checkBright = new QCheckBox(tr("Ярк."));
    m_checkBright->setToolTip(tr("График канала яркости"));
    m_checkRed = new QCheckBox(tr("Кр."));
    m_checkRed->setToolTip(tr("График красного канала"));
    m_checkGreen = new QCheckBox(tr("Зел."));
    m_checkGreen->setToolTip(tr("График зелёного канала"));
    m_checkBlue = new QCheckBox(tr("Син."));
    m_checkBlue->setToolTip(tr("График синего канала"));
    m_checkGamma = new QCheckBox(tr("γ"));
    m_checkGamma->setToolTip(tr("График гаммы LUT видеоадаптера"));
    m_checkGamma->setAccessibleName(tr("График гаммы LUT видеоадаптера"));
    m_lutVaLabel = new QLabel(tr("LUT VA"));
    m_checkGrid = new QCheckBox(tr("Сетка"));
    m_checkGrid->setToolTip(tr("Вспомогательная сетка на поле графиков<br> <br><u><b>Сtrl+G</b></u>"));
    for (QWidget* widget : std::initializer_list<QWidget*>{m_checkBright, m_checkRed, m_checkGreen,
                                                           m_checkBlue, m_checkGamma, m_lutVaLabel})
        belowRow->addWidget(widget);
    belowRow->addStretch(1);
    belowRow->addWidget(m_checkGrid);
    chartColumn->addWidget(below);

    middle->addWidget(buildRightColumn());
    m_panelToggle = new QToolButton;
    m_panelToggle->setObjectName("ButtonExtraPanel");
    m_panelToggle->setText(">");
    m_panelToggle->setCheckable(true);
    m_panelToggle->setFixedWidth(12);
    m_panelToggle->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    m_panelToggle->setToolTip(tr("Открыть панель<br>дополнительных инструментов"));
    // A button that shows only ">" needs a spoken name; it is the hint's plain text and is renewed
    // whenever the hint changes.
    m_panelToggle->setAccessibleName(plainText(m_panelToggle->toolTip()));
    middle->addWidget(m_panelToggle);
    m_extraPanel = buildExtraPanel();
    middle->addWidget(m_extraPanel);

    outer->addWidget(buildBottomStrip());
}

QWidget* CorrectionWindow::buildRightColumn()
{
    auto* column = new QWidget;
    column->setFixedWidth(kPanelWidth);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    m_deltaY = new QSpinBox;
    m_deltaY->setObjectName("EditDeltaY");
    // 1..128 is the widest range; syncControls lowers the maximum for the current point with
    // DeltaYMaximum.
    m_deltaY->setRange(1, 128);
    m_deltaY->setToolTip(tr("<b>Дельта градации серого</b><br>для визуального контроля<br>по яркости"));
    m_deltaY->setEnabled(false); // enabled by the first redraw of a test table
    layout->addWidget(caption(tr("ΔY:"), m_deltaY));
    layout->addWidget(m_deltaY);

    m_checkDeltaXV = new QCheckBox(tr("ΔXV:"));
    m_checkDeltaXV->setObjectName("CheckDeltaXV");
    layout->addWidget(m_checkDeltaXV);
    auto* narrowRow = new QHBoxLayout;
    m_deltaXV = new QSpinBox;
    m_deltaXV->setObjectName("EditDeltaXV");
    // The same 1..32 that FormShow clamps the stored width to.
    m_deltaXV->setRange(1, 32);
    m_deltaXV->setToolTip(
        tr("Значение <b>левого</b> плеча визуального сужения<br>«Диапазона коррекции»<br>(<i>правое "
           "высчитывается пропорционально</i>)"));
    m_deltaXV->setAccessibleName(plainText(m_deltaXV->toolTip()));
    m_narrowWarning = new QLabel;
    m_narrowWarning->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(14, 14));
    m_narrowWarning->setToolTip(
        tr("<b>Визуального сужения не происходит!</b><br>(<i>плечи диапазона коррекции "
           "соседних точек<br>слишком малы</i>)"));
    narrowRow->addWidget(m_deltaXV);
    narrowRow->addWidget(m_narrowWarning);
    layout->addLayout(narrowRow);
    layout->addWidget(m_testTables->buttonBlock());
    layout->addWidget(m_testTables->moduleControls());

    auto* bars = new QHBoxLayout;
    m_coarse = new QSlider(Qt::Vertical);
    m_coarse->setObjectName("TrackBarCoarse");
    // The full range of a ramp value, with a page step of 1024.
    m_coarse->setRange(0, 65535);
    m_coarse->setPageStep(1024);
    m_coarse->setToolTip(tr("Грубая настройка<br>значения текущей точки"));
    m_coarse->setAccessibleName(plainText(m_coarse->toolTip()));
    m_fine = new QSlider(Qt::Vertical);
    m_fine->setObjectName("TrackBarFine");
    // This first range is replaced by recentreFineBar, which centres it on the coarse value.
    m_fine->setRange(-kFineHalfRange, kFineHalfRange);
    m_fine->setToolTip(tr("Точная настройка<br>значения текущей точки"));
    m_fine->setAccessibleName(plainText(m_fine->toolTip()));
    bars->addWidget(m_coarse);
    bars->addWidget(m_fine);
    layout->addLayout(bars, 1);

    // syncControls enables it only while the model has uncommitted changes, and
    // hasUncommittedChanges reads that same state.
    m_toLut = new QPushButton(tr("В LUT"));
    m_toLut->setObjectName("ButtonToLUT");
    m_toLut->setToolTip(
        tr("<b>Зафиксировать</b> изменения<br>в таблице основного окна<br>и <b>записать</b> их в "
           "видеокарту<br> <br><u><b>Shift+Сtrl+S</b></u>"));
    layout->addWidget(m_toLut);
    return column;
}

QWidget* CorrectionWindow::buildExtraPanel()
{
    auto* panel = new QWidget;
    panel->setObjectName("ExtraPanel");
    panel->setFixedWidth(kPanelWidth);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    m_colorSpace = new QComboBox;
    m_colorSpace->setObjectName("ComboColorSpace");
    // Editable, so a gamma can be typed in place of a colour space; without a completer the typing
    // is not completed into a caption.
    m_colorSpace->setEditable(true);
    m_colorSpace->setCompleter(nullptr);
    layout->addWidget(caption(tr("Цв. простр."), m_colorSpace));
    layout->addWidget(m_colorSpace);

    m_lutMon = new QDoubleSpinBox;
    m_lutMon->setObjectName("EditLutMon");
    // The same 1..5 that FormShow clamps the stored monitor gamma to.
    m_lutMon->setRange(1, 5);
    m_lutMon->setDecimals(4);
    m_lutMon->setToolTip(tr("Гамма <b>LUT монитора</b>"));
    layout->addWidget(caption(tr("LUT Mon:"), m_lutMon));
    layout->addWidget(m_lutMon);
    m_lutVa = new QLineEdit;
    m_lutVa->setObjectName("EditLutVa");
    // Computed by recalcLutVa from the colour space's gamma and LUT Mon; DrawLutVaGamma reads its
    // text back.
    m_lutVa->setReadOnly(true);
    m_lutVa->setToolTip(tr("Гамма <b>LUT видеоадаптера</b>"));
    layout->addWidget(caption(tr("LUT VA:"), m_lutVa));
    layout->addWidget(m_lutVa);
    m_mirror = new QCheckBox(tr("Отраз."));
    m_mirror->setToolTip(tr("<b>Отразить</b> график<br>гаммы LUT видеоадаптера"));
    layout->addWidget(m_mirror);

    m_gammaSlider = new DropDownSlider;
    m_gammaSlider->setObjectName("GammaSlider");
    m_gammaSlider->setToolTip(
        tr("Величина гаммы.<br><br>Чувствительность и ширина слайдера<br>настраивается в "
           "экспертных настройках<br><b><u>(Ctrl+Alt+Z)</u></b>"));
    m_gammaSlider->setAccessibleName(tr("Гамма:"));
    m_gammaSlider->slider()->setToolTip(m_gammaSlider->toolTip());
    layout->addWidget(caption(tr("Гамма:"), m_gammaSlider));
    layout->addWidget(m_gammaSlider);

    auto* presets = new QGridLayout;
    m_wp = new QPushButton(tr("WP"));
    m_wp->setToolTip(tr("Установка точки <b>белого</b><br> <br><u><b>Shift+W</b></u>"));
    m_gp = new QPushButton(tr("GP"));
    m_gp->setToolTip(tr("Установка <b>гамма-прироста</b><br>по средней точке<br> <br><u><b>Shift+5</b></u>"));
    m_bp = new QPushButton(tr("BP"));
    m_bp->setToolTip(tr("Установка точки <b>чёрного</b><br> <br><u><b>Shift+B</b></u>"));
    presets->addWidget(m_wp, 0, 0);
    presets->addWidget(m_gp, 1, 0);
    presets->addWidget(m_bp, 2, 0);
    layout->addLayout(presets);
    // The template panel's edits go through runCommand and edit, so they reach the model and
    // afterEdit as every other edit does.
    TemplatePanel::Hooks bending;
    bending.run = [this](CorrectionCommand command) { runCommand(command); };
    bending.edit = [this](const std::function<void(CurveModel&)>& change) { edit(change); };
    bending.model = [this]() -> const CurveModel& { return m_model; };
    bending.settings = [this]() -> TVisCalVal& { return m_monitors[m_mon].VisCalVal; };
    bending.openExtraPanel = [this] { setExtraPanelOpen(true); };
    bending.log = m_host.log;
    m_templates = new TemplatePanel(*m_chart, std::move(bending));
    presets->addWidget(m_templates->lightsButton(), 0, 1);
    presets->addWidget(m_templates->resetButton(), 1, 1);
    presets->addWidget(m_templates->shadowsButton(), 2, 1);

    // Each relative tool is a spin box where 0 means no change; finishRelativeEdit puts it back to
    // 0 when it loses the focus.
    const auto tool = [layout](const QString& label, const QString& hint, const char* name) {
        auto* box = new QSpinBox;
        box->setObjectName(name);
        box->setRange(-65535, 65535);
        box->setValue(0);
        box->setToolTip(hint);
        layout->addWidget(caption(label, box));
        layout->addWidget(box);
        return box;
    };
    m_blackLevel = tool(tr("Подсветка:"),
                        tr("Изменение <b>cветлоты уровня чёрного</b> матрицы (<i>как её прирост</i>)<br> "
                           "<br><u><b>Shift+L</b></u> "
                           "- установить фокус ввода на это поле"),
                        "EditBlackLevel");
    m_brightness = tool(tr("Яркость:"),
                        tr("Изменение <b>яркости</b> канала (<i>как её прирост</i>)<br> "
                           "<br><u><b>Shift+R</b></u> - установить "
                           "фокус ввода на это поле"),
                        "EditBrightness");
    m_contrast = tool(
        tr("Контраст:"),
        tr("Изменение <b>контрастности</b> канала (<i>как её прирост</i>)<br> <br><u><b>Shift+C</b></u> - "
           "установить фокус ввода на это поле"),
        "EditContrast");
    layout->addWidget(m_smoothing->buttons());
    layout->addWidget(m_templates, 1);
    layout->addStretch(1);
    return panel;
}

QWidget* CorrectionWindow::buildBottomStrip()
{
    auto* strip = new QWidget;
    auto* rows = new QVBoxLayout(strip);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(2);
    auto* first = new QHBoxLayout;
    rows->addLayout(first);

    first->addWidget(new QLabel(tr("Выберите канал:")));
    m_channels = new QButtonGroup(this);
    m_channels->setExclusive(true);
    // Button ids 0..3 follow the order red, green, blue, brightness, the values that CurveTag(id)
    // turns back into channels.
    const QColor colours[] = {Qt::red, QColor(0, 200, 0), QColor(80, 80, 255), QColor(160, 160, 160)};
    const char* names[] = {"ButtonRed", "ButtonGreen", "ButtonBlue", "ButtonBrightness"};
    for (size_t c = 0; c < 4; ++c) {
        auto* button = new QToolButton;
        button->setObjectName(names[c]);
        button->setCheckable(true);
        button->setIcon(channelIcon(colours[c]));
        // The filter sees each button's right-button release, which selects the channel with the
        // brightness test table.
        button->installEventFilter(this);
        m_channels->addButton(button, int(c));
        m_channelButtons[c] = button;
        first->addWidget(button);
    }
    // Only the brightness button's hint is fixed here; updateChannelHints writes the other three,
    // which change with colour reverse.
    m_channelButtons[3]->setToolTip(tr("Яркость<br> <br><u><b>Shift+~</b></u>"));
    m_channelButtons[3]->setAccessibleName(tr("Яркость"));
    m_reverse = new QCheckBox(tr("Цветовой реверс"));
    m_reverse->setToolTip(tr("Настройка двумя другими<br>цветовыми каналами, а не текущим<br> "
                             "<br><u><b>Сtrl+Shift+Space</b></u>"));
    first->addWidget(m_reverse);

    first->addStretch(1);
    first->addWidget(m_testTables->pipetteButton());
    // The external test pictures' keys: a row of their own, the tool being narrow.
    rows->addWidget(m_pictures->labelRow());

    auto* second = new QHBoxLayout;
    rows->addLayout(second);
    auto* shoulders = new QGroupBox(tr("Диапазон коррекции соседних точек:"));
    auto* shoulderRow = new QHBoxLayout(shoulders);
    shoulderRow->setContentsMargins(4, 2, 4, 2);
    m_leftShoulder = new QSpinBox;
    m_leftShoulder->setObjectName("EditLeftShoulder");
    // Shoulders are counted in points, 0..255 each.
    m_leftShoulder->setRange(0, 255);
    m_leftShoulder->setAccessibleName(tr("Левое плечо"));
    m_rightShoulder = new QSpinBox;
    m_rightShoulder->setObjectName("EditRightShoulder");
    m_rightShoulder->setRange(0, 255);
    m_rightShoulder->setAccessibleName(tr("Правое плечо"));
    m_link = new QCheckBox(tr("связать"));
    m_link->setObjectName("CheckLink");
    shoulderRow->addWidget(m_leftShoulder);
    shoulderRow->addWidget(m_rightShoulder);
    shoulderRow->addWidget(m_link);
    second->addWidget(shoulders);

    auto* values = new QGridLayout;
    values->setContentsMargins(0, 0, 0, 0);
    values->setVerticalSpacing(1);
    second->addLayout(values);
    m_point = new QSpinBox;
    m_point->setObjectName("EditPoint");
    // Its changes select a point unless the field is disabled or being synced.
    m_point->setRange(0, 255);
    m_value = new QSpinBox;
    m_value->setObjectName("EditValue");
    m_value->setRange(0, 65535);
    m_undo = new QToolButton;
    m_undo->setObjectName("ButtonUndo");
    m_undo->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    m_undo->setToolTip(tr("<b>Отменить</b> последнее изменение"));
    m_undo->setAccessibleName(plainText(m_undo->toolTip()));
    values->addWidget(caption(tr("Тек. точка:"), m_point), 0, 0);
    values->addWidget(m_point, 1, 0);
    values->addWidget(caption(tr("Значение:"), m_value), 0, 1);
    values->addWidget(m_value, 1, 1);
    values->addWidget(m_undo, 1, 2);
    second->addStretch(1);
    return strip;
}

QWidget* CorrectionWindow::buildOverseerWarning()
{
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);

    m_overseerWarning = new QFrame;
    m_overseerWarning->setObjectName("OverseerWarning");
    m_overseerWarning->setStyleSheet("#OverseerWarning { background-color: #ffe9a8; border: 1px solid "
                                     "#c89b2c; } QLabel { color: black; }");
    auto* inside = new QHBoxLayout(m_overseerWarning);
    inside->setContentsMargins(2, 2, 2, 2);
    auto* sign = new QLabel;
    sign->setPixmap(warning.pixmap(20, 20));
    auto* text =
        new QLabel(tr("Внимание! Перед редактированием данных приостановите работу надсмотрщика за LUT "
                      "(щелчок на иконке Rampwarden в трее) или выгрузите его совсем."));
    text->setWordWrap(true);
    auto* hide = new QToolButton;
    hide->setObjectName("ButtonHideOverseerWarning");
    hide->setText("×");
    hide->setToolTip(tr("Скрыть предупреждение"));
    hide->setAccessibleName(tr("Скрыть предупреждение"));
    inside->addWidget(sign);
    inside->addWidget(text, 1);
    inside->addWidget(hide);
    row->addWidget(m_overseerWarning, 1);

    m_showOverseerWarning = new QToolButton;
    m_showOverseerWarning->setObjectName("ButtonShowOverseerWarning");
    m_showOverseerWarning->setIcon(warning);
    m_showOverseerWarning->setIconSize(QSize(14, 14));
    m_showOverseerWarning->setToolTip(tr("Щёлкните для просмотра текста предупреждения"));
    m_showOverseerWarning->setAccessibleName(m_showOverseerWarning->toolTip());
    row->addWidget(m_showOverseerWarning);
    row->addStretch(0);

    // Hiding the warning leaves a small button that brings it back, and the other way round.
    connect(hide, &QToolButton::clicked, this, [this] {
        m_overseerWarning->hide();
        m_showOverseerWarning->show();
    });
    connect(m_showOverseerWarning, &QToolButton::clicked, this, [this] {
        m_overseerWarning->show();
        m_showOverseerWarning->hide();
    });
    // Until Rampwarden answers, nothing is known to watch the LUT.
    m_overseerWarning->hide();
    m_showOverseerWarning->hide();
    return holder;
}

// ---- Wiring ----------------------------------------------------------------------------------------

void CorrectionWindow::connectControls()
{
    const std::pair<QCheckBox*, CorrectionChartView::Lines> lines[] = {
        {m_checkRed, CorrectionChartView::Lines::Red},
        {m_checkGreen, CorrectionChartView::Lines::Green},
        {m_checkBlue, CorrectionChartView::Lines::Blue},
        {m_checkBright, CorrectionChartView::Lines::Brightness},
        {m_checkGamma, CorrectionChartView::Lines::Gamma},
        {m_checkParts, CorrectionChartView::Lines::Parts},
        {m_checkNarrow, CorrectionChartView::Lines::Narrow}};
    // Each box shows or hides its group of lines on the chart.
    for (const auto& [check, which] : lines)
        connect(check, &QCheckBox::toggled, this,
                [this, which = which](bool on) { m_chart->setLinesVisible(which, on); });
    connect(m_checkGrid, &QCheckBox::toggled, m_chart, &CorrectionChartView::setGrid);
    connect(m_chart, &CorrectionChartView::pointPicked, this, [this](CurveTag tag, int point) {
        // A refused pick is reported and returns before afterEdit, so nothing is redrawn.
        try {
            m_model.clickPoint(tag, point);
        } catch (const std::exception& error) {
            selectionFailed(error);
            return;
        }
        afterEdit();
    });
    connect(m_chart, &CorrectionChartView::smoothingMenuRequested, this,
            &CorrectionWindow::smoothingMenuRequested);

    // A channel is selected when its button goes down, however it went down (a click, Space, a
    // screen reader's toggle action); the buttons the window sets itself are set silently.
    connect(m_channels, &QButtonGroup::idToggled, this, [this](int id, bool down) {
        // The button going up emits too; only the one going down selects.
        if (down)
            SelectChannel(CurveTag(id), false);
    });
    connect(m_reverse, &QCheckBox::toggled, this, [this](bool on) {
        // FormShow and syncControls set this box as well; those settings are not user edits.
        if (!FormCreateFlag || m_syncing)
            return;
        m_model.setColorReverse(on);
        updateChannelHints();
        // As a left click on the channel button that is down: the channel's own test table.
        if (m_model.CurSeries())
            SelectChannel(*m_model.CurSeries(), false);
    });

    connect(m_point, &QSpinBox::valueChanged, this, [this](int point) {
        // A disabled point field means no channel is selected, and a value set into it then
        // selects nothing.
        if (!m_syncing && m_point->isEnabled())
            selectPoint(point);
    });
    connect(m_value, &QSpinBox::valueChanged, this, [this](int value) {
        if (!m_syncing)
            valueEdited(value);
    });
    connect(m_leftShoulder, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_syncing)
            return;
        // The model takes the shoulder first; syncControls then shows what it made of it, such as
        // a linked other shoulder, and the marks are redrawn without rebuilding the curves.
        m_model.setLeftShoulder(value);
        syncControls();
        DrawDiapMarks();
    });
    connect(m_rightShoulder, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_syncing)
            return;
        m_model.setRightShoulder(value);
        syncControls();
        DrawDiapMarks();
    });
    connect(m_link, &QCheckBox::toggled, this, [this](bool on) { m_model.setLink(on); });
    // Narrowing is switched in the model at once; the width field is editable only with narrowing
    // on and a channel selected, the same rule syncControls keeps.
    connect(m_checkDeltaXV, &QCheckBox::toggled, this, [this](bool on) {
        m_model.toggleNarrowing(on);
        m_deltaXV->setEnabled(on && m_model.CurSeries());
    });
    connect(m_deltaXV, &QSpinBox::valueChanged, this, [this](int n) {
        if (m_syncing || !m_deltaXV->isEnabled())
            return;
        m_model.setNarrowedWidth(n);
        afterEdit();
    });
    connect(m_deltaY, &QSpinBox::valueChanged, this, [this](int value) {
        if (m_syncing)
            return;
        TVisCalVal& settings = m_monitors[m_mon].VisCalVal;
        // The end points 0 and LUTdepth keep their own ΔY in Delta_YV_BW and inner points share
        // Delta_YV; the test tables are then redrawn with the new value.
        const int p = m_model.currentPoint();
        (p > 0 && p < LUTdepth ? settings.Delta_YV : settings.Delta_YV_BW) = value;
        callFillScale();
    });

    // The value track bars: the coarse one moves the value, the fine one the coarse one.
    connect(m_coarse, &QSlider::sliderPressed, this, [this] { flagTrackBarChange = true; });
    // flagTrackBarChange, raised while the coarse bar is held, keeps syncControls from recentring
    // the fine bar under the user's hand.
    connect(m_coarse, &QSlider::sliderReleased, this, [this] {
        flagTrackBarChange = false;
        recentreFineBar();
    });
    connect(m_coarse, &QSlider::valueChanged, this, [this](int value) {
        if (m_syncing)
            return;
        // Marked dirty before the value goes in; m_value's edits take the same valueEdited path
        // without this mark.
        m_model.markDirty();
        valueEdited(value);
        // A change made by the keyboard or a page click is finished at once, so the fine bar
        // centres on it; a drag recentres only on release.
        if (!m_coarse->isSliderDown())
            recentreFineBar();
    });
    // The fine range is the coarse value ± 2000, so the position is itself the new value: with the
    // coarse bar at 30000 the fine bar spans 28000..32000, and moving it to 30150 sets 30150.
    connect(m_fine, &QSlider::valueChanged, this, [this](int value) {
        if (m_syncing)
            return;
        m_model.markDirty();
        valueEdited(value);
    });
    // On release the fine bar recentres on the coarse bar, which syncControls has moved to the new
    // value.
    connect(m_fine, &QSlider::sliderReleased, this, &CorrectionWindow::recentreFineBar);

    connect(m_toLut, &QPushButton::clicked, this, &CorrectionWindow::commit);
    connect(m_undo, &QToolButton::clicked, this, [this] {
        m_value->setFocus();
        m_model.undo();
        // Undo may change the channel's gamma, so the gamma field is refreshed before the
        // controls.
        SetGammaTool();
        afterEdit();
    });
    connect(m_panelToggle, &QToolButton::toggled, this, &CorrectionWindow::setExtraPanelOpen);

    connect(m_wp, &QPushButton::clicked, this, [this] { runCommand(CorrectionCommand::WhitePoint); });
    connect(m_gp, &QPushButton::clicked, this, [this] { runCommand(CorrectionCommand::GrayPoint); });
    connect(m_bp, &QPushButton::clicked, this, [this] { runCommand(CorrectionCommand::BlackPoint); });

    // Black level, brightness and contrast: each change bends the curves from the edit base.
    const auto relativeTool = [this](QSpinBox* box, auto apply) {
        // A member-function pointer: each box calls its own CurveModel method with the box's
        // value, only outside syncing and with a channel selected.
        connect(box, &QSpinBox::valueChanged, this, [this, apply](int k) {
            if (!m_syncing && m_model.CurSeries()) {
                (m_model.*apply)(k);
                afterEdit();
            }
        });
    };
    relativeTool(m_blackLevel, &CurveModel::applyBlackLevel);
    relativeTool(m_brightness, &CurveModel::applyBrightness);
    relativeTool(m_contrast, &CurveModel::applyContrast);
    // The focus events of these four reach eventFilter: leaving a relative tool ends its edit, and
    // entering or leaving the gamma field starts or ends a gamma edit.
    for (QWidget* tool :
         std::initializer_list<QWidget*>{m_blackLevel, m_brightness, m_contrast, m_gammaSlider})
        tool->installEventFilter(this);
    connect(m_gammaSlider, &DropDownSlider::valueChanged, this, &CorrectionWindow::gammaSliderMoved);
    // A bend made with the field's keys ends where the panel opens: the panel starts from neutral.
    connect(m_gammaSlider, &DropDownSlider::panelOpened, this, [this] {
        gammaToolLeft();
        gammaToolEntered();
    });
    connect(m_gammaSlider, &DropDownSlider::panelClosed, this, &CorrectionWindow::gammaToolLeft);

    connect(m_lutMon, &QDoubleSpinBox::valueChanged, this, [this] {
        // A gamma of 0 means the colour-space text does not parse, and then LUT VA is left as it
        // was.
        if (!m_syncing && GetGamma() != 0)
            recalcLutVa();
    });
    connect(m_mirror, &QCheckBox::toggled, this, [this] { DrawLutVaGamma(); });
    // textEdited comes only from typing, not from setEditText; the entry goes to -1 so GetGamma
    // reads the typed text.
    connect(m_colorSpace->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_colorSpaceEntry = -1;
        applyColorSpaceText(false);
    });
    // activated comes only from a user's choice in the list, not from setCurrentIndex.
    connect(m_colorSpace, &QComboBox::activated, this, [this](int index) {
        m_colorSpaceEntry = index;
        applyColorSpaceText(true);
    });
}

// ---- Opening -----------------------------------------------------------------------------------------

void CorrectionWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Only the first show loads the window's data; any later show changes nothing.
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    FormShow();
}

void CorrectionWindow::showOpeningError(int block, const std::exception& error)
{
    // The block number tells which guarded part of FormShow failed.
    const QString what = QString::fromUtf8(error.what());
    showAndLog(tr("Ошибка при отображении формы %1: ").arg(block) + what,
               tr("Ошибка при отображении формы %1:").arg(block) + what);
}

void CorrectionWindow::showAndLog(const QString& shown, const QString& logged)
{
    // An empty logged text, as from selectionFailed, shows the box without a log line.
    if (!logged.isEmpty() && m_host.log)
        m_host.log(logged.toStdString());
    // One box at a time: a failure repeated while a box is up (a drag, a key held) is logged only.
    if (m_reportShown)
        return;
    // QMessageBox::warning runs its own event loop, where the same failure can arise again; the
    // flag sends that second report to the log only.
    m_reportShown = true;
    QMessageBox::warning(this, windowTitle(), shown);
    m_reportShown = false;
}

void CorrectionWindow::FormShow()
{
    TMyMonitor& monitor = m_monitors[m_mon];
    TVisCalVal& settings = monitor.VisCalVal;
    // Every control change in the guarded parts is a setting being loaded, not an edit.
    m_syncing = true;
    // A part that throws is reported with its number through showOpeningError; when shown comes
    // back false, the opening stops below.
    const bool shown = runGuardedParts(
        {{1, true,
          [&] {
              setGammaSliderRange(settings.GammaRange);
              {
                  const QSignalBlocker block(m_gammaSlider);
                  // 10000 is the position SetGammaTool also returns the slider to after each gamma
                  // edit; blocked, so it is no gamma edit.
                  m_gammaSlider->setValue(10000);
              }
              // LUT Mon steps by the program's gamma step size, which the expert window can change
              // through stepSizesChanged.
              m_lutMon->setSingleStep(m_settings.GammaScaleFactor);
              m_checkDeltaXV->setChecked(settings.Delta_XV_Check);
              m_model.setNarrowing(settings.Delta_XV_Check);
              m_mirror->setChecked(settings.LUT_VA_Mirror);
              // The shoulders load unlinked, so loading does not move one with the other.
              m_model.setLink(false);
              m_model.setShoulderEdits(settings.L_Diap, settings.R_Diap);
              m_model.setLink(settings.Link_Diap);
          }},
         {2, true, [&] { m_model.setNarrowedWidthSilently(std::clamp(settings.Delta_XV, 1, 32)); }},
         {4, true,
          [&] {
              for (auto [check, on] : {std::pair{m_checkRed, settings.SeriesRed},
                                       {m_checkGreen, settings.SeriesGreen},
                                       {m_checkBlue, settings.SeriesBlue},
                                       {m_checkBright, settings.SeriesBright},
                                       {m_checkGamma, settings.SeriesGamma},
                                       {m_checkGrid, settings.SeriesGrid},
                                       {m_checkParts, settings.SeriesParts},
                                       {m_checkNarrow, settings.SeriesNarrow}}) {
                  check->setChecked(on);
                  emit check->toggled(on); // the chart follows also when the box had this state
              }
              m_chart->setFrequentLabels(m_settings.toolWindows.FrequentLabels);
              m_model.setColorReverse(settings.Reverse);
              m_reverse->setChecked(settings.Reverse);
              updateChannelHints();

              for (const TColorSpace& entry : m_colorSpaces)
                  m_colorSpace->addItem(QString::fromStdString(entry.Caption));
              // The panel is narrow; the open list shows whole captions.
              m_colorSpace->view()->setMinimumWidth(m_colorSpace->view()->sizeHintForColumn(0) +
                                                    m_colorSpace->view()->frameWidth() * 2);
              const int entry = ColorSpaceBox::entryNamed(m_colorSpaces, settings.ColorSpaceName);
              // Entry 0 and any result not above 0 take the else branch: the box shows the custom
              // gamma as free text, with entry -1.
              if (entry > 0) {
                  m_colorSpace->setCurrentIndex(entry);
                  m_colorSpace->lineEdit()->setCursorPosition(0); // a long caption shows its beginning
                  m_colorSpaceEntry = entry;
                  m_colorSpace->setToolTip(ColorSpaceBox::hint(m_colorSpaces, entry, QLocale()));
              } else {
                  m_colorSpace->setCurrentIndex(-1);
                  m_colorSpaceEntry = -1;
                  m_colorSpace->setEditText(ColorSpaceBox::gammaText(settings.CustomGamma, QLocale()));
                  m_colorSpace->setToolTip(ColorSpaceBox::customGammaHint());
              }
              m_lutMon->setValue(std::clamp(settings.Gamma, 1.0, 5.0));
              // Computed here because LUT Mon's own handler ignores changes while syncing.
              recalcLutVa();
              m_blackLevel->setSingleStep(m_settings.BLScaleFactor);
              m_brightness->setSingleStep(m_settings.BrightScaleFactor);
              m_contrast->setSingleStep(m_settings.ContrastScaleFactor);
              // A stored point past the last one opens at LUTdepth, one below 0 at 0.
              m_model.setInitialPoint(std::clamp(settings.CurPoint, 0, LUTdepth));
          }}},
        [this](int block, const std::exception& error) { showOpeningError(block, error); });
    m_syncing = false;
    if (!shown) {
        // The rest of the opening is abandoned: the window stays open, empty, and can only be
        // closed. Without a restore point it must not write any ramp to the monitor.
        for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            child->setEnabled(false);
        return;
    }
    m_syncing = true;

    // The restore point is what the card holds now; the working curves are the main table's.
    std::optional<tramparray> device;
    // Without a device context, or when reading fails, device stays empty and the model opens
    // without the card's ramp.
    if (monitor.dc) {
        tramparray read{};
        if (monitor.dc->GetDeviceGammaRamp(read))
            device = read;
    }
    std::array<int32_t, kRampWords> table{};
    try {
        // tableValues throws at the first cell that is not an integer.
        table = m_host.tableValues();
    } catch (const std::exception&) {
        showAndLog(
            tr("Ошибка при заполнении внутреннего массива окна визуальной коррекции данными из таблицы "
               "основного окна"),
            {});
        // Editing starts from the restore point rather than from half a table.
        const tramparray& from = device ? *device : monitor.origramparray;
        std::copy(from.begin(), from.end(), table.begin());
    }
    // The model gets the card's ramp if it was read, the monitor's original ramp and the working
    // values; every later edit starts from here.
    m_model.open(device, monitor.origramparray, table);
    // From here on keys, channel selection and the restore at close are allowed.
    m_restorePointTaken = true;
    DrawLutVaGamma();
    // A failure to draw is reported, but the opening goes on.
    try {
        FillCharts();
    } catch (const std::exception&) {
        showAndLog(tr("Ошибка при построении графиков основного окна из внутреннего массива окна визуальной "
                      "коррекции"),
                   {});
    }

    // From now on, closing asks before throwing away uncommitted changes.
    QueryCloseFlag = true;
    m_templates->LoadTemplCurves(m_settings.folder().programFolder());
    SetGammaTool();
    // syncControls leaves m_syncing as it finds it, so the flag is cleared first to leave the
    // window editable afterwards.
    m_syncing = false;
    syncControls();
    Timer3.start();
    // The watcher's warning stays hidden until its answer arrives.
    requestOverseerState();
    m_testTables->toolShown();
}

void CorrectionWindow::requestOverseerState()
{
    // Rampwarden answers through the main window's OverseerState, which shows or hides the warning.
    QDBusConnection bus = QDBusConnection::sessionBus();
    // With no session bus nothing is asked, and the warning stays hidden.
    if (!bus.isConnected())
        return;
    bus.send(QDBusMessage::createMethodCall(bus::kOverseerService, bus::kOverseerPath,
                                            bus::kOverseerInterface, "RequestState"));
}

void CorrectionWindow::setOverseerWatching(bool watching)
{
    m_overseerWatching = watching;
    m_overseerWarning->setVisible(watching);
    // Whatever the state, the small show button goes; the user can hide the warning again with its
    // own button.
    m_showOverseerWarning->setVisible(false);
}

// ---- Editing ------------------------------------------------------------------------------------------

void CorrectionWindow::SelectChannel(CurveTag tag, bool fixTables)
{
    // Before the restore point exists, as in an abandoned opening, no channel can be selected.
    if (!m_restorePointTaken)
        return;
    // testTableRequest hands FixTables on to the test tables; true asks for the brightness test
    // table, as the right button and the Fixed keys do.
    FixTables = fixTables;
    SetGammaTool();
    try {
        m_model.SelectChannel(tag);
    } catch (const std::exception& error) {
        selectionFailed(error);
        return;
    }
    m_link->setFocus();
    SetGammaTool();
    afterEdit();
}

void CorrectionWindow::showChannel(CurveTag tag)
{
    // Checked silently, so idToggled does not select the channel a second time.
    const QSignalBlocker block(m_channels);
    m_channelButtons[size_t(tag)]->setChecked(true);
}

void CorrectionWindow::selectPoint(int point)
{
    // A failure is reported, yet afterEdit still runs, so the fields return to what the model
    // holds.
    try {
        m_model.SelectPoint2(point);
    } catch (const std::exception& error) {
        selectionFailed(error);
    }
    afterEdit();
}

void CorrectionWindow::selectPointPart(int part, int index)
{
    // The model calls this for each part of its point selection: part 1 shows the channel and
    // point, part 4 the value, part 6 the test image panel, and the other parts do nothing here.
    switch (part) {
    case 1: {
        if (const std::optional<CurveTag> channel = m_model.CurSeries())
            showChannel(*channel);
        const QSignalBlocker block(m_point);
        m_point->setValue(index);
        return;
    }
    case 4: {
        // A value past 0..65535 is shown at the bound: 70000 shows as 65535.
        const int value = std::clamp(m_model.value(), 0, 65535);
        const QSignalBlocker blockCoarse(m_coarse), blockValue(m_value);
        m_coarse->setValue(value);
        m_value->setValue(value);
        // The undo button goes off with a newly selected point until syncControls reads the model
        // again.
        m_undo->setEnabled(false);
        return;
    }
    case 6:
        if (ShowTestImagePanel)
            ShowTestImagePanel();
        return;
    default:
        return;
    }
}

void CorrectionWindow::selectPointFailed(int part, int index, const std::exception& error)
{
    const QString shown[] = {
        tr("Ошибка в 1 части функции SelectPoint2(): "), tr("Ошибка во 2 части функции SelectPoint2(): "),
        tr("Ошибка в 3 части функции SelectPoint2(): "), tr("Ошибка в 4 части функции SelectPoint2(): "),
        tr("Ошибка в 5 части функции SelectPoint2(): "), tr("Ошибка в 6 части функции SelectPoint2(): ")};
    const QString logged[] = {tr("В 1 части функции \"SelectPoint2()\" произошло исключение: "),
                              tr("Во 2 части функции \"SelectPoint2()\" произошло исключение: "),
                              tr("В 3 части функции \"SelectPoint2()\" произошло исключение: "),
                              tr("В 4 части функции \"SelectPoint2()\" произошло исключение: "),
                              tr("В 5 части функции \"SelectPoint2()\" произошло исключение: "),
                              tr("В 6 части функции \"SelectPoint2()\" произошло исключение: ")};
    // Parts outside 1..6 use the nearest row, so part 0 reads as part 1 and part 9 as part 6.
    const size_t row = size_t(std::clamp(part, 1, 6) - 1);
    const QString what = QString::fromUtf8(error.what());
    QString log = logged[row] + what;
    // Only part 4 logs the index it was setting.
    if (part == 4)
        log += tr(", ValueIndex =%1").arg(index);
    showAndLog(shown[row] + what, log);
}

void CorrectionWindow::selectionFailed(const std::exception& error)
{
    // A point past the last one ("ValueIndex > 255") is refused before any part runs.
    showAndLog(QString::fromUtf8(error.what()), {});
}

void CorrectionWindow::valueEdited(int value)
{
    // When the model refuses the value, the fields go back to the model's own value without a
    // redraw.
    if (!m_model.ChangePointValue(value))
        return syncControls();
    // The gamma field shows the channel's gamma as the point edit left it.
    SetGammaTool();
    afterEdit();
}

void CorrectionWindow::stepValue(int delta)
{
    // With no channel selected, the value keys do nothing.
    if (!m_model.CurSeries())
        return;
    m_model.stepValue(delta);
    SetGammaTool();
    afterEdit();
}

void CorrectionWindow::edit(const std::function<void(CurveModel&)>& edit)
{
    edit(m_model);
    afterEdit();
}

void CorrectionWindow::afterEdit()
{
    // The preview is on the display already; the graphs follow once the input waiting is handled.
    scheduleChart();
    syncControls();
}

void CorrectionWindow::scheduleChart()
{
    // Several edits made before the event loop turns again share one redraw.
    if (m_chartPending)
        return;
    m_chartPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before drawing, so an edit made while drawing schedules a fresh redraw.
        m_chartPending = false;
        FillCharts();
        DrawLutVaGamma();
    });
}

void CorrectionWindow::FillCharts()
{
    m_chart->setCurves(m_model.Series(), m_model.SeriesTemp());
    DrawDiapMarks();
}

void CorrectionWindow::DrawDiapMarks()
{
    m_chart->setMarks(m_model.currentPoint(), m_model.widths());
}

void CorrectionWindow::DrawLutVaGamma()
{
    bool ok = false;
    // LUT VA is read back from its field in the current locale; text that does not parse gives 0.
    const double gamma = QLocale().toDouble(m_lutVa->text(), &ok);
    // When lutVaCurve gives nothing, the reference line keeps its last curve.
    if (const auto curve = lutVaCurve(m_model.Series().X, ok ? gamma : 0, m_mirror->isChecked()))
        m_chart->setReference(*curve);
}

void CorrectionWindow::syncControls()
{
    const bool selected = m_model.CurSeries().has_value();
    // The fields' signals are blocked; m_syncing is raised too and restored at the end, so a call
    // made while syncing returns still syncing.
    const QSignalBlocker blockPoint(m_point), blockValue(m_value), blockCoarse(m_coarse),
        blockLeft(m_leftShoulder), blockRight(m_rightShoulder), blockLink(m_link), blockXV(m_deltaXV),
        blockY(m_deltaY), blockReverse(m_reverse);
    const bool wasSyncing = m_syncing;
    m_syncing = true;
    if (selected)
        showChannel(*m_model.CurSeries());
    m_point->setValue(m_model.currentPoint());
    m_value->setValue(std::clamp(m_model.value(), 0, 65535));
    m_coarse->setValue(std::clamp(m_model.value(), 0, 65535));
    // During a drag, the fine bar stays where the user holds it.
    if (!flagTrackBarChange)
        recentreFineBar();
    m_leftShoulder->setValue(m_model.leftShoulder());
    m_rightShoulder->setValue(m_model.rightShoulder());
    m_link->setChecked(m_model.link());
    m_deltaXV->setValue(m_model.narrowedWidth());
    m_narrowWarning->setVisible(!m_model.widths().narrowed);
    const TVisCalVal& settings = m_monitors[m_mon].VisCalVal;
    const int p = m_model.currentPoint();
    // The maximum is set before the value, so the value is clamped to the current point's own
    // maximum.
    m_deltaY->setMaximum(DeltaYMaximum(p, LUTdepth));
    m_deltaY->setValue(p > 0 && p < LUTdepth ? settings.Delta_YV : settings.Delta_YV_BW);

    // Editing controls work only while a channel is selected.
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_coarse, m_fine, m_value, m_point, m_checkDeltaXV, m_contrast, m_brightness, m_blackLevel})
        control->setEnabled(selected);
    m_deltaXV->setEnabled(selected && m_checkDeltaXV->isChecked());
    m_reverse->setEnabled(m_model.colorReverseEnabled());
    m_reverse->setChecked(m_model.colorReverse());
    // The "В LUT" button's enabled state is the window's record of uncommitted changes.
    m_toLut->setEnabled(m_model.dirty());
    m_undo->setEnabled(m_model.undoEnabled());
    m_syncing = wasSyncing;
}

void CorrectionWindow::recentreFineBar()
{
    // Moving the range is no edit, so the fine bar's signals are blocked.
    const QSignalBlocker block(m_fine);
    const int position = m_coarse->value();
    // With the coarse bar at 100, the fine bar spans -1900..2100 and sits at 100.
    m_fine->setRange(position - kFineHalfRange, position + kFineHalfRange);
    m_fine->setValue(position);
}

void CorrectionWindow::updateChannelHints()
{
    // With colour reverse on, each button stands for the other two channels and shows their mixed
    // colour and name.
    const bool reverse = m_model.colorReverse();
    const QString names[] = {reverse ? tr("Циан (Зелёный+Синий)") : tr("Красный"),
                             reverse ? tr("Маджента (Красный+Синий)") : tr("Зелёный"),
                             reverse ? tr("Жёлтый (Красный+Зелёный)") : tr("Синий")};
    const QColor colours[] = {reverse ? QColor(0, 220, 220) : QColor(Qt::red),
                              reverse ? QColor(220, 0, 220) : QColor(0, 200, 0),
                              reverse ? QColor(220, 220, 0) : QColor(80, 80, 255)};
    for (int c = 0; c < 3; ++c) {
        QToolButton* button = m_channelButtons[size_t(c)];
        button->setIcon(channelIcon(colours[c]));
        button->setAccessibleName(names[c]);
        // The hint names the channel and its keys: Shift+1..3, and Shift+Alt+1..3 for the
        // brightness test table.
        button->setToolTip(
            tr("%1<br> <br><u><b>Shift+%2</b></u><br> <br>При нажатии правой кнопкой мыши используется "
               "тестовая таблица канала яркости (<u>Shift+Alt+%2</u>)")
                .arg(names[c])
                .arg(c + 1));
    }
}

void CorrectionWindow::changeEvent(QEvent* event)
{
    // The texts from tr() are translated again by LanguageFiles; the texts with numbers in them
    // are built here.
    if (event->type() == QEvent::LanguageChange) {
        updateChannelHints();
        if (m_testTables)
            m_testTables->retranslateNumberedTexts();
    }
    QWidget::changeEvent(event);
}

void CorrectionWindow::setExtraPanelOpen(bool open)
{
    // Nothing happens when the panel is already in the asked state, so the width changes only
    // once.
    if (open == m_extraPanel->isVisible())
        return;
    const int change = open ? kPanelWidth : -kPanelWidth;
    // A 500-pixel window becomes 570 wide with a minimum of 570 when the panel opens, and goes
    // back when it closes.
    WidthWindow += change;
    m_extraPanel->setVisible(open);
    m_panelToggle->setText(open ? "<" : ">");
    m_panelToggle->setToolTip(open ? tr("Закрыть панель<br>дополнительных инструментов")
                                   : tr("Открыть панель<br>дополнительных инструментов"));
    m_panelToggle->setAccessibleName(plainText(m_panelToggle->toolTip()));
    {
        // Checked silently, because toggled is connected back to this function.
        const QSignalBlocker block(m_panelToggle);
        m_panelToggle->setChecked(open);
    }
    setMinimumSize(WidthWindow, kMinimumHeight);
    resize(width() + change, height());
}

// ---- Gamma tools -----------------------------------------------------------------------------------

double CorrectionWindow::GetGamma() const
{
    // Entry -1 is free text: the gamma is the number typed in the current locale, or 0 if it is no
    // number.
    if (m_colorSpaceEntry < 0) {
        bool ok = false;
        const double value = QLocale().toDouble(m_colorSpace->currentText().trimmed(), &ok);
        return ok ? value : 0;
    }
    // A list entry gives its colour space's G128; an entry past the list gives 0.
    return m_colorSpaceEntry < int(m_colorSpaces.size()) ? m_colorSpaces[size_t(m_colorSpaceEntry)].G128 : 0;
}

double CorrectionWindow::GetGammaPoint(int p) const
{
    // An empty box gives 0 at every point.
    if (m_colorSpace->currentText().trimmed().isEmpty())
        return 0;
    // Free text has one gamma for every point.
    if (m_colorSpaceEntry < 0)
        return GetGamma();
    // Otherwise the colour space's gamma at this point, 0 for a point or entry out of range.
    if (m_colorSpaceEntry >= int(m_colorSpaces.size()) || p < 0 || p >= kRampPoints)
        return 0;
    return m_colorSpaces[size_t(m_colorSpaceEntry)].GraphGamma[size_t(p)];
}

void CorrectionWindow::recalcLutVa()
{
    // LUT VA follows from the target gamma and LUT Mon and is shown with four decimals.
    const double va = lutVaGamma(GetGamma(), m_lutMon->value());
    m_lutVa->setText(QLocale().toString(va, 'f', 4));
    DrawLutVaGamma();
}

void CorrectionWindow::applyColorSpaceText(bool entryChosen)
{
    // A red box left by an earlier invalid entry is cleared first.
    m_colorSpace->setStyleSheet("");
    TVisCalVal& settings = m_monitors[m_mon].VisCalVal;
    if (!entryChosen) {
        const ColorSpaceBox::FreeText value =
            ColorSpaceBox::parseFreeText(m_colorSpace->currentText(), QLocale());
        // Invalid text turns the box red and changes no setting.
        if (!value.valid) {
            m_colorSpace->setStyleSheet("QComboBox { background-color: #e03c3c; color: #ffffff; }");
            return;
        }
        // The parser may give a normalised text, which replaces the typed one, with the cursor at
        // its end.
        if (!value.replacement.isEmpty()) {
            m_colorSpace->lineEdit()->setText(value.replacement);
            m_colorSpace->lineEdit()->setCursorPosition(int(value.replacement.size()));
        }
        // A typed gamma is stored under the caption of entry 0, with its value in CustomGamma;
        // with an empty list the name is kUserColorSpaceCaption.
        settings.ColorSpaceName =
            m_colorSpaces.empty() ? std::string(kUserColorSpaceCaption) : m_colorSpaces[0].Caption;
        settings.CustomGamma = value.gamma;
        m_colorSpace->setToolTip(ColorSpaceBox::customGammaHint() +
                                 "<br><br> γ = " + QLocale().toString(value.gamma, 'g', 7));
        recalcLutVa();
        callFillScale();
        return;
    }
    settings.ColorSpaceName = m_colorSpace->currentText().trimmed().toStdString();
    // Entry 0 stands for the user's own gamma: Timer2 turns the box into its free text shortly
    // after.
    if (m_colorSpaceEntry == 0) {
        m_colorSpace->setToolTip(ColorSpaceBox::customGammaHint());
        Timer2.start();
        return;
    }
    m_colorSpace->setToolTip(ColorSpaceBox::hint(m_colorSpaces, m_colorSpaceEntry, QLocale()));
    recalcLutVa();
    callFillScale();
}

void CorrectionWindow::setGammaSliderRange(double GammaRange)
{
    const GammaSliderRange range = gammaSliderRange(GammaRange);
    // A value the new bounds cut is not a gamma edit.
    const QSignalBlocker block(m_gammaSlider);
    m_gammaSlider->setRange(range.minimum, range.maximum);
    m_gammaSlider->setSingleStep(range.step);
}

void CorrectionWindow::setGammaSliderWidth(int GammaWidth)
{
    m_gammaSlider->setDropDownWidth(GammaWidth);
}

TestTableRequest CorrectionWindow::testTableRequest() const
{
    const TVisCalVal& visCal = m_monitors[m_mon].VisCalVal;
    TestTableRequest request;
    request.CurPoint = m_model.currentPoint();
    request.LUTdepth = LUTdepth;
    request.gamma = GetGammaPoint(request.CurPoint);
    // Points 0 and LUTdepth use Delta_YV_BW and inner points Delta_YV, the same split the ΔY field
    // keeps.
    const bool inner = request.CurPoint > 0 && request.CurPoint < LUTdepth;
    request.DeltaY = inner ? visCal.Delta_YV : visCal.Delta_YV_BW;
    const std::optional<CurveTag> channel = m_model.CurSeries();
    // The channel's tag shifted by one, so red, tag 0, becomes TestChannel 1; with no channel
    // selected, None.
    request.channel = channel ? TestChannel(int(*channel) + 1) : TestChannel::None;
    request.FixTables = FixTables;
    request.parameters = {visCal.SZ, visCal.MinDY, visCal.DeltaX1, visCal.Line, visCal.Tune};
    return request;
}

void CorrectionWindow::toggleExpertSettings()
{
    // The slot is a QPointer, which goes null when the expert window is deleted, so the key closes
    // an open window and otherwise makes a new one.
    QPointer<QWidget>& slot = m_windows[m_mon].TestTables[kExpertSettingsSlot];
    if (slot) {
        slot->close();
        return;
    }
    // The tool bundles the callbacks by which the expert window reads this window's state and
    // sends back changes to the scale, the gamma slider, the brightness weights, the step sizes
    // and the gammas.
    ExpertSettingsWindow::Tool tool;
    static_cast<ToolParts&>(tool) = {m_mon, &m_monitors, &m_settings, &m_windows};
    tool.request = [this] { return testTableRequest(); };
    tool.colorTable = [this] { return m_testTables->colorTable(); };
    tool.colourManage = [this](QImage& picture) { m_testTables->colourManage(picture); };
    tool.FillScale = [this] { callFillScale(); };
    tool.setGammaSliderRange = [this](double range) { setGammaSliderRange(range); };
    tool.setGammaSliderWidth = [this](int width) { setGammaSliderWidth(width); };
    // New brightness weights go into the model at once, taken from the monitor's current
    // calibration values.
    tool.weightsChanged = [this] { m_model.setWeights(weightsOf(m_monitors[m_mon], m_colorSpaces)); };
    tool.stepSizesChanged = [this] {
        m_lutMon->setSingleStep(m_settings.GammaScaleFactor);
        m_blackLevel->setSingleStep(m_settings.BLScaleFactor);
        m_brightness->setSingleStep(m_settings.BrightScaleFactor);
        m_contrast->setSingleStep(m_settings.ContrastScaleFactor);
    };
    tool.gammaRoundingChanged = [this] { m_gammaSlider->setText(toolGammaText()); };
    tool.fileValues = [this] {
        const TMyMonitor& monitor = m_monitors[m_mon];
        return ExpertFileValues{monitor.NameMonitor, monitor.NameVideocard,
                                ColorSpaceBox::gammaText(GetGamma(), QLocale()).toStdString(),
                                m_lutMon->text().toStdString(), m_lutVa->text().toStdString()};
    };
    // A target gamma takes the same path as typed text; a monitor gamma goes into LUT Mon, whose
    // handler recomputes LUT VA.
    tool.applyGammas = [this](std::optional<double> target, std::optional<double> monitorGamma) {
        if (target) {
            m_colorSpace->setEditText(ColorSpaceBox::gammaText(*target, QLocale()));
            m_colorSpaceEntry = -1;
            applyColorSpaceText(false);
        }
        if (monitorGamma)
            m_lutMon->setValue(*monitorGamma);
    };
    auto* window = new ExpertSettingsWindow(this, std::move(tool));
    // Stored in the monitor's slot before showing, so the toggle key and the test-table hook find
    // it.
    slot = window;
    window->showBesideTool();
}

QString CorrectionWindow::toolGammaText() const
{
    // The model's gamma, rounded to the monitor's GammaRoundTo, as locale text.
    return ColorSpaceBox::gammaText(roundGamma(m_model.toolGamma(), m_monitors[m_mon].VisCalVal.GammaRoundTo),
                                    QLocale());
}

void CorrectionWindow::SetGammaTool()
{
    // The field shows the model's gamma, and its slider goes back silently to 10000, the position
    // FormShow loads.
    m_gammaSlider->setText(toolGammaText());
    const QSignalBlocker block(m_gammaSlider);
    m_gammaSlider->setValue(10000);
}

void CorrectionWindow::gammaSliderMoved(int value)
{
    // Ignored while syncing and while no channel is selected.
    if (m_syncing || !m_model.CurSeries())
        return;
    m_model.applyGamma(value);
    m_gammaSlider->setText(toolGammaText());
    afterEdit();
}

void CorrectionWindow::gammaToolEntered()
{
    SetGammaTool();
    // The text kept at entry lets gammaToolLeft tell whether the gamma changed while the field had
    // the focus.
    m_gammaTextAtEntry = m_gammaSlider->text();
}

void CorrectionWindow::gammaToolLeft()
{
    // The model learns whether the shown gamma differs from the one at entry; the field then
    // returns to its resting position.
    m_model.gammaEditFinished(m_gammaSlider->text() != m_gammaTextAtEntry);
    SetGammaTool();
    afterEdit();
}

void CorrectionWindow::finishRelativeEdit(QSpinBox* box)
{
    // The tool's result becomes the base of the next edit; the tool shows neutral again.
    {
        const QSignalBlocker block(box);
        box->setValue(0);
    }
    // The model takes the tool's result as the base of the next relative edit.
    m_model.endRelativeEdit();
}

void CorrectionWindow::callFillScale()
{
    // Before the test tables set FillScale, there is nothing to redraw.
    if (!FillScale)
        return;
    try {
        FillScale();
    } catch (const std::exception& error) {
        // Reported as a failure of part 5 with the same texts selectPointFailed uses, but in a box
        // of its own, outside showAndLog's one-box guard.
        const QString what = QString::fromUtf8(error.what());
        QMessageBox::warning(this, windowTitle(), tr("Ошибка в 5 части функции SelectPoint2(): ") + what);
        if (m_host.log)
            m_host.log(
                (tr("В 5 части функции \"SelectPoint2()\" произошло исключение: ") + what).toStdString());
    }
}

void CorrectionWindow::previewRefused(bool refused)
{
    // The banner stays up until the sink reports a write that was not refused.
    m_previewFailure->setVisible(refused);
    if (refused && m_host.log)
        m_host.log(tr("Видеокарта монитора %1 не приняла LUT окна визуальной коррекции")
                       .arg(m_mon + 1)
                       .toStdString());
}

// ---- Keys ------------------------------------------------------------------------------------------

bool CorrectionWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The filter is application-wide, so every branch below checks what it watches.
    auto* widget = qobject_cast<QWidget*>(watched);
    const QEvent::Type type = event->type();
    if (widget && (type == QEvent::MouseButtonRelease) &&
        std::find(m_channelButtons.begin(), m_channelButtons.end(), widget) != m_channelButtons.end()) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a release inside the button counts, so a drag off the button does nothing, as with
        // a click.
        if (mouse->button() == Qt::RightButton && widget->rect().contains(mouse->position().toPoint())) {
            // The right button puts its channel down and selects it with the brightness test table.
            const auto channel = CurveTag(m_channels->id(static_cast<QToolButton*>(widget)));
            // The button goes down silently, then the channel is selected with the brightness test
            // table, and the event stops here.
            showChannel(channel);
            SelectChannel(channel, true);
            return true;
        }
    }
    // Entering and leaving the gamma field; its drop-down panel taking the focus and giving it
    // back is no leaving (opening and closing the panel are, through its signals).
    if (watched == m_gammaSlider && (type == QEvent::FocusIn || type == QEvent::FocusOut) &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        type == QEvent::FocusIn ? gammaToolEntered() : gammaToolLeft();
    if (type == QEvent::FocusOut) {
        // Leaving a relative tool closes its edit, so the next edit starts from the result.
        if (watched == m_blackLevel || watched == m_brightness || watched == m_contrast) {
            finishRelativeEdit(static_cast<QSpinBox*>(watched));
        }
    }
    // Handled on presses and releases alike, so letting go of a modifier updates the labels too.
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease) && widget && widget->window() == this) {
        // The held modifiers choose which of the external test pictures the F-labels show.
        const Qt::KeyboardModifiers held = static_cast<QKeyEvent*>(event)->modifiers();
        m_pictures->modifiersChanged(held.testFlag(Qt::ControlModifier), held.testFlag(Qt::ShiftModifier),
                                     held.testFlag(Qt::AltModifier));
    }
    // Commands wait for the restore point; before it, as in an abandoned opening, every key goes
    // to the controls.
    if (type == QEvent::KeyPress && widget && widget->window() == this && m_restorePointTaken) {
        auto* key = static_cast<QKeyEvent*>(event);
        QWidget* focus = QApplication::focusWidget();
        // A field that takes typed text keeps the key, even one of the map.
        if (takesTypedText(focus, *key))
            return QWidget::eventFilter(watched, event);
        // The expert key and the test-table keys are tested before the map, and each ends the
        // event here.
        if (isExpertSettingsKey(key->key(), key->modifiers())) {
            toggleExpertSettings();
            return true;
        }
        if (const std::optional<TestTableKey> tableKey = testTableKey(key->key(), key->modifiers())) {
            m_testTables->handleKey(*tableKey);
            return true;
        }
        // When the event carries a scan code, the key's place decides the point keys.
        const std::optional<CorrectionCommand> command =
            correctionCommand(key->key(), key->modifiers(), keyPlace(key->nativeScanCode()));
        // Ctrl+A selects in the focused field; with no such field the key goes on to the controls.
        if (command == CorrectionCommand::SelectAll)
            return selectAllInFocus() || QWidget::eventFilter(watched, event);
        if (command) {
            // The gamma slider, "LUT Mon" and the bending slider keep "," and "." while they have the focus.
            const bool pointKeysOff = focus == m_gammaSlider || focus == m_lutMon ||
                                      (focus && focus->parent() == m_lutMon) ||
                                      m_templates->keepsPointKeys(focus);
            // A point key in one of those fields goes on to the field; every other command is run
            // and consumed.
            if (!(pointKeysOff && isPointKey(*command))) {
                runCommand(*command);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool CorrectionWindow::takesTypedText(const QWidget* focus, const QKeyEvent& key)
{
    // A field of free text (the colour-space box's gamma, "2,2" or "2.2") types every character
    // given without Ctrl or Alt, the keys of the map included; a number field with decimals takes
    // its separator, whichever key the layout puts it on.
    const QString text = key.text();
    // Keys held with Ctrl, Alt or Meta, and keys that type nothing printable, are never typed
    // text.
    if (!focus || text.isEmpty() || !text.at(0).isPrint() ||
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // A read-only field such as LUT VA takes nothing, so the map's keys work there.
    if (const auto* edit = qobject_cast<const QLineEdit*>(focus))
        return !edit->isReadOnly();
    if (const auto* box = qobject_cast<const QComboBox*>(focus))
        return box->isEditable();
    // A decimal field takes ".", "," and its locale's separator as typed text; every other
    // character goes to the map.
    if (const auto* number = qobject_cast<const QDoubleSpinBox*>(focus))
        return number->decimals() > 0 && (text == number->locale().decimalPoint() ||
                                          text == QLatin1String(".") || text == QLatin1String(","));
    return false;
}

bool CorrectionWindow::selectAllInFocus()
{
    QWidget* focus = QApplication::focusWidget();
    // An editable combo box selects its editor's text; a combo box without an editor is neither a
    // line edit nor a spin box and gives false.
    if (auto* box = qobject_cast<QComboBox*>(focus); box && box->lineEdit())
        box->lineEdit()->selectAll();
    else if (auto* edit = qobject_cast<QLineEdit*>(focus))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(focus))
        spin->selectAll();
    else
        return false;
    return true;
}

void CorrectionWindow::runCommand(CorrectionCommand command)
{
    using C = CorrectionCommand;
    // Focus commands open the extra panel first when it is closed, since a hidden field cannot
    // take the focus.
    const auto focusExtra = [this](QWidget* control) {
        if (!m_extraPanel->isVisible())
            setExtraPanelOpen(true);
        control->setFocus();
    };
    // The presets share one path: a CurveModel member runs, then the gamma field and the controls
    // are refreshed.
    const auto preset = [this](auto run) {
        (m_model.*run)();
        SetGammaTool();
        afterEdit();
    };
    switch (command) {
    case C::PointDown:
    case C::PointUp:
    case C::FirstPoint:
    case C::LastPoint: {
        // A disabled point field means no channel, and the point keys do nothing then.
        if (!m_point->isEnabled())
            return;
        const int p = m_model.currentPoint();
        // At point 0, PointDown stays at 0: no selection is made, but the focus still moves to the
        // point field.
        const int target = command == C::PointDown    ? std::max(0, p - 1)
                           : command == C::PointUp    ? std::min(LUTdepth, p + 1)
                           : command == C::FirstPoint ? 0
                                                      : LUTdepth;
        if (target != p)
            selectPoint(target);
        m_point->setFocus();
        return;
    }
    case C::ValueUp1:
        return stepValue(1);
    case C::ValueDown1:
        return stepValue(-1);
    case C::ValueUp26:
        return stepValue(26);
    case C::ValueDown26:
        return stepValue(-26);
    case C::ValueUpStep:
        // The step comes from the program's settings; Ctrl steps by 1 and Ctrl+Shift by 26.
        return stepValue(m_settings.StepCtrlUpDown);
    case C::ValueDownStep:
        return stepValue(-m_settings.StepCtrlUpDown);
    case C::SelectRed:
    case C::SelectGreen:
    case C::SelectBlue:
    case C::SelectBrightness:
        // The four Select commands follow CurveTag's order, so SelectBlue minus SelectRed gives
        // Blue's tag 2.
        return SelectChannel(CurveTag(int(command) - int(C::SelectRed)), false);
    case C::SelectRedFixed:
    case C::SelectGreenFixed:
    case C::SelectBlueFixed:
    case C::SelectBrightnessFixed:
        return SelectChannel(CurveTag(int(command) - int(C::SelectRedFixed)), true);
    case C::ToggleReverse:
        // Toggling goes through the box's own handler, which changes the model.
        if (m_reverse->isEnabled())
            m_reverse->toggle();
        return;
    case C::FocusLeftShoulder:
        return m_leftShoulder->setFocus();
    case C::FocusRightShoulder:
        return m_rightShoulder->setFocus();
    case C::ToggleLink:
        if (m_link->isEnabled())
            m_link->toggle();
        return;
    case C::NarrowShoulders:
        return preset(&CurveModel::presetNarrowShoulders);
    case C::BlackPoint:
        return preset(&CurveModel::presetBlackPoint);
    case C::WhitePoint:
        return preset(&CurveModel::presetWhitePoint);
    case C::GrayPoint:
        return preset(&CurveModel::presetGrayPoint);
    case C::FocusGamma:
        return focusExtra(m_gammaSlider);
    case C::FocusBlackLevel:
        return focusExtra(m_blackLevel);
    case C::FocusBrightness:
        return focusExtra(m_brightness);
    case C::FocusContrast:
        return focusExtra(m_contrast);
    case C::NextStep64:
    case C::NextStep32:
    case C::NextStep16:
    case C::NextStep8:
    case C::PrevStep64:
    case C::PrevStep32:
    case C::PrevStep16:
    case C::PrevStep8: {
        static constexpr int steps[] = {64, 32, 16, 8};
        // NextStep64..NextStep8 come before PrevStep64..PrevStep8 in the enum, so the comparison
        // picks the direction and the offset picks the step: PrevStep16 is offset 2, a step of 16.
        const bool forward = command <= C::NextStep8;
        const int step =
            steps[forward ? int(command) - int(C::NextStep64) : int(command) - int(C::PrevStep64)];
        // With no channel selected, there is no step.
        if (!m_model.CurSeries())
            return;
        forward ? m_model.nextStep(step) : m_model.prevStep(step);
        afterEdit();
        return;
    }
    case C::Commit:
        // Ctrl+Shift+S commits only when the button would.
        if (m_toLut->isEnabled())
            commit();
        return;
    case C::ToggleGrid:
        return m_checkGrid->toggle();
    case C::NextAutopoint:
    case C::PrevAutopoint:
        return m_smoothing->stepAutopoint(command == C::NextAutopoint);
    case C::SelectAll:
        selectAllInFocus();
        return;
    case C::BendShadows:
        return m_templates->bendShadows();
    case C::BendLights:
        return m_templates->bendLights();
    case C::ResetBend:
        return m_templates->resetBend();
    }
}

// ---- Commit, close ------------------------------------------------------------------------------------

bool CorrectionWindow::hasUncommittedChanges() const
{
    // The "В LUT" button is enabled exactly when syncControls last saw the model dirty.
    return m_toLut->isEnabled();
}

void CorrectionWindow::commit()
{
    // The model commits and gives back the ramp it committed.
    const tramparray ramp = m_model.commit();
    // The table gets what the card holds: a value past 0..65535 would lose its high bits there.
    if (m_host.showsMonitor && m_host.showsMonitor(m_mon) && m_host.writeTable)
        m_host.writeTable(m_mon, ramp);
    // afterEdit refreshes the controls, the "В LUT" button among them, from the model's state
    // after the commit.
    afterEdit();
}

tramparray CorrectionWindow::restorePoint() const
{
    // The restore point as a card ramp: each saved value is clamped to 0..65535, so -5 becomes 0
    // and 70000 becomes 65535.
    tramparray ramp{};
    const Coordin& saved = m_model.SaveSeries();
    for (int i = 0; i < kRampPoints; ++i) {
        rampValue(ramp, Channel::Red, i) = uint16_t(std::clamp(saved.R[size_t(i)], 0, 65535));
        rampValue(ramp, Channel::Green, i) = uint16_t(std::clamp(saved.G[size_t(i)], 0, 65535));
        rampValue(ramp, Channel::Blue, i) = uint16_t(std::clamp(saved.B[size_t(i)], 0, 65535));
    }
    return ramp;
}

tramparrayX CorrectionWindow::restorePointBrightness() const
{
    tramparrayX curve{};
    // The saved brightness curve, clamped the same way.
    for (int i = 0; i < kRampPoints; ++i)
        curve[size_t(i)] = uint16_t(std::clamp(m_model.SaveSeries().X[size_t(i)], 0, 65535));
    return curve;
}

void CorrectionWindow::closeWithoutAsking()
{
    // With the flag down, closeEvent asks nothing, since the main window has asked already.
    QueryCloseFlag = false;
    close();
}

void CorrectionWindow::closeEvent(QCloseEvent* event)
{
    // The dialog comes only while closing is to be asked and there are uncommitted changes.
    if (QueryCloseFlag && hasUncommittedChanges()) {
        setProperty("tag", 3);
        const int answer = CloseToolDialog::ask(m_mon, this);
        // Cancel keeps the window open with nothing changed.
        if (answer == CloseToolDialog::kCancel) {
            event->ignore();
            return;
        }
        // Yes commits first; any other answer closes without committing.
        if (answer == CloseToolDialog::kYes)
            commit();
    }
    // From here on, closing asks nothing.
    QueryCloseFlag = false;
    // An opening abandoned before the card's ramp was read has nothing to give back: the LUT and
    // the settings stay as they are.
    if (m_restorePointTaken) {
        writeSettingsBack();
        m_testTables->toolClosing();
        // The LUT goes back to the last commit, whatever the answer was.
        m_model.restore();
    }

    TMyMonitor& monitor = m_monitors[m_mon];
    MonitorWindowSlots& monitorSlots = m_windows[m_mon];
    // Bit i of TestsShownig records whether test-table slot i is open: with slots 0 and 2 open,
    // bits 1 and 4 are set and the rest are cleared.
    for (int i = 0; i < kTestTableWindows; ++i) {
        const uint16_t bit = uint16_t(1u << i);
        if (monitorSlots.TestTables[size_t(i)]) {
            monitor.VisCalVal.TestsShownig = uint16_t(monitor.VisCalVal.TestsShownig | bit);
        } else {
            monitor.VisCalVal.TestsShownig = uint16_t(monitor.VisCalVal.TestsShownig & ~bit);
        }
    }
    // Every other window open for the monitor closes with this one.
    for (QWidget* window : m_windows.openWindows(m_mon))
        if (window != this)
            window->close();
    // The main window's button and the form slot are freed before the host is told, so its reload
    // finds no open form.
    monitor.ButtonDown = false;
    monitorSlots.Form = nullptr;
    if (m_host.closed)
        m_host.closed(m_mon);
    event->accept();
}

void CorrectionWindow::writeSettingsBack()
{
    TVisCalVal& settings = m_monitors[m_mon].VisCalVal;
    // The placement is that of the narrow window, without the extra tools panel, and its
    // rectangle the restored one: a maximised window reopens maximised over it.
    const QRect frame =
        (isMaximized() || isMinimized()) && !normalGeometry().isEmpty() ? normalGeometry() : geometry();
    // The stored rectangle leaves out the extra panel.
    const int panel = m_extraPanel->isVisible() ? kPanelWidth : 0;
    settings.WinPlace.state = isMaximized()   ? ShowState::Maximized
                              : isMinimized() ? ShowState::Minimized
                                              : ShowState::Normal;
    settings.WinPlace.left = frame.left();
    settings.WinPlace.top = frame.top();
    // A frame at left 100, 570 wide with the panel open, stores a right edge of 600.
    settings.WinPlace.right = frame.left() + frame.width() - panel;
    settings.WinPlace.bottom = frame.top() + frame.height();

    // The session's controls become the monitor's settings, which FormShow loads at the next
    // opening.
    settings.Delta_XV = m_model.narrowedWidth();
    settings.Delta_XV_Check = m_checkDeltaXV->isChecked();
    settings.LUT_VA_Mirror = m_mirror->isChecked();
    settings.Link_Diap = m_model.link();
    settings.L_Diap = m_model.leftShoulder();
    settings.R_Diap = m_model.rightShoulder();
    settings.CurPoint = m_model.currentPoint();
    settings.Gamma = m_lutMon->value();
    settings.Dop_Panel = m_extraPanel->isVisible();
    settings.SeriesRed = m_checkRed->isChecked();
    settings.SeriesGreen = m_checkGreen->isChecked();
    settings.SeriesBlue = m_checkBlue->isChecked();
    settings.SeriesBright = m_checkBright->isChecked();
    settings.SeriesGamma = m_checkGamma->isChecked();
    settings.SeriesGrid = m_checkGrid->isChecked();
    settings.SeriesParts = m_checkParts->isChecked();
    settings.SeriesNarrow = m_checkNarrow->isChecked();
    settings.Reverse = m_model.colorReverse();
}

} // namespace rampello
