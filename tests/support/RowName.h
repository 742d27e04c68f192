#pragma once
// Names the rows of a parameterised test after their `name` field, so that a failing row reads
// "Cases/value_65536_keeps_low_bits" rather than "Cases/3".

#include <gtest/gtest.h>

#include <string>

namespace rampello::test {

struct RowName
{
    template <typename Row> std::string operator()(const testing::TestParamInfo<Row>& row) const
    {
        return std::string(row.param.name);
    }
};

} // namespace rampello::test
