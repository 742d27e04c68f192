/*
 * Runs the probe's main window: a timer samples the pixel under the pointer, reads the ramp for
 * that point and shows the screen and ramp values in labels, a colour code and a swatch. Keys and
 * strip buttons drive actions that switch the value format, the magnifier, pinning, freezing and
 * help. Checkable actions act on their toggled signal while the setters also set those marks, so
 * each handler compares with the stored state first to stop the loop. Settings are read at the
 * first show and written at close, and the slow-pointer rule follows the magnifier and is restored
 * when closing or when writing fails.
 */
#include "ProbeWindow.h"

#include "IniFile.h"
#include "LutSource.h"
#include "MagnifierGeometry.h"
#include "MagnifierWindow.h"
#include "ProbeHelpWindow.h"
#include "ProbeSettingsDialog.h"
#include "ScreenSampler.h"
#include "TextFile.h"
#include "WindowSnapping.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QColorDialog>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

#include <cstdio>

// The images, help page and skin live in the library; a static library's resources are
// registered by hand.
static void registerProbeResources()
{
    // The static initialiser runs the registration once, however often this is called.
    static const bool registered = [] {
        Q_INIT_RESOURCE(probe);
        return true;
    }();
    (void)registered;
}

namespace rampello::probe {

// Registers the resources for code outside this file; calling it again does nothing more.
void loadProbeResources()
{
    registerProbeResources();
}

// The colour swatch: a plain filled square.
class Swatch : public QWidget
{
public:
    using QWidget::QWidget;

    void setColour(const QColor& colour)
    {
        // Repaints only on a real change, since showValues sets the colour on every tick.
        if (colour == m_colour)
            return;
        m_colour = colour;
        update();
    }
    const QColor& colour() const { return m_colour; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), m_colour);
    }

private:
    QColor m_colour = Qt::black;
};

namespace {

QString decimalSeparator()
{
    // The system locale's decimal point, used both for fraction texts and for the settings file.
    return QLocale::system().decimalPoint();
}

QColor toColor(const Rgb& colour)
{
    return QColor(colour[0], colour[1], colour[2]);
}

QLabel* label(QWidget* parent, const QString& text, const QRect& geometry,
              Qt::Alignment alignment = Qt::AlignLeft)
{
    // The label is owned by `parent` and placed at a fixed geometry; vertical centring is always
    // added to the alignment given.
    auto* created = new QLabel(text, parent);
    created->setGeometry(geometry);
    created->setAlignment(alignment | Qt::AlignVCenter);
    return created;
}

} // namespace

// m_settingsFolder is built from m_parts, so m_parts must be declared before it for this
// initialiser order to work.
ProbeWindow::ProbeWindow(PixlupeParts parts, std::optional<WindowPosition> position, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_parts(std::move(parts)),
      m_settingsFolder(writableProgramFolder(m_parts.programFolder, m_parts.perUserFolder)),
      m_slowPointerRule(m_parts.pointer)
{
    // Resources come first: buildWindow loads the strip icons from them.
    loadProbeResources();
    setObjectName(QStringLiteral("ProbeWindow"));
    setWindowTitle(QStringLiteral("Pixlupe"));
    setAccessibleName(QStringLiteral("Pixlupe"));
    setFixedSize(kWidth, kHeight);
    // The window itself takes the keyboard, which key handling in eventFilter relies on.
    setFocusPolicy(Qt::StrongFocus);
    buildWindow();

    // The other windows: help, magnifier and settings, made once and shown when asked for.
    m_help = new ProbeHelpWindow();
    // Help and magnifier have no parent, so they are separate top-level windows deleted in the
    // destructor; the settings dialog is a child and goes with this window.
    m_magnifier = new MagnifierWindow(m_parts.screen);
    m_settings = new ProbeSettingsDialog(this);
    connect(m_help, &ProbeHelpWindow::closedByKey, this, [this] {
        // Focus comes back here so the window's keys work again at once.
        activateWindow();
        setFocus();
    });
    // A zoom chosen in the magnifier goes through setZoom, which passes it through acceptedZoom.
    connect(m_magnifier, &MagnifierWindow::zoomChosen, this, &ProbeWindow::setZoom);

    // A saved position wins; otherwise the window is centred on the primary screen's free area,
    // and with no screen it stays where Qt puts it.
    if (position) {
        move(position->left, position->top);
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - QPoint(kWidth / 2, kHeight / 2));
    }

    m_timer.setInterval(kTickMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &ProbeWindow::tick);
    // Sampling starts at once, before the settings are read at the first show.
    m_timer.start();
}

