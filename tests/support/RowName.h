#pragma once
// Names the rows of a parameterised test after their `name` field, so that a failing row reads
// "Cases/value_65536_keeps_low_bits" rather than "Cases/3", and prints a row as that name where
// GoogleTest shows a parameter, in place of a dump of its bytes. A file's rows get the printing
// with `using test::PrintTo;` in the namespace that declares them.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace rampello::test {

struct RowName
{
    template <typename Row> std::string operator()(const testing::TestParamInfo<Row>& row) const
    {
        return std::string(row.param.name);
    }
};

template <typename Row>
requires requires(const Row& row)
{
    std::string_view(row.name);
}
void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.name;
}

} // namespace rampello::test
