/*
 * Tests the string rules. parseInteger must accept only whole decimal 32-bit values with at most
 * one sign, and return nullopt for anything else. toInteger must throw a ConvertError that quotes
 * the text. The file also covers trim, deleteSpaces, SplitString with a tab divider, and
 * exceptionClassName. Table rows are named through test::RowName, so each row shows up as its own
 * test.
 */
#include "TextRules.h"

#include "RowName.h"

#include <gtest/gtest.h>

namespace rampello {
namespace {

struct IntegerCase
{
    const char* name;
    const char* text;
    // nullopt marks text that must be refused.
    std::optional<int32_t> value;

    friend std::ostream& operator<<(std::ostream& out, const IntegerCase& row) { return out << row.name; }
};

class ParseInteger : public testing::TestWithParam<IntegerCase>
{
};

TEST_P(ParseInteger, AcceptsOnlyDecimal32BitIntegers)
{
    EXPECT_EQ(parseInteger(GetParam().text), GetParam().value);
}

// Both ends of the 32-bit range are accepted and one past the largest is refused. The 23-digit row
// exceeds 64 bits too, so wrapping overflow cannot pass it.
INSTANTIATE_TEST_SUITE_P(Cases, ParseInteger,
                         testing::Values(IntegerCase{"plain", "255", 255}, IntegerCase{"negative", "-1", -1},
                                         IntegerCase{"plus_sign", "+7", 7}, IntegerCase{"zero", "0", 0},
                                         IntegerCase{"largest", "2147483647", 2147483647},
                                         IntegerCase{"smallest", "-2147483648", INT32_MIN},
                                         IntegerCase{"past_32_bits", "2147483648", std::nullopt},
                                         IntegerCase{"past_64_bits", "99999999999999999999999", std::nullopt},
                                         IntegerCase{"decimal_comma", "1,5", std::nullopt},
                                         IntegerCase{"decimal_point", "1.5", std::nullopt},
                                         IntegerCase{"empty", "", std::nullopt},
                                         IntegerCase{"sign_alone", "-", std::nullopt},
                                         IntegerCase{"two_signs", "+-1", std::nullopt},
                                         IntegerCase{"inner_space", "1 2", std::nullopt},
                                         IntegerCase{"letters", "12ab", std::nullopt}),
                         test::RowName());

TEST(TextRules, ToIntegerNamesTheTextItRefuses)
{
    try {
        toInteger("1,5");
        FAIL() << "no exception";
    } catch (const ConvertError& error) {
        // The message must match exactly, quotes included.
        EXPECT_STREQ(error.what(), "'1,5' is not a valid integer value");
    }
}

TEST(TextRules, TrimRemovesControlCharactersAndSpacesAtBothEnds)
{
    // The explicit length of 11 keeps the embedded NUL and the \x01 after it in the view. Both
    // count as control characters and are trimmed.
    EXPECT_EQ(trim(std::string_view("\t \r\n x y \0\x01", 11)), "x y");
    EXPECT_EQ(trim("   "), "");
}

TEST(TextRules, DeleteSpacesReducesRunsToOne)
{
    // A trailing run shrinks to one space but stays: deleteSpaces does not trim.
    EXPECT_EQ(deleteSpaces("a   b c    d "), "a b c d ");
    EXPECT_EQ(deleteSpaces(""), "");
}

struct SplitCase
{
    const char* name;
    const char* source;
    const char* deleting;
    bool trimSpaces;
    std::vector<std::string> pieces;

    friend std::ostream& operator<<(std::ostream& out, const SplitCase& row) { return out << row.name; }
};

class SplitStringCases : public testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitStringCases, SplitsAtTheDivider)
{
    const SplitCase& c = GetParam();
    // The divider is always a tab. Deleting symbols are removed from each piece.
    EXPECT_EQ(SplitString(c.source, "\t", c.deleting, c.trimSpaces), c.pieces);
}

// A final divider yields no extra piece, yet an empty source yields one empty piece, and adjacent
// dividers yield an empty piece between them.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitStringCases,
    testing::Values(SplitCase{"pieces_in_order", "1\t2\t3", "", true, {"1", "2", "3"}},
                    SplitCase{"final_divider_gives_no_piece", "1\t2\t", "", true, {"1", "2"}},
                    SplitCase{"adjacent_dividers_give_empty_piece", "1\t\t3", "", true, {"1", "", "3"}},
                    SplitCase{"trimming", " 1 \t 2 ", "", true, {"1", "2"}},
                    SplitCase{"no_trimming", " 1 \t 2 ", "", false, {" 1 ", " 2 "}},
                    SplitCase{"deleting_symbol", "1x\t2x", "x", true, {"1", "2"}},
                    SplitCase{"empty_source_gives_one_empty_piece", "", "", true, {""}}),
    test::RowName());

TEST(TextRules, ExceptionClassNamesAreReadable)
{
    EXPECT_EQ(exceptionClassName(ConvertError("x")), "ConvertError");
    // Standard classes keep their std:: prefix, while ConvertError is shown without its namespace.
    EXPECT_EQ(exceptionClassName(std::runtime_error("x")), "std::runtime_error");
}

} // namespace
} // namespace rampello
