// The overseer hears of changes to the files it reads: written in place, replaced, deleted,
// created where they were missing, reached through a link; and not of other files beside them.

#include "FileWatch.h"
#include "ProgramRun.h"
#include "Readable.h"
#include "RowName.h"
#include "TextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;

namespace rampello {
namespace {

using test::PrintTo;

void append(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::app) << text;
}

struct WatchRow
{
    const char* name;
    std::function<void(const std::string& folder)> before; // the files as they are when watching starts
    const char* watched;                                   // relative to the folder
    std::function<void(const std::string& folder)> change;
    bool heard;
};

const WatchRow kWatchRows[] = {
    {"written_in_place", [](const std::string& f) { writeFileAtomically(f + "/a.crv3", "1"); }, "a.crv3",
     [](const std::string& f) { append(f + "/a.crv3", "2"); }, true},
    {"replaced_by_a_rename", [](const std::string& f) { writeFileAtomically(f + "/a.crv3", "1"); }, "a.crv3",
     [](const std::string& f) { writeFileAtomically(f + "/a.crv3", "2"); }, true},
    {"deleted", [](const std::string& f) { writeFileAtomically(f + "/a.crv3", "1"); }, "a.crv3",
     [](const std::string& f) { fs::remove(f + "/a.crv3"); }, true},
    {"touched", [](const std::string& f) { writeFileAtomically(f + "/a.crv3", "1"); }, "a.crv3",
     [](const std::string& f) {
         fs::last_write_time(f + "/a.crv3", fs::last_write_time(f + "/a.crv3") - std::chrono::hours(1));
     },
     true},
    {"created_where_it_was_missing", [](const std::string&) {}, "a.crv3",
     [](const std::string& f) { writeFileAtomically(f + "/a.crv3", "1"); }, true},
    {"its_missing_folder_created", [](const std::string&) {}, "config/autostart/Rampello.desktop",
     [](const std::string& f) { fs::create_directories(f + "/config"); }, true},
    {"its_target_written_through_a_link",
     [](const std::string& f) {
         fs::create_directories(f + "/elsewhere");
         writeFileAtomically(f + "/elsewhere/a.crv3", "1");
         fs::create_symlink(f + "/elsewhere/a.crv3", f + "/link.crv3");
     },
     "link.crv3", [](const std::string& f) { append(f + "/elsewhere/a.crv3", "2"); }, true},
    {"another_file_beside_it",
     [](const std::string& f) {
         writeFileAtomically(f + "/a.crv3", "1");
         writeFileAtomically(f + "/b.crv3", "1");
     },
     "a.crv3",
     [](const std::string& f) {
         writeFileAtomically(f + "/b.crv3", "2");
         writeFileAtomically(f + "/c.crv3", "1");
     },
     false},
    {"another_folder_created_above_a_missing_one", [](const std::string&) {},
     "config/autostart/Rampello.desktop", [](const std::string& f) { fs::create_directories(f + "/cache"); },
     false},
};

class FileChanges : public testing::TestWithParam<WatchRow>
{
};

TEST_P(FileChanges, AreHeardOfWhenTheyConcernAWatchedFile)
{
    const WatchRow& row = GetParam();
    const test::TemporaryFolder folder;
    row.before(folder.path());
    FileWatch watch;
    ASSERT_GE(watch.signal(), 0);
    ASSERT_TRUE(watch.watch({folder.file(row.watched)}));
    EXPECT_FALSE(watch.takeNews());
    row.change(folder.path());
    // inotify queues an event within the call that makes it: it is there once the change is done.
    EXPECT_EQ(watch.takeNews(), row.heard);
    EXPECT_FALSE(watch.takeNews()) << "news is taken once";
}

INSTANTIATE_TEST_SUITE_P(Cases, FileChanges, testing::ValuesIn(kWatchRows), test::RowName());

TEST(FileWatch, FollowsTheFilesAsTheyComeAndGo)
{
    const test::TemporaryFolder folder;
    const std::string entry = folder.file("config/autostart/Rampello.desktop");
    FileWatch watch;
    ASSERT_TRUE(watch.watch({entry}));

    // The missing folders come one by one; each watch looks again after news.
    fs::create_directories(folder.file("config/autostart"));
    ASSERT_TRUE(watch.takeNews());
    ASSERT_TRUE(watch.watch({entry}));
    writeFileAtomically(entry, "[Desktop Entry]\n");
    EXPECT_TRUE(watch.takeNews());
    ASSERT_TRUE(watch.watch({entry}));
    append(entry, "Name=Rampello\n");
    EXPECT_TRUE(watch.takeNews());

    // Files no longer read are no longer watched.
    writeFileAtomically(folder.file("a.crv3"), "1");
    ASSERT_TRUE(watch.watch({entry, folder.file("a.crv3")}));
    ASSERT_FALSE(watch.takeNews());
    ASSERT_TRUE(watch.watch({entry}));
    append(folder.file("a.crv3"), "2");
    EXPECT_FALSE(watch.takeNews());

    // A watched folder that goes away takes its watch with it: that is news.
    fs::remove_all(folder.file("config"));
    EXPECT_TRUE(watch.takeNews());
    ASSERT_TRUE(watch.watch({entry}));
    fs::create_directories(folder.file("config/autostart"));
    EXPECT_TRUE(watch.takeNews());
}

// What happens to a watched file between one takeNews() and the next watch(): the overseer reads
// the files, and only then watches the files it has just read. A write in that time must not be
// lost with the watch of the files before.
struct RewatchRow
{
    const char* name;
    // After the first watch and its news are taken; the watch then follows `watchedThen`.
    std::function<void(FileWatch& watch, const std::string& folder)> meanwhile;
    std::vector<const char*> watchedThen; // relative to the folder
    bool heard;
};

const RewatchRow kRewatchRows[] = {
    {"written_in_place_as_the_files_to_watch_change",
     [](FileWatch&, const std::string& f) { append(f + "/a.crv3", "2"); },
     {"a.crv3", "b.crv3"},
     true},
    {"written_again_after_news_before_watching_again",
     [](FileWatch& watch, const std::string& f) {
         append(f + "/a.crv3", "2");
         ASSERT_TRUE(watch.takeNews());
         append(f + "/a.crv3", "3");
     },
     {"a.crv3"},
     true},
    {"written_as_the_link_to_it_changes_its_target",
     [](FileWatch&, const std::string& f) {
         fs::create_directories(f + "/elsewhere");
         writeFileAtomically(f + "/elsewhere/a.crv3", "1");
         fs::remove(f + "/link.crv3");
         fs::create_symlink(f + "/elsewhere/a.crv3", f + "/link.crv3");
     },
     {"a.crv3", "link.crv3"},
     true},
    {"nothing_written_as_the_files_to_watch_change",
     [](FileWatch&, const std::string&) {},
     {"a.crv3", "b.crv3"},
     false},
    {"another_file_written_as_the_files_to_watch_change",
     [](FileWatch&, const std::string& f) { append(f + "/c.crv3", "2"); },
     {"a.crv3", "b.crv3"},
     false},
};

class ChangesBeforeWatchingAgain : public testing::TestWithParam<RewatchRow>
{
};

TEST_P(ChangesBeforeWatchingAgain, AreHeardOfAfterTheWatchFollowsTheFiles)
{
    const RewatchRow& row = GetParam();
    const test::TemporaryFolder folder;
    for (const char* name : {"a.crv3", "b.crv3", "c.crv3"})
        writeFileAtomically(folder.file(name), "1");
    fs::create_symlink(folder.file("c.crv3"), folder.file("link.crv3"));
    FileWatch watch;
    ASSERT_TRUE(watch.watch({folder.file("a.crv3"), folder.file("link.crv3")}));
    ASSERT_FALSE(watch.takeNews());

    row.meanwhile(watch, folder.path());
    std::vector<std::string> files;
    for (const char* name : row.watchedThen)
        files.push_back(folder.file(name));
    ASSERT_TRUE(watch.watch(files));
    EXPECT_EQ(watch.takeNews(), row.heard);
    EXPECT_FALSE(watch.takeNews()) << "news is taken once";

    // The files watched then are heard of from now on.
    ASSERT_TRUE(watch.watch(files));
    append(files.back(), "4");
    EXPECT_TRUE(watch.takeNews());
}

INSTANTIATE_TEST_SUITE_P(Cases, ChangesBeforeWatchingAgain, testing::ValuesIn(kRewatchRows), test::RowName());

TEST(FileWatch, ItsSignalTellsOfNews)
{
    const test::TemporaryFolder folder;
    FileWatch watch;
    ASSERT_TRUE(watch.watch({folder.file("a.crv3")}));
    EXPECT_FALSE(test::readable(watch.signal(), 0));
    writeFileAtomically(folder.file("a.crv3"), "1");
    EXPECT_TRUE(test::readable(watch.signal(), 0));
    EXPECT_TRUE(watch.takeNews());
    EXPECT_FALSE(test::readable(watch.signal(), 0));
}

} // namespace
} // namespace rampello
