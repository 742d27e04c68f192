// Pixlupe's windows as the user works them: keys, modes, the magnifier, the settings file and the
// pointer speed, over a painted desktop and simulated displays.

#include "../app/WidgetTestApplication.h"
#include "AccessibleAction.h"
#include "IniFile.h"
#include "LutSource.h"
#include "MagnifierGeometry.h"
#include "MagnifierWindow.h"
#include "ProbeHelpWindow.h"
#include "ProbeSettingsDialog.h"
#include "ProbeWindow.h"
#include "ProgramRun.h"
#include "ScreenSampler.h"
#include "SimulatedDisplays.h"
#include "TextFile.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>

namespace rampello::probe {
namespace {

using test::SimulatedDisplays;
using test::TemporaryFolder;

// A desktop painted in memory: each pixel's colour tells where it is.
class PaintedScreen : public ScreenSampler
{
public:
    // Pixel (x, y) is (x mod 256, y mod 256, (x + y) mod 256), so any grabbed pixel can be traced
    // back to its place.
    PaintedScreen() : desktop(400, 300, QImage::Format_RGB32)
    {
        for (int y = 0; y < desktop.height(); ++y)
            for (int x = 0; x < desktop.width(); ++x)
                desktop.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
        // The pointer's starting pixel, with red 200, green 200 and blue 10, which the LUT tests
        // read through testRamp.
        desktop.setPixel(50, 60, qRgb(200, 200, 10));
        // Full white, to read every channel at its top entry.
        desktop.setPixel(70, 80, qRgb(255, 255, 255));
    }

    QPoint pointerPosition() override { return pointer; }
    QRgb pixelAt(const QPoint& position) override
    {
        // Outside the 400 × 300 desktop every pixel is black.
        return desktop.valid(position) ? desktop.pixel(position) : qRgb(0, 0, 0);
    }
    // Every point maps to itself, with 0 as the second member.
    DevicePoint devicePoint(const QPoint& position) override { return {position, 0}; }
    // Filled with black first and the desktop drawn shifted by the area's top-left, so whatever
    // lies beyond the desktop stays black, as the magnifier test at (0, 0) needs.
    QImage grab(const QRect& area) override
    {
        QImage part(area.size(), QImage::Format_RGB32);
        part.fill(Qt::black);
        QPainter(&part).drawImage(-area.topLeft(), desktop);
        return part;
    }

    QImage desktop;
    QPoint pointer{50, 60};
};

// Keeps the last speed set. setSpeed always succeeds, so tests can compare `current` with the
// speed they expect.
class RecordingPointer : public PointerControl
{
public:
    std::optional<PointerAcceleration> speed() override { return current; }
    bool setSpeed(const PointerAcceleration& speed) override
    {
        current = speed;
        return true;
    }
    // The starting value equals kStartSpeed, so putting the speed back can be checked against it.
    std::optional<PointerAcceleration> current = PointerAcceleration{2, 1, 4};
};

constexpr PointerAcceleration kStartSpeed{2, 1, 4};

// Red as the identity, green at half, blue at 65535 for value 10, white's red entry at 32768.
tramparray testRamp()
{
    tramparray ramp = identityRamp();
    for (int i = 0; i < kRampPoints; ++i)
        rampValue(ramp, Channel::Green, i) = uint16_t(i * 128);
    rampValue(ramp, Channel::Blue, 10) = 65535;
    rampValue(ramp, Channel::Red, 255) = 32768;
    return ramp;
}

// One adapter with one monitor "m", whose ramp is testRamp. The flags 0x5 on the adapter make it
// the primary.
class PixlupeWindowTest : public testing::Test
{
protected:
    PixlupeWindowTest() : displays("adapter\tA\t0x5\tCard\nmonitor\tm\t0x3\tMonitor\n")
    {
        // Must exist before any widget is built.
        test::widgetApplication();
        displays.setRamp("m", testRamp());
        // gamma is declared before lut, so lut, which is built on *gamma, is destroyed first.
        gamma = openSimulatedDisplayGamma(displays.folder());
        lut = std::make_unique<LutSource>(*gamma);
    }