ProbeWindow::~ProbeWindow()
{
    // Only the parentless windows are deleted by hand; every child widget and action goes with the
    // window.
    delete m_magnifier;
    delete m_help;
}

QAction* ProbeWindow::addAction(const char* name, const QString& text, const QList<QKeySequence>& keys)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromUtf8(name));
    action->setShortcuts(keys);
    // Added to the window with window context, so the keys work whenever the window is active,
    // whichever child has focus.
    action->setShortcutContext(Qt::WindowShortcut);
    QWidget::addAction(action);
    return action;
}

QToolButton* ProbeWindow::addStripButton(int x, int width, QAction* action)
{
    auto* button = new QToolButton(m_strip);
    button->setDefaultAction(action);
    // A screen reader toggles the button itself, which leaves its action alone: the action takes
    // the button's state, and acts on its own state change.
    connect(button, &QToolButton::toggled, action, &QAction::setChecked);
    // Strip coordinates: 21 pixels high at y 1 fits the 23-pixel strip.
    button->setGeometry(x, 1, width, 21);
    button->setAutoRaise(true);
    // The keys reach every button's action; a focused button would eat Space and Tab.
    button->setFocusPolicy(Qt::NoFocus);
    // The tooltip, already set when a button is made, holds the command's text and key, so it
    // serves as the accessible name.
    button->setAccessibleName(action->toolTip());
    return button;
}

