// The committed tables: LnStepTable, OddReciprocals and StirlingCoeffs hold
// the rows their definitions give, where the digits are known independently.
#include <gtest/gtest.h>

#include <string>

#include "engine/bcd.h"
#include "engine/ln_tables.h"
#include "engine/stirling_table.h"
#include "tests/engine/bcd_test_util.h"

namespace {

using bcd_test::nt;
using bcd_test::same_bytes;
using bcd_test::text;

std::string row_digits(int k) {
    std::string s;
    for (int i = 0; i < 32; ++i) {
        s += char('0' + (LnStepTable[k][i] >> 4));
        s += char('0' + (LnStepTable[k][i] & 0x0F));
    }
    return s;
}

// A repeating decimal: the first n digits of the period repeated.
std::string repeat(const std::string& period, int n) {
    std::string s;
    while (int(s.size()) < n) s += period;
    return s.substr(0, n);
}

std::string joined(std::string a, const std::string& b) { return a.append(b); }

TEST(LnTables, StepRowsBeginAsPrinted) {
    EXPECT_EQ(row_digits(0).substr(0, 10), "6931471805");
    EXPECT_EQ(row_digits(1).substr(0, 10), "0953101798");
    EXPECT_EQ(row_digits(2).substr(0, 10), "0099503308");
    // Row 0 is ln 2: its first 57 digits are those of kLn2.
    EXPECT_EQ(row_digits(0).substr(0, 57),
              joined(text(kLn2).substr(1, 1), text(kLn2).substr(3, 56)));
}

TEST(LnTables, StepRowsFrom32OnAreExactPowersOfTen) {
    for (int k = 32; k < 64; ++k) {
        std::string want(64, '0');
        want[k - 1] = '1';
        EXPECT_EQ(row_digits(k), want) << k;
    }
    // Just below: ln(1 + 1e-31) = 1e-31 - 5e-63 + ..., which is 31 zeros,
    // 31 nines and 50 at 64 places.
    EXPECT_EQ(row_digits(31), joined(joined(std::string(31, '0'), std::string(31, '9')), "50"));
}

// The binary rows are the packed rows as the digit methods read them: a
// row's 64 digits and the first two of the next.
TEST(LnTables, StepCountsAreThePackedRowsInBinary) {
    for (int k = 0; k <= 58; ++k) {
        const auto expected =
            bcd_test::decimal_to_words(row_digits(k) + row_digits(k + 1).substr(0, 2));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(LnStepCounts[k][i], expected[i]) << "row " << k;
    }
}

TEST(LnTables, OddReciprocals) {
    EXPECT_TRUE(same_bytes(OddReciprocals[0], kOne));
    EXPECT_EQ(text(OddReciprocals[1]), nt('+', repeat("3", 58).c_str(), -1));
    EXPECT_EQ(text(OddReciprocals[3]), nt('+', joined(repeat("142857", 57), "9").c_str(), -1));
    EXPECT_EQ(text(OddReciprocals[16]), nt('+', repeat("30", 58).c_str(), -2));
    EXPECT_EQ(text(OddReciprocals[19]), nt('+', repeat("256410", 58).c_str(), -2));
}

TEST(LnTables, StirlingCoefficients) {
    EXPECT_EQ(text(StirlingCoeffs[0]), nt('+', joined("8", repeat("3", 57)).c_str(), -2));
    EXPECT_EQ(text(StirlingCoeffs[1]),
              nt('-', joined(joined("2", repeat("7", 56)), "8").c_str(), -3));
    EXPECT_EQ(text(StirlingCoeffs[2]), nt('+', joined(repeat("793650", 57), "7").c_str(), -4));
    EXPECT_EQ(text(StirlingCoeffs[3]), nt('-', joined("5", repeat("952380", 57)).c_str(), -4));
    EXPECT_EQ(text(StirlingCoeffs[4]), nt('+', joined(repeat("841750", 57), "8").c_str(), -4));
    EXPECT_EQ(text(StirlingCoeffs[27]),
              "-9.252847176120416307230242348347622779519331243469174503657E+0026");
    // Signs alternate; magnitudes grow from row 5 on.
    for (int k = 0; k < 28; ++k) EXPECT_EQ((StirlingCoeffs[k].flags & BCD_NEG) != 0, k % 2 == 1);
    for (int k = 5; k < 27; ++k)
        EXPECT_LT(bcd_exponent(StirlingCoeffs[k]), bcd_exponent(StirlingCoeffs[k + 1]) + 1);
}

}  // namespace