    // The window as Pixlupe opens it, shown and active, with `ini` as its settings file.
    ProbeWindow& open(const std::string& ini = {})
    {
        // With no text given, the file is never written, and the window starts from the defaults.
        if (!ini.empty())
            writeFileAtomically(iniPath(), ini);
        // The folder path ends in "/", so the window's settings file lands in the temporary folder
        // as iniPath.
        window = std::make_unique<ProbeWindow>(PixlupeParts{screen, *lut, &pointer, folder.path() + "/"},
                                               WindowPosition{300, 400});
        QObject::connect(window.get(), &ProbeWindow::closed, [this] { ++closedCount; });
        window->show();
        window->activateWindow();
        // EXPECT here because ASSERT_* cannot be used in a function that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return *window;
    }

    std::string iniPath() const { return folder.file("Pixlupe.ini"); }
    QString text(const char* name) const
    {
        // Looked up by object name. A label that is missing gives a null pointer here.
        return window->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromUtf8(name)); }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window.get(), key, modifiers);
    }
    // One key event as the window system sends it (QTest adds presses of the modifier keys).
    void rawKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false)
    {
        QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
        // Sent straight to the window, with no press of the modifier key itself, so a test
        // controls exactly which modifiers a key carries.
        QApplication::sendEvent(window.get(), &event);
    }
    std::vector<std::string> markedZoomItems() const
    {
        std::vector<std::string> marked;
        // Texts of the checked items of the magnifier's zoom menu. Only a zoom equal to a level
        // checks one.
        for (QAction* item : window->magnifier()->zoomMenu()->actions())
            if (item->isChecked())
                marked.push_back(item->text().toStdString());
        return marked;
    }

    SimulatedDisplays displays;
    std::unique_ptr<DisplayGamma> gamma;
    std::unique_ptr<LutSource> lut;
    PaintedScreen screen;
    RecordingPointer pointer;
    TemporaryFolder folder;
    // Declared last, so the window is destroyed before the screen, pointer and LUT source it uses.
    std::unique_ptr<ProbeWindow> window;
    int closedCount = 0;
};

TEST_F(PixlupeWindowTest, ShowsTheScreenColourAndWhatTheLutSendsInEachMode)
{
    ProbeWindow& probe = open();
    // "?" until the first tick reads the pointer.
    EXPECT_EQ(text("BitmapR"), "?");
    EXPECT_EQ(text("LutB"), "?");
    EXPECT_EQ(probe.windowTitle(), "Pixlupe");
    EXPECT_EQ(probe.size(), QSize(203, 110));
    EXPECT_EQ(probe.pos(), QPoint(300, 400));

    // The pointer is at (50, 60), the pixel (200, 200, 10).
    probe.tick();
    EXPECT_EQ(text("BitmapR"), "200");
    EXPECT_EQ(text("BitmapG"), "200");
    EXPECT_EQ(text("BitmapB"), "10");
    // The red curve is the identity, so 200 gives 200 × 256 = 51200. Green uses i × 128, so 200
    // gives 25600, shown as 25600 / 256 = 100. Blue's entry 10 is 65535, shown as 255. The LUT
    // colour is then C8 64 FF.
    EXPECT_EQ(text("LutR"), "200 (51200)");
    EXPECT_EQ(text("LutG"), "100 (25600)"); // the green curve, not the red one
    EXPECT_EQ(text("LutB"), "255 (65535)");
    EXPECT_EQ(text("ColourLabel"), "#C864FF");

    // Hex shows 200 as C8, and each LUT pair in hex.
    key(Qt::Key_H, Qt::ControlModifier);
    EXPECT_TRUE(probe.hexMode());
    EXPECT_EQ(text("BitmapR"), "C8");
    EXPECT_EQ(text("LutB"), "FF (FFFF)");

    key(Qt::Key_D, Qt::ControlModifier);
    // The two modes exclude each other: turning fractions on clears hex, both the flag and its
    // action.
    EXPECT_TRUE(probe.fractionMode());
    EXPECT_FALSE(probe.hexMode());
    EXPECT_FALSE(action("HexРежим")->isChecked());
    EXPECT_TRUE(action("DecРежим")->isChecked());
    const QString point = QLocale::system().decimalPoint();
    // 10 / 255 = 0.039 and 65535 / 65535 = 1.000, with the system locale's decimal point.
    EXPECT_EQ(text("BitmapB"), QStringLiteral("0") + point + QStringLiteral("039"));
    EXPECT_EQ(text("LutB"), QStringLiteral("1") + point + QStringLiteral("000 (65535)"));

    key(Qt::Key_D, Qt::ControlModifier);
    // Ctrl+D again goes back to plain decimal, not to hex.
    EXPECT_FALSE(probe.fractionMode());
    EXPECT_EQ(text("LutG"), "100 (25600)");

    // White through a ramp that sends red 255 as 32768.
    screen.pointer = {70, 80};
    probe.tick();
    // Red's entry 255 is 32768, shown as 128 = 0x80. Green's entry 255 is 255 × 128 = 32640, and
    // 32640 / 256 = 127.5, which the label shows as 0x80.
    EXPECT_EQ(text("LutR"), "128 (32768)");
    EXPECT_EQ(text("ColourLabel"), "#8080FF");
}