void ProbeWindow::buildWindow()
{
    m_helpAction = addAction("Помощь", tr("Справка"), {QKeySequence(Qt::Key_F1)});
    m_closeAction = addAction("Закрыть", tr("Закрыть"), {QKeySequence(Qt::Key_Escape)});
    m_magnifierAction =
        addAction("Лупа", tr("Лупа"), {QKeySequence(Qt::CTRL | Qt::Key_M), QKeySequence(Qt::Key_Tab)});
    m_hexAction =
        addAction("HexРежим", tr("Шестнадцатеричные значения"), {QKeySequence(Qt::CTRL | Qt::Key_H)});
    m_fractionAction =
        addAction("DecРежим", tr("Значения долями от 0 до 1"), {QKeySequence(Qt::CTRL | Qt::Key_D)});
    m_copyScreenAction =
        addAction("КопироватьBitmap", tr("Копировать цвет Bitmap"), {QKeySequence(Qt::CTRL | Qt::Key_C)});
    m_copyLutAction =
        addAction("КопироватьLUT", tr("Копировать цвет LUT"), {QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C)});
    m_freezeAction = addAction("Цвет", tr("Остановить или продолжить замер"), {QKeySequence(Qt::Key_Space)});
    m_onTopAction = addAction("ВсегдаНаверху", tr("Всегда наверху"), {QKeySequence(Qt::CTRL | Qt::Key_T)});
    m_closeAllAction = addAction("ЗакрытьВсё", tr("Закрыть Pixlupe"),
                                 {QKeySequence(Qt::Key_I), QKeySequence(Qt::CTRL | Qt::Key_I)});
    m_settingsAction = addAction("Настройки", tr("Настройки"), {QKeySequence(Qt::ALT | Qt::Key_P)});
    for (QAction* checkable : {m_magnifierAction, m_hexAction, m_fractionAction, m_onTopAction})
        checkable->setCheckable(true);
    // Each action added so far gets its text and first key in the tooltip, e.g. "Лупа (Ctrl+M)";
    // the F1 button's action is made later and is never added to the window.
    for (QAction* action : actions())
        action->setToolTip(action->text() + QStringLiteral(" (") +
                           action->shortcut().toString(QKeySequence::NativeText) + QStringLiteral(")"));

    connect(m_helpAction, &QAction::triggered, this, &ProbeWindow::toggleHelp);
    connect(m_closeAction, &QAction::triggered, this, [this] {
        // Escape first hides the magnifier; only the next Escape closes the window.
        if (magnifierShown())
            showMagnifier(false);
        else
            close();
    });
    // The checkable commands act on their state change, however it came (a key, a click, a screen
    // reader); the window's own updates of the marks find the state already in place.
    connect(m_magnifierAction, &QAction::toggled, this, [this](bool on) {
        // Skips when the magnifier already matches the mark, as when showMagnifier or tick set it.
        if (on != magnifierShown())
            showMagnifier(on);
    });
    connect(m_hexAction, &QAction::toggled, this, [this](bool on) {
        if (on != m_hexMode)
            setHexMode(on);
    });
    connect(m_fractionAction, &QAction::toggled, this, [this](bool on) {
        if (on != m_fractionMode)
            setFractionMode(on);
    });
    // Both copies take the last reading, so a frozen probe copies the frozen colour.
    connect(m_copyScreenAction, &QAction::triggered, this, [this] { copyColour(m_reading.screen); });
    connect(m_copyLutAction, &QAction::triggered, this, [this] { copyColour(m_reading.lut); });
    // A stopped timer freezes the values; Enter and a swatch click open the colour dialog only
    // then.
    connect(m_freezeAction, &QAction::triggered, this, &ProbeWindow::toggleRunning);
    connect(m_onTopAction, &QAction::toggled, this, [this](bool on) {
        if (on != m_onTop)
            setOnTop(on);
    });
    // Unlike Escape, this closes the window even with the magnifier shown; closeEvent does the
    // rest.
    connect(m_closeAllAction, &QAction::triggered, this, &QWidget::close);
    connect(m_settingsAction, &QAction::triggered, this, &ProbeWindow::openSettingsDialog);

    m_strip = new QWidget(this);
    m_strip->setObjectName(QStringLiteral("ToolStrip"));
    // The strip runs across the top, 23 pixels high; the labels start below it.
    m_strip->setGeometry(0, 0, kWidth, 23);
    m_settingsAction->setIcon(QIcon(QStringLiteral(":/probe/gear.svg")));
    addStripButton(1, 21, m_settingsAction);
    // The F1 button only shows the help; F1 itself toggles it.
    auto* showHelp = new QAction(QStringLiteral("F1"), this);
    showHelp->setToolTip(m_helpAction->toolTip());
    // Shows the help even when it is already open, bringing it back to its start.
    connect(showHelp, &QAction::triggered, this, [this] { m_help->showHelp(); });
    m_helpButton = addStripButton(23, 24, showHelp);
    m_helpButton->setObjectName(QStringLiteral("HelpButton"));
    m_closeAllAction->setIcon(QIcon(QStringLiteral(":/probe/exit.svg")));
    m_onTopAction->setIcon(QIcon(QStringLiteral(":/probe/pin.svg")));
    m_magnifierAction->setIcon(QIcon(QStringLiteral(":/probe/magnifier.svg")));
    // The right-hand group steps leftwards 22 pixels at a time from the right edge.
    addStripButton(kWidth - 22, 21, m_closeAllAction);
    addStripButton(kWidth - 44, 21, m_onTopAction);
    addStripButton(kWidth - 66, 21, m_magnifierAction);
    m_hexAction->setIconText(QStringLiteral("H"));
    m_fractionAction->setIconText(QStringLiteral("D"));
    addStripButton(kWidth - 88, 21, m_hexAction);
    addStripButton(kWidth - 110, 21, m_fractionAction);
    auto updateHelpCaption = [this](Qt::ApplicationState state) {
        // Yellow while the probe is the active application, grey otherwise.
        m_helpButton->setStyleSheet(state == Qt::ApplicationActive ? QStringLiteral("color: #ffd200;")
                                                                   : QStringLiteral("color: #8a8f98;"));
    };
    connect(qApp, &QGuiApplication::applicationStateChanged, this, updateHelpCaption);
    // Called once by hand so the caption has its colour before the first state change.
    updateHelpCaption(QGuiApplication::applicationState());

    QFont small = font();
    small.setPointSizeF(8);
    // An 8-point font for the window, which Qt passes on to its children.
    setFont(small);
    label(this, tr("Bitmap:"), {3, 25, 57, 16});
    label(this, tr("LUT:"), {65, 25, 40, 16});
    // Shifted 6 pixels left and 12 wider than the swatch, so both centre at kWidth - 28.5 and the
    // colour code sits over it.
    m_colourLabel = label(this, tr("#"), {kWidth - 3 - 51 - 6, 25, 63, 16}, Qt::AlignHCenter);
    m_colourLabel->setObjectName(QStringLiteral("ColourLabel"));
    const std::array<QString, 3> rowNames = {tr("R:"), tr("G:"), tr("B:")};
    const std::array<const char*, 3> channels = {"R", "G", "B"};
    for (int row = 0; row < 3; ++row) {
        // Rows at y 44, 64 and 84.
        const int y = 44 + row * 20;
        label(this, rowNames[size_t(row)], {3, y, 15, 16});
        // "?" stays until the first tick has sampled.
        m_screenLabels[size_t(row)] = label(this, QStringLiteral("?"), {18, y, 42, 16});
        m_screenLabels[size_t(row)]->setObjectName(QStringLiteral("Bitmap") +
                                                   QLatin1String(channels[size_t(row)]));
        m_screenLabels[size_t(row)]->setAccessibleName(tr("Bitmap %1").arg(rowNames[size_t(row)]));
        m_lutLabels[size_t(row)] = label(this, QStringLiteral("?"), {65, y, 82, 16});
        m_lutLabels[size_t(row)]->setObjectName(QStringLiteral("Lut") + QLatin1String(channels[size_t(row)]));
        m_lutLabels[size_t(row)]->setAccessibleName(tr("LUT %1").arg(rowNames[size_t(row)]));
    }
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    // The divider at x 60 separates the Bitmap column from the LUT column.
    line->setGeometry(60, 27, 3, 78);
    m_swatch = new Swatch(this);
    m_swatch->setObjectName(QStringLiteral("Swatch"));
    m_swatch->setAccessibleName(tr("Цвет"));
    // The swatch sits 3 pixels from the right edge, its top level with the first row.
    m_swatch->setGeometry(kWidth - 3 - 51, 44, 51, 51);

    // A press anywhere but on a button drags the window.
    installEventFilter(this);
    // Must come after every child is made: a child added later gets no filter and would not start
    // a drag.
    for (QWidget* child : findChildren<QWidget*>())
        if (!qobject_cast<QToolButton*>(child))
            child->installEventFilter(this);
}

