/*
 * Parameterised GoogleTest checks of the external test picture helpers: slot numbers and key
 * names, modifier keys and key groups, which file in the test picture folders a key opens, the
 * folder list, description paths, and where the viewer window goes beside the tool. File cases
 * build real folders under a temporary root, so lookups run against the file system. test::RowName
 * turns each row's name into its test name.
 */
#include "cms/ExternalTests.h"

#include "ProgramRun.h"
#include "RowName.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace rampello {
namespace {

using test::PrintTo;

// Slots run in groups of twelve in the order plain, Ctrl, Shift, Ctrl+Shift: slot 25 is 2×12+1, so
// the Shift group's second key, "SF2". The loop checks that splitting each slot into group and key
// and joining them back gives the same slot.
TEST(ExternalTestKeys, SlotsRunThroughTheGroupsInOrder)
{
    EXPECT_EQ(testKeyText(0), "F1");
    EXPECT_EQ(testKeyText(11), "F12");
    EXPECT_EQ(testKeyText(12), "CF1");
    EXPECT_EQ(testKeyText(25), "SF2");
    EXPECT_EQ(testKeyText(47), "CSF12");
    for (int slot = 0; slot < kTestImageSlots; ++slot)
        EXPECT_EQ(testImageSlot(slotGroup(slot), slotKey(slot)), slot);
}

struct ModifierRow
{
    const char* name;
    bool ctrl, shift, alt;
    // Empty when no group is chosen, which every row with Alt held expects, whatever Ctrl and
    // Shift are.
    std::optional<TestKeyGroup> group;
};

class ExternalTestModifiers : public testing::TestWithParam<ModifierRow>
{
};

TEST_P(ExternalTestModifiers, ChooseTheGroupUnlessAltIsHeld)
{
    const ModifierRow& row = GetParam();
    EXPECT_EQ(modifierGroup(row.ctrl, row.shift, row.alt), row.group);
}

INSTANTIATE_TEST_SUITE_P(Rows, ExternalTestModifiers,
                         testing::Values(ModifierRow{"none", false, false, false, TestKeyGroup::Plain},
                                         ModifierRow{"ctrl", true, false, false, TestKeyGroup::Ctrl},
                                         ModifierRow{"shift", false, true, false, TestKeyGroup::Shift},
                                         ModifierRow{"ctrl_shift", true, true, false, TestKeyGroup::CtrlShift},
                                         ModifierRow{"alt", false, false, true, std::nullopt},
                                         ModifierRow{"alt_shift", false, true, true, std::nullopt},
                                         ModifierRow{"alt_ctrl_shift", true, true, true, std::nullopt}),
                         test::RowName());

struct FileRow
{
    const char* name;
    std::vector<std::string> files; // in the program's folder; a trailing '/' makes a folder
    std::vector<std::string> ownFiles; // in the user's folder
    std::string key;
    std::string chosen; // "" when nothing opens; "own/" for the user's folder
};

class ExternalTestFiles : public testing::TestWithParam<FileRow>
{
};

// Makes the folder and its parents, then each entry: a name ending in '/' as a folder, any other
// as a file holding one byte, so no picture is empty.
void makeFiles(const std::string& folder, const std::vector<std::string>& names)
{
    std::filesystem::create_directories(folder);
    for (const std::string& name : names) {
        if (name.ends_with('/'))
            std::filesystem::create_directories(folder + name);
        else
            std::ofstream(folder + name) << "x";
    }
}

TEST_P(ExternalTestFiles, TheKeyTakesItsFirstPicture)
{
    const FileRow& row = GetParam();
    const test::TemporaryFolder root;
    const std::string program = root.path() + "/program/";
    const std::string own = root.path() + "/own/";
    makeFiles(program + kExternalTestsFolder + "/", row.files);
    makeFiles(own + kExternalTestsFolder + "/", row.ownFiles);
    // With no files of the user's own, the program folder also stands in as the user's folder, and
    // externalTestFolders gives it only once.
    const std::vector<std::string> folders = externalTestFolders(program, row.ownFiles.empty() ? program : own);

    const std::optional<std::string> chosen = imageFileOfKey(folders, row.key);
    if (row.chosen.empty()) {
        EXPECT_EQ(chosen, std::nullopt);
        return;
    }
    // Drops the four characters of "own/" and builds the full path under the folder the row names.
    const std::string expected = row.chosen.starts_with("own/")
                                     ? own + kExternalTestsFolder + "/" + row.chosen.substr(4)
                                     : program + kExternalTestsFolder + "/" + row.chosen;
    EXPECT_EQ(chosen, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ExternalTestFiles,
    testing::Values(
        FileRow{"f1_takes_f1_with_a_letter_not_f10", {"F10 bars.png", "F1b.png", "F1a.png"}, {}, "F1", "F1a.png"},
        FileRow{"f1_with_only_f10_opens_nothing", {"F10.png", "F11.png", "F12.png"}, {}, "F1", ""},
        FileRow{"f1_takes_f13", {"F13.png"}, {}, "F1", "F13.png"},
        FileRow{"f10_takes_its_own", {"F10.png", "F1.png"}, {}, "F10", "F10.png"},
        FileRow{"cf1_does_not_take_cf10", {"CF10.png", "CF1 grey.png"}, {}, "CF1", "CF1 grey.png"},
        FileRow{"f1_does_not_take_cf1", {"CF1.png"}, {}, "F1", ""},
        FileRow{"descriptions_are_not_pictures", {"F2.txt", "F2.TXT", "F2.jpg"}, {}, "F2", "F2.jpg"},
        FileRow{"only_a_description", {"F2.txt"}, {}, "F2", ""},
        FileRow{"folders_are_not_pictures", {"F3 set/", "F3z.png"}, {}, "F3", "F3z.png"},
        FileRow{"no_folder_opens_nothing", {}, {}, "F4", ""},
        FileRow{"users_own_picture_takes_the_key", {"F5 shipped.png"}, {"F5 mine.png"}, "F5", "own/F5 mine.png"},
        FileRow{"shipped_picture_when_the_user_has_none", {"F6 shipped.png"}, {"F5 mine.png"}, "F6",
                "F6 shipped.png"}),
    test::RowName());

// A trailing slash does not matter when the two folders are compared. When they differ the user's
// folder comes first, which is how a user's picture wins over a shipped one.
TEST(ExternalTestFolders, AWritableProgramFolderIsTheOnlyOne)
{
    EXPECT_EQ(externalTestFolders("/opt/r", "/opt/r/"), std::vector<std::string>{"/opt/r/External_Tests/"});
    EXPECT_EQ(externalTestFolders("/usr/lib/r/", "/home/u/.local/share/Vortanov/Rampello/"),
              (std::vector<std::string>{"/home/u/.local/share/Vortanov/Rampello/External_Tests/",
                                        "/usr/lib/r/External_Tests/"}));
}

// Only the last extension is replaced, and a name with none gets ".txt" added.
TEST(ExternalTestFiles, DescriptionIsTheSamePathWithTxt)
{
    EXPECT_EQ(descriptionFileOf("/p/External_Tests/F1 grey.ramp.png"), "/p/External_Tests/F1 grey.ramp.txt");
    EXPECT_EQ(descriptionFileOf("/p/External_Tests/F2"), "/p/External_Tests/F2.txt");
}

struct PlacementRow
{
    const char* name;
    ScreenRect tool;
    ScreenRect workArea;
    ScreenSize viewer;
    bool stayOnTopSetting;
    ViewerPlacement expected;
};

class ExternalTestPlacement : public testing::TestWithParam<PlacementRow>
{
};

TEST_P(ExternalTestPlacement, BelowTheToolOrCentred)
{
    const PlacementRow& row = GetParam();
    const ViewerPlacement placement = viewerPlacement(row.tool, row.workArea, row.viewer, row.stayOnTopSetting);
    EXPECT_EQ(placement.frame.left, row.expected.frame.left);
    EXPECT_EQ(placement.frame.top, row.expected.frame.top);
    EXPECT_EQ(placement.frame.width, row.expected.frame.width);
    EXPECT_EQ(placement.frame.height, row.expected.frame.height);
    EXPECT_EQ(placement.stayOnTop, row.expected.stayOnTop);
}

// Below the tool means top = 50 + 400 = 450, and 450 + 223 = 673 fits in 1040. A tool 818 tall
// gives 818 + 223 = 1041, one past the bottom, so the viewer is centred at (1920 − 300) / 2 = 810,
// (1040 − 223) / 2 = 408 with the half pixel dropped, and kept on top although the setting is off.
// A viewer larger than the work area is cut to it and also kept on top.
INSTANTIATE_TEST_SUITE_P(
    Rows, ExternalTestPlacement,
    testing::Values(
        PlacementRow{"room_below", {100, 50, 600, 400}, {0, 0, 1920, 1040}, {300, 223}, false,
                     {{100, 450, 300, 223}, false}},
        PlacementRow{"room_below_setting_on_top", {100, 50, 600, 400}, {0, 0, 1920, 1040}, {300, 223}, true,
                     {{100, 450, 300, 223}, true}},
        PlacementRow{"exactly_enough_room", {0, 0, 600, 817}, {0, 0, 1920, 1040}, {300, 223}, false,
                     {{0, 817, 300, 223}, false}},
        PlacementRow{"one_pixel_short_is_centred", {0, 0, 600, 818}, {0, 0, 1920, 1040}, {300, 223}, false,
                     {{810, 408, 300, 223}, true}},
        PlacementRow{"second_monitor", {2000, 100, 600, 400}, {1920, 0, 1280, 1024}, {640, 500}, false,
                     {{2000, 500, 640, 500}, false}},
        PlacementRow{"larger_than_the_screen_is_cut_to_it", {0, 0, 600, 400}, {0, 0, 1920, 1040}, {6000, 4023},
                     false, {{0, 0, 1920, 1040}, true}}),
    test::RowName());

} // namespace
} // namespace rampello
