// The colour module as the correction tool uses it: its tables drawn through the monitor's
// transforms, the tables that turn red when a transform fails, the module check box (Ctrl+Y) and
// the "CMM" button (Ctrl+Alt+Y). Offscreen, on simulated displays, with profiles made here.

#include "cms/ColourModuleWindow.h"
#include "cms/ColourTransforms.h"
#include "cms/TTestImagePanel.h"
#include "cms/TestTableWindow.h"
#include "correction/CorrectionWindow.h"
#include "correction/TestTableControls.h"

#include "../cms/TestProfiles.h"
#include "CorrectionWindowFixture.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace rampello {
namespace {

class ToolColourModule : public test::CorrectionWindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::makeDeviceLink(link, 2.6));
        ASSERT_TRUE(test::makeGrayProfile(gray));
        CorrectionWindowFixture::SetUp();
    }

    void beforeShow() override
    {
        settings().ColorSpaceName = "Пользовательское";
        settings().CustomGamma = 2.2;
        TCMM& cmm = form->MyMonitors()[0].CMM;
        cmm = moduleSettings;
    }

    TCMM& cmm() const { return form->MyMonitors()[0].CMM; }
    TestTableWindow* table(CorrectionWindow* tool) const { return tool->testTables().tables().table(0); }

    // What the link makes of each colour of the drawing, computed apart from the module: one
    // transform of the engine over each pixel.
    static QImage throughLink(const QImage& drawing, const std::string& path)
    {
        LcmsProfile profile(cmsOpenProfileFromFile(path.c_str(), "r"));
        LcmsTransform transform(
            cmsCreateTransform(profile.get(), TYPE_BGRA_8, nullptr, TYPE_BGRA_8, 0, cmsFLAGS_NOOPTIMIZE));
        QImage converted = drawing.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < converted.height(); ++y)
            cmsDoTransform(transform.get(), converted.scanLine(y), converted.scanLine(y),
                           cmsUInt32Number(converted.width()));
        return converted;
    }

    test::TemporaryFolder profiles;
    std::string link = profiles.file("link.icc");
    std::string gray = profiles.file("gray.icc");
    TCMM moduleSettings = [this] {
        TCMM settings;
        settings.UseCMM = true;
        settings.UseTransform1 = true;
        settings.inProfileFilename1 = link;
        return settings;
    }();
};

TEST_F(ToolColourModule, TablesShowTheirDrawingThroughTheDeviceLink)
{
    CorrectionWindow* tool = openTool();
    ASSERT_TRUE(tool && table(tool));
    EXPECT_TRUE(tool->testTables().moduleCheck()->isChecked());
    EXPECT_TRUE(tool->testTables().moduleCheck()->isEnabled());
    key(tool, Qt::Key_Period); // point 129

    TTestImagePanel* panel = table(tool)->TestImagePanel();
    ASSERT_TRUE(panel->drawnLevels());
    EXPECT_TRUE(panel->isUseCMS);
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::black));

    // The grey level is looked up in the link's colour table: a darker display shows a lower grey.
    std::vector<CmsNote> notes;
    ProfileCache cache;
    const std::optional<ColorTable> table =
        GenerateColorTable({{cache.open(link), nullptr, {}}}, &cache, notes);
    ASSERT_TRUE(table);
    EXPECT_EQ(panel->drawnLevels()->G, table->GetColorCMM(129));
    EXPECT_LT(panel->drawnLevels()->G, 129);

    QImage drawing;
    TTestImagePanel::drawPicture(drawing, panel->deviceSquare(), panel->MyCanvasPanel()->devicePixelRatioF(),
                                 *panel->drawnLevels());
    const QImage shown = panel->MyCanvasPanel()->Canvas();
    ASSERT_EQ(shown.size(), drawing.size());
    EXPECT_NE(shown, drawing) << "the link changes the greys";
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), throughLink(drawing, link));

    // Ctrl+Y switches the module off: the table shows its plain drawing.
    key(tool, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(cmm().UseCMM);
    EXPECT_FALSE(panel->isUseCMS);
    EXPECT_EQ(panel->drawnLevels()->G, 129);
}

TEST_F(ToolColourModule, ProfileThatCannotBeOpenedSwitchesTheModuleOff)
{
    cmm().inProfileFilename1 = profiles.file("gone.icc");
    std::vector<std::string> messages;
    CorrectionWindow* tool = openTool(0, &messages);
    ASSERT_TRUE(tool);
    EXPECT_TRUE(messages.empty()) << "the check at showing says nothing";
    EXPECT_FALSE(cmm().UseCMM);
    QCheckBox* check = tool->testTables().moduleCheck();
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(check->isEnabled());
    EXPECT_EQ(table(tool)->TestImagePanel()->drawnLevels()->G, 128) << "the colour table is the identity";

    // Ctrl+Alt+Y opens the module window and closes it again.
    key(tool, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
    QWidget* module = form->monitorWindows()[0].FormCMM;
    ASSERT_TRUE(module);
    EXPECT_TRUE(qobject_cast<ColourModuleWindow*>(module));
    key(tool, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_FALSE(form->monitorWindows()[0].FormCMM);

    // Closing the window stored what its lists show: no input profile found, so none.
    EXPECT_EQ(cmm().inProfileFilename1, "");

    // Ticked again while the settings cannot serve: the reason, and the module window to mend them.
    check->setEnabled(true);
    messages = test::answeringMessageBoxes([&] { check->click(); });
    EXPECT_EQ(messages, std::vector<std::string>{"Входной профиль в трансформации 1 не определён: "});
    EXPECT_FALSE(check->isChecked());
    EXPECT_TRUE(form->monitorWindows()[0].FormCMM);
}

TEST_F(ToolColourModule, TransformThatDoesNotFitTheTableLeavesItRedAndSaysWhy)
{
    cmm().inProfileFilename1 = gray;
    cmm().systemProfile1 = false;
    cmm().outProfileFilename1 = gray;
    // The notes come with the redraws, also those after the tool has shown.
    CorrectionWindow* tool = nullptr;
    const std::vector<std::string> messages = test::answeringMessageBoxes([&] {
        tool = openTool();
        QTest::qWait(200);
    });
    ASSERT_TRUE(tool);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), "Профиль GRAY не может быть ассоциирован с изображением RGB");
    TTestImagePanel* panel = table(tool)->TestImagePanel();
    EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(Qt::red));
    EXPECT_TRUE(cmm().UseCMM) << "a picture that does not fit leaves the module on";
}

} // namespace
} // namespace rampello
