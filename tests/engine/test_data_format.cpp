// The reader of the reference test data: one case per line, comments and
// directives, optional flags and allowance, malformed lines reported.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/engine/test_data.h"

namespace {

// The text holds one comment, one directive, one blank line and four cases whose tails cover every
// form: a flag byte alone, nothing, an allowance alone (r56.9 is not two hex digits, so it is not
// taken as flags), and both. The last case's "00" parses to 0, which differs from the -1 of an
// absent byte.
TEST(TestData, ReadsCasesCommentsAndDirectives) {
    std::istringstream in(
        "# comment\n"
        "@source tools/gen.py\n"
        "\n"
        "ln 2 -> 0.69 80\n"
        "pow 2 3 -> 8\n"
        "sin 0.5 -> 0.47 r56.9\n"
        "polar 1 1 -> 0.78 00 a56\n");
    const test_data::File f = test_data::parse(in, "mem");
    ASSERT_TRUE(f.errors.empty());
    ASSERT_EQ(f.directives.size(), 1u);
    EXPECT_EQ(f.directives[0].first, "source");
    EXPECT_EQ(f.directives[0].second, "tools/gen.py");
    ASSERT_EQ(f.cases.size(), 4u);
    EXPECT_EQ(f.cases[0].operation, "ln");
    EXPECT_EQ(f.cases[0].result, "0.69");
    EXPECT_EQ(f.cases[0].flags, 0x80);
    EXPECT_EQ(f.cases[1].operands, (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(f.cases[1].flags, -1);
    EXPECT_EQ(f.cases[2].allowance, "r56.9");
    EXPECT_EQ(f.cases[2].flags, -1);
    EXPECT_EQ(f.cases[3].flags, 0);
    EXPECT_EQ(f.cases[3].allowance, "a56");
}

// Each line fails a different check: no arrow, no operand before the arrow, no result after it,
// and three words after the result.
TEST(TestData, ReportsMalformedLinesWithTheirNumbers) {
    for (const char* bad : {"ln 2 0.69", "ln -> 1", "ln 2 ->", "ln 2 -> 1 80 u2 extra"}) {
        std::istringstream in(std::string("# first\n") + bad + "\n");
        const test_data::File f = test_data::parse(in, "mem");
        EXPECT_TRUE(f.cases.empty()) << bad;
        ASSERT_EQ(f.errors.size(), 1u) << bad;
        EXPECT_EQ(f.errors[0].rfind("mem:2: ", 0), 0u) << f.errors[0];
    }
}

TEST(TestData, ParsesDecimalTexts) {
    // Digits gathered are "001250" with the point after four of them, so the exponent is -3 + 4 -
    // 1 - 2 leading zeros = -2. Trailing zeros stay in the digits.
    const test_data::Decimal a = test_data::parse_decimal("-0012.50E-3");
    EXPECT_TRUE(a.neg);
    EXPECT_EQ(a.digits, "1250");
    EXPECT_EQ(a.exponent, -2);
    const test_data::Decimal b = test_data::parse_decimal("+1.5E+0004");
    EXPECT_EQ(b.digits, "15");
    EXPECT_EQ(b.exponent, 4);
    // A text of zeros only returns a default Decimal, with empty digits and exponent 0.
    EXPECT_TRUE(test_data::parse_decimal("0.000").digits.empty());
}

}  // namespace
