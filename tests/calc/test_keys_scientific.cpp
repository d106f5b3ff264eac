// Constants, sign and percent, circular, hyperbolic, integer-part, logarithm
// and power keys driven through the calculator: values shown, stack moves,
// operand orders, angle units and every refusing check.
#include "gamma_test_util.h"
#include "sci_keys.h"

namespace {

// One key sequence and what X (and Y) then hold. digits 0: X shows exactly
// the value; else X is the value to that many digits.
struct KeyCase {
    const char* keys;
    const char* x;
    int digits;
    const char* y;  // shown exactly, or nullptr: not checked
};

const KeyCase kCases[] = {
    // constants lift; a pending entry is ended first
    {"2 pi", "3.141592653589793238462643383279502884197169399375105820975", 0, "2"},
    {"eulg", "0.5772156649015328606065120900824024310421593359399235988058", 0, "0"},
    // sign and percent
    {"sgn 3 neg", "-3", 0, nullptr},
    {"3 neg neg", "-3", 0, nullptr},
    {"0 neg", "0", 0, nullptr},
    {"0 chs", "0", 0, nullptr},
    {"3 chs chs", "3", 0, nullptr},
    {"sgn 3 abs", "3", 0, nullptr},
    {"7 enter 2 0 0 enter 1 5 pct", "30", 0, "7"},  // drops
    // degrees
    {"angle 3 0 sin", "0.5", 0, nullptr},
    {"angle . 5 asin", "30", 0, nullptr},
    {"angle 1 asin", "90", 0, nullptr},
    {"angle 0 acos", "90", 0, nullptr},
    {"angle sgn 1 asec", "180", 0, nullptr},
    {"angle 1 asec", "0", 0, nullptr},
    {"angle sgn 1 acsc", "-90", 0, nullptr},
    {"angle 4 5 tan", "1", 54, nullptr},
    // grads and radians
    {"angle angle 1 0 0 sin", "1", 0, nullptr},
    {"angle angle 1 atan", "50", 0, nullptr},
    {"angle angle angle 1 atan", "0.7853981633974483096156608458198757210492923498437764552437", 55,
     nullptr},
    // hyperbolic: no units
    {"angle 1 sinh", "1.175201193643801456882381850595600815155717981334095870229", 55, nullptr},
    {"1 asinh", "0.8813735870195430252326093249797923090281603282616354107532", 55, nullptr},
    // hyperbolic keys keep their digits for small and negative arguments
    {"1 E sgn 6 0 sinh", "1e-60", 0, nullptr},
    {"sgn 1 E sgn 6 0 tanh", "-1e-60", 0, nullptr},
    {"1 E sgn 6 0 asinh", "1e-60", 56, nullptr},
    {"sgn 1 E 2 0 asinh", "-46.7448490404408589897770612151454607200975549069357147747872", 55,
     nullptr},
    {"sgn 1 0 0 asinh", "-5.29834236561058875736882568911290630214238353515621823832262", 55,
     nullptr},
    {"1 E sgn 3 0 atanh", "1e-30", 56, nullptr},
    {"sgn . 0 0 1 atanh", "-0.00100000033333353333347619058730167821075513382180048062400384", 55,
     nullptr},
    {"sgn 1 E 2 0 acsch", "-9.9999999999999999999999999999999999999998333333333333333333333e-21",
     56, nullptr},
    {"sgn . 5 acsch", "-1.44363547517881034249327674027310526940555300315698155898305", 55,
     nullptr},
    {"sgn 1 E 1 0 acoth",
     "-0.000000000100000000000000000000333333333333333333335333333333333333333", 55, nullptr},
    // integer part
    {"sgn 2 . 2 5 fracp", "0.75", 0, nullptr},
    {"sgn 2 . 2 5 fracpm", "-0.25", 0, nullptr},
    {"sgn 2 . 2 5 int", "-2", 0, nullptr},
    {"sgn 2 . 2 5 ceil", "-2", 0, nullptr},
    {"sgn 2 . 2 5 floor", "-3", 0, nullptr},
    {"2 . 2 5 ceil", "3", 0, nullptr},
    {"4 floor", "4", 0, nullptr},
    {"4 inv", "0.25", 0, nullptr},
    // logarithms and powers, and their operand orders
    {"2 enter 8 logy", "3", 0, nullptr},
    {"2 enter 1 0 y2x", "1024", 0, nullptr},
    {"2 enter 1 0 x2y", "100", 0, nullptr},
    {"5 enter 0 enter 0 y2x", "1", 0, "5"},
    {"7 enter 1 y2x", "7", 0, nullptr},
    {"sgn 8 enter 3 y2x", "-512", 0, nullptr},
    {"0 enter 7 x2y", "1", 0, nullptr},
    {"1 enter 7 x2y", "7", 0, nullptr},
    {"1 0 2 4 log2", "10", 0, nullptr},
    {"1 0 0 0 log10", "3", 0, nullptr},
    {"1 ex ln", "1", 0, nullptr},
    {"1 0 2x", "1024", 0, nullptr},
    {"3 10x", "1000", 0, nullptr},
    {"1 2 sq", "144", 0, nullptr},
    {"sgn 3 cube", "-27", 0, nullptr},
    {"1 6 9 sqrt", "13", 0, nullptr},
    {"sgn 2 7 crt", "-3", 0, nullptr},
    {"3 enter sgn 8 ythrt", "-2", 0, nullptr},
    {"2 enter 9 ythrt", "3", 0, nullptr},
};

struct SciKeys : CalcFixture {};

}  // namespace