TEST_F(PixlupeWindowTest, CopiesEitherColourAsHexText)
{
    ProbeWindow& probe = open();
    probe.tick();
    key(Qt::Key_C, Qt::ControlModifier);
    // Ctrl+C copies the screen colour (200, 200, 10) and Ctrl+Alt+C the LUT colour (200, 100,
    // 255), as hex with no "#".
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "C8C80A");
    key(Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "C864FF");
}

TEST_F(PixlupeWindowTest, SpaceFreezesTheReadingAndClickingTheSwatchShowsTheColour)
{
    ProbeWindow& probe = open();
    probe.tick();
    EXPECT_TRUE(probe.running());
    key(Qt::Key_Space);
    EXPECT_FALSE(probe.running());

    QWidget* swatch = probe.findChild<QWidget*>(QStringLiteral("Swatch"));
    // A raw Alt press or release first sets which modifiers the window saw at the last key. With
    // Alt held, clicking the swatch opens the LUT colour rather than the screen colour.
    const auto shownColour = [&](Qt::KeyboardModifiers heldAtLastKey) {
        if (heldAtLastKey != Qt::NoModifier)
            rawKey(QEvent::KeyPress, Qt::Key_Alt, heldAtLastKey);
        else
            rawKey(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QColor shown;
        const auto titles =
            test::answeringModalDialogs([&] { QTest::mouseClick(swatch, Qt::LeftButton); },
                                        [&](QWidget* dialog) {
                                            if (auto* colours = qobject_cast<QColorDialog*>(dialog))
                                                shown = colours->currentColor();
                                            dialog->close();
                                        });
        // Exactly one modal dialog opened, the colour dialog with the expected title.
        EXPECT_EQ(titles, std::vector<std::string>{"Цвет"});
        return shown;
    };
    EXPECT_EQ(shownColour(Qt::NoModifier), QColor(200, 200, 10));
    EXPECT_TRUE(probe.running()); // the reading goes on after the dialog
    // The dialog took the focus, so the window is made active again before the next key.
    probe.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&probe));
    key(Qt::Key_Space);
    ASSERT_FALSE(probe.running());
    EXPECT_EQ(shownColour(Qt::AltModifier), QColor(200, 100, 255));

    // From the keyboard: Enter while frozen, with Ctrl for the LUT colour.
    probe.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&probe));
    key(Qt::Key_Space);
    QColor shown;
    // Enter is only acted on while frozen, which is why Space comes first. Ctrl picks the LUT
    // colour, as Alt does for the click.
    test::answeringModalDialogs([&] { rawKey(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier); },
                                [&](QWidget* dialog) {
                                    if (auto* colours = qobject_cast<QColorDialog*>(dialog))
                                        shown = colours->currentColor();
                                    dialog->close();
                                });
    EXPECT_EQ(shown, QColor(200, 100, 255));
    // As with the click, the reading resumes after the dialog.
    EXPECT_TRUE(probe.running());
}

