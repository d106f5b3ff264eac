// Digit-for-digit agreement with a model of the digit methods and the
// arithmetic cores (tools/exp_model.py): the truncation points, the spill of
// the 33-byte table rows, the series widths and the operand order of every
// multiplication all show in the last digits, which the accuracy tests
// cannot see.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/bcd.h"
#include "tests/engine/bcd_test_util.h"
#include "tests/engine/test_data.h"

namespace {

using bcd_test::flags;
using bcd_test::num;
using bcd_test::text;

using Unary = void (*)(const BcdNumber&, BcdNumber&);

const std::map<std::string, Unary> kUnary = {
    {"ln", bcd_ln},       {"exp", bcd_exp},     {"log10", bcd_log10}, {"pow10", bcd_pow10},
    {"sinh", bcd_sinh},   {"cosh", bcd_cosh},   {"tanh", bcd_tanh},   {"asinh", bcd_asinh},
    {"acosh", bcd_acosh}, {"atanh", bcd_atanh}, {"acoth", bcd_acoth}, {"lngamma", bcd_lngamma},
};

TEST(ExpExact, EveryModelResultDigitForDigit) {
    const test_data::File file = test_data::read("tests/engine/data/exact_exp.txt");
    ASSERT_TRUE(file.errors.empty()) << file.errors.front();
    for (const test_data::Case& c : file.cases) {
        BcdNumber r;
        if (c.operation == "pow")
            bcd_pow(num(c.operands[0].c_str()), num(c.operands[1].c_str()), r);
        else
            kUnary.at(c.operation)(num(c.operands[0].c_str()), r);
        EXPECT_EQ(text(r), c.result) << c.line;
        EXPECT_EQ(flags(r), c.flags) << c.line;
    }
    EXPECT_EQ(file.cases.size(), 320u);
}

}  // namespace
