// The external test pictures as the correction tool shows them: the F-labels and "MKey +" with
// the modifiers, the keys that open and close a viewer below the tool, the profile list's texts,
// and the tool's closing that closes every viewer. Offscreen, on simulated displays, with pictures
// and profiles made here.

#include "cms/TestPictureViewer.h"
#include "correction/CorrectionWindow.h"
#include "correction/TestPictureControls.h"
#include "correction/TestTableControls.h"

#include "../cms/TestPngs.h"
#include "../cms/TestProfiles.h"
#include "CorrectionWindowFixture.h"
#include "RowName.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>

namespace rampello {
namespace {

using test::PrintTo;

class ToolTestPictures : public test::CorrectionWindowFixture
{
protected:
    void SetUp() override
    {
        // The picture files and profiles are all written here, before the base SetUp runs, so they
        // already exist by the time the fixture's own setup begins. The folder path ends in a
        // slash so that file names can be appended directly.
        std::filesystem::create_directories(pictures);
        ASSERT_TRUE(test::makeSrgbProfile(srgb));
        ASSERT_TRUE(test::makeDisplayProfile(display));
        // The picture is 40 by 30 at 8 bits, which the F1 test checks. Red grows with x: at the
        // last column, x = 39, it is 39 * 1600 = 62400, still inside 16 bits.
        const std::string rgb = test::rgbPng(40, 30, 8, [](uint32_t x, uint32_t) {
            return std::array<uint16_t, 3>{uint16_t(x * 1600), 0x8000, 0x4000};
        });
        // Plain F1 opens this file and F10 opens the next one. The tests find these viewers in
        // slots 0 and 9.
        test::writeBytes(pictures + "F1a.png", rgb);
        test::writeBytes(pictures + "F10.png", test::rgbPng(20, 10, 8, [](uint32_t, uint32_t) {
                             return std::array<uint16_t, 3>{0, 0, 0};
                         }));
        // A 16-bit picture reached with Shift+F2, whose viewer reports "16 bpc". Red peaks at 15 *
        // 4000 = 60000.
        test::writeBytes(pictures + "SF2 deep.png", test::rgbPng(16, 8, 16, [](uint32_t x, uint32_t) {
                             return std::array<uint16_t, 3>{uint16_t(x * 4000), 0x1000, 0xf000};
                         }));
        // This is the description the F1 viewer's help form shows word for word. Its presence is
        // also what makes the "?" button visible.
        test::writeBytes(pictures + "F1a.txt", "Серая шкала");
        // Because a directory holds the description's name, reading it fails. The Shift+F2 viewer
        // must then hide its help button.
        std::filesystem::create_directories(pictures + "SF2 deep.txt"); // a description that cannot be read
        // A valid PNG signature followed by junk, so decoding fails. Pressing F3 must produce
        // exactly one message and no viewer.
        test::writeBytes(pictures + "F3 broken.png", test::pngSignature() + "cut");
        // Its top-left quarter in the see-through colour.
        test::writeBytes(pictures + "F5 clear.png", test::rgbPng(80, 20, 8, [](uint32_t x, uint32_t y) {
                             // Only red differs between the corner pixels (0x8000) and the rest
                             // (0x8100). The mask test expects the 10 by 10 block at x, y < 10 cut
                             // out, and the pixels at x = 10 or y = 10 kept.
                             return x < 10 && y < 10 ? std::array<uint16_t, 3>{0x8000, 0x8000, 0x7e00}
                                                     : std::array<uint16_t, 3>{0x8100, 0x8000, 0x7e00};
                         }));
        CorrectionWindowFixture::SetUp();
    }

    void beforeShow() override
    {
        // Sets the first monitor's colour settings before the tool is shown. The module starts
        // off, with the two profiles made here as input and output. One test later turns UseCMM on
        // to force a reload.
        TCMM& cmm = form->MyMonitors()[0].CMM;
        cmm.UseCMM = false;
        cmm.inProfileFilename1 = srgb;
        cmm.outProfileFilename1 = display;
        cmm.systemProfile1 = false;
        cmm.priorInnerProfile1 = false;
    }