TEST_F(PixlupeWindowTest, ShiftTabAndCtrlMShowAndHideTheMagnifierWithTheSlowPointer)
{
    ProbeWindow& probe = open();
    EXPECT_FALSE(probe.magnifierShown());
    // Shift pressed alone shows the magnifier and slows the pointer.
    rawKey(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(probe.magnifierShown());
    EXPECT_EQ(pointer.current, kSlowPointer);
    // The magnifier sits directly above the window, 203 pixels higher: y 400 − 203 = 197.
    EXPECT_EQ(probe.magnifier()->pos(), QPoint(300, 400 - 203));
    // The key's auto-repeat counts as another press.
    rawKey(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, true);
    EXPECT_FALSE(probe.magnifierShown());
    EXPECT_EQ(pointer.current, kStartSpeed);
    // Shift with Ctrl is not the magnifier key.
    rawKey(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_FALSE(probe.magnifierShown());
    // Released so that Ctrl is no longer held for the Shift+A presses below.
    rawKey(QEvent::KeyRelease, Qt::Key_Shift, Qt::ControlModifier);
    // Any other key with Shift alone is the magnifier key too.
    rawKey(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_TRUE(probe.magnifierShown());
    rawKey(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier);
    EXPECT_FALSE(probe.magnifierShown());

    // Tab and Ctrl+M toggle it as well.
    key(Qt::Key_Tab);
    EXPECT_TRUE(probe.magnifierShown());
    key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_FALSE(probe.magnifierShown());
}

// The pin and the magnifier button of the strip as a screen reader toggles them, twice over.
TEST_F(PixlupeWindowTest, TheStripButtonsActOnTheAccessibilityActions)
{
    ProbeWindow& probe = open();
    // Finds the strip's tool button whose default action has the given object name, or null.
    const auto button = [&](const char* name) {
        for (auto* candidate : probe.findChildren<QToolButton*>())
            if (candidate->defaultAction() == action(name))
                return candidate;
        return static_cast<QToolButton*>(nullptr);
    };
    QToolButton* pin = button("ВсегдаНаверху");
    QToolButton* magnifier = button("Лупа");
    ASSERT_TRUE(pin && magnifier);

    // Checkable tool buttons offer the toggle action alone.
    for (int round = 0; round < 2; ++round) {
        const QString way = QAccessibleActionInterface::toggleAction();
        ASSERT_TRUE(test::doAccessibleAction(pin, way));
        // Waits up to 2 s, since the accessible action need not act within the call.
        EXPECT_TRUE(QTest::qWaitFor([&] { return probe.onTop(); }, 2000));
        EXPECT_TRUE(pin->isChecked());
        EXPECT_TRUE(probe.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        ASSERT_TRUE(test::doAccessibleAction(pin, way));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !probe.onTop(); }, 2000));
        EXPECT_FALSE(pin->isChecked());

        ASSERT_TRUE(test::doAccessibleAction(magnifier, way));
        EXPECT_TRUE(QTest::qWaitFor([&] { return probe.magnifierShown(); }, 2000));
        EXPECT_EQ(pointer.current, kSlowPointer);
        ASSERT_TRUE(test::doAccessibleAction(magnifier, way));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !probe.magnifierShown(); }, 2000));
        EXPECT_FALSE(magnifier->isChecked());
    }
}

TEST_F(PixlupeWindowTest, TheMagnifierFollowsTheWindow)
{
    ProbeWindow& probe = open();
    key(Qt::Key_Tab);
    // The magnifier must move with the window to (500, 600 − 203) once the move event is
    // processed.
    probe.move(500, 600);
    QApplication::processEvents();
    EXPECT_EQ(probe.magnifier()->pos(), QPoint(500, 600 - 203));
}

TEST_F(PixlupeWindowTest, EscHidesTheMagnifierThenClosesWritingTheSettings)
{
    ProbeWindow& probe = open();
    key(Qt::Key_Tab);
    key(Qt::Key_H, Qt::ControlModifier);
    // The first Esc only hides the magnifier. closedCount shows the window is still open.
    key(Qt::Key_Escape);
    EXPECT_FALSE(probe.magnifierShown());
    EXPECT_EQ(closedCount, 0);
    key(Qt::Key_Escape);
    EXPECT_EQ(closedCount, 1);
    // HexMode is on from Ctrl+H. ShowMag is off because the magnifier was already hidden when the
    // second Esc closed the window.
    EXPECT_EQ(readPixlupeSettings(iniPath(), QLocale::system().decimalPoint().toStdString()),
              (PixlupeSettings{false, true, false, false, 2, true}));
    EXPECT_EQ(pointer.current, kStartSpeed);
}