TEST_F(SciKeys, ValuesShownAfterKeySequences) {
    for (const KeyCase& c : kCases) {
        SCOPED_TRACE(c.keys);
        FakeUi fresh_ui;
        TestCalc calc(fresh_ui);
        sci_tap(calc, c.keys);
        EXPECT_FALSE(calc.entry_active());
        if (c.digits == 0) {
            EXPECT_EQ(shown(calc.stack_text(0)), shown_value(c.x));
        } else {
            EXPECT_LT(gamma_test::relative_error_exponent(calc.level(0).number, bcd_test::num(c.x)),
                      -c.digits)
                << calc.stack_text(0);
        }
        // Outside an entry every line's text is its number's NumberText.
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(calc.stack_text(i), bcd_test::text(calc.level(i).number)) << i;
        }
        if (c.y != nullptr) {
            EXPECT_EQ(shown(calc.stack_text(1)), shown_value(c.y));
        }
    }
}

TEST_F(SciKeys, TwoOperandKeysDropTheStack) {
    fill("4", "3", "2", "8");  // T Z Y X
    sci_tap(calc, "logy");
    EXPECT_EQ(shown(text(0)), shown_value("3"));
    EXPECT_EQ(text(1), number_text("3", 0));
    EXPECT_EQ(text(2), number_text("4", 0));
    EXPECT_EQ(text(3), number_text("4", 0));
}

// A refused press: the alert at the anchor while held, erased at release;
// no face, no line, no register changes.
TEST_F(SciKeys, RefusedOperandsShowAHeldAlert) {
    struct Refusal {
        const char* setup;
        const char* key;
        const char* alert;
    } cases[] = {
        {"1 . 0 0 0 0 0 0 0 0 0 1", "asin", "Domain"},
        {"sgn 2", "acos", "Domain"},
        {". 5", "acsc", "Domain"},
        {"sgn . 5", "asec", "Domain"},
        {"0", "acot", "Domain"},
        {"0", "inv", "DivideByZero"},
        {"sgn 4", "sqrt", "Domain"},
        {"0 enter 5", "ythrt", "DivideByZero"},
        {"2 enter sgn 8", "ythrt", "Domain"},
        {"2 . 5 enter sgn 8", "ythrt", "Domain"},
        {"sgn 8 enter . 5", "y2x", "Domain"},
        // results the engine marks invalid: a domain error, or a division by
        // zero inside the key's computation
        {"sgn 1", "ln", "Domain"},
        {"sgn 1", "log2", "Domain"},
        {"sgn 1", "log10", "Domain"},
        {"3 enter sgn 1", "logy", "Domain"},
        {"sgn 3 enter 5", "logy", "Domain"},
        {"1 enter 5", "logy", "DivideByZero"},  // base 1: ln Y = 0
        {"sgn 8 enter 1 . 5", "y2x", "Domain"},
        {"1 . 5 enter sgn 8", "x2y", "Domain"},
        {". 5 enter sgn 8", "x2y", "Domain"},
        {". 5", "acosh", "Domain"},
        {"2", "atanh", "Domain"},
        {"1", "atanh", "Domain"},
        {"0", "asech", "Domain"},
        {"2", "asech", "Domain"},
        {". 5", "acoth", "Domain"},
        // poles in degrees and grads, X as it was
        {"angle 9 0", "tan", "DivideByZero"},
        {"angle 2 7 0 sgn", "sec", "DivideByZero"},
        {"angle 1 8 0", "csc", "DivideByZero"},
        {"angle 3 6 0", "cot", "DivideByZero"},
        {"angle angle 3 0 0", "tan", "DivideByZero"},
        {"angle angle 1 0 0", "sec", "DivideByZero"},
        {"angle angle 2 0 0 sgn", "csc", "DivideByZero"},
        {"angle angle 4 0 0 0 0 0 0", "cot", "DivideByZero"},
    };
    for (const Refusal& r : cases) expect_held_refusal(r.setup, r.key, r.alert);
}

