// Circular keys in degrees and grads: angles reduced exactly, so right
// angles give exact values and their poles a division by zero.
#include "key_table.h"

namespace {

const char* const kSin80 = "0.984807753012208059366743024589523013670643251719842418790";
const char* const kTan30 = "0.577350269189625764509148780501957455647601751270126876019";

TEST(ExactAngles, DirectKeysInDegreesAndGrads) {
    const KeyCase cases[] = {
        // right angles: exact values, no -0
        {"angle #90 cos", "=0"},
        {"angle #90 sin", "=1"},
        {"angle #180 sin", "=0"},
        {"angle #-180 sin", "=0"},
        {"angle #180 cos", "=-1"},
        {"angle #270 sin", "=-1"},
        {"angle #-90 sec", "DivideByZero"},
        {"angle #146520 sin", "=0"},  // 407 turns
        {"angle #450 sin", "=1"},
        {"angle #180 tan", "=0"},
        {"angle #360 sec", "=1"},
        {"angle #-270 csc", "=1"},
        {"angle #90 cot", "=0"},
        {"angle angle #200 sin", "=0"},
        {"angle angle #100 sin", "=1"},
        {"angle angle #-300 cos", "=0"},
        {"angle angle #200 cos", "=-1"},
        // poles: a division by zero, the stack unchanged
        {"angle #90 tan", "DivideByZero"},
        {"angle #9090 tan", "DivideByZero"},
        {"angle #90 sec", "DivideByZero"},
        {"angle #180 csc", "DivideByZero"},
        {"angle #180 cot", "DivideByZero"},
        {"angle #-720 cot", "DivideByZero"},
        {"angle angle #100 tan", "DivideByZero"},
        {"angle angle #300 sec", "DivideByZero"},
        {"angle angle #200 csc", "DivideByZero"},
        {"angle angle #400 cot", "DivideByZero"},
        // other angles of any size keep their digits
        {"angle #30 sin", "0.5", 55},
        {"angle #150 sin", "0.5", 55},
        {"angle #120 cos", "-0.5", 55},
        {"angle #210 tan", kTan30, 55},
        {"angle #80 sin", kSin80, 55},
        {"angle #1E60 sin", "-0.984807753012208059366743024589523013670643251719842418790", 55},
        {"angle #-3.6E9999 sin", "=0"},
        {"angle #123456789012345678901234567890123456789012345678901234560 cos", "-0.5", 55},
        {"angle #3690.0000000000000000000000000000000000000000000000000001 cos",
         "-1.745329251994329576923690768488612713442871888541725456098E-54", 50},
        {"angle #100 cot", "-0.176326980708464973471090386868618986121633062348098660205", 55},
        {"angle angle #12345678.9 sin",
         "0.945575383560306107602445803020817286016918618049526368864", 55},
        // tiny angles: the reciprocal keys overflow with the angle's sign
        {"angle #-1E-9999 csc", "-max"},
        {"angle #1E-9999 cot", "+max"},
        {"angle #1E-9999 cos", "=1"},
        {"angle #1E-9990 csc",
         "5.729577951308232087679815481410517033240547246656432154916E+9991", 55},
    };
    for (const KeyCase& c : cases) expect_key_case(c);
}

// The inverse keys at 0 and +-1 give whole angles exactly.
TEST(ExactAngles, InverseKeysGiveWholeAngles) {
    const KeyCase cases[] = {
        {"angle #1 asin", "=90"},          {"angle #-1 asin", "=-90"},
        {"angle #0 acos", "=90"},          {"angle #-1 acos", "=180"},
        {"angle #1 atan", "=45"},          {"angle #-1 acsc", "=-90"},
        {"angle #-1 asec", "=180"},        {"angle #1 acot", "=45"},
        {"angle angle #-1 atan", "=-50"},  {"angle angle #0 acos", "=100"},
        {"angle angle #1 asin", "=100"},   {"angle #0.5 asin", "30", 55},
        // arccot of a large X is a small angle that keeps its digits
        {"angle angle #9.8E97 acot", "6.49612012619980962321974544377609640956978145879414076521E-97",
         55},
        {"#1E10 acot", "9.999999999999999999966666666666666666666866666666666666667E-11", 55},
    };
    for (const KeyCase& c : cases) expect_key_case(c);
}

// P->R takes its angle the same way: 2 at 90 degrees is (0, 2) exactly.
TEST(ExactAngles, PolarToRectangular) {
    const KeyCase cases[] = {
        {"angle #90 enter #2 pr", "=0"},
        {"angle #180 enter #2 pr", "=-2"},
        {"angle angle #300 enter #2 pr", "=0"},
    };
    for (const KeyCase& c : cases) expect_key_case(c);
    FakeUi ui;
    TestCalc calc(ui);
    sci_tap(calc, keypad_script("angle #90 enter #2 pr"));
    EXPECT_TRUE(bcd_test::same_bytes(calc.level(1).number, kTwo)) << calc.stack_text(1);
}

}  // namespace
