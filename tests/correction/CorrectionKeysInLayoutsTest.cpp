// The correction window's keys pressed on a real keyboard in the US and the Russian layout: the
// point keys are the keys labelled "<" and ">" wherever a layout puts its comma and period, a
// field of text takes what is typed into it (the colour-space box's gamma with either decimal
// separator), the pipette answers to its key in both layouts and Ctrl+A selects the box's text.
// Also what the window shows after a point or shoulder edit: the gamma field and the marker lines.

#include "correction/CorrectionWindow.h"
#include "correction/DropDownSlider.h"

#include "CorrectionWindowFixture.h"
#include "KeyboardLayouts.h"
#include "RowName.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace rampello {
namespace {

using test::KeyStroke;
using test::Layout;
using test::PhysicalKey;
using test::PrintTo;

// Fixture for keys pressed through a simulated keyboard layout. Each test starts and ends with the
// C locale as the default, so a row that sets a Russian or English locale cannot carry over into
// the next test.
class CorrectionKeysInLayouts : public test::CorrectionWindowFixture
{
protected:
    void SetUp() override
    {
        CorrectionWindowFixture::SetUp();
        // This runs after the base SetUp has already opened the main window. A test that needs
        // another locale sets it itself before it opens the tool.
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override
    {
        // This runs before the base TearDown, so the tools close under the C locale whatever a
        // separator row set.
        QLocale::setDefault(QLocale::c());
        CorrectionWindowFixture::TearDown();
    }

    // The tool of monitor 0 with the point field focused at point 128.
    CorrectionWindow* openAtPoint128()
    {
        // openTool already waits for the brightness channel. A null result means monitor 0 has no
        // registered tool, and every caller then stops at its ASSERT.
        CorrectionWindow* tool = openTool();
        if (!tool)
            return nullptr;
        // The point field is where the tool takes its own keys, so each key test starts with the
        // focus there.
        point(tool)->setFocus(Qt::TabFocusReason);
        // This is EXPECT rather than ASSERT, so a wrong start is reported but the tool is still
        // returned. The rows' expected points (127, 129, 255) all assume a start at 128.
        EXPECT_EQ(point(tool)->value(), 128);
        return tool;
    }
    static QSpinBox* point(CorrectionWindow* tool) { return tool->findChild<QSpinBox*>("EditPoint"); }
    static QComboBox* colorSpaceBox(CorrectionWindow* tool)
    {
        return tool->findChild<QComboBox*>("ComboColorSpace");
    }
    // Returns the object name of whichever widget holds the application focus. The rows compare it
    // with the object names the tool gives its fields.
    static QString focusName() { return QApplication::focusWidget()->objectName(); }
};

// ---- The point keys -------------------------------------------------------------------------------

struct PointKeyRow
{
    const char* name;
    Layout layout;
    // This is the physical place pressed; the row's layout decides which character that place
    // types.
    PhysicalKey place;
    Qt::KeyboardModifiers modifiers;
    int point;         // the point afterwards (from 128)
    const char* focus; // the focused control afterwards
};

// Each PointKeyRow becomes a test case of its own, named through test::RowName.
class PointKeysInLayouts : public CorrectionKeysInLayouts, public testing::WithParamInterface<PointKeyRow>
{
};

TEST_P(PointKeysInLayouts, AreTheKeysLabelledLessAndGreaterThan)
{
    const PointKeyRow& row = GetParam();
    CorrectionWindow* tool = openAtPoint128();
    ASSERT_TRUE(tool);
    // The same physical place yields a different character in each layout. The window must act on
    // the place that carries "<" or ">", not on a comma or period typed elsewhere.
    test::pressKey(row.layout, row.place, row.modifiers);
    // Worked from 128: LessThan gives 127, GreaterThan gives 129 and Ctrl+GreaterThan gives 255.
    // Shift+LessThan leaves the point at 128 and moves the focus to the left shoulder field.
    EXPECT_EQ(point(tool)->value(), row.point);
    EXPECT_EQ(focusName().toStdString(), row.focus);
}

// These short aliases keep each table row on one or two lines.
constexpr auto kUs = Layout::Us;
constexpr auto kRussian = Layout::Russian;
constexpr auto kNone = Qt::NoModifier;
constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kCtrl = Qt::ControlModifier;
// The rows pair the "<" and ">" places in both layouts with keys that type a comma or period
// somewhere else. The Russian layout's Slash place, with or without Shift, and the keypad's
// decimal key must all leave the point at 128 and the focus on the point field.
INSTANTIATE_TEST_SUITE_P(
    Keys, PointKeysInLayouts,
    testing::Values(
        PointKeyRow{"us_comma_point_down", kUs, PhysicalKey::LessThan, kNone, 127, "EditPoint"},
        PointKeyRow{"us_period_point_up", kUs, PhysicalKey::GreaterThan, kNone, 129, "EditPoint"},
        PointKeyRow{"russian_be_point_down", kRussian, PhysicalKey::LessThan, kNone, 127, "EditPoint"},
        PointKeyRow{"russian_yu_point_up", kRussian, PhysicalKey::GreaterThan, kNone, 129, "EditPoint"},
        PointKeyRow{"russian_ctrl_yu_last_point", kRussian, PhysicalKey::GreaterThan, kCtrl, 255,
                    "EditPoint"},
        PointKeyRow{"russian_shift_be_left_shoulder", kRussian, PhysicalKey::LessThan, kShift, 128,
                    "EditLeftShoulder"},
        PointKeyRow{"russian_period_on_slash_is_no_point_key", kRussian, PhysicalKey::Slash, kNone, 128,
                    "EditPoint"},
        PointKeyRow{"russian_comma_on_shift_slash_is_no_shoulder_key", kRussian, PhysicalKey::Slash, kShift,
                    128, "EditPoint"},
        PointKeyRow{"us_keypad_decimal_is_no_point_key", kUs, PhysicalKey::KeypadDecimal, kNone, 128,
                    "EditPoint"},
        PointKeyRow{"russian_keypad_separator_is_no_point_key", kRussian, PhysicalKey::KeypadDecimal, kNone,
                    128, "EditPoint"}),
    test::RowName());

// ---- The colour-space box takes its decimal separator -------------------------------------------

struct SeparatorRow
{
    const char* name;
    Layout layout;
    // This default locale is set before the tool opens and decides which decimal separator the
    // window reads the gamma with.
    QLocale::Language language;
    // This is the key typed between the two digits; a row that gives only the place presses it
    // without modifiers.
    KeyStroke separator;
    // The box text expected after typing 2, the separator and 2.
    const char* typed;
};

class SeparatorInTheColourSpaceBox : public CorrectionKeysInLayouts,
                                     public testing::WithParamInterface<SeparatorRow>
{
};

TEST_P(SeparatorInTheColourSpaceBox, IsTypedAndTheGammaTaken)
{
    const SeparatorRow& row = GetParam();
    // The locale is set before the tool opens, so the window reads and writes numbers with this
    // locale's separator. TearDown puts the C locale back.
    QLocale::setDefault(QLocale(row.language));
    CorrectionWindow* tool = openAtPoint128();
    ASSERT_TRUE(tool);
    tool->setExtraPanelOpen(true);
    QComboBox* box = colorSpaceBox(tool);
    box->setFocus(Qt::TabFocusReason);
    // The edit text is emptied first, so the box holds only the three typed characters.
    box->clearEditText();
    // In the US layout the separator keys are also the "<" and ">" point keys. The box must keep
    // them as text instead of letting them move the point.
    test::typeKeys(row.layout, {{PhysicalKey::Digit2}, row.separator, {PhysicalKey::Digit2}});
    EXPECT_EQ(box->currentText().toStdString(), row.typed);
    EXPECT_EQ(focusName(), "ComboColorSpace");
    // This shows that the typed comma or period never reached the point keys.
    EXPECT_EQ(point(tool)->value(), 128) << "the point stays";
    // Both "2.2" and "2,2" must come out as 2.2. The US-layout comma row runs under a Russian
    // locale and the Russian-layout period row under an English one.
    EXPECT_DOUBLE_EQ(settings().CustomGamma, 2.2);
}

// Each layout is tried with its comma, its period and the keypad key. The keypad's character is
// expected to follow the locale: a period in English, a comma in Russian.
INSTANTIATE_TEST_SUITE_P(
    Keys, SeparatorInTheColourSpaceBox,
    testing::Values(
        SeparatorRow{"us_layout_period", kUs, QLocale::English, {PhysicalKey::GreaterThan}, "2.2"},
        SeparatorRow{
            "us_layout_comma_in_a_russian_locale", kUs, QLocale::Russian, {PhysicalKey::LessThan}, "2,2"},
        SeparatorRow{"russian_layout_comma_on_shift_slash",
                     kRussian,
                     QLocale::Russian,
                     {PhysicalKey::Slash, Qt::ShiftModifier},
                     "2,2"},
        SeparatorRow{"russian_layout_period_in_an_english_locale",
                     kRussian,
                     QLocale::English,
                     {PhysicalKey::Slash},
                     "2.2"},
        SeparatorRow{"us_keypad_decimal", kUs, QLocale::English, {PhysicalKey::KeypadDecimal}, "2.2"},
        SeparatorRow{
            "russian_keypad_separator", kRussian, QLocale::Russian, {PhysicalKey::KeypadDecimal}, "2,2"}),
    test::RowName());

// ---- Ctrl+A and the pipette in both layouts ----------------------------------------------------

class LayoutKeys : public CorrectionKeysInLayouts, public testing::WithParamInterface<Layout>
{
};

TEST_P(LayoutKeys, CtrlASelectsTheColourSpaceBoxText)
{
    CorrectionWindow* tool = openAtPoint128();
    ASSERT_TRUE(tool);
    tool->setExtraPanelOpen(true);
    QComboBox* box = colorSpaceBox(tool);
    box->setFocus(Qt::TabFocusReason);
    // Setting the cursor at the start clears any selection the focus made. Any selection seen
    // afterwards must then come from Ctrl+A.
    box->lineEdit()->setCursorPosition(0);
    // On an empty box the check below would pass trivially, because both sides would be empty.
    ASSERT_FALSE(box->currentText().isEmpty());
    // The same physical place is pressed in each layout. The test passes only if Ctrl on that
    // place selects all the text in both layouts.
    test::pressKey(GetParam(), PhysicalKey::LetterA, Qt::ControlModifier);
    EXPECT_EQ(box->lineEdit()->selectedText(), box->currentText());
}

TEST_P(LayoutKeys, IAndCtrlIStartThePixelProbe)
{
    CorrectionWindow* tool = openAtPoint128();
    ASSERT_TRUE(tool);
    // A stand-in for Pixlupe that says it was started.
    namespace fs = std::filesystem;
    // The probe script goes into the program folder, which the fixture gives the main window as
    // its program path.
    const std::string probe = program.file("Pixlupe");
    const std::string started = program.file("started");
    {
        std::ofstream script(probe);
        // The script only creates the marker file, and the marker's existence is the only thing
        // the test reads.
        script << "#!/bin/sh\ntouch '" << started << "'\n";
    }
    // owner_all replaces the file's permissions with read, write and execute for the owner, which
    // lets the script run.
    fs::permissions(probe, fs::perms::owner_all);
    // The plain key and its Ctrl form are tried in turn on the same window.
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(kCtrl)}) {
        SCOPED_TRACE(modifiers == kCtrl ? "Ctrl+I" : "I");
        // The previous round's marker is removed first, so each round must create it again.
        // Removing a file that does not exist is not an error.
        fs::remove(started);
        test::pressKey(GetParam(), PhysicalKey::LetterI, modifiers);
        // The probe runs as a separate process, so the test polls for up to 10 s instead of
        // expecting the marker at once.
        EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(started); }, 10000));
    }
}

