// The factorial family through the calculator: values, alerts, the stack
// moves of the two-operand factorials and the Fibonacci notice.
#include "gamma_test_util.h"
#include "sci_keys.h"

namespace {

struct KeyCase {
    const char* keys;
    // A digits value of 0 compares the shown text exactly. Otherwise the relative error exponent
    // must be below -digits. Example: "3 enter 5 rise" means count 3, base 5, giving 5·6·7 = 210.
    const char* x;  // X afterwards; digits 0: shown exactly
    int digits;
};

// In the two-operand keys X is the base and Y the number of factors.
const KeyCase kCases[] = {
    {"0 fact", "1", 0},
    {"5 fact", "120", 0},
    {"5 3 fact", "4.274883284060025564298013753389399649690343788366813724672E69", 0},
    {"5 4 fact", "2.30843697339241380472092742683027581083278564571807941132288e71", 54},
    {"3 enter 5 rise", "210", 0},
    {"0 enter 5 rise", "1", 0},
    {"2 enter 0 rise", "0", 0},
    {"4 enter sgn 2 rise", "0", 0},
    {"2 enter sgn 5 rise", "20", 0},
    {"sgn 2 enter 0 rise", "0.5", 0},
    {"3 enter 5 fall", "60", 0},
    {"3 enter 2 fall", "0", 0},
    {"sgn 2 enter 0 fall", "0.5", 0},
    {"2 enter 5 . 5 fall", "24.75", 54},
    {"3 . 5 enter 2 . 5 fall", "0", 0},
    {"5 gamma", "24", 0},
    {". 5 gamma", "1.772453850905516027298167483341145182797549456122387128214", 55},
    {"sgn . 5 gamma", "-3.544907701811032054596334966682290365595098912244774256428", 55},
    {"3 3 0 0 gamma", "9.999999999999999999999999999999999999999999999999999999999E9999", 0},
    {"1 0 lngamma", "12.8018274800814696112077178745667061642811492556631634961556", 54},
    {"sgn 1 . 5 lngamma", "0.860047015376481014510932681670356787327157117355416842263", 54},
    {"1 0 fib", "55", 0},
    {"sgn 1 fib", "1", 54},
    {"2 . 5 fib", "1.48930654626570914304367312089576855108635966817471094149", 54},
    // large operands: short counts multiplied out, long ones in log space
    {"2 enter 5 0 0 0 rise", "25005000", 0},
    {"2 enter 5 0 0 0 fall", "24995000", 0},
    {"1 enter 3 2 4 9 rise", "3249", 0},
    {"2 enter 6 0 rise", "3660", 0},
    {"2 enter sgn 5 0 0 0 rise", "24995000", 0},
    {"sgn 2 enter 5 0 0 0 rise", "4.0024011204801984806725250612347359427867966550492971743608e-8",
     55},
    {"3 enter 4 0 0 0 . 5 rise", "64072023001.875", 0},
    {"2 enter sgn 1 E 2 0 fall", "1.00000000000000000001e40", 0},  // bases beyond an int
    {"2 enter 1 E 1 0 0 rise", "1e200", 0},
    {"2 . 5 enter 1 E 1 0 0 rise", "1e250", 53},
    {". 5 enter 4 0 0 0 rise", "63.243576810716424272331946366452844023014014487829334641311", 52},
    {"1 0 0 0 enter 3 0 0 0 . 5 fall",
     "1.5323184088025740549065825304495736410168845445218100064064504e3395", 51},
    // negative gamma arguments: the recurrence, or the sine of the exact fraction
    {"sgn 1 E sgn 6 0 gamma", "-1e60", 55},
    {"sgn 2 . 0 0 0 0 0 0 0 0 0 1 gamma",
     "-4999999999.5386078325444280551948348207499189301961984904176413", 55},
    {"sgn 3 3 0 1 . 5 lngamma", "-23451.514724061942457005864867440342372349016785134608981180",
     53},
    // Fibonacci numbers that fit where phi^x does not
    {"4 7 8 5 1 fib", "8.2811108779757960846632060500489008680786180863115569706201614e9999", 51},
    {"sgn 4 7 8 5 0 fib", "-5.1180079871955250064841992841208780742564794608836470023431208e9999",
     51},
};

// Results beyond the range: kMaxPos or kMaxNeg with the saturated mark.
const struct {
    // The expected flag byte is compared whole, so a positive overflow must carry BCD_SATURATED
    // without BCD_NEG.
    const char* keys;
    std::uint8_t flags;
} kSaturated[] = {
    {"5 0 0 0 enter 5 0 0 0 rise", BCD_SATURATED},
    {"5 0 0 1 enter sgn 6 0 0 0 . 5 rise", BCD_NEG | BCD_SATURATED},
    {"1 E 1 0 0 enter 2 . 5 rise", BCD_SATURATED},
    {"5 0 0 0 enter 9 0 0 0 . 5 fall", BCD_SATURATED},
    {"3 3 0 0 gamma", BCD_SATURATED},
    {"6 0 0 0 0 fib", BCD_SATURATED},
    {"sgn 6 0 0 0 0 fib", BCD_NEG | BCD_SATURATED},
};

// No members are added; the cases use the fixture's calculator or a new one.
struct FactorialKeys : CalcFixture {};

}  // namespace

