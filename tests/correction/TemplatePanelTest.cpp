// Shadow and highlight bending in the correction window opened from the main window on simulated
// displays: the bend keys, the zoomed chart, the bending slider and what the monitor gets.

#include "correction/CorrectionWindow.h"
#include "correction/TemplateFile.h"

#include "AccessibleAction.h"
#include "CorrectionWindowFixture.h"

#include <QChart>
#include <QChartView>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <ostream>

namespace rampello {
namespace {

using test::sampleRamp;

struct AxisRange
{
    double min;
    double max;
    bool operator==(const AxisRange&) const = default;
};

void PrintTo(const AxisRange& range, std::ostream* out)
{
    *out << "[" << range.min << ", " << range.max << "]";
}

// A template file: DARK and LIGHT on the straight line except where `dark` and `light` say.
std::string templateText(const std::string& caption, const std::map<int, int>& dark,
                         const std::map<int, int>& light)
{
    std::string text = "CAPTION: " + caption + "\nN\tDARK\tLIGHT\n";
    for (int i = 0; i < 256; ++i) {
        const int d = dark.contains(i) ? dark.at(i) : 256 * i;
        const int l = light.contains(i) ? light.at(i) : 256 * i;
        text += std::to_string(i) + "\t" + std::to_string(d) + "\t" + std::to_string(l) + "\n";
    }
    return text;
}

class Bending : public test::CorrectionWindowFixture
{
protected:
    CorrectionWindow* tool = nullptr;

    std::string templateFolder() const { return program.path() + "/" + kTemplFolder; }

    void SetUp() override
    {
        CorrectionWindowFixture::SetUp();
        // One slider step per unit of the template's largest delta.
        settings().Mas = 1;
    }

    // Opens the tool of the first monitor; returns the texts of the messages it showed.
    std::vector<std::string> openTool()
    {
        std::vector<std::string> messages;
        tool = CorrectionWindowFixture::openTool(0, &messages);
        return messages;
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : tool, key, modifiers);
    }
    template <typename T> T* child(const char* name) const { return tool->findChild<T*>(name); }
    QSlider* slider() const { return child<QSlider>("BendSlider"); }
    QWidget* panel() const { return child<QWidget>("TemplatePanel"); }
    AxisRange axis(Qt::Orientation orientation) const
    {
        const auto* axis =
            qobject_cast<QValueAxis*>(child<QChartView>("Chart")->chart()->axes(orientation).value(0));
        return {axis->min(), axis->max()};
    }
    int shown(Channel channel, int point) const { return rampValue(displays.ramp("one"), channel, point); }
    static int original(Channel channel, int point) { return rampValue(sampleRamp(1), channel, point); }
};

TEST_F(Bending, ShadowsZoomTheChartTheSliderBendsTheMonitorAndTheResetGivesTheWholeChart)
{
    openTool();
    ASSERT_TRUE(tool);
    EXPECT_TRUE(std::filesystem::is_regular_file(templateFolder() + kDefaultTemplFileName))
        << "an empty folder gets the default file";
    ASSERT_TRUE(child<QRadioButton>("RadioTempl1"));
    EXPECT_EQ(child<QRadioButton>("RadioTempl1")->text(), "S-обр.");
    EXPECT_FALSE(panel()->isVisible());

    key(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(panel()->isVisible()) << "the extra tools open with the panel";
    EXPECT_TRUE(child<QPushButton>("ButtonBendShadows")->isChecked());
    EXPECT_FALSE(child<QPushButton>("ButtonBendLights")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), slider());
    EXPECT_EQ(tool->model().currentPoint(), 0) << "\"BP\" runs first";
    // The default template bends points 0..58 up to 15499: a tenth more of each.
    EXPECT_EQ(axis(Qt::Horizontal), (AxisRange{0, 64}));
    EXPECT_EQ(axis(Qt::Vertical), (AxisRange{0, 17049}));
    // ±13579 shifted by RateDark 33 % of it towards raising.
    EXPECT_EQ(slider()->minimum(), -18060);
    EXPECT_EQ(slider()->maximum(), 9098);
    EXPECT_EQ(slider()->value(), 0);

    // Thumb up by the largest delta: the brightness channel bends R, G and B by the template's
    // whole deviation, 13579 at point 6; past the range nothing moves.
    slider()->setValue(-13579);
    for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue}) {
        EXPECT_EQ(shown(channel, 6), original(channel, 6) + 13579);
        EXPECT_EQ(shown(channel, 1), original(channel, 1) + 5968 - 256);
        EXPECT_EQ(shown(channel, 59), original(channel, 59));
    }
    EXPECT_TRUE(tool->hasUncommittedChanges());

    key(Qt::Key_Period);
    EXPECT_EQ(tool->model().currentPoint(), 0) << "the slider keeps \".\" while it has the focus";

    // Leaving the slider ends the edit: it shows 0 again and the bent curve is the new base.
    child<QSpinBox>("EditPoint")->setFocus();
    EXPECT_EQ(slider()->value(), 0);
    EXPECT_EQ(shown(Channel::Red, 6), original(Channel::Red, 6) + 13579);
    slider()->setFocus();
    slider()->setValue(-13579);
    EXPECT_EQ(shown(Channel::Red, 6), original(Channel::Red, 6) + 2 * 13579);

    key(Qt::Key_5, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_FALSE(child<QPushButton>("ButtonBendShadows")->isChecked());
    EXPECT_EQ(axis(Qt::Horizontal), (AxisRange{0, 255}));
    EXPECT_EQ(axis(Qt::Vertical), (AxisRange{0, 65535}));
    EXPECT_EQ(tool->model().currentPoint(), 128) << "\"GP\"";
    EXPECT_EQ(shown(Channel::Red, 6), original(Channel::Red, 6) + 2 * 13579) << "the bend stays";
}

