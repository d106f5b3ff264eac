// Keys at both ends of the exponent range: no negative zero, and angle
// conversions that keep what fits.
#include "key_table.h"

namespace {

TEST(KeyEdges, UnderflowsShowPlainZero) {
    const KeyCase cases[] = {
        {"#-1E-5000 cube", "=0"},
        {"#-1E-5000 enter #1E-5000 mul", "=0"},
        {"#-1E-9999 enter #10 div", "=0"},
        {"#-1E-9999 dtor", "=0"},
        {"#-1E-9999 enter #1E9999 y2x", "=0"},
        {"#-1E-5000 enter #1E-5000 pct", "=0"},
    };
    for (const KeyCase& c : cases) expect_key_case(c);
}

TEST(KeyEdges, DegreesAndGradsConvertWithOneRounding) {
    const KeyCase cases[] = {
        {"#1E-9999 dtog", "1.111111111111111111111111111111111111111111111111111111111E-9999", 56},
        {"#5E-9999 gtod", "=4.5E-9999"},
        {"#90 dtog", "=100"},
        {"#100 gtod", "=90"},
        {"#-1.23456E4321 dtog", "-1.371733333333333333333333333333333333333333333333333333333E4321",
         56},
        {"#9.99E9999 dtog", "+max"},
    };
    for (const KeyCase& c : cases) expect_key_case(c);
}

}  // namespace
