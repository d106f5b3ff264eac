// Typed values: every taken character counts, rounded to 58 digits, and a
// value beyond the range saturates or underflows like any result.
#include "key_table.h"

namespace {

TEST(EntryValues, EveryTypedDigitCountsAndTheRangeHolds) {
    const KeyCase cases[] = {
        {"#1234567890123456789012345678901234567890123456789012345678 enter",
         "=1234567890123456789012345678901234567890123456789012345678"},
        {"#0.000000000000000000000000000000000000000000000000000000001 enter", "=1E-57"},
        {"#1.2345678901234567890123456789012345678901234567890123456E12 enter",
         "=1.2345678901234567890123456789012345678901234567890123456E12"},
        // 63 digits (a full line) rounded half away from zero to 58
        {"#123456789012345678901234567890123456789012345678901234567890123 enter",
         "=1.234567890123456789012345678901234567890123456789012345679E62"},
        {"#-99999999999999999999999999999999999999999999999999999999995 enter", "=-1E59"},
        {"#10E9999 enter", "+max"},
        {"#-10E9999 enter", "-max"},
        {"#99.9E9998 enter", "=9.99E9999"},
        {"#100E9998 enter", "+max"},
        {"#0.5E-9999 enter", "=0"},
        {"#-0.5E-9999 enter", "=0"},
        {"#12E-9999 enter", "=1.2E-9998"},
        {"#0.001E-9999 enter", "=0"},
        {"#0.01E-9998 enter", "=0"},
        {"#100E-10000 enter", "=1E-998"},  // a fifth exponent digit is not taken
    };
    for (const KeyCase& c : cases) expect_key_case(c);
}

}  // namespace
