#pragma once
// Where the module looks for ICC profiles: the colour folders of this desktop, then the user's
// extra folders, kept as one ";"-delimited text (ListDirProfiles), and what a search finds in them.

#include <lcms2.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rampello {

// The extra folders of ListDirProfiles, read with the rules the list is written with: items
// separated by ";", an item that starts with a double quote runs to its closing quote (a doubled
// quote inside is one quote), so a folder whose name holds ";" stays one folder.
std::vector<std::string> readProfileFolderList(std::string_view ListDirProfiles);
// The list as ListDirProfiles keeps it: an item with ";" or a double quote (or an empty one) is
// quoted, with its quotes doubled.
std::string writeProfileFolderList(const std::vector<std::string>& folders);

// The desktop's ICC folders in search order: $XDG_DATA_HOME/icc (~/.local/share/icc),
// ~/.color/icc, /usr/local/share/color/icc, /usr/share/color/icc, /var/lib/colord/icc.
// `environment` gives a variable's value ("" when unset).
std::vector<std::string> systemColourFolders(const std::function<std::string(const char*)>& environment);

// The desktop's folders, then the extra folders in their order (a folder listed twice is
// searched twice).
std::vector<std::string> profileSearchFolders(const std::vector<std::string>& systemFolders,
                                              std::string_view ListDirProfiles);

// The files of a folder whose name matches "*.ic?" in any case (.icc, .icm, .ICC), by name. A
// missing or unreadable folder has none.
std::vector<std::string> profileFilesIn(const std::string& folder);

// The profile classes of the module window's class list, item order = bit order.
struct ProfileClass
{
    uint32_t bit;
    uint32_t signature; // ICC class signature
};
const std::vector<ProfileClass>& profileClasses();
// The bit of a class signature, 0 for a class not in the list.
uint32_t profileClassBit(uint32_t signature);

// The 43 colour-space signatures of the module window's list, four characters each; item 5 is
// "RGB ".
const std::vector<std::string>& colourSpaceSignatures();

struct ProfileFilter
{
    uint32_t classBit = 2;   // one bit of profileClasses()
    bool allClasses = false; // "Выбрать всё" of the class list: every profile, whatever it is
    std::string signature = "RGB ";
    bool allSignatures = false;
};

struct FoundProfile
{
    std::string path;
    std::string fileName;
    std::string description; // UTF-8
};

// Every profile of the folders (in their order) that the filter lets through; files that cannot be
// opened as profiles are skipped.
std::vector<FoundProfile> searchProfiles(const std::vector<std::string>& folders,
                                         const ProfileFilter& filter);

// The description of a profile file, and its class and colour-space signatures; false when it
// cannot be opened.
struct ProfileFacts
{
    uint32_t deviceClass = 0;
    uint32_t colourSpace = 0;
    std::string description;
};
bool profileFacts(const std::string& path, ProfileFacts& facts);

// A profile's description in that language and country (UTF-8, at most 256 characters).
std::string profileDescription(cmsHPROFILE profile, const char* language, const char* country);

} // namespace rampello