// The lambda names the two instances "us" and "russian".
INSTANTIATE_TEST_SUITE_P(Layouts, LayoutKeys, testing::Values(Layout::Us, Layout::Russian),
                         [](const testing::TestParamInfo<Layout>& row) {
                             return std::string(row.param == Layout::Us ? "us" : "russian");
                         });

// ---- What a point or shoulder edit shows ------------------------------------------------------

TEST_F(CorrectionKeysInLayouts, APointEditShowsTheNewGammaInTheGammaField)
{
    // With an identity ramp on monitor one, the gamma field starts at exactly "1". The main window
    // is reopened so that it reads this ramp.
    displays.setRamp("one", identityRamp());
    openMainWindow();
    CorrectionWindow* tool = openAtPoint128();
    ASSERT_TRUE(tool);
    auto* gamma = tool->findChild<DropDownSlider*>("GammaSlider");
    ASSERT_EQ(gamma->text(), "1");
    // Brightness at point 128 from 32896 to 34368, typed into "Значение:".
    auto* value = tool->findChild<QSpinBox*>("EditValue");
    value->setFocus(Qt::TabFocusReason);
    // Ctrl+A selects the field's text, so the typed digits replace it instead of being added to
    // it.
    test::pressKey(Layout::Russian, PhysicalKey::LetterA, Qt::ControlModifier);
    QTest::keyClicks(value, "34368");
    ASSERT_EQ(value->value(), 34368);
    bool ok = false;
    // The text is read with the default locale, the one the field writes with; ok stays false if
    // the text uses another separator.
    const double shown = QLocale().toDouble(gamma->text(), &ok);
    ASSERT_TRUE(ok) << gamma->text().toStdString();
    // The start value 32896 is 128 × 257, the identity ramp's value at point 128. Raising it to
    // 34368 lifts the middle of the curve above the identity, which the field shows as a gamma
    // below 1.
    EXPECT_NEAR(shown, 0.93, 0.015) << "brighter at the middle: a gamma below 1";
}