bool ProbeWindow::magnifierShown() const
{
    // The magnifier's visibility is the only record of whether it is shown.
    return m_magnifier->isVisible();
}

void ProbeWindow::tick()
{
    const bool magnifying = magnifierShown();
    // Keeps the mark in step with the magnifier's actual visibility; the toggled handler then
    // finds them equal and does nothing.
    m_magnifierAction->setChecked(magnifying);
    const QPoint pointer = m_parts.screen.pointerPosition();
    // A minimised probe does not repaint the magnifier.
    if (magnifying && !isMinimized())
        m_magnifier->repaintAround(pointer, m_zoom);

    // The pixel is read at the logical pointer position, the ramp at the device pixel and screen
    // index of the same point.
    const QRgb pixel = m_parts.screen.pixelAt(pointer);
    const Rgb screen = {uint8_t(qRed(pixel)), uint8_t(qGreen(pixel)), uint8_t(qBlue(pixel))};
    const DevicePoint device = m_parts.screen.devicePoint(pointer);
    m_reading =
        probeReading(screen, m_parts.lut.read(device.pixel.x(), device.pixel.y(), device.screenIndex));
    // From here on showValues has a reading to show.
    m_sampled = true;
    showValues();
}

void ProbeWindow::showValues()
{
    // Before the first tick the labels keep their "?".
    if (!m_sampled)
        return;
    const ValueFormat format = valueFormat(m_hexMode, m_fractionMode);
    const std::string separator = decimalSeparator().toStdString();
    for (size_t c = 0; c < 3; ++c) {
        m_screenLabels[c]->setText(
            QString::fromStdString(screenText(m_reading.screen[c], format, separator)));
        m_lutLabels[c]->setText(
            QString::fromStdString(lutText(m_reading.lut[c], m_reading.entry[c], format, separator)));
    }
    // The colour code shows the values sent to the monitor, the swatch the screen colour.
    m_colourLabel->setText(QStringLiteral("#") + QString::fromStdString(rrggbb(m_reading.lut)));
    m_swatch->setColour(toColor(m_reading.screen));
}

