#pragma once
// The external test pictures' keys and files: 48 slots, one per function key F1..F12 plain, with
// Ctrl, with Shift and with Ctrl+Shift; the text each key's files begin with; which file of the
// folder a key shows and where its description is.

#include "ScreenRect.h"

#include <optional>
#include <string>
#include <vector>

namespace rampello {

constexpr int kTestImageSlots = 48;
constexpr int kTestImageKeys = 12;
constexpr char kExternalTestsFolder[] = "External_Tests";

// The modifier groups of the keys, in slot order: slot = 12 * group + (key - 1).
enum class TestKeyGroup
{
    Plain,     // "F1"
    Ctrl,      // "CF1"
    Shift,     // "SF1"
    CtrlShift, // "CSF1"
};

constexpr int testImageSlot(TestKeyGroup group, int key)
{
    return kTestImageKeys * int(group) + key - 1;
}
constexpr TestKeyGroup slotGroup(int slot)
{
    return TestKeyGroup(slot / kTestImageKeys);
}
constexpr int slotKey(int slot)
{
    return slot % kTestImageKeys + 1;
}

// "", "C", "S", "CS": the group's part of a key text.
std::string groupPrefix(TestKeyGroup group);
// The key text of a slot: "F1", "CF12", "SF3", "CSF10".
std::string testKeyText(int slot);

// The group the held modifiers select; nothing while Alt is held (the labels stay as they are).
std::optional<TestKeyGroup> modifierGroup(bool ctrl, bool shift, bool alt);

// Where the pictures are looked for, in order: the program folder's "External_Tests/"; when the
// program folder cannot be written (an installed package), `writableFolder` (see
// writableProgramFolder: the per-user folder then) is another, looked in first, so that a user's
// own picture can take a key.
std::vector<std::string> externalTestFolders(const std::string& programFolder, const std::string& writableFolder);

// The picture of a key: the first file by name, in the first folder that has one, whose name
// begins with the key text and whose extension is not ".txt"; for the keys of F1 not one whose
// name goes on with "0", "1" or "2" (those are F10..F12).
std::optional<std::string> imageFileOfKey(const std::vector<std::string>& folders, const std::string& keyText);

// The description of a picture: the same path with the extension ".txt".
std::string descriptionFileOf(const std::string& imagePath);

// Where a viewer opens: its left edge at the tool window's, its top at the tool window's bottom
// edge, on top only when the setting asks; when the work area below the tool is too short, on
// top and centred on the screen. A viewer larger than the work area is cut to it.
struct ViewerPlacement
{
    ScreenRect frame;
    bool stayOnTop = false;
};
ViewerPlacement viewerPlacement(const ScreenRect& tool, const ScreenRect& workArea, ScreenSize viewer,
                                bool stayOnTopSetting);

} // namespace rampello
