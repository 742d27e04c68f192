// The tray's icons: each size from its own render, sizes between renders scaled down from the
// next larger one, and no image-format plug-in loaded on the way.

#include "PngIcon.h"
#include "RowName.h"

#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

QGuiApplication& guiApplication()
{
    static int argc = 1;
    static char name[] = "png_icon_tests";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return application;
}

// A render as it stands in the resources, `side` pixels wide once scaled. Read as PNG by name,
// as the guessing would load the plug-ins.
QImage render(int side, int scaledTo)
{
    QImageReader reader(QStringLiteral(":/icons/MAINICON-%1.png").arg(side), "png");
    reader.setAutoDetectImageFormat(false);
    QPixmap pixmap = QPixmap::fromImage(reader.read());
    if (scaledTo != side)
        pixmap = pixmap.scaled(scaledTo, scaledTo, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Whether a shared library from Qt's image-format plug-in folder is mapped into this process.
bool imageFormatPluginLoaded()
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("/imageformats/") != std::string::npos)
            return true;
    return false;
}

using rampello::test::PrintTo;

struct SizeCase
{
    const char* name;
    int asked;    // the side asked for
    int rendered; // the render it comes from
    int given;    // the side of the pixmap given
};

class PngIconSizes : public testing::TestWithParam<SizeCase>
{
};

TEST_P(PngIconSizes, ComeFromTheRenderThatCoversThem)
{
    guiApplication();
    const SizeCase& c = GetParam();
    const QIcon icon = pngIcon(QStringLiteral(":/icons/MAINICON-%1.png"), {64, 16, 22, 24, 32, 48});
    const QImage image =
        icon.pixmap(QSize(c.asked, c.asked)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_FALSE(imageFormatPluginLoaded());
    ASSERT_EQ(image.size(), QSize(c.given, c.given));
    const QImage expected = render(c.rendered, c.given);
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(image, expected);
    EXPECT_EQ(icon.actualSize(QSize(c.asked, c.asked)), QSize(c.given, c.given));
}

INSTANTIATE_TEST_SUITE_P(Cases, PngIconSizes,
                         testing::Values(SizeCase{"exact_smallest", 16, 16, 16},
                                         SizeCase{"exact", 32, 32, 32},
                                         SizeCase{"between_scaled_down", 20, 22, 20},
                                         SizeCase{"below_smallest_scaled_down", 8, 16, 8},
                                         SizeCase{"above_largest_not_scaled_up", 128, 64, 64}),
                         rampello::test::RowName());

TEST(PngIcon, ListsItsRendersAndAMissingOneGivesNothing)
{
    guiApplication();
    const QIcon icon = pngIcon(QStringLiteral(":/icons/MAINICON-%1.png"), {16, 22});
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {22, 22}}));
    const QIcon missing = pngIcon(QStringLiteral(":/icons/NOSUCHICON-%1.png"), {16});
    EXPECT_TRUE(missing.pixmap(QSize(16, 16)).isNull());
    EXPECT_FALSE(imageFormatPluginLoaded());
}

} // namespace
