/*
 * Checks the mapping from locale parts to numeric language identifiers and the membership test
 * isRussianGroupLanguage. One table feeds language, script and territory strings to
 * languageIdentifier; another feeds LC_ALL, LC_MESSAGES and LANG values to messagesLanguage; each
 * row checks both the identifier and group membership. A last test counts the group's members over
 * a range of identifiers. RowName names each parameterised case after the row's name field.
 */
#include "LanguageIdentifier.h"

#include "RowName.h"

#include <gtest/gtest.h>

namespace rampello {
namespace {

// One row per locale; operator<< prints only the name, so a failing case is reported by that name.
struct LocaleCase
{
    const char* name;
    const char* language;
    const char* script;
    const char* territory;
    // The expected identifier, or kUnspecifiedLanguage where the locale has none.
    int identifier;
    bool russian;
    friend std::ostream& operator<<(std::ostream& out, const LocaleCase& row) { return out << row.name; }
};

class Locales : public testing::TestWithParam<LocaleCase>
{
};

TEST_P(Locales, MapToTheirIdentifierAndLanguageGroup)
{
    const LocaleCase& row = GetParam();
    // Rows pass empty strings where a locale gives no script or territory.
    const int identifier = languageIdentifier(row.language, row.script, row.territory);
    EXPECT_EQ(identifier, row.identifier);
    EXPECT_EQ(isRussianGroupLanguage(identifier), row.russian);
}

// Rows worth tracing: ru alone and ru-RU give the same identifier, but ru with UA gives
// kUnspecifiedLanguage and so is outside the group; sr without a script takes the same identifier
// as sr_RS without a modifier in the next table; sr with Latn changes with the territory, and is
// outside the group for RS but inside for BA, so membership is not decided by the script alone.
INSTANTIATE_TEST_SUITE_P(
    Table, Locales,
    testing::Values(
        LocaleCase{"russian", "ru", "Cyrl", "RU", 1049, true},
        LocaleCase{"russian_in_moldova", "ru", "", "MD", 2073, true},
        LocaleCase{"russian_without_territory", "ru", "", "", 1049, true},
        LocaleCase{"russian_in_ukraine_has_no_identifier", "ru", "", "UA", kUnspecifiedLanguage, false},
        LocaleCase{"ukrainian", "uk", "", "UA", 1058, true}, LocaleCase{"polish", "pl", "", "PL", 1045, true},
        LocaleCase{"hebrew_old_code", "iw", "", "IL", 1037, true},
        LocaleCase{"german", "de", "", "DE", 1031, false}, LocaleCase{"english", "en", "", "US", 1033, false},
        LocaleCase{"serbian_is_cyrillic_by_default", "sr", "", "RS", 10266, true},
        LocaleCase{"serbian_latin", "sr", "Latn", "RS", 9242, false},
        LocaleCase{"serbian_latin_in_bosnia", "sr", "Latn", "BA", 6170, true},
        LocaleCase{"azeri_is_latin_by_default", "az", "", "AZ", 1068, false},
        LocaleCase{"azeri_cyrillic", "az", "Cyrl", "AZ", 2092, true},
        LocaleCase{"uzbek_cyrillic", "uz", "Cyrl", "UZ", 2115, true},
        LocaleCase{"mongolian_in_china", "mn", "", "CN", 2128, true},
        LocaleCase{"c_locale", "C", "", "", kUnspecifiedLanguage, false}),
    test::RowName());

struct PosixCase
{
    const char* name;
    // nullptr stands for an unset variable; the empty_lc_all_is_not_set row shows that empty
    // strings are treated like unset ones.
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    int identifier;
    bool russian;
    friend std::ostream& operator<<(std::ostream& out, const PosixCase& row) { return out << row.name; }
};

class PosixLocales : public testing::TestWithParam<PosixCase>
{
};

TEST_P(PosixLocales, ChooseTheLanguageOfMessages)
{
    const PosixCase& row = GetParam();
    // Per the rows, LC_ALL beats LC_MESSAGES, which beats LANG; the codeset after '.' and a
    // modifier after '@' are dropped, except that @latin selects the Latin form of sr; C and POSIX
    // give kUnspecifiedLanguage, and LC_ALL=C wins even over LANG=ru_RU.UTF-8.
    const int identifier = messagesLanguage(row.lcAll, row.lcMessages, row.lang);
    EXPECT_EQ(identifier, row.identifier);
    EXPECT_EQ(isRussianGroupLanguage(identifier), row.russian);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PosixLocales,
    testing::Values(
        PosixCase{"ukrainian_lang", nullptr, nullptr, "uk_UA.UTF-8", 1058, true},
        PosixCase{"german_lang", nullptr, nullptr, "de_DE.UTF-8", 1031, false},
        PosixCase{"lc_all_wins_over_lang", "ru_RU.UTF-8", nullptr, "de_DE.UTF-8", 1049, true},
        PosixCase{"lc_messages_wins_over_lang", nullptr, "en_GB.UTF-8", "ru_RU.UTF-8", 2057, false},
        PosixCase{"empty_lc_all_is_not_set", "", "", "kk_KZ.UTF-8", 1087, true},
        PosixCase{"modifier_and_codeset", nullptr, nullptr, "be_BY.UTF-8@euro", 1059, true},
        PosixCase{"serbian_latin_modifier", nullptr, nullptr, "sr_RS@latin", 9242, false},
        PosixCase{"serbian_cyrillic_default", nullptr, nullptr, "sr_RS.UTF-8", 10266, true},
        PosixCase{"language_alone", nullptr, nullptr, "ru", 1049, true},
        PosixCase{"c_locale", "C", nullptr, "ru_RU.UTF-8", kUnspecifiedLanguage, false},
        PosixCase{"posix_locale", nullptr, nullptr, "POSIX", kUnspecifiedLanguage, false},
        PosixCase{"nothing_set", nullptr, nullptr, nullptr, kUnspecifiedLanguage, false}),
    test::RowName());

// Every identifier from 0 to 69999 is tried, so the group must have exactly 27 members in that
// range; 12314 must be one of them and kEnglishLanguage must not.
TEST(LanguageGroup, HoldsExactlyTheTwentySevenIdentifiers)
{
    int members = 0;
    for (int identifier = 0; identifier < 70000; ++identifier)
        members += isRussianGroupLanguage(identifier) ? 1 : 0;
    EXPECT_EQ(members, 27);
    EXPECT_TRUE(isRussianGroupLanguage(12314));
    EXPECT_FALSE(isRussianGroupLanguage(kEnglishLanguage));
}

} // namespace
} // namespace rampello