void ProbeWindow::setHexMode(bool on)
{
    m_hexMode = on;
    // The modes exclude each other: turning hex on turns fractions off; turning it off leaves
    // fractions as they were.
    if (on)
        m_fractionMode = false;
    // The state is stored before the marks change, so the toggled handlers these calls fire find
    // it in place and return.
    m_hexAction->setChecked(m_hexMode);
    m_fractionAction->setChecked(m_fractionMode);
    showValues();
}

void ProbeWindow::setFractionMode(bool on)
{
    m_fractionMode = on;
    if (on)
        m_hexMode = false;
    m_hexAction->setChecked(m_hexMode);
    m_fractionAction->setChecked(m_fractionMode);
    showValues();
}

void ProbeWindow::setOnTop(bool on)
{
    // Stored before the mark changes, for the same reason as in setHexMode.
    m_onTop = on;
    m_onTopAction->setChecked(on);
    for (QWidget* window : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_magnifier)}) {
        // Windows already in the wanted band are left alone, which avoids a needless hide and
        // show.
        if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
            continue;
        const bool visible = window->isVisible();
        // Changing the flags of a shown window hides it; it comes back where it was.
        window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (visible)
            window->show();
    }
    // Reshowing may have moved the focus; the probe takes it back so its keys keep working.
    if (magnifierShown())
        activateWindow();
}

void ProbeWindow::toggleMagnifier()
{
    showMagnifier(!magnifierShown());
}

void ProbeWindow::showMagnifier(bool show)
{
    // The mark follows what is shown, so that its state change finds the magnifier as it is.
    if (show) {
        // Placed before it is shown, so it appears directly above the probe.
        placeMagnifier();
        m_magnifier->show();
        m_magnifier->raise();
        // The probe keeps the keyboard while the magnifier is up.
        activateWindow();
        setFocus();
    } else {
        m_magnifier->hide();
    }
    m_magnifierAction->setChecked(show);
    // The slow-pointer rule is applied with the magnifier's new state, after each show or hide.
    m_slowPointerRule.apply(m_slowPointer, show);
}

void ProbeWindow::placeMagnifier()
{
    // The magnifier's bottom edge meets the probe's top edge, left edges aligned.
    m_magnifier->move(x(), y() - m_magnifier->height());
}

void ProbeWindow::setZoom(double zoom)
{
    m_zoom = acceptedZoom(zoom);
    m_magnifier->markZoom(m_zoom);
    // The slow-pointer rule is applied again with the current state after each zoom change.
    m_slowPointerRule.apply(m_slowPointer, magnifierShown());
}

void ProbeWindow::toggleRunning()
{
    if (m_timer.isActive())
        m_timer.stop();
    else
        m_timer.start();
}

template <typename Dialog> void ProbeWindow::withTicksHeld(Dialog dialog)
{
    const bool wasRunning = m_timer.isActive();
    m_timer.stop();
    dialog();
    // Restarts only if it ran before, so a frozen probe stays frozen after the dialog.
    if (wasRunning)
        m_timer.start();
}

