// The RANDOM key: the digits a known seed gives, the stack lift, and a first
// draw of zero.
#include <cstdint>
#include <cstdio>

#include "calc/keys_random.h"
#include "sci_keys.h"

namespace {

// The generator written out again: s := s * 22695477 + 1, bits 16 to 30.
struct Lcg {
    std::uint64_t s;
    int next() {
        s = (s * 22695477u + 1u) % 4294967296u;
        return int((s >> 16) % 32768);
    }
};

// The NumberText the key should leave for the five draws after `seed` (and
// the one draw seeding discards).
std::string expected_after(Lcg& g) {
    char digits[80];
    int n = std::snprintf(digits, sizeof digits, "%.8f", g.next() / 32768.0);
    for (int i = 0; i < 4; ++i) {
        char part[24];
        std::snprintf(part, sizeof part, "%.12f", g.next() / 32768.0);
        n += std::snprintf(digits + n, sizeof digits - n, "%s", part + 2);
    }
    std::string fraction(digits + 2);  // the 56 digits after "0."
    EXPECT_EQ(fraction.size(), 56u);
    size_t first = fraction.find_first_not_of('0');
    if (first == std::string::npos) return number_text("0", 0);
    std::string significant = fraction.substr(first, 58);
    return number_text(significant.c_str(), -int(first) - 1);
}

struct RandomKey : CalcFixture {};

}  // namespace

TEST_F(RandomKey, DigitsOfAKnownSeed) {
    for (std::uint32_t seed : {1u, 12345u, 1700000000u, 4294967295u}) {
        SCOPED_TRACE(seed);
        calc.seed_random(seed);
        Lcg g{seed};
        g.next();  // seeding discards one draw
        std::string first = expected_after(g);
        std::string second = expected_after(g);
        sci_tap(calc, "rnd rnd");
        EXPECT_EQ(text(1), first);
        EXPECT_EQ(text(0), second);
    }
}

TEST_F(RandomKey, LiftsAndEndsAnEntry) {
    calc.seed_random(42);
    sci_tap(calc, "5 rnd");
    EXPECT_EQ(text(1), number_text("5", 0));
    sci_tap(calc, "rnd rnd rnd");
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) EXPECT_NE(text(i), text(j));
        EXPECT_NE(text(i), number_text("0", 0)) << i;
    }
    ui.clear();
    calc.press("random", kButtonRight);
    calc.release("random", kButtonRight);
    EXPECT_EQ(ui.joined(), "show Help Random\nhide\n");
}

// A first draw of 0 prints eight zeros: the number starts at digit 9 or later.
TEST_F(RandomKey, FirstDrawOfZero) {
    std::uint32_t seed = 0;
    for (;; ++seed) {
        Lcg g{seed};
        g.next();
        if (g.next() == 0) break;
    }
    calc.seed_random(seed);
    sci_tap(calc, "rnd");
    EXPECT_LE(bcd_exponent(calc.level(0).number), -9) << text(0);
    Lcg g{seed};
    g.next();
    EXPECT_EQ(text(0), expected_after(g));
}