TEST_F(CorrectionKeysInLayouts, TheShoulderMarksFollowATypedShoulder)
{
    CorrectionWindow* tool = openAtPoint128();
    ASSERT_TRUE(tool);
    auto* left = tool->findChild<QSpinBox*>("EditLeftShoulder");
    auto* right = tool->findChild<QSpinBox*>("EditRightShoulder");
    // Kept so the test can show later that the linked right shoulder moved.
    const int rightBefore = right->value();
    // The chart marks are set when the opening's graphs are drawn, so pending events run before
    // the first mark is read.
    QApplication::processEvents(); // the graphs of the opening are drawn
    // The left mark stands at the point minus the left width. mark returns -1 or -2 for an empty
    // or missing line, and either fails this check.
    ASSERT_EQ(mark(tool, "Л.плечо"), 128 - left->value());
    // Shift+"<" (Shift+Б) to the left shoulder, its text replaced with 40.
    test::pressKey(Layout::Russian, PhysicalKey::LessThan, Qt::ShiftModifier);
    ASSERT_EQ(focusName(), "EditLeftShoulder");
    // Ctrl+A selects the shoulder's text, so typing "40" replaces the width instead of appending
    // digits to it.
    test::pressKey(Layout::Russian, PhysicalKey::LetterA, Qt::ControlModifier);
    QTest::keyClicks(left, "40");
    ASSERT_EQ(left->value(), 40);
    QApplication::processEvents();
    // Worked: point 128 minus the width 40 puts the left mark at x = 88.
    EXPECT_EQ(mark(tool, "Л.плечо"), 128 - 40);
    // The right mark stands at the point plus the right width, whatever value the link gave that
    // width.
    EXPECT_EQ(mark(tool, "П.плечо"), 128 + right->value());
    EXPECT_NE(right->value(), rightBefore) << "linked: the right shoulder followed";
    // The two visible-shoulder marks are checked against the model's l_diap_temp and r_diap_temp,
    // not against the fields.
    const ShoulderWidths widths = tool->model().widths();
    EXPECT_EQ(mark(tool, "Л.виз.плечо"), 128 - widths.l_diap_temp);
    EXPECT_EQ(mark(tool, "П.виз.плечо"), 128 + widths.r_diap_temp);
}

} // namespace
} // namespace rampello
