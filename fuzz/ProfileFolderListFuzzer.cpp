// readProfileFolderList: any bytes as the "ListDirProfiles" value of the settings file. The
// reader never throws; what it reads, written back and read again, is the same list, so a
// folder keeps its name however often the module window stores the list.
#include "FuzzSupport.h"
#include "cms/ProfileFolders.h"

using namespace rampello;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::inputText(data, size);
    std::vector<std::string> folders;
    fuzz::onlyDocumentedExceptions<>([&] { folders = readProfileFolderList(text); });
    FUZZ_CHECK(text.empty() == folders.empty());
    for (const std::string& folder : folders)
        FUZZ_CHECK(folder.size() <= text.size());

    const std::string written = writeProfileFolderList(folders);
    FUZZ_CHECK(readProfileFolderList(written) == folders);
    FUZZ_CHECK(writeProfileFolderList(readProfileFolderList(written)) == written);

    // The search gets the same folders, the empty ones left out.
    const std::vector<std::string> searched = profileSearchFolders({}, text);
    std::size_t nonEmpty = 0;
    for (const std::string& folder : folders)
        nonEmpty += folder.empty() ? 0 : 1;
    FUZZ_CHECK(searched.size() == nonEmpty);
    return 0;
}
