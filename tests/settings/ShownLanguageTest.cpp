/*
 * Table test of showsRussian. An explicit Russian or English choice decides by itself. Automatic
 * follows the messages language number, given directly, as kUnspecifiedLanguage, or as
 * posixLocaleLanguage derives it from a locale string.
 */
#include "ShownLanguage.h"

#include "LanguageIdentifier.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace rampello {
namespace {

struct ShownCase
{
    const char* name;
    LanguageChoice choice;
    int messagesLanguage;
    bool russian;
    // Lets GoogleTest print a row as its name in failure messages instead of its bytes.
    friend std::ostream& operator<<(std::ostream& out, const ShownCase& row) { return out << row.name; }
};

class ShownLanguages : public testing::TestWithParam<ShownCase>
{
};

TEST_P(ShownLanguages, FollowTheChoiceAndForAutomaticTheRussianGroup)
{
    EXPECT_EQ(showsRussian(GetParam().choice, GetParam().messagesLanguage), GetParam().russian);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShownLanguages,
    testing::Values(ShownCase{"automatic_ukrainian", LanguageChoice::Automatic, 1058, true},
                    ShownCase{"automatic_german", LanguageChoice::Automatic, 1031, false},
                    ShownCase{"automatic_unknown_locale", LanguageChoice::Automatic, kUnspecifiedLanguage, false},
                    ShownCase{"automatic_from_uk_UA_locale", LanguageChoice::Automatic,
                              posixLocaleLanguage("uk_UA.UTF-8"), true},
                    ShownCase{"automatic_from_de_DE_locale", LanguageChoice::Automatic,
                              posixLocaleLanguage("de_DE.UTF-8"), false},
                    ShownCase{"russian_on_a_german_system", LanguageChoice::Russian, 1031, true},
                    ShownCase{"english_on_a_russian_system", LanguageChoice::English, 1049, false},
                    ShownCase{"stored_2073_reads_as_russian", languageChoiceOf(2073), 1031, true}),
    test::RowName());

} // namespace
} // namespace rampello
