// The expert settings window on a correction tool of the main window, offscreen on simulated
// displays: opened and closed by its keys and with its tool, its values reaching the tool, its
// preview against the tables, the manual trial, and its file.
#include "CorrectionWindowFixture.h"
#include "RowName.h"

#include "correction/ExpertSettingsWindow.h"
#include "correction/GammaReference.h"
#include "correction/TestTableControls.h"

#include "TextFile.h"
#include "correction/DropDownSlider.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSlider>

#include <cmath>
#include <fstream>

namespace rampello::test {
namespace {

using test::PrintTo;

class ExpertSettingsWindowTest : public CorrectionWindowFixture
{
protected:
    // Numbers are typed and shown with "." whatever the machine's locale.
    QLocale m_locale;
    void SetUp() override
    {
        // Set before the base SetUp, so the main window and its tools are built under the C
        // locale.
        QLocale::setDefault(QLocale::c());
        CorrectionWindowFixture::SetUp();
    }
    void TearDown() override
    {
        // The windows are torn down first, still under the C locale, and only then is the earlier
        // default restored.
        CorrectionWindowFixture::TearDown();
        QLocale::setDefault(m_locale);
    }
    ExpertSettingsWindow* expertOf(int monitor = 0) const
    {
        // The expert window lives in slot kExpertSettingsSlot of the monitor's TestTables;
        // qobject_cast yields null for an empty slot or a widget of another type.
        return qobject_cast<ExpertSettingsWindow*>(
            form->monitorWindows()[monitor].TestTables[kExpertSettingsSlot].data());
    }
    ExpertSettingsWindow* openExpert(CorrectionWindow* tool)
    {
        // The same Ctrl+Alt+Z closes the window, so calling this while it is already open would
        // close it instead.
        key(tool, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
        ExpertSettingsWindow* expert = expertOf(tool->Mon());
        EXPECT_NE(expert, nullptr);
        return expert;
    }
    template <typename T> static T* child(QWidget* window, const char* name)
    {
        // Looks a child up by object name and reports a miss without stopping the test.
        T* found = window->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static void retype(QLineEdit* edit, const QString& text)
    {
        // Clearing and typing go through key events, so the field reacts as it would to a user
        // typing.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    static QRgb pixel(ExpertSettingsWindow* expert, int column, int row, int y)
    {
        // One pixel in from the square's left edge and `y` rows down from its top, so `y` picks
        // the stripe row inside a square.
        const QRect square = expert->squares()->squareRect(column, row);
        return expert->squares()->picture().pixel(square.left() + 1, square.top() + y);
    }
    static QRgb greyPixel(int level) { return qRgb(level, level, level); }
};

TEST_F(ExpertSettingsWindowTest, CtrlAltZInEitherWindowAndEscToggleItAndItClosesWithItsTool)
{
    CorrectionWindow* tool = openTool(0);
    ASSERT_TRUE(tool);
    QPointer<ExpertSettingsWindow> expert = openExpert(tool);
    ASSERT_TRUE(expert);
    EXPECT_TRUE(expert->isVisible());
    EXPECT_EQ(expert->width(), ExpertSettingsWindow::kWidth);
    EXPECT_EQ(expert->windowTitle().toStdString(), "Экспертные настройки");
    EXPECT_EQ(expert->parentWidget(), tool) << "owned by the tool that opened it";

    // The slot empties at once, while the widget itself goes only after the event loop has run,
    // hence the wait on the QPointer.
    key(tool, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(expertOf(), nullptr) << "the slot is empty at once";
    EXPECT_TRUE(QTest::qWaitFor([&] { return expert.isNull(); }));

    expert = openExpert(tool);
    ASSERT_TRUE(expert);
    // Sent to a field inside the expert window, the shortcut still closes it.
    QTest::keyClick(child<QSpinBox>(expert, "EditSZ"), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(expertOf(), nullptr) << "Ctrl+Alt+Z inside the window";

    expert = openExpert(tool);
    ASSERT_TRUE(expert);
    QTest::keyClick(child<QLineEdit>(expert, "EditGrey"), Qt::Key_Escape);
    EXPECT_EQ(expertOf(), nullptr) << "Esc";

    // The Russian layout's key.
    QKeyEvent ya(QEvent::KeyPress, 0x42F, Qt::ControlModifier | Qt::AltModifier, QString::fromUtf8("я"));
    QApplication::sendEvent(tool->findChild<QSpinBox*>("EditPoint"), &ya);
    expert = expertOf();
    ASSERT_TRUE(expert);
    // The tool closes with no confirmation, and its child expert window must go with it.
    tool->closeWithoutAsking();
    EXPECT_TRUE(QTest::qWaitFor([&] { return expert.isNull(); })) << "closing the tool closes it";
}

TEST_F(ExpertSettingsWindowTest, PreviewShowsTheUnsavedParametersAndTheTablesTakeThemOnlyFromRemember)
{
    CorrectionWindow* tool = openTool(0);
    ASSERT_TRUE(tool);
    ExpertSettingsWindow* expert = openExpert(tool);
    ASSERT_TRUE(expert);
    // The tables' last drawn levels, taken before any change, are the reference for the rest of
    // the test.
    const std::optional<TestTableLevels> before = tool->testTables().lastLevels();
    ASSERT_TRUE(before);
    ASSERT_TRUE(expert->preview());
    EXPECT_EQ(expert->preview()->levels.pair.X1, before->pair.X1) << "shown with the stored parameters";

    // Three page values change without Remember being pressed.
    child<QSpinBox>(expert, "EditSZ")->setValue(40);
    child<QCheckBox>(expert, "CheckLine")->setChecked(true);
    child<QSpinBox>(expert, "EditDeltaX1")->setValue(6);
    const TestTableLevels preview = expert->preview()->levels;
    EXPECT_NE(preview.pair.X1, before->pair.X1) << "the preview follows the page at once";
    // The fields show the preview: dark, light and grey as integers, X1 and X2 as decimals within
    // 5e-7, half a unit in the sixth decimal place.
    EXPECT_EQ(child<QLineEdit>(expert, "EditDark")->text().toInt(), preview.pair.roundedX1);
    EXPECT_EQ(child<QLineEdit>(expert, "EditLight")->text().toInt(), preview.pair.roundedX2);
    EXPECT_EQ(child<QLineEdit>(expert, "EditGrey")->text().toInt(), preview.G);
    EXPECT_NEAR(QLocale().toDouble(child<QLineEdit>(expert, "EditX1")->text()), preview.pair.X1, 5e-7);
    EXPECT_NEAR(QLocale().toDouble(child<QLineEdit>(expert, "EditX2")->text()), preview.pair.X2, 5e-7);

    // The squares: grey G - ΔY, G, G + ΔY on the left, X2 / X1 stripes on the right.
    EXPECT_EQ(pixel(expert, 0, 0, 0), greyPixel(preview.G - preview.DeltaY));
    EXPECT_EQ(pixel(expert, 0, 1, 0), greyPixel(preview.G));
    EXPECT_EQ(pixel(expert, 0, 2, 0), greyPixel(preview.G + preview.DeltaY));
    // In the right column's middle square, stripe row 0 has X2's grey and stripe row 1 has X1's.
    EXPECT_EQ(pixel(expert, 1, 1, 0), greyPixel(preview.pair.roundedX2));
    EXPECT_EQ(pixel(expert, 1, 1, 1), greyPixel(preview.pair.roundedX1));

    // The tables and the monitor's settings are as they were.
    EXPECT_EQ(tool->testTables().lastLevels()->pair.X1, before->pair.X1);
    // The stored values are still the defaults, SZ 12 and Line off.
    EXPECT_EQ(settings().SZ, 12);
    EXPECT_FALSE(settings().Line);

    // Remember writes the page to the settings, keeps MinDY 8 and Tune on, and makes the tables
    // redraw with exactly the preview's pair; the tool's X1 and X2 marks follow.
    child<QPushButton>(expert, "ButtonRemember")->click();
    EXPECT_EQ(settings().SZ, 40);
    EXPECT_TRUE(settings().Line);
    EXPECT_EQ(settings().DeltaX1, 6);
    EXPECT_EQ(settings().MinDY, 8);
    EXPECT_TRUE(settings().Tune);
    const std::optional<TestTableLevels> after = tool->testTables().lastLevels();
    ASSERT_TRUE(after);
    EXPECT_EQ(after->pair.X1, preview.pair.X1) << "the tables draw what the preview showed";
    EXPECT_EQ(after->pair.X2, preview.pair.X2);
    EXPECT_EQ(mark(tool, "X1"), preview.pair.roundedX1);
    EXPECT_EQ(mark(tool, "X2"), preview.pair.roundedX2);

    // The tables' redraws refresh the preview: another point.
    key(tool, Qt::Key_Period);
    ASSERT_TRUE(expert->preview());
    EXPECT_EQ(expert->preview()->levels.G, tool->testTables().lastLevels()->G);
    EXPECT_EQ(expert->preview()->levels.pair.X2, tool->testTables().lastLevels()->pair.X2);
    // The chart's lines at the point's grey level are the tables' pair.
    const std::vector<ExpertChart::Line>& lines = expert->chart()->lines();
    // Three lines of 256 points, one per level, so the point's grey level G indexes its own point.
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(lines[0].points.size(), 256u);
    const TestTableLevels& tables = *tool->testTables().lastLevels();
    EXPECT_EQ(lines[0].points[size_t(tables.G)], QPoint(tables.G, tables.pair.roundedX1));
    EXPECT_EQ(lines[1].points[size_t(tables.G)], QPoint(tables.G, tables.pair.roundedX2));
}

TEST_F(ExpertSettingsWindowTest, GeneralValuesReachTheToolAtOnce)
{
    CorrectionWindow* tool = openTool(0);
    ASSERT_TRUE(tool);
    ExpertSettingsWindow* expert = openExpert(tool);
    ASSERT_TRUE(expert);
    auto* gamma = tool->findChild<DropDownSlider*>("GammaSlider");
    ASSERT_TRUE(gamma);

    auto* range = child<QDoubleSpinBox>(expert, "EditGammaRange");
    // Range 0.1 and step 0.05 are the values the window opens with.
    EXPECT_DOUBLE_EQ(range->value(), 0.1);
    EXPECT_DOUBLE_EQ(range->singleStep(), 0.05);
    // Both readings fit slider bounds of 10000 × (1 ± range) here: 0.5 gives a maximum of 15000,
    // and 0.1 gives 9000 and 11000, moved in steps of 10.
    range->setValue(0.5);
    EXPECT_EQ(gamma->maximum(), 15000);
    range->setValue(0.1);
    EXPECT_EQ(gamma->minimum(), 9000);
    EXPECT_EQ(gamma->maximum(), 11000);
    EXPECT_EQ(gamma->singleStep(), 10);
    EXPECT_DOUBLE_EQ(settings().GammaRange, 0.1);

    child<QSpinBox>(expert, "EditGammaWidth")->setValue(420);
    // The width reaches the drop-down and the settings together.
    EXPECT_EQ(gamma->dropDownWidth(), 420);
    EXPECT_EQ(settings().GammaWidth, 420);

    // Rounding: the tool shows as many decimals as asked for, six included.
    auto* rounding = child<QSpinBox>(expert, "EditGammaRounding");
    // Four decimals is the starting rounding.
    EXPECT_EQ(rounding->value(), 4);
    const double toolGamma = tool->model().toolGamma();
    // 6, then 1, then 3 decimals: each time the setting is stored negated, and the gamma text must
    // parse and equal the tool gamma rounded by nearbyint at that many decimals; with 3, a gamma
    // of 2.21749 would show 2.217.
    for (const int decimals : {6, 1, 3}) {
        rounding->setValue(decimals);
        EXPECT_EQ(settings().GammaRoundTo, -decimals);
        bool ok = false;
        const double shown = QLocale().toDouble(gamma->text(), &ok);
        ASSERT_TRUE(ok) << gamma->text().toStdString();
        const double scale = std::pow(10.0, decimals);
        EXPECT_NEAR(shown, std::nearbyint(toolGamma * scale) / scale, 1e-12) << decimals;
    }

    // The weights, each in steps of 0.001.
    for (const char* name : {"EditYr", "EditYg", "EditYb"})
        EXPECT_DOUBLE_EQ(child<QDoubleSpinBox>(expert, name)->singleStep(), 0.001) << name;
    auto* red = child<QDoubleSpinBox>(expert, "EditYr");
    // One Up press moves by one step of 0.001, so the red weight, 0.3 afterwards, was 0.299
    // before.
    red->setFocus();
    QTest::keyClick(red, Qt::Key_Up);
    EXPECT_DOUBLE_EQ(settings().k_Red, 0.3) << "an arrow moves the red weight by 0.001, not to the end";
    child<QDoubleSpinBox>(expert, "EditYb")->setValue(0.2);
    EXPECT_DOUBLE_EQ(settings().k_Blue, 0.2);

    // The point step of Shift+Up and Shift+Down.
    child<QSpinBox>(expert, "EditPointStep")->setValue(5);
    EXPECT_EQ(form->settings().StepCtrlUpDown, 5);
}

struct StepTextRow
{
    const char* name;
    const char* edit;     // the expert window's field
    const char* toolEdit; // the tool's field whose increment it is
    const char* typed;
    double step; // the increment afterwards
};

class ExpertStepTexts : public ExpertSettingsWindowTest, public testing::WithParamInterface<StepTextRow>
{
};

TEST_P(ExpertStepTexts, OnlyNumbersChangeTheIncrement)
{
    const StepTextRow& row = GetParam();
    CorrectionWindow* tool = openTool(0);
    ASSERT_TRUE(tool);
    ExpertSettingsWindow* expert = openExpert(tool);
    ASSERT_TRUE(expert);
    auto* edit = child<QLineEdit>(expert, row.edit);
    auto* toolEdit = tool->findChild<QAbstractSpinBox*>(row.toolEdit);
    ASSERT_TRUE(toolEdit);
    // answeringMessageBoxes returns the text of every message box raised while typing; none may
    // appear, whatever is typed.
    const std::vector<std::string> messages =
        answeringMessageBoxes([&] { retype(edit, QString::fromUtf8(row.typed)); });
    EXPECT_TRUE(messages.empty()) << "a step text says nothing";
    double step = 0;
    // The tool's field may be a double or an integer spin box, and the increment is read from
    // whichever it is.
    if (auto* number = qobject_cast<QDoubleSpinBox*>(toolEdit))
        step = number->singleStep();
    else
        step = qobject_cast<QSpinBox*>(toolEdit)->singleStep();
    EXPECT_DOUBLE_EQ(step, row.step);
}

// "0.05" sets 0.05 and a lone "." gives 0.02; letters are dropped, so "a0b.1" becomes 0.1; a
// second separator is dropped, so "0.1.5" becomes 0.15; the black level takes no separator, so
// "2.5" becomes 25; an empty text keeps 32 and a 0 keeps 64.
INSTANTIATE_TEST_SUITE_P(
    Texts, ExpertStepTexts,
    testing::Values(
        StepTextRow{"gamma_decimal", "EditGammaStep", "EditLutMon", "0.05", 0.05},
        StepTextRow{"gamma_lone_separator", "EditGammaStep", "EditLutMon", ".", 0.02},
        StepTextRow{"gamma_letters_not_taken", "EditGammaStep", "EditLutMon", "a0b.1", 0.1},
        StepTextRow{"gamma_second_separator_not_taken", "EditGammaStep", "EditLutMon", "0.1.5", 0.15},
        StepTextRow{"black_level", "EditBlackLevelStep", "EditBlackLevel", "7", 7},
        StepTextRow{"black_level_no_separator", "EditBlackLevelStep", "EditBlackLevel", "2.5", 25},
        StepTextRow{"brightness_empty_keeps_it", "EditBrightnessStep", "EditBrightness", "", 32},
        StepTextRow{"contrast", "EditContrastStep", "EditContrast", "100", 100},
        StepTextRow{"contrast_zero_changes_nothing", "EditContrastStep", "EditContrast", "0", 64}),
    RowName());

TEST_F(ExpertSettingsWindowTest, BendingSlidersSetTheToolsProportionsAndLabels)
{
    CorrectionWindow* tool = openTool(0);
    ASSERT_TRUE(tool);
    ExpertSettingsWindow* expert = openExpert(tool);
    ASSERT_TRUE(expert);
    auto* dark = child<QSlider>(expert, "TrackBarDark");
    // The dark slider opens at 33, and each move is stored at once, negative values included.
    EXPECT_EQ(dark->value(), 33);
    dark->setValue(-10);
    EXPECT_EQ(settings().RateDark, -10);
    dark->setValue(33);
    EXPECT_EQ(settings().RateDark, 33);
    // 33 gives 66% and 34%, and 21 on the light slider gives 50 + 10.5, rounded to even 60%, and
    // 40%, the same rule as proportionLabels.
    EXPECT_EQ(child<QLabel>(expert, "LabelDarkUpper")->text().toStdString(), "66%");
    EXPECT_EQ(child<QLabel>(expert, "LabelDarkLower")->text().toStdString(), "34%");
    child<QSlider>(expert, "TrackBarLight")->setValue(21);
    EXPECT_EQ(settings().RateLight, 21);
    EXPECT_EQ(child<QLabel>(expert, "LabelLightUpper")->text().toStdString(), "60%");
    EXPECT_EQ(child<QLabel>(expert, "LabelLightLower")->text().toStdString(), "40%");
    child<QSlider>(expert, "TrackBarMas")->setValue(12);
    EXPECT_EQ(settings().Mas, 12);
    // Mas is shown as the bare number, with no percent sign.
    EXPECT_EQ(child<QLabel>(expert, "LabelMas")->text().toStdString(), "12");
}

TEST_F(ExpertSettingsWindowTest, TypedLevelsAreTriedInTheSquaresAndTheChart)
{
    CorrectionWindow* tool = openTool(0);
    ASSERT_TRUE(tool);
    ExpertSettingsWindow* expert = openExpert(tool);
    ASSERT_TRUE(expert && expert->preview());
    // The preview's levels before typing, kept for the grey checks below.
    const TestTableLevels levels = expert->preview()->levels;
    // Dark 0 and light 255 are drawn in the squares and the chart without Remember.
    retype(child<QLineEdit>(expert, "EditDark"), "0");
    retype(child<QLineEdit>(expert, "EditLight"), "255");
    for (int row = 0; row < 3; ++row) {
        // Row 1 of the middle square is an X1 row; the first and last squares have dotted edges.
        EXPECT_EQ(pixel(expert, 1, row, 2), greyPixel(255)) << row;
        EXPECT_EQ(pixel(expert, 1, row, 3), greyPixel(0)) << row;
    }
    const std::vector<ExpertChart::Line>& lines = expert->chart()->lines();
    ASSERT_EQ(lines.size(), 3u);
    // Each trial line has two points only: X1 flat at 0, X2 flat at 255, and the third from (0, 0)
    // to (255, 255).
    EXPECT_EQ(lines[0].points, (std::vector<QPoint>{{0, 0}, {255, 0}}));
    EXPECT_EQ(lines[1].points, (std::vector<QPoint>{{0, 255}, {255, 255}}));
    EXPECT_EQ(lines[2].points, (std::vector<QPoint>{{0, 0}, {255, 255}}));
    EXPECT_EQ(pixel(expert, 0, 1, 0), greyPixel(levels.G)) << "an empty or untouched grey is the point's";

    retype(child<QLineEdit>(expert, "EditGrey"), "100");
    // Grey 100 puts 100 − ΔY in the top square and 100 in the middle one.
    EXPECT_EQ(pixel(expert, 0, 0, 0), greyPixel(100 - levels.DeltaY));
    EXPECT_EQ(pixel(expert, 0, 1, 0), greyPixel(100));
    // Clearing the grey goes back to the point's own G.
    retype(child<QLineEdit>(expert, "EditGrey"), "");
    EXPECT_EQ(pixel(expert, 0, 1, 0), greyPixel(levels.G));
    // The field keeps three digits, and 999 is drawn as 255.
    retype(child<QLineEdit>(expert, "EditGrey"), "9999");
    EXPECT_EQ(child<QLineEdit>(expert, "EditGrey")->text().toStdString(), "999") << "three digits at most";
    EXPECT_EQ(pixel(expert, 0, 1, 0), greyPixel(255));
}

TEST_F(ExpertSettingsWindowTest, SavedFileLoadsBackAndAppliesItsGammasOnlyWhenConfirmed)
{
    CorrectionWindow* tool = openTool(0);
    ASSERT_TRUE(tool);
    ExpertSettingsWindow* expert = openExpert(tool);
    ASSERT_TRUE(expert);
    auto* lutMon = tool->findChild<QDoubleSpinBox*>("EditLutMon");
    ASSERT_TRUE(lutMon);
    const double monitorGamma = lutMon->value();

    const std::string path = home.file("expert.txt");
    // The LUT lines copy the tool's fields' text exactly, so they read back as what the user saw.
    ASSERT_TRUE(expert->saveTo(QString::fromStdString(path)));
    const std::vector<std::string> lines = readTextLines(path);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Монитор: " + form->MyMonitors()[0].NameMonitor);
    EXPECT_EQ(lines[1], "Видеокарта: " + form->MyMonitors()[0].NameVideocard);
    // Only the icm key is checked, not its value.
    EXPECT_TRUE(lines[2].starts_with("Гамма icm: "));
    EXPECT_EQ(lines[3], "Гамма LUT Mon: " + lutMon->text().toStdString());
    EXPECT_EQ(lines[4], "Гамма LUT VA: " + tool->findChild<QLineEdit*>("EditLutVa")->text().toStdString());

    // Another monitor gamma in the file: refused, nothing changes; confirmed, "LUT Mon" takes it.
    {
        // Rewritten with CR LF line ends, LUT Mon replaced by 3,1 with a decimal comma, and no
        // line end after the last line.
        std::ofstream out(path, std::ios::binary);
        out << lines[0] << "\r\n"
            << lines[1] << "\r\n"
            << lines[2] << "\r\nГамма LUT Mon: 3,1\r\n"
            << lines[4];
    }
    // Opens the file and answers each modal dialog with `button`, or closes the box if that button
    // is missing, collecting the dialogs' texts; the ASSERT inside returns only from the inner
    // lambda.
    const auto answer = [&](QMessageBox::StandardButton button) {
        std::vector<std::string> texts;
        answeringModalDialogs([&] { expert->openFile(QString::fromStdString(path)); },
                              [&](QWidget* dialog) {
                                  auto* box = qobject_cast<QMessageBox*>(dialog);
                                  ASSERT_TRUE(box);
                                  texts.push_back(box->text().toStdString());
                                  if (QAbstractButton* chosen = box->button(button))
                                      chosen->click();
                                  else
                                      box->close();
                              });
        return texts;
    };
    // No: one question naming 3,1, and the LUT Mon field keeps its value.
    std::vector<std::string> texts = answer(QMessageBox::No);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("3,1"), std::string::npos) << texts[0];
    EXPECT_DOUBLE_EQ(lutMon->value(), monitorGamma);
    // Yes: the field takes 3.1.
    texts = answer(QMessageBox::Yes);
    EXPECT_DOUBLE_EQ(lutMon->value(), 3.1);
}

struct BadExpertFileRow
{
    const char* name;
    std::string bytes; // empty name: no file at all
    const char* said;  // a part of the message
};

class ExpertBadFiles : public ExpertSettingsWindowTest, public testing::WithParamInterface<BadExpertFileRow>
{
};

TEST_P(ExpertBadFiles, SayWhatTheyHoldAndChangeNothing)
{
    const BadExpertFileRow& row = GetParam();
    CorrectionWindow* tool = openTool(0);
    ASSERT_TRUE(tool);
    ExpertSettingsWindow* expert = openExpert(tool);
    ASSERT_TRUE(expert);
    const std::string path = home.file("bad.txt");
    // Only the row named "missing" gets no file; the "empty" row writes a file of zero bytes.
    if (std::string_view(row.name) != "missing")
        std::ofstream(path, std::ios::binary) << row.bytes;
    auto* lutMon = tool->findChild<QDoubleSpinBox*>("EditLutMon");
    const double monitorGamma = lutMon->value();
    // The whole settings record is kept and compared after the message.
    const TVisCalVal before = settings();
    const std::vector<std::string> texts =
        answeringMessageBoxes([&] { expert->openFile(QString::fromStdString(path)); });
    // Exactly one message, holding the row's words.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find(row.said), std::string::npos) << texts[0];
    EXPECT_DOUBLE_EQ(lutMon->value(), monitorGamma);
    EXPECT_EQ(settings(), before);
}

// The binary row splits "\x7f" from "ELF" because E is a hex digit and would otherwise extend the
// escape, and its length 8 keeps the NUL; "no_keys" has CR-only lines; gammas out of range or not
// numbers give the second kind of message.
INSTANTIATE_TEST_SUITE_P(
    Files, ExpertBadFiles,
    testing::Values(BadExpertFileRow{"missing", "", "Не удалось прочитать файл"},
                    BadExpertFileRow{"empty", "", "не содержит экспертных настроек"},
                    BadExpertFileRow{"binary",
                                     std::string("\x7f"
                                                 "ELF\0\x01\xff\xfe",
                                                 8),
                                     "не содержит экспертных настроек"},
                    BadExpertFileRow{"no_keys", "hello\rworld\r", "не содержит экспертных настроек"},
                    BadExpertFileRow{"gammas_out_of_range", "Гамма icm: 0,5\nГамма LUT Mon: 9\n",
                                     "Значений гаммы, которые можно применить, в нём нет"},
                    BadExpertFileRow{"gammas_not_numbers",
                                     "Монитор: X\nГамма LUT Mon: nan\nГамма icm: 2..2\n",
                                     "Значений гаммы, которые можно применить, в нём нет"}),
    RowName());

} // namespace
} // namespace rampello::test