    TestPictureViewer* viewer(int slot) const
    {
        // Returns the viewer held in the first monitor window's picture slot, or null when the
        // slot is empty. In these tests plain Fk maps to slot k - 1, and Shift+F2 maps to slot 25.
        return qobject_cast<TestPictureViewer*>(form->monitorWindows()[0].TestImages.at(std::size_t(slot)).data());
    }
    static std::string labels(CorrectionWindow* tool)
    {
        // Joins the modifier label and every key label with single spaces. The expected strings
        // therefore read "prefix + name1 … name12".
        QString texts = tool->testPictures().modifierLabel()->text();
        for (int k = 1; k <= kTestImageKeys; ++k)
            texts += QLatin1Char(' ') + tool->testPictures().keyLabel(k)->text();
        return texts.toStdString();
    }
    static bool yellow(CorrectionWindow* tool, int k)
    {
        // An open picture marks its key label with a yellow style sheet. This helper only checks
        // for that word in the style sheet.
        return tool->testPictures().keyLabel(k)->styleSheet().contains("yellow");
    }

    std::string pictures = program.path() + "/External_Tests/";
    std::string srgb = home.file("sRGB.icc");
    std::string display = home.file("display.icc");
};

TEST_F(ToolTestPictures, F1OpensItsPictureBelowTheToolAndClosesItAgain)
{
    CorrectionWindow* tool = openTool();
    ASSERT_TRUE(tool);
    key(tool, Qt::Key_F1);
    TestPictureViewer* shown = viewer(0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(std::filesystem::path(shown->fullFileNameImage()).filename(), "F1a.png");
    EXPECT_TRUE(yellow(tool, 1));
    EXPECT_EQ(shown->shownImage().size(), QSize(40, 30));
    // The window is the picture plus the strip below it, so 30 + kStripHeight tall.
    EXPECT_EQ(shown->size(), QSize(40, 30 + TestPictureViewer::kStripHeight));
    EXPECT_TRUE(shown->helpButton()->isVisibleTo(shown)); // the description was read
    EXPECT_EQ(shown->depthLabel()->text(), "8 bpc");
    EXPECT_EQ(shown->profileList()->itemText(0), "Профиль не используется ");

    // "?" opens the description at the viewer's right edge, as tall as the viewer; again closes it.
    shown->helpButton()->click();
    ASSERT_TRUE(shown->HelpForm());
    EXPECT_EQ(shown->HelpForm()->memo()->toPlainText(), "Серая шкала");
    // QRect::right() is the last pixel inside the frame, so + 1 places the help form's left edge
    // flush against the viewer.
    EXPECT_EQ(shown->HelpForm()->geometry().left(), shown->frameGeometry().right() + 1);
    EXPECT_EQ(shown->HelpForm()->height(), shown->frameGeometry().height());
    shown->helpButton()->click();
    // Closing is polled rather than checked at once, so a deferred deletion still passes.
    EXPECT_TRUE(QTest::qWaitFor([shown] { return shown->HelpForm() == nullptr; }));

    key(tool, Qt::Key_F1);
    EXPECT_TRUE(QTest::qWaitFor([this] { return viewer(0) == nullptr; }));
    EXPECT_FALSE(yellow(tool, 1));
}

TEST_F(ToolTestPictures, ModifiersChangeTheLabelsAndAltLeavesThemAlone)
{
    CorrectionWindow* tool = openTool();
    ASSERT_TRUE(tool);
    // Every modifier event goes straight to the point field, so the labels must follow keys that
    // arrive at any child of the tool.
    QWidget* field = tool->findChild<QSpinBox*>("EditPoint");
    // A modifier key's event carries the modifiers held before it, as X11 reports them.
    const auto modifierKey = [field](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers before) {
        QKeyEvent event(type, key, before);
        QApplication::sendEvent(field, &event);
    };
    modifierKey(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    EXPECT_EQ(labels(tool), "Shift + SF1 SF2 SF3 SF4 SF5 SF6 SF7 SF8 SF9 SF10 SF11 SF12");
    // Alt joining in changes nothing.
    modifierKey(QEvent::KeyPress, Qt::Key_Alt, Qt::ShiftModifier);
    EXPECT_EQ(labels(tool), "Shift + SF1 SF2 SF3 SF4 SF5 SF6 SF7 SF8 SF9 SF10 SF11 SF12");
    // Alt is released before Shift. Once both are up, the labels fall back to the unmodified set.
    modifierKey(QEvent::KeyRelease, Qt::Key_Alt, Qt::ShiftModifier | Qt::AltModifier);
    modifierKey(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(labels(tool), "MKey + F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12");
    modifierKey(QEvent::KeyPress, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(labels(tool), "MKey + F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12");
    // Ctrl pressed while Alt is held leaves the labels alone. Only after Alt is released do the
    // Ctrl labels appear.
    modifierKey(QEvent::KeyPress, Qt::Key_Control, Qt::AltModifier);
    EXPECT_EQ(labels(tool), "MKey + F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12") << "Ctrl with Alt held";
    modifierKey(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier | Qt::ControlModifier);
    EXPECT_EQ(labels(tool), "Ctrl + CF1 CF2 CF3 CF4 CF5 CF6 CF7 CF8 CF9 CF10 CF11 CF12");
    modifierKey(QEvent::KeyPress, Qt::Key_Shift, Qt::ControlModifier);
    // Shift joining Ctrl gives the combined group. Releasing both returns to the plain labels.
    EXPECT_EQ(labels(tool), "Ct+Sh + CSF1 CSF2 CSF3 CSF4 CSF5 CSF6 CSF7 CSF8 CSF9 CSF10 CSF11 CSF12");
    modifierKey(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier | Qt::ShiftModifier);
    modifierKey(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_EQ(labels(tool), "MKey + F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12");

    // A label clicked in a group opens that group's key; the label shows it only in its group.
    modifierKey(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
    // With Shift held, clicking label 2 opens the Shift group's second slot rather than F2's.
    tool->testPictures().keyLabel(2)->click();
    ASSERT_TRUE(viewer(testImageSlot(TestKeyGroup::Shift, 2)));
    EXPECT_TRUE(yellow(tool, 2));
    modifierKey(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier);
    // The picture stays open, but once Shift is up, the plain F2 label is no longer yellow.
    EXPECT_FALSE(yellow(tool, 2));
}

TEST_F(ToolTestPictures, PixelsOfTheClearColourAreCutOutOfTheWindow)
{
    CorrectionWindow* tool = openTool();
    ASSERT_TRUE(tool);
    key(tool, Qt::Key_F5);
    TestPictureViewer* shown = viewer(4);
    ASSERT_TRUE(shown);
    // The mask is the window's visible shape. The point (2, 25) lies below the 20-pixel-high
    // picture, in the strip, which is never cut out.
    const QRegion shape = shown->mask();
    EXPECT_FALSE(shape.contains(QPoint(2, 2)));
    EXPECT_FALSE(shape.contains(QPoint(9, 9)));
    EXPECT_TRUE(shape.contains(QPoint(10, 2)));
    EXPECT_TRUE(shape.contains(QPoint(2, 10)));
    EXPECT_TRUE(shape.contains(QPoint(2, 25))) << "the strip";
    // F5 fills only slot 4; slot 0 stays empty until F1 is pressed.
    EXPECT_TRUE(viewer(0) == nullptr);
    key(tool, Qt::Key_F1);
    ASSERT_TRUE(viewer(0));
    EXPECT_TRUE(viewer(0)->mask().isEmpty()) << "a picture without the colour keeps its window whole";
}

TEST_F(ToolTestPictures, ClosingTheToolClosesEveryViewer)
{
    CorrectionWindow* tool = openTool();
    ASSERT_TRUE(tool);
    key(tool, Qt::Key_F1);
    key(tool, Qt::Key_F10);
    key(tool, Qt::Key_F2, Qt::ShiftModifier);
    // Three viewers from two key groups, in slots 0, 9 and 25, all open before the tool closes.
    ASSERT_TRUE(viewer(0) && viewer(9) && viewer(25));
    tool->closeWithoutAsking();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !viewer(0) && !viewer(9) && !viewer(25); }));
}

TEST_F(ToolTestPictures, ABrokenPictureSaysSoAndOpensNothing)
{
    CorrectionWindow* tool = openTool();
    ASSERT_TRUE(tool);
    // Collects the texts of the message boxes answered while F3 is handled.
    const std::vector<std::string> messages = test::answeringMessageBoxes([&] { key(tool, Qt::Key_F3); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("F3 broken.png"), std::string::npos);
    EXPECT_TRUE(QTest::qWaitFor([this] { return viewer(2) == nullptr; }));
    EXPECT_FALSE(yellow(tool, 3));
    // No picture was written for F4, so the key must do nothing, with no message and no viewer.
    key(tool, Qt::Key_F4); // no picture: nothing happens
    EXPECT_EQ(viewer(3), nullptr);
}

TEST_F(ToolTestPictures, TheModuleReloadsOpenPicturesThroughTheProfiles)
{
    CorrectionWindow* tool = openTool();
    ASSERT_TRUE(tool);
    key(tool, Qt::Key_F2, Qt::ShiftModifier);
    TestPictureViewer* shown = viewer(25);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->depthLabel()->text(), "16 bpc");
    // The fixture starts with the colour module off, so the viewer opens without colour
    // management.
    EXPECT_FALSE(shown->isUseCMS());
    EXPECT_FALSE(shown->helpButton()->isVisibleTo(shown)) << "no description could be read";

    form->MyMonitors()[0].CMM.UseCMM = true;
    // With UseCMM switched on, FillScale must push the change into the already-open viewer. Its
    // list then holds one input line and one output line.
    tool->testTables().FillScale();
    ASSERT_TRUE(shown->isUseCMS());
    ASSERT_EQ(shown->profileList()->count(), 2);
    EXPECT_TRUE(shown->profileList()->itemText(0).startsWith("Вх(1): "));
    // A 16-bit RGB picture reports 3 * 16 = 48 bpp, after the input profile's file name.
    EXPECT_TRUE(shown->profileList()->itemText(0).endsWith(" (sRGB.icc), 48 bpp"));
    EXPECT_TRUE(shown->profileList()->itemText(1).startsWith("Вых(1): "));
    EXPECT_EQ(shown->profileList()->toolTip(), shown->profileList()->itemText(0));
}

struct ItemRow
{
    // Labels the row for the test name generator passed to the suite.
    const char* name;
    bool isUseCMS;
    std::vector<PictureProfileItem> items;
    PictureUnmanaged unmanaged;
    QStringList texts;
};

using Kind = PictureProfileItem::Kind;
constexpr auto kNone = InnerProfileSource::None;

ItemRow managed(const char* name, std::vector<PictureProfileItem> items, QStringList texts)
{
    // Managed rows carry their profile items, with ModuleOff filling the unmanaged field.
    return {name, true, std::move(items), PictureUnmanaged::ModuleOff, std::move(texts)};
}

ItemRow unmanaged(const char* name, PictureUnmanaged why, QStringList texts)
{
    // Unmanaged rows have no items. Only their reason picks the text.
    return {name, false, {}, why, std::move(texts)};
}

class TestPictureItems : public testing::TestWithParam<ItemRow>
{
};

TEST_P(TestPictureItems, ReadAsTheUserSeesThem)
{
    // Builds the viewer's input directly from the row, so the text formatting is checked without
    // opening any window.
    PictureShowing showing;
    showing.isUseCMS = GetParam().isUseCMS;
    showing.items = GetParam().items;
    showing.unmanaged = GetParam().unmanaged;
    EXPECT_EQ(TestPictureViewer::profileItems(showing), GetParam().texts);
}

// The rows show how each source is written: a decoder-embedded profile, a PNG-chunk profile
// (marked with an asterisk), and a named file in parentheses. A link output without a depth prints
// no bpp. Each unmanaged reason gets its own suffix after the fixed "not used" prefix.
INSTANTIATE_TEST_SUITE_P(
    Rows, TestPictureItems,
    testing::Values(
        managed("decoder_profile",
                {{Kind::Input, 1, "sRGB", "", InnerProfileSource::Decoder, 48u},
                 {Kind::Output, 1, "Display", "d.icc", kNone, 48u}},
                {"Вх(1): sRGB (Встроенный), 48 bpp", "Вых(1): Display (d.icc), 48 bpp"}),
        managed("png_chunk_profile",
                {{Kind::Input, 1, "sRGB", "", InnerProfileSource::PngChunk, 24u},
                 {Kind::LinkOutput, 1, "", "", kNone, std::nullopt}},
                {"Вх(1): sRGB (Встроенный*), 24 bpp", "Вых(1): То же (профиль связи с устройством)"}),
        managed("second_transform", {{Kind::Input, 2, "A", "a.icc", kNone, 24u}}, {"Вх(2): A (a.icc), 24 bpp"}),
        unmanaged("module_off", PictureUnmanaged::ModuleOff, {"Профиль не используется "}),
        unmanaged("no_transform", PictureUnmanaged::NoTransformEnabled,
                  {"Профиль не используется Ни одна трансформация не включена"}),
        unmanaged("grey_picture_rgb_profile", PictureUnmanaged::Transform1,
                  {"Профиль не используется (Ошибка трансформации 1)"}),
        unmanaged("transform_2", PictureUnmanaged::Transform2, {"Профиль не используется (Ошибка трансформации 2)"}),
        unmanaged("input_1", PictureUnmanaged::Input1, {"Профиль не используется (Ошибка: вх. профиль трансф. 1)"}),
        unmanaged("output_2", PictureUnmanaged::Output2,
                  {"Профиль не используется (Ошибка: вых. профиль трансф. 2)"})),
    test::RowName());

} // namespace
} // namespace rampello
