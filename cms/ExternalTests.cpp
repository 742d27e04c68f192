/*
 * Locates a picture and its description for a test key, and decides where the picture's viewer
 * opens. A slot becomes key text such as "CSF5", made of a modifier prefix, "F" and the key
 * number. imageFileOfKey looks for files named after that text in the folders from
 * externalTestFolders, taking the first folder that has a match. The description is the file of
 * the same name with a ".txt" extension. viewerPlacement puts the viewer below the tool, or
 * centres it when there is no room below.
 */
#include "cms/ExternalTests.h"

#include "ProgramFolders.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace rampello {

std::string groupPrefix(TestKeyGroup group)
{
    switch (group) {
    case TestKeyGroup::Plain:
        return "";
    case TestKeyGroup::Ctrl:
        return "C";
    case TestKeyGroup::Shift:
        return "S";
    case TestKeyGroup::CtrlShift:
        return "CS";
    }
    return "";
}

std::string testKeyText(int slot)
{
    // Example: a slot in the Ctrl+Shift group with key 5 gives "CS" + "F" + "5" = "CSF5".
    return groupPrefix(slotGroup(slot)) + "F" + std::to_string(slotKey(slot));
}

std::optional<TestKeyGroup> modifierGroup(bool ctrl, bool shift, bool alt)
{
    // Any combination with Alt selects no group, so that key press starts no test.
    if (alt)
        return std::nullopt;
    if (ctrl && shift)
        return TestKeyGroup::CtrlShift;
    if (ctrl)
        return TestKeyGroup::Ctrl;
    if (shift)
        return TestKeyGroup::Shift;
    return TestKeyGroup::Plain;
}

std::vector<std::string> externalTestFolders(const std::string& programFolder, const std::string& writableFolder)
{
    const std::string program = withTrailingSlash(programFolder) + kExternalTestsFolder + "/";
    const std::string writable = withTrailingSlash(writableFolder);
    // When both folders are the same it is searched once; otherwise the writable folder comes
    // first, so its files take precedence over the program's.
    if (writable == withTrailingSlash(programFolder))
        return {program};
    return {writable + kExternalTestsFolder + "/", program};
}

namespace {

bool lowerExtensionIs(const std::filesystem::path& path, std::string_view extension)
{
    std::string text = path.extension().string();
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text == extension;
}

bool takesFile(const std::string& name, const std::string& keyText)
{
    // Example: for "F1", "F1.png" is accepted (next character '.'), while "F10.png" is rejected by
    // the check below.
    if (!name.starts_with(keyText))
        return false;
    // "F1" must not take the pictures of F10, F11 and F12.
    if (keyText.ends_with("F1") && name.size() > keyText.size()) {
        const char next = name[keyText.size()];
        if (next == '0' || next == '1' || next == '2')
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string> imageFileOfKey(const std::vector<std::string>& folders, const std::string& keyText)
{
    for (const std::string& folder : folders) {
        std::error_code error;
        std::vector<std::string> names;
        // An unreadable folder sets `error` and yields no entries, so the search moves to the next
        // folder.
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            std::error_code typeError;
            // Folders and ".txt" files are skipped so that a description is never taken as the
            // picture.
            if (entry.is_directory(typeError) || lowerExtensionIs(entry.path(), ".txt"))
                continue;
            const std::string name = entry.path().filename().string();
            if (takesFile(name, keyText))
                names.push_back(name);
        }
        // Directory order differs between file systems; the order of names is the same everywhere.
        if (!names.empty())
            return withTrailingSlash(folder) + *std::min_element(names.begin(), names.end());
    }
    return std::nullopt;
}

std::string descriptionFileOf(const std::string& imagePath)
{
    // A name without an extension gets ".txt" appended.
    return std::filesystem::path(imagePath).replace_extension(".txt").string();
}

ViewerPlacement viewerPlacement(const ScreenRect& tool, const ScreenRect& workArea, ScreenSize viewer,
                                bool stayOnTopSetting)
{
    // The viewer is cut to the work area, and a negative size becomes 0.
    viewer.width = std::max(0, std::min(viewer.width, workArea.width));
    viewer.height = std::max(0, std::min(viewer.height, workArea.height));
    const int32_t toolBottom = tool.top + tool.height;
    const int32_t below = workArea.top + workArea.height - toolBottom;
    ViewerPlacement placement;
    placement.frame = {tool.left, toolBottom, viewer.width, viewer.height};
    placement.stayOnTop = stayOnTopSetting;
    // Example: with a work area from 0 to 1000, a tool bottom at 400 leaves 600; a viewer of
    // height 700 does not fit, so it is centred at top (1000 - 700) / 2 = 150 and kept on top.
    if (below < viewer.height) {
        placement.stayOnTop = true;
        placement.frame.left = workArea.left + (workArea.width - viewer.width) / 2;
        placement.frame.top = workArea.top + (workArea.height - viewer.height) / 2;
    }
    return placement;
}

} // namespace rampello
