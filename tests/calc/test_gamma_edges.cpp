// Factorials and gamma at the edges: integers too large for the integer
// test overflow, and only the poles themselves are refused.
#include "key_table.h"

namespace {

TEST(GammaEdges, HugeFactorialsAndNearPoles) {
    const KeyCase cases[] = {
        {"#1E60 fact", "+max"},
        {"#1E9999 fact", "+max"},
        {"#-1E60 fact", "Domain"},  // a pole of Gamma(x + 1)
        {"#2.5 fact", "NonInteger"},
        {"#3300 fact", "+max"},
        {"#-3.00000000000000000000000000000000000000000000000000000001 gamma",
         "1.666666666666666666666666666666666666666666666666666666645E+55", 54},
        {"#-3.00000000000000000000000000000000000000000000000000000001 lngamma",
         "127.1530057384385033041950441039436933529386926710282819520", 54},
        {"#-2.00000000000000000000000000000000000000000000000000000001 gamma",
         "-5E+55", 50},
        {"#-3 gamma", "Domain"},
        {"#-1E70 gamma", "Domain"},
        {"#0 gamma", "Domain"},
        {"#-3 lngamma", "Domain"},
        {"#5 gamma", "=24"},
    };
    for (const KeyCase& c : cases) expect_key_case(c);
}

}  // namespace
