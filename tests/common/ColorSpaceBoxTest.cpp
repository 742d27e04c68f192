/*
 * Checks three static helpers of ColorSpaceBox. parseFreeText reads a typed gamma in the user's
 * number format, turns values below 1 into 1, and gives a replacement text to show. Two lookups
 * find an entry of a colour-space list, one by case-insensitive prefix and one by exact caption.
 * hint builds the tooltip, which carries the gamma and the description only for entries past the
 * user's own entry.
 */
#include "ColorSpaceBox.h"

#include "RowName.h"

#include <gtest/gtest.h>

namespace rampello {
namespace {

const QLocale kRussian(QLocale::Russian, QLocale::Russia);
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// One parse case. replacement is the text the box should show instead of the typed one, empty when
// the typed text stands. gamma and replacement are checked only for valid rows.
struct FreeTextCase
{
    const char* name;
    QLocale locale;
    const char* text;
    bool valid;
    double gamma;
    const char* replacement;

    friend std::ostream& operator<<(std::ostream& out, const FreeTextCase& row) { return out << row.name; }
};

class FreeText : public testing::TestWithParam<FreeTextCase>
{
};

TEST_P(FreeText, IsAGammaOfAtLeastOneInTheUsersNumberFormat)
{
    const FreeTextCase& row = GetParam();
    const ColorSpaceBox::FreeText value = ColorSpaceBox::parseFreeText(row.text, row.locale);
    EXPECT_EQ(value.valid, row.valid);
    if (row.valid) {
        EXPECT_DOUBLE_EQ(value.gamma, row.gamma);
        EXPECT_EQ(value.replacement.toStdString(), row.replacement);
    }
}

// The Russian format takes a decimal comma, so "2.2" is no number there, while the English format
// accepts it. Values under 1, such as 0.5 or −3, become 1 with the replacement "1". Exactly 1
// needs no replacement.
INSTANTIATE_TEST_SUITE_P(
    Texts, FreeText,
    testing::Values(FreeTextCase{"comma_gamma_under_russian", kRussian, "2,2", true, 2.2, ""},
                    FreeTextCase{"half_under_russian_becomes_1", kRussian, "0,5", true, 1.0, "1"},
                    FreeTextCase{"negative_becomes_1", kRussian, "-3", true, 1.0, "1"},
                    FreeTextCase{"exactly_1_stays", kRussian, "1", true, 1.0, ""},
                    FreeTextCase{"point_under_russian_is_no_number", kRussian, "2.2", false, 0, ""},
                    FreeTextCase{"point_under_english", kEnglish, "2.4", true, 2.4, ""},
                    FreeTextCase{"letters", kRussian, "Adobe", false, 0, ""},
                    FreeTextCase{"empty", kRussian, "", false, 0, ""}),
    test::RowName());

// Entry 0 is the user's own space. Entry 1 has a gamma and a description; entry 2 has a gamma
// only.
TColorSpacesArr sampleList()
{
    TColorSpacesArr list(3);
    list[0].Caption = kUserColorSpaceCaption;
    list[1].Caption = "Adobe RGB";
    list[1].G128 = 2.1992f;
    list[1].Hint = "Гамма-коррекция согласно <b>Adobe RGB (1998)</b><br>";
    list[2].Caption = "sRGB";
    list[2].G128 = 2.2f;
    return list;
}

TEST(ColorSpaceBox, FindsTheFirstEntryBeginningWithTheTextIgnoringCase)
{
    const TColorSpacesArr list = sampleList();
    EXPECT_EQ(ColorSpaceBox::entryStartingWith(list, "adobe"), 1);
    EXPECT_EQ(ColorSpaceBox::entryStartingWith(list, "SRGB"), 2);
    // A Cyrillic prefix finds entry 0, so the user caption is matched like any other. Empty text
    // matches nothing rather than the first entry, and entryNamed is case-sensitive.
    EXPECT_EQ(ColorSpaceBox::entryStartingWith(list, "Польз"), 0);
    EXPECT_EQ(ColorSpaceBox::entryStartingWith(list, "2,2"), -1);
    EXPECT_EQ(ColorSpaceBox::entryStartingWith(list, ""), -1);
    EXPECT_EQ(ColorSpaceBox::entryNamed(list, "Adobe RGB"), 1);
    EXPECT_EQ(ColorSpaceBox::entryNamed(list, "adobe rgb"), -1);
}

TEST(ColorSpaceBox, HintAddsGammaAndDescriptionOnlyPastTheUserEntry)
{
    const TColorSpacesArr list = sampleList();
    const QString base = "Текущее <b>цветовое пространство</b>";
    EXPECT_EQ(ColorSpaceBox::hint(list, -1, kRussian), base);
    // Both "no selection" and the user entry get the bare base text.
    EXPECT_EQ(ColorSpaceBox::hint(list, 0, kRussian), base);
    // G128 is single precision: 2.1992f is 2.19919991..., which six decimals bring back to 2.1992.
    EXPECT_EQ(ColorSpaceBox::hint(list, 1, kRussian),
              base + "<br><br> γ = 2,1992<br><br>Гамма-коррекция согласно <b>Adobe RGB (1998)</b><br>");
    // The English format writes the gamma with a point. Entry 2 has no Hint, so the text ends
    // after the gamma's breaks.
    EXPECT_EQ(ColorSpaceBox::hint(list, 2, kEnglish), base + "<br><br> γ = 2.2<br><br>");
}

} // namespace
} // namespace rampello