// Each case gets a new calculator, so no stack or entry carries over between key strings.
TEST_F(FactorialKeys, ValuesShown) {
    for (const KeyCase& c : kCases) {
        SCOPED_TRACE(c.keys);
        FakeUi fresh_ui;
        TestCalc calc(fresh_ui);
        sci_tap(calc, c.keys);
        if (c.digits == 0) {
            EXPECT_EQ(shown(calc.stack_text(0)), shown_value(c.x));
        } else {
            EXPECT_LT(gamma_test::relative_error_exponent(calc.level(0).number, bcd_test::num(c.x)),
                      -c.digits)
                << calc.stack_text(0);
        }
        // The displayed text must equal the formatted stored number, whichever comparison was used
        // above.
        EXPECT_EQ(calc.stack_text(0), bcd_test::text(calc.level(0).number));
    }
    // ln Gamma from 30 on is the engine's Stirling series.
    sci_tap(calc, "4 0 lngamma");
    // X must match the engine's own ln Gamma(40) digit for digit, not just to a tolerance.
    BcdNumber s;
    bcd_lngamma(bcd_test::num("40"), s);
    EXPECT_EQ(text(0), bcd_test::text(s));
}

TEST_F(FactorialKeys, OverflowIsSaturated) {
    for (const auto& c : kSaturated) {
        SCOPED_TRACE(c.keys);
        FakeUi fresh_ui;
        TestCalc fresh(fresh_ui);
        sci_tap(fresh, c.keys);
        // Both the flag byte and the text must be the saturated extreme of the expected sign.
        EXPECT_EQ(fresh.flag_byte(0), c.flags);
        EXPECT_EQ(fresh.stack_text(0), bcd_test::text(c.flags & BCD_NEG ? kMaxNeg : kMaxPos));
    }
}

// After the two-operand key, Y shows 6 and both Z and T show 7: the upper levels drop and T keeps
// its value. gamma then leaves Y alone.
TEST_F(FactorialKeys, RisingAndFallingDropTheStack) {
    fill("7", "6", "3", "5");
    sci_tap(calc, "rise");
    EXPECT_EQ(text(0), number_text("21", 2));
    EXPECT_EQ(text(1), number_text("6", 0));
    EXPECT_EQ(text(2), number_text("7", 0));
    EXPECT_EQ(text(3), number_text("7", 0));
    sci_tap(calc, "gamma");  // unary
    EXPECT_EQ(text(1), number_text("6", 0));
}

TEST_F(FactorialKeys, RefusalsLeaveTheStackAlone) {
    struct Refusal {
        const char* setup;
        const char* key;
        const char* alert;
    } cases[] = {
        {"2 . 5", "fact", "NonInteger"},
        {"sgn 1 E 6 0", "fact", "Domain"},  // every number this large is an integer
        {"sgn 3", "fact", "Domain"},        // a pole of Gamma(x + 1)
        {"0", "gamma", "Domain"},
        {"sgn 3", "gamma", "Domain"},
        {"sgn 1 E 7 0", "gamma", "Domain"},  // beyond a machine int, still a pole
        {"sgn . 5", "lngamma", "Domain"},    // Gamma negative
        {"sgn 1 E sgn 6 0", "lngamma", "Domain"},
        {"sgn 2 . 5", "lngamma", "Domain"},
        {"sgn 3 3 0 2 . 5", "lngamma", "Domain"},  // Gamma negative, underflowing
        {"0", "lngamma", "Domain"},
        {"sgn 3 enter 2", "rise", "Domain"},    // Gamma(-1) above the line
        {". 5 enter sgn 2", "fall", "Domain"},  // negative integer base, fractional count
        {"sgn 2 enter sgn 2", "fall", "Domain"},
    };
    // Each case types its setup, presses the key and expects the named alert with the stack
    // untouched.
    for (const Refusal& r : cases) expect_held_refusal(r.setup, r.key, r.alert);
}

// A non-integer argument brings a timed notice at press but no alert, and release still draws the
// result. An integer argument shows no notice and no wait, and 10 gives 55.
TEST_F(FactorialKeys, FibonacciNoticeOnlyForNonIntegers) {
    sci_tap(calc, "2 . 5");
    ui.clear();
    calc.press("fib", kButtonLeft);
    const std::vector<std::string> want = {"face Factorial 5 hi",
                                           "show TimedNotice FibonacciNonInteger"};
    EXPECT_EQ(ui.events, want);
    EXPECT_FALSE(calc.alert_shown());
    ui.clear();
    calc.release("fib", kButtonLeft);
    ASSERT_EQ(ui.events.size(), 2u);
    EXPECT_EQ(ui.events[0], "face Factorial 5 md");
    EXPECT_EQ(ui.events[1], "line 0 c0 " + text(0));

    sci_tap(calc, "1 0");
    ui.clear();
    sci_tap(calc, "fib");
    EXPECT_TRUE(ui.with_prefix("show").empty());
    EXPECT_TRUE(ui.with_prefix("wait").empty());
    EXPECT_EQ(text(0), number_text("55", 1));
}

// The right button only shows help at press and hides it at release; the entry of 5 stays open.
TEST_F(FactorialKeys, RightButtonShowsHelpWithoutEndingTheEntry) {
    sci_tap(calc, "5");
    ui.clear();
    calc.press("lngamma", kButtonRight);
    EXPECT_TRUE(calc.entry_active());
    EXPECT_EQ(ui.joined(), "show Help Fibonacci\n");
    ui.clear();
    calc.release("lngamma", kButtonRight);
    EXPECT_EQ(ui.joined(), "hide\n");
}