TEST_F(PixlupeWindowTest, ClosingWithTheMagnifierOpenRemembersItAndPutsThePointerSpeedBack)
{
    // ShowMag and onTop from the file take effect at once, and so does the slow pointer that comes
    // with the magnifier.
    open("[GENERAL]\nonTop=1\n[MAGNIFIER]\nShowMag=1\nZoom=8\n");
    EXPECT_TRUE(window->magnifierShown());
    EXPECT_TRUE(window->onTop());
    EXPECT_EQ(pointer.current, kSlowPointer);
    key(Qt::Key_I);
    EXPECT_EQ(closedCount, 1);
    EXPECT_EQ(pointer.current, kStartSpeed);
    const PixlupeSettings written =
        readPixlupeSettings(iniPath(), QLocale::system().decimalPoint().toStdString());
    EXPECT_TRUE(written.ShowMag);
    EXPECT_TRUE(written.onTop);
    EXPECT_EQ(written.Zoom, 8);
}

TEST_F(PixlupeWindowTest, BothModesInTheFilePressBothButtonsAndShowHex)
{
    ProbeWindow& probe = open("[GENERAL]\nHexMode=1\nDecMode=1\n");
    probe.tick();
    EXPECT_TRUE(action("HexРежим")->isChecked());
    EXPECT_TRUE(action("DecРежим")->isChecked());
    // Hex wins when both are set: red 200 through the identity is 51200 = C800.
    EXPECT_EQ(text("LutR"), "C8 (C800)");
}

