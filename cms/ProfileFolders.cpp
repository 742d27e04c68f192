/*
 * Builds the list of folders searched for ICC profiles and searches them. readProfileFolderList
 * and writeProfileFolderList turn the user's extra folders to and from one text, and
 * systemColourFolders and profileSearchFolders put the desktop's folders ahead of those.
 * searchProfiles walks each folder's profile files in turn, reads each through profileFacts and
 * keeps the ones the filter admits. profileClasses and colourSpaceSignatures are fixed tables in
 * the order the module window's lists show them, built once on first use.
 */
#include "cms/ProfileFolders.h"

#include "cms/LcmsHandles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

namespace rampello {

std::vector<std::string> readProfileFolderList(std::string_view text)
{
    std::vector<std::string> folders;
    // Empty text has no items; any other text has at least one, even if that one is empty.
    if (text.empty())
        return folders;
    // `a;"b;c";d` reads as a, b;c and d; a trailing ";" adds one last empty item, so "a;" reads as
    // "a" and "".
    std::size_t at = 0;
    while (true) {
        std::string item;
        // Inside quotes a ";" is plain text; a quote ends the quoted part unless it is doubled.
        if (at < text.size() && text[at] == '"') {
            ++at;
            while (at < text.size()) {
                if (text[at] == '"') {
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        item += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                item += text[at++];
            }
        }
        // Whatever follows a closing quote up to the next ";" belongs to the item as it stands.
        const std::size_t end = std::min(text.find(';', at), text.size());
        item.append(text.substr(at, end - at));
        folders.push_back(std::move(item));
        if (end >= text.size())
            break;
        at = end + 1;
    }
    return folders;
}

std::string writeProfileFolderList(const std::vector<std::string>& folders)
{
    std::string text;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        if (i > 0)
            text += ';';
        const std::string& folder = folders[i];
        // An empty folder is quoted so that a list of only that folder does not become empty text,
        // which would read back as no folders; `""` reads back as one empty item.
        const bool quoted = folder.empty() || folder.find_first_of(";\"") != std::string::npos;
        if (!quoted) {
            text += folder;
            continue;
        }
        text += '"';
        // Each quote is doubled, so the folder say "x" is written as "say ""x""".
        for (char c : folder) {
            if (c == '"')
                text += '"';
            text += c;
        }
        text += '"';
    }
    return text;
}

std::vector<std::string> systemColourFolders(const std::function<std::string(const char*)>& environment)
{
    const std::string home = environment("HOME");
    std::string data = environment("XDG_DATA_HOME");
    // A relative XDG path is invalid and ignored, as the base directory rules say.
    if (data.empty() || data.front() != '/')
        data = home.empty() ? std::string() : home + "/.local/share";
    std::vector<std::string> folders;
    // With neither HOME nor an absolute XDG_DATA_HOME, both per-user folders are left out and only
    // the three system folders remain.
    if (!data.empty())
        folders.push_back(data + "/icc");
    if (!home.empty())
        folders.push_back(home + "/.color/icc");
    folders.insert(folders.end(),
                   {"/usr/local/share/color/icc", "/usr/share/color/icc", "/var/lib/colord/icc"});
    return folders;
}

std::vector<std::string> profileSearchFolders(const std::vector<std::string>& systemFolders,
                                              std::string_view ListDirProfiles)
{
    std::vector<std::string> folders = systemFolders;
    // Empty items name no folder and are dropped here; duplicates are kept.
    for (const std::string& folder : readProfileFolderList(ListDirProfiles))
        if (!folder.empty())
            folders.push_back(folder);
    return folders;
}

std::vector<std::string> profileFilesIn(const std::string& folder)
{
    std::vector<std::string> files;
    std::error_code error;
    // The error_code overloads keep a missing folder, or one that fails while being read, from
    // throwing; the files gathered so far are still returned.
    std::filesystem::directory_iterator entries(folder, error);
    if (error)
        return files;
    for (auto entry = entries; entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (error)
            break;
        const std::string name = entry->path().filename().string();
        if (name.size() < 4)
            continue;
        // These are the name's last four characters; a name of exactly four characters, such as
        // ".icm", also matches.
        const std::string_view extension = std::string_view(name).substr(name.size() - 4);
        const auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
        if (extension[0] != '.' || lower(extension[1]) != 'i' || lower(extension[2]) != 'c')
            continue;
        std::error_code typeError;
        // The cheap name test comes first, and an entry whose type test fails is left out.
        if (entry->is_regular_file(typeError))
            files.push_back(entry->path().string());
    }
    // All paths here share the folder part, so this sorts them by name, in byte order: capitals
    // come before lower case.
    std::sort(files.begin(), files.end());
    return files;
}

const std::vector<ProfileClass>& profileClasses()
{
    // Each bit doubles with the item's position, so a filter can hold one class, or several ORed
    // together.
    static const std::vector<ProfileClass> classes{
        {1, cmsSigInputClass},       {2, cmsSigDisplayClass},   {4, cmsSigOutputClass},
        {8, cmsSigLinkClass},        {16, cmsSigAbstractClass}, {32, cmsSigColorSpaceClass},
        {64, cmsSigNamedColorClass},
    };
    return classes;
}

uint32_t profileClassBit(uint32_t signature)
{
    for (const ProfileClass& profileClass : profileClasses())
        if (profileClass.signature == signature)
            return profileClass.bit;
    return 0;
}

const std::vector<std::string>& colourSpaceSignatures()
{
    // Built once, on the first call: 11 named spaces, MCH1..MCHF, "nmcl", 1CLR..FCLR and "LuvK".
    static const std::vector<std::string> signatures = [] {
        std::vector<std::string> list{"XYZ ", "Lab ", "Luv ", "YCbr", "Yxy ", "RGB ",
                                      "GRAY", "HSV ", "HLS ", "CMYK", "CMY "};
        for (const char* digit : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"})
            list.push_back(std::string("MCH") + digit);
        list.push_back("nmcl");
        for (const char* digit : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"})
            list.push_back(std::string(digit) + "CLR");
        list.push_back("LuvK");
        return list;
    }();
    return signatures;
}

namespace {

void appendUtf8(std::string& text, uint32_t code)
{
    // The encoded length grows with the code point's range; 0x416 takes two bytes, 0xd0 0x96. Code
    // points from 0x110000 up add nothing.
    if (code < 0x80) {
        text += char(code);
    } else if (code < 0x800) {
        text += char(0xc0 | code >> 6);
        text += char(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        text += char(0xe0 | code >> 12);
        text += char(0x80 | (code >> 6 & 0x3f));
        text += char(0x80 | (code & 0x3f));
    } else if (code < 0x110000) {
        text += char(0xf0 | code >> 18);
        text += char(0x80 | (code >> 12 & 0x3f));
        text += char(0x80 | (code >> 6 & 0x3f));
        text += char(0x80 | (code & 0x3f));
    }
}

std::string descriptionOf(cmsHPROFILE profile)
{
    // In Russian where the profile has it.
    return profileDescription(profile, "ru", "RU");
}

} // namespace

std::string profileDescription(cmsHPROFILE profile, const char* language, const char* country)
{
    // At most 256 characters.
    wchar_t buffer[256] = {};
    // The returned count is taken as bytes and divided by the wide character's size; the loop also
    // stops at the first zero and at the buffer's end.
    const cmsUInt32Number bytes = cmsGetProfileInfo(profile, cmsInfoDescription, language, country, buffer,
                                                    sizeof buffer);
    std::string text;
    for (std::size_t i = 0; i < bytes / sizeof(wchar_t) && i < 256 && buffer[i] != 0; ++i) {
        const auto code = uint32_t(buffer[i]);
        // Surrogate values are not characters and have no UTF-8 form, so they are skipped rather
        // than encoded.
        if (code >= 0xd800 && code < 0xe000)
            continue;
        appendUtf8(text, code);
    }
    return text;
}

bool profileFacts(const std::string& path, ProfileFacts& facts)
{
    std::error_code error;
    // A path that is not a regular file is refused before the engine is asked to open it.
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    // The handle closes the profile when this function returns; only the copied signatures and
    // text outlive it.
    const LcmsProfile profile = openProfileFile(path);
    if (!profile)
        return false;
    facts.deviceClass = cmsGetDeviceClass(profile.get());
    facts.colourSpace = cmsGetColorSpace(profile.get());
    facts.description = descriptionOf(profile.get());
    return true;
}

std::vector<FoundProfile> searchProfiles(const std::vector<std::string>& folders, const ProfileFilter& filter)
{
    std::vector<FoundProfile> found;
    for (const std::string& folder : folders)
        for (const std::string& path : profileFilesIn(folder)) {
            ProfileFacts facts;
            if (!profileFacts(path, facts))
                continue;
            // allClasses admits everything, whatever its colour space; otherwise both the
            // signature and the class must match. With the default filter, an "RGB " display
            // profile is listed. An RGB output profile fails on its class bit, since 4 & 2 is 0,
            // and a class missing from the table gets bit 0 and never matches.
            const bool listed =
                filter.allClasses ||
                ((filter.allSignatures || signatureText(facts.colourSpace) == filter.signature) &&
                 (profileClassBit(facts.deviceClass) & filter.classBit) != 0);
            if (listed)
                found.push_back({path, std::filesystem::path(path).filename().string(), facts.description});
        }
    return found;
}

} // namespace rampello