void ProbeWindow::showColourDialog()
{
    // The colour chosen is not used: the dialog shows the colour's numbers in every model.
    const Rgb& colour = (m_alt || m_ctrl) ? m_reading.lut : m_reading.screen;
    QColorDialog::getColor(toColor(colour), this, tr("Цвет"));
    // Callers reach this only while frozen, so the probe resumes sampling once the dialog closes.
    m_timer.start();
}

void ProbeWindow::openSettingsDialog()
{
    withTicksHeld([this] {
        // The answer is stored for writing at close; on, the rule is applied for the current
        // magnifier, off, the pointer speed is restored.
        m_slowPointer = m_settings->ask(this, m_slowPointer);
        if (m_slowPointer)
            m_slowPointerRule.apply(true, magnifierShown());
        else
            m_slowPointerRule.restore();
    });
}

void ProbeWindow::toggleHelp()
{
    if (m_help->isVisible())
        m_help->hide();
    else
        m_help->showHelp();
}

void ProbeWindow::copyColour(const Rgb& colour)
{
    // Six digits without the "#" the window shows.
    QGuiApplication::clipboard()->setText(QString::fromStdString(rrggbb(colour)));
}

void ProbeWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Raised at every show; the settings are read only at the first.
    raise();
    if (!m_firstShow)
        return;
    m_firstShow = false;
    readSettings();
}

void ProbeWindow::readSettings()
{
    // Read at the first show rather than in the constructor.
    const PixlupeSettings settings = readPixlupeSettings(settingsPath(), decimalSeparator().toStdString());
    // The window went into the topmost band when it was made; a released pin in the file does
    // not take it out, only pressing and releasing the pin does.
    m_onTop = settings.onTop;
    m_onTopAction->setChecked(m_onTop);
    // Both modes on in the file: both buttons pressed, the values in hex.
    m_hexMode = settings.HexMode;
    m_fractionMode = settings.DecMode;
    m_hexAction->setChecked(m_hexMode);
    m_fractionAction->setChecked(m_fractionMode);
    m_zoom = settings.Zoom;
    m_slowPointer = settings.SlowMouse;
    m_magnifier->markZoom(m_zoom);
    // showMagnifier applies the slow-pointer rule itself; otherwise it is applied here with the
    // magnifier hidden.
    if (settings.ShowMag)
        showMagnifier(true);
    else
        m_slowPointerRule.apply(m_slowPointer, false);
    // Shows the current reading in the modes just read.
    showValues();
}

void ProbeWindow::writeSettings(bool quietly)
{
    PixlupeSettings settings;
    settings.onTop = m_onTop;
    settings.HexMode = m_hexMode;
    settings.DecMode = m_fractionMode;
    // The magnifier's visibility is read now, so this must run before closeEvent hides it.
    settings.ShowMag = magnifierShown();
    settings.Zoom = m_zoom;
    settings.SlowMouse = m_slowPointer;
    try {
        if (!directoryExists(m_settingsFolder))
            createFolders(m_settingsFolder); // the per-user folder, at the first close
        writePixlupeSettings(settingsPath(), decimalSeparator().toStdString(), settings);
    } catch (const FileError& error) {
        // The pointer gets its speed back before anyone is asked to read a message.
        m_slowPointerRule.restore();
        // A quiet close, as the bus request makes, reports to stderr instead of opening a dialog.
        if (quietly)
            std::fprintf(stderr, "Pixlupe: %s\n", error.what());
        else
            QMessageBox::critical(this, QStringLiteral("Pixlupe"), QString::fromStdString(error.what()));
    }
}

void ProbeWindow::closeOnRequest()
{
    // The flag must be set before close() so closeEvent writes quietly.
    m_quietClose = true;
    close();
}

void ProbeWindow::closeEvent(QCloseEvent* event)
{
    // A second close event is accepted at once, with no second write and no second `closed`
    // signal.
    if (m_closing) {
        event->accept();
        return;
    }
    m_closing = true;
    // Stopped first, so no tick runs while the window shuts.
    m_timer.stop();
    writeSettings(m_quietClose);
    // Restored here as well, since a successful write leaves the pointer as it was.
    m_slowPointerRule.restore();
    m_magnifier->hide();
    m_help->hide();
    event->accept();
    // Emitted once, after everything has been saved and hidden.
    emit closed();
}

void ProbeWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // The magnifier follows the probe, staying above it.
    if (magnifierShown())
        placeMagnifier();
}

void ProbeWindow::handleKey(QKeyEvent* key, bool pressed)
{
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    // A modifier key's own event may or may not carry its flag, depending on the platform.
    const auto held = [&](Qt::KeyboardModifier modifier, Qt::Key own) {
        // Pressing Ctrl gives key() Key_Control, so m_ctrl is `pressed`, true, whatever the flags
        // say; releasing it gives false.
        return key->key() == own ? pressed : modifiers.testFlag(modifier);
    };
    m_shift = held(Qt::ShiftModifier, Qt::Key_Shift);
    m_alt = held(Qt::AltModifier, Qt::Key_Alt);
    m_ctrl = held(Qt::ControlModifier, Qt::Key_Control);
    // Releases only update the held modifiers, which showColourDialog reads.
    if (!pressed)
        return;
    // Each auto-repeat of Shift toggles again, so holding it makes the magnifier flicker on and
    // off.
    if (m_shift && !m_alt && !m_ctrl) {
        // Shift alone, its auto-repeat included, shows or hides the magnifier.
        toggleMagnifier();
        return;
    }
    if (m_ctrl && !modifiers.testFlag(Qt::KeypadModifier)) {
        // Ctrl and "=" or "-" of the main keyboard, not of the numeric pad.
        if (key->key() == Qt::Key_Equal || key->key() == Qt::Key_Plus)
            setZoom(zoomIn(m_zoom));
        else if (key->key() == Qt::Key_Minus || key->key() == Qt::Key_Underscore)
            setZoom(zoomOut(m_zoom));
    }
    // Enter opens the colour dialog only while the probe is frozen.
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && !running())
        showColourDialog();
}

void ProbeWindow::startDrag(QWidget* source, const QPoint& globalPosition)
{
    QWindow* window = windowHandle();
    // The window manager moves the window when it can; then no grab or offset is used.
    if (window && window->startSystemMove())
        return;
    // No window manager to ask: the window follows the pointer until the button is released,
    // sticking to the screen's edges as it comes near them.
    m_dragOffset = globalPosition - pos();
    // The grab sends every move to this widget until the release, even when the pointer leaves it.
    source->grabMouse();
}

bool ProbeWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    const bool inWindow = widget && widget->window() == this;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // The window keeps the keyboard focus (its buttons take none), so it sees every key.
        if (watched == this)
            handleKey(static_cast<QKeyEvent*>(event), event->type() == QEvent::KeyPress);
        break;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Only a left press on a non-button widget of this window is taken; anything else goes on.
        if (!inWindow || mouse->button() != Qt::LeftButton || qobject_cast<QToolButton*>(widget))
            break;
        // A click on a frozen swatch opens the colour dialog instead of dragging.
        if (widget == m_swatch && !running()) {
            showColourDialog();
            return true;
        }
        startDrag(widget, mouse->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseMove:
        // The offset exists only during a drag done by hand.
        if (inWindow && m_dragOffset) {
            QPoint target = static_cast<QMouseEvent*>(event)->globalPosition().toPoint() - *m_dragOffset;
            // The screen under the window's centre gives the area to snap to; with none the window
            // moves unsnapped.
            if (QScreen* screen = QGuiApplication::screenAt(target + QPoint(kWidth / 2, kHeight / 2))) {
                const QRect area = screen->availableGeometry();
                const PixelRect snapped = snappedToEdges({target.x(), target.y(), kWidth, kHeight},
                                                         {area.x(), area.y(), area.width(), area.height()});
                target = QPoint(snapped.left, snapped.top);
            }
            move(target);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (inWindow && m_dragOffset) {
            // The release ends the hand drag and frees the grab.
            m_dragOffset.reset();
            widget->releaseMouse();
            return true;
        }
        break;
    default:
        break;
    }
    // Events not taken above go on to their target.
    return QWidget::eventFilter(watched, event);
}

} // namespace rampello::probe
