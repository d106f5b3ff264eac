// The text parsers on long, odd and random input: whatever arrives, they stay
// inside their buffers (the suite also runs under address and undefined-
// behaviour sanitizers) and always produce a well-formed NumberText.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bcd_test_util.h"

namespace {

struct Lcg {
    std::uint32_t s;
    std::uint32_t next() { return s = s * 1664525u + 1013904223u, s >> 8; }
};

// Sign, digit, point, 57 digits, E, sign, four digits; d0 nonzero unless zero.
void expect_well_formed(const char* t, const std::string& from) {
    ASSERT_EQ(std::string(t).size(), std::size_t(kNumberTextLength)) << from;
    EXPECT_TRUE(t[0] == '+' || t[0] == '-') << from;
    EXPECT_EQ(t[2], '.') << from;
    EXPECT_EQ(t[60], 'E') << from;
    EXPECT_TRUE(t[61] == '+' || t[61] == '-') << from;
    for (int i : {1, 3, 59, 62, 63, 64, 65}) EXPECT_TRUE(t[i] >= '0' && t[i] <= '9') << from;
    for (int i = 4; i < 59; ++i) {
        ASSERT_TRUE(t[i] >= '0' && t[i] <= '9') << from;
    }
    if (t[1] == '0') {
        EXPECT_EQ(std::string(t), bcd_test::text(kZero)) << from;
    }
}

// Parses s through both entries; normalize reads a buffer of exactly the
// string's length with no terminator, so any overread is caught.
void check_parse(const std::string& s) {
    std::vector<char> exact(s.begin(), s.end());
    NumberText a;
    normalize_number_text(exact.data(), int(exact.size()), a);
    expect_well_formed(a, s);
    BcdNumber r;
    text_to_bcd(s.c_str(), r);
    NumberText b;
    bcd_to_number_text(b, r);
    expect_well_formed(b, s);
    EXPECT_EQ(r.flags & ~(BCD_NEG | BCD_EXPNEG), 0);
}

}  // namespace

TEST(TextRobustness, RandomStringsOfEveryByte) {
    Lcg rng{7};
    for (int k = 0; k < 3000; ++k) {
        std::string s(rng.next() % 200, ' ');
        for (char& c : s) {
            std::uint32_t pick = rng.next() % 4;
            c = pick == 0 ? char(1 + rng.next() % 255) : "0123456789.-+eE 9"[rng.next() % 17];
        }
        check_parse(s);
    }
}

TEST(TextRobustness, LongStrings) {
    const std::string big(1 << 20, '7');
    for (const std::string& s : {
             big,
             "-" + big + "E-" + big,
             "." + big,
             std::string(1 << 20, '0') + "5",
             "1E" + std::string(1 << 16, '9'),
             "1E-" + std::string(1 << 16, '9'),
             std::string(1 << 16, '-') + "3",
             std::string(1 << 16, '.') + "3",
             "5" + std::string(1 << 16, 'e'),
             "2E" + std::string(5000, ' ') + "7",
         })
        check_parse(s);
    NumberText t;
    normalize_number_text(big.data(), int(big.size()), t);
    EXPECT_EQ(std::string(t), bcd_test::nt('+', std::string(58, '7').c_str(), 9999));
}

// A NumberText, read back as typed text, is the same number.
TEST(TextRobustness, NumberTextsParseToThemselves) {
    Lcg rng{99};
    for (int k = 0; k < 2000; ++k) {
        std::string digits(58, '0');
        for (char& c : digits) c = char('0' + rng.next() % 10);
        digits[0] = char('1' + rng.next() % 9);
        int e = int(rng.next() % 19999) - 9999;
        std::string t = bcd_test::nt((rng.next() & 1) ? '-' : '+', digits.c_str(), e);
        NumberText out;
        normalize_number_text(t.data(), int(t.size()), out);
        ASSERT_EQ(std::string(out), t);
        BcdNumber r;
        number_text_to_bcd(t.c_str(), r);
        bcd_to_number_text(out, r);
        ASSERT_EQ(std::string(out), t);
    }
}
