// Logarithms at their edges: every log of 0 saturates like ln 0, base 0 is
// no base, base 1 a division by zero.
#include "key_table.h"

namespace {

TEST(LogEdges, LogarithmOfZeroAndBadBases) {
    const KeyCase cases[] = {
        {"#0 ln", "-max"},
        {"#0 log2", "-max"},
        {"#0 log10", "-max"},
        {"#2 enter #0 logy", "-max"},
        {"#5 enter #0 logy", "-max"},
        {"#1E9999 enter #0 logy", "-max"},
        {"#0.5 enter #0 logy", "+max"},  // a base below 1: log_b 0 is +infinity
        {"#0 enter #0 logy", "Domain"},
        {"#0 enter #5 logy", "Domain"},
        {"#1 enter #0 logy", "DivideByZero"},
        {"#1 enter #5 logy", "DivideByZero"},
        {"#-2 enter #8 logy", "Domain"},
        {"#2 enter #8 logy", "3", 55},
        {"#0.5 enter #8 logy", "-3", 55},
        {"#8 log2", "3", 55},
    };
    for (const KeyCase& c : cases) expect_key_case(c);
}

}  // namespace