TEST_F(Bending, LightsWithColourReverseBendTheTwoOtherChannels)
{
    openTool();
    ASSERT_TRUE(tool);
    key(Qt::Key_1, Qt::ShiftModifier);                           // red
    key(Qt::Key_Space, Qt::ControlModifier | Qt::ShiftModifier); // colour reverse
    key(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(child<QPushButton>("ButtonBendLights")->isChecked());
    EXPECT_EQ(tool->model().currentPoint(), 255) << "\"WP\" runs first";
    EXPECT_EQ(axis(Qt::Horizontal), (AxisRange{177, 255}));
    EXPECT_EQ(axis(Qt::Vertical), (AxisRange{44803, 65535}));
    EXPECT_EQ(slider()->minimum(), -9098) << "RateLight -33 % leaves more room for lowering";
    EXPECT_EQ(slider()->maximum(), 18060);

    // Thumb down by the largest delta lowers the lights by the whole deviation, 13579 at 249.
    slider()->setValue(13579);
    EXPECT_EQ(shown(Channel::Green, 249), original(Channel::Green, 249) - 13579);
    EXPECT_EQ(shown(Channel::Blue, 249), original(Channel::Blue, 249) - 13579);
    EXPECT_EQ(shown(Channel::Red, 249), original(Channel::Red, 249)) << "the selected channel stays";
    EXPECT_EQ(shown(Channel::Green, 196), original(Channel::Green, 196));

    slider()->setValue(0);
    EXPECT_EQ(displays.ramp("one"), sampleRamp(1)) << "back at 0 the base returns";
}

TEST_F(Bending, TemplatesOfTheFolderGetRadioButtonsAndFilesInErrorAreSaidAndLeftOut)
{
    std::filesystem::create_directories(templateFolder());
    writeFileAtomically(templateFolder() + "a.dlp",
                        "HINT: Мой <b>профиль</b>\n" + templateText("Мой", {{2, 1512}}, {{250, 62000}}));
    writeFileAtomically(templateFolder() + "b.dlp", "CAPTION: Плохой\n0\t0\tx\n");
    // DARK leaves the line only downwards: there is nothing to scale its bend by.
    writeFileAtomically(templateFolder() + "c.dlp", templateText("Вниз", {{3, 100}}, {}));
    writeFileAtomically(templateFolder() + "d.dlp", templateText("Прямая", {}, {}));
    form->MyMonitors()[0].VisCalVal.CurrentTemplCurve = 5;

    const std::vector<std::string> messages = openTool();
    ASSERT_TRUE(tool);
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "Ошибка формата данных в файле профиля выгибания теней и светов\r\n\"" + templateFolder() +
                      "b.dlp\":\r\n\r\n0\t0\tx\r\n\r\nПрофиль не загружен",
                  "Ошибка формата данных в файле профиля выгибания теней и светов\r\n\"" + templateFolder() +
                      "c.dlp\":\r\n\r\nКривая DARK отходит от прямой, но нигде не поднимается над ней\r\n\r\n"
                      "Профиль не загружен"}));
    EXPECT_FALSE(std::filesystem::exists(templateFolder() + kDefaultTemplFileName));

    auto* mine = child<QRadioButton>("RadioTempl1");
    auto* straight = child<QRadioButton>("RadioTempl2");
    ASSERT_TRUE(mine && straight);
    EXPECT_EQ(child<QRadioButton>("RadioTempl3"), nullptr);
    EXPECT_EQ(mine->text(), "Мой");
    EXPECT_EQ(mine->toolTip(), "Мой <b>профиль</b><br>");
    EXPECT_EQ(straight->text(), "Прямая");
    EXPECT_TRUE(mine->isChecked()) << "a stored choice past the list gives the first";

    key(Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(axis(Qt::Horizontal), (AxisRange{0, 3}));
    EXPECT_EQ(axis(Qt::Vertical), (AxisRange{0, 1663}));
    slider()->setValue(-1000);
    EXPECT_EQ(shown(Channel::Green, 2), original(Channel::Green, 2) + 1000);

    // Choosing the straight line re-zooms the shadows: its empty range keeps the whole chart
    // rather than a chart of nothing, and its slider has nothing to give.
    QTest::mouseClick(straight, Qt::LeftButton);
    EXPECT_EQ(form->MyMonitors()[0].VisCalVal.CurrentTemplCurve, 1);
    EXPECT_EQ(QApplication::focusWidget(), slider())
        << "releasing the mouse on a template focuses the slider";
    EXPECT_EQ(axis(Qt::Horizontal), (AxisRange{0, 255}));
    EXPECT_EQ(axis(Qt::Vertical), (AxisRange{0, 65535}));
    EXPECT_EQ(slider()->minimum(), 0);
    EXPECT_EQ(slider()->maximum(), 0);
    EXPECT_EQ(shown(Channel::Green, 2), original(Channel::Green, 2) + 1000) << "the first bend is kept";

    // A screen reader's toggle action chooses as the click does.
    ASSERT_TRUE(test::doAccessibleAction(mine, QAccessibleActionInterface::toggleAction()));
    EXPECT_TRUE(mine->isChecked());
    EXPECT_EQ(form->MyMonitors()[0].VisCalVal.CurrentTemplCurve, 0);
    EXPECT_EQ(axis(Qt::Horizontal), (AxisRange{0, 3}));
}

} // namespace
} // namespace rampello
