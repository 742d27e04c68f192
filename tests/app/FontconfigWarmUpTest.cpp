#include "FontconfigWarmUp.h"

#include "RowName.h"

#include <gtest/gtest.h>

// fontconfig keeps what it parsed at its start on purpose (fuzz/lsan.supp names the function).
// The library has no frame pointers: only a full unwind of each allocation reaches that function,
// so this program, the one that starts fontconfig itself, unwinds fully under AddressSanitizer;
// the others unwind by frame pointers, which costs a third of the time.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
extern "C" const char* __asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
#endif
#endif

namespace rampello {
namespace {

// Rampello's window mode starts fontconfig on a thread while its window part loads. The installed
// fontconfig starts (a wrong library or entry name would quietly leave all the work to Qt, on the
// main thread again); a library that is missing, or that is no fontconfig, starts nothing and
// holds nothing up: the window then goes on as before, Qt reading the fonts itself.
struct WarmUpCase
{
    const char* name;
    const char* library;
    bool starts;
};
using test::PrintTo;

class FontconfigWarmUpWith : public testing::TestWithParam<WarmUpCase>
{
};

TEST_P(FontconfigWarmUpWith, StartsFontconfigOrNothing)
{
    {
        // A window part that cannot be loaded ends the program without asking for the fonts: the
        // thread is awaited all the same, not left running into the exit (an unjoined std::thread
        // ends the process).
        const FontconfigWarmUp unawaited(GetParam().library);
    }
    FontconfigWarmUp warmUp(GetParam().library);
    EXPECT_EQ(warmUp.await(), GetParam().starts);
    EXPECT_EQ(warmUp.await(), GetParam().starts); // asked again: the same answer, nothing to wait for
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, FontconfigWarmUpWith,
    testing::Values(WarmUpCase{"the_installed_fontconfig", FontconfigWarmUp::kLibrary, true},
                    WarmUpCase{"a_library_not_installed", "librampello-no-such-library.so.1", false},
                    WarmUpCase{"a_library_without_FcInit", "libm.so.6", false}),
    test::RowName());

} // namespace
} // namespace rampello