TEST_F(SciKeys, IntegerPartFaceOnlyAfterSuccess) {
    sci_tap(calc, "0");
    ui.clear();
    calc.press("1/x", kButtonLeft);
    EXPECT_TRUE(ui.with_prefix("face").empty());
    calc.release("1/x", kButtonLeft);
    sci_tap(calc, "4");
    ui.clear();
    calc.press("1/x", kButtonLeft);
    EXPECT_EQ(ui.with_prefix("face"), std::vector<std::string>{"face IntegerPart 3 hi"});
}

TEST_F(SciKeys, CircularFacesAreTheKeysOwn) {
    sci_tap(calc, ". 5");
    ui.clear();
    sci_tap(calc, "asin sin asinh");  // acosh would refuse 0.5
    EXPECT_EQ(ui.with_prefix("face"),
              (std::vector<std::string>{"face Circular 6 hi", "face Circular 6 md",
                                        "face Circular 0 hi", "face Circular 0 md",
                                        "face Hyperbolic 6 hi", "face Hyperbolic 6 md"}));
    // Right button: help, an entry ended first, X redrawn after the help.
    sci_tap(calc, "5");
    ui.clear();
    calc.press("sin", kButtonRight);
    EXPECT_FALSE(calc.entry_active());
    EXPECT_EQ(ui.joined(), "show Help Circular\n");
    ui.clear();
    calc.release("sin", kButtonRight);
    EXPECT_EQ(ui.events.size(), 2u);
    EXPECT_EQ(ui.events[0], "hide");
    EXPECT_EQ(ui.events[1].rfind("line 0 ", 0), 0u);
    // Constants end an entry only for an operating button.
    sci_tap(calc, "7");
    calc.press("pi", kButtonRight);
    EXPECT_TRUE(calc.entry_active());
    calc.release("pi", kButtonRight);
}

// Saturated results (overflow, ln 0) are values: stored with their mark.
TEST_F(SciKeys, SaturatedResultsAreStored) {
    const struct {
        const char* keys;
        std::uint8_t flags;
    } cases[] = {
        {"0 ln", BCD_NEG | BCD_SATURATED},
        {"0 log10", BCD_NEG | BCD_SATURATED},
        {"1 E 5 ex", BCD_SATURATED},
        {"9 E 9 9 9 9 enter 1 E sgn 5 div", BCD_SATURATED},
        {"sgn 9 E 9 9 9 9 enter 1 E sgn 5 div", BCD_NEG | BCD_SATURATED},
        {"0 enter sgn 2 y2x", BCD_SATURATED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        FakeUi fresh_ui;
        TestCalc fresh(fresh_ui);
        sci_tap(fresh, c.keys);
        EXPECT_FALSE(fresh.alert_shown() || fresh.alert_pending());
        EXPECT_EQ(fresh.flag_byte(0), c.flags);
        EXPECT_EQ(shown(fresh.stack_text(0)).substr(1, 5), "9.999");
    }
}