TEST_F(PixlupeWindowTest, ZoomKeysStepTheZoomAndTheMenuMarksFollow)
{
    ProbeWindow& probe = open("[MAGNIFIER]\nZoom=4\n");
    EXPECT_EQ(markedZoomItems(), std::vector<std::string>{"4x"});
    // Ctrl+= steps 4 to the next level, 8, and the mark moves with it.
    key(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(probe.zoom(), 8);
    EXPECT_EQ(markedZoomItems(), std::vector<std::string>{"8x"});
    key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(probe.zoom(), 4);
    // The numeric pad's minus is not the zoom key.
    key(Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(probe.zoom(), 4);
}

TEST_F(PixlupeWindowTest, AZoomFromTheFileBetweenTheLevelsMarksNothing)
{
    ProbeWindow& probe = open("[MAGNIFIER]\nZoom=5\n");
    EXPECT_EQ(probe.zoom(), 5);
    EXPECT_TRUE(markedZoomItems().empty());
    key(Qt::Key_Equal, Qt::ControlModifier);
    // From 5, zooming in goes up by one, to 6, which is no level.
    EXPECT_EQ(probe.zoom(), 6);
    EXPECT_TRUE(markedZoomItems().empty());
    key(Qt::Key_Minus, Qt::ControlModifier);
    key(Qt::Key_Minus, Qt::ControlModifier);
    // Two steps down from 6 end on the level 4, which is marked again.
    EXPECT_EQ(probe.zoom(), 4);
    EXPECT_EQ(markedZoomItems(), std::vector<std::string>{"4x"});
    // The menu sets the zoom too.
    probe.magnifier()->zoomMenu()->actions().at(7)->trigger();
    EXPECT_EQ(probe.zoom(), 32);
    EXPECT_EQ(markedZoomItems(), std::vector<std::string>{"32x"});
}

TEST_F(PixlupeWindowTest, TheMagnifierEnlargesTheAreaAroundThePointerUnderACrossHair)
{
    ProbeWindow& probe = open("[MAGNIFIER]\nShowMag=1\nZoom=32\n");
    screen.pointer = {100, 100};
    // At zoom 32 the source is 7 × 7 pixels, 97..103 around the pointer, drawn over 201 × 201.
    probe.tick();
    const QImage& image = probe.magnifier()->image();
    ASSERT_EQ(image.size(), QSize(201, 201));
    // The cross-hair crosses at (100, 100) and runs from 50 to 151 on each axis.
    EXPECT_EQ(image.pixel(100, 100), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(50, 100), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(150, 100), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(100, 50), qRgb(0, 0, 0));
    EXPECT_NE(image.pixel(151, 100), qRgb(0, 0, 0)); // the line's end point is not drawn
    // 7 x 7 screen pixels, each a square of about 29 image pixels.
    EXPECT_EQ(image.pixel(0, 0), screen.desktop.pixel(97, 97));
    EXPECT_EQ(image.pixel(200, 200), screen.desktop.pixel(103, 103));
    EXPECT_EQ(image.pixel(200, 0), screen.desktop.pixel(103, 97));
    // Both pixels lie in the square of screen pixel (97, 97); equal values show it is scaled
    // without blending.
    EXPECT_EQ(image.pixel(20, 20), image.pixel(1, 1)); // no smoothing

    // At the desktop's corner the part outside it is black.
    screen.pointer = {0, 0};
    probe.tick();
    // The source now spans −3..3, so the image's top-left shows black from outside the desktop.
    EXPECT_EQ(probe.magnifier()->image().pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(probe.magnifier()->image().pixel(200, 200), screen.desktop.pixel(3, 3));
}

TEST_F(PixlupeWindowTest, ClearingTheSlowPointerInTheDialogGivesTheStartSpeedAtOnce)
{
    ProbeWindow& probe = open();
    key(Qt::Key_Tab);
    EXPECT_EQ(pointer.current, kSlowPointer);
    // Alt+P opens the settings dialog. Clearing the box while the magnifier is shown must put the
    // start speed back before the dialog closes.
    const auto titles =
        test::answeringModalDialogs([&] { key(Qt::Key_P, Qt::AltModifier); },
                                    [&](QWidget* dialog) {
                                        EXPECT_TRUE(probe.settingsDialog()->slowPointerBox()->isChecked());
                                        probe.settingsDialog()->slowPointerBox()->setChecked(false);
                                        dialog->close();
                                    });
    EXPECT_EQ(titles, std::vector<std::string>{"Настройки"});
    EXPECT_FALSE(probe.slowPointer());
    EXPECT_EQ(pointer.current, kStartSpeed);
    key(Qt::Key_Tab);
    // Hiding and showing the magnifier again leaves the start speed once slow pointer is off.
    key(Qt::Key_Tab);
    EXPECT_EQ(pointer.current, kStartSpeed); // the option off changes nothing
}

TEST_F(PixlupeWindowTest, F1TogglesTheHelpWithItsPage)
{
    ProbeWindow& probe = open();
    key(Qt::Key_F1);
    ASSERT_TRUE(probe.help()->isVisible());
    // The page text is checked, so the help must also have loaded its content.
    EXPECT_EQ(probe.help()->windowTitle(), "Справка");
    EXPECT_TRUE(probe.help()->view()->toPlainText().contains("Пипетка с поддержкой LUT видеоадаптера"));
    key(Qt::Key_F1);
    EXPECT_FALSE(probe.help()->isVisible());
}

TEST_F(PixlupeWindowTest, AProgramFolderThatCannotBeWrittenLosesOnlyTheSettings)
{
    ProbeWindow& probe = open();
    key(Qt::Key_Tab);
    // A folder in place of the file: no user can write it, root included.
    createFolders(iniPath());
    const auto texts = test::answeringMessageBoxes([&] { probe.close(); });
    // One message box gives the write error, and the window still closes and restores the pointer
    // speed.
    EXPECT_EQ(texts, std::vector<std::string>{"Unable to write to " + iniPath()});
    EXPECT_EQ(closedCount, 1);
    EXPECT_EQ(pointer.current, kStartSpeed);
}

TEST_F(PixlupeWindowTest, ACloseRequestFromOutsideAsksNothing)
{
    ProbeWindow& probe = open();
    key(Qt::Key_Tab);
    createFolders(iniPath());
    // The same failure, but closing on request shows no message box. The pointer speed is still
    // put back.
    const auto texts = test::answeringMessageBoxes([&] { probe.closeOnRequest(); });
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(closedCount, 1);
    EXPECT_EQ(pointer.current, kStartSpeed);
}

} // namespace
} // namespace rampello::probe
