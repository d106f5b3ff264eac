// The operation cycle's family rules: help screens on the right button,
// which families end a pending entry first, the angle-mode key.
#include "fake_ui.h"

namespace {

struct HelpCase {
    KeyFamily family;
    int tag;
    const char* screen;
    bool ends_entry;  // a right press ends a pending entry
};

const HelpCase kHelpCases[] = {
    {KeyFamily::Keypad, 5, "Help Keypad", false},
    {KeyFamily::StackMove, 0, "Help StackMoves", true},
    {KeyFamily::Exchange, 0, "Help Exchange", true},
    {KeyFamily::StackLabel, 2, "Help Colours", false},
    {KeyFamily::Constant, 1, "Help Constants", false},
    {KeyFamily::Sign, 0, "Help Sign", true},
    {KeyFamily::Sign, 3, "Help Percent", true},
    {KeyFamily::Circular, 7, "Help Circular", true},
    {KeyFamily::Hyperbolic, 2, "Help Hyperbolic", true},
    {KeyFamily::IntegerPart, 0, "Help Integer", true},
    {KeyFamily::IntegerPart, 2, "Help Fraction", true},
    {KeyFamily::IntegerPart, 3, "Help Reciprocal", true},
    {KeyFamily::IntegerPart, 5, "Help CeilingFloor", true},
    {KeyFamily::LogExp, 7, "Help LogExp", true},
    {KeyFamily::PowerRoot, 5, "Help PowerRoot", true},
    {KeyFamily::Factorial, 0, "Help FactorialGamma", false},
    {KeyFamily::Factorial, 1, "Help RisingFactorial", false},
    {KeyFamily::Factorial, 2, "Help FallingFactorial", false},
    {KeyFamily::Factorial, 3, "Help FactorialGamma", false},
    {KeyFamily::Factorial, 4, "Help Fibonacci", false},
    {KeyFamily::Polar, 2, "Help Polar", true},
    {KeyFamily::AngleConversion, 4, "Help AngleConversion", true},
    {KeyFamily::Store, 0, "Help Registers", false},
    {KeyFamily::Recall, 0, "Help Registers", false},
    {KeyFamily::Random, 0, "Help Random", true},
};

TEST(CalcCycle, RightButtonShowsHelpAndChangesNothingElse) {
    for (const HelpCase& c : kHelpCases) {
        SCOPED_TRACE(::testing::Message() << FakeUi::family_name(c.family) << " " << c.tag);
        FakeUi ui;
        TestCalc calc(ui);
        tap(calc, "3 enter 4");
        ui.clear();
        calc.press(c.family, c.tag, kButtonRight);
        calc.release(c.family, c.tag, kButtonRight);
        std::vector<std::string> expected = {std::string("show ") + c.screen, "hide"};
        // The circular and hyperbolic families redraw X after their help.
        if (c.family == KeyFamily::Circular || c.family == KeyFamily::Hyperbolic)
            expected.push_back("line 0 c0 " + number_text("4", 0));
        EXPECT_EQ(ui.events, expected);
        EXPECT_EQ(calc.entry_active(), !c.ends_entry);
        EXPECT_EQ(calc.stack_text(1), number_text("3", 0));
        EXPECT_EQ(calc.stack_text(2), number_text("0", 0));
        EXPECT_FALSE(calc.store_armed() || calc.recall_armed() || calc.alert_shown());
    }
}

TEST(CalcCycle, AngleModeCyclesWithoutEndingEntry) {
    FakeUi ui;
    TestCalc calc(ui);
    tap(calc, "5");
    ui.clear();
    const int modes[] = {1, 2, 0, 1};
    for (int expected : modes) {
        calc.press(KeyFamily::AngleMode, 0, kButtonMiddle);
        calc.release(KeyFamily::AngleMode, 0, kButtonMiddle);
        EXPECT_EQ(calc.angle_mode(), expected);
        EXPECT_EQ(ui.events.back(), "face AngleMode " + std::to_string(expected) + " hi");
    }
    EXPECT_TRUE(calc.entry_active());
    ui.clear();
    calc.press(KeyFamily::AngleMode, 0, kButtonRight);
    calc.release(KeyFamily::AngleMode, 0, kButtonRight);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"show Help AngleMode", "hide"}));
    EXPECT_EQ(calc.angle_mode(), 1);
}

TEST(CalcCycle, ArithmeticHasNoHelpAndEndsEntryOnAnyButton) {
    FakeUi ui;
    TestCalc calc(ui);
    tap(calc, "6 enter 3");
    tap(calc, "div", kButtonMiddle);
    EXPECT_TRUE(ui.with_prefix("panel").empty());
    EXPECT_EQ(calc.stack_text(0), number_text("2", 0));
}

// A refused operand shows its alert while the key is held and erases it at
// release; nothing else is drawn and the stack is unchanged.
TEST(CalcCycle, HeldAlertFromPressToRelease) {
    struct AlertCase {
        const char* keys;
        KeyFamily family;
        int tag;
        std::vector<std::string> press;
    };
    const AlertCase cases[] = {
        // No family draws its pressed face for a refused key.
        {"4 sgn", KeyFamily::PowerRoot, 3, {"show HeldAlert Domain"}},
        {"0", KeyFamily::IntegerPart, 3, {"show HeldAlert DivideByZero"}},
    };
    for (const AlertCase& c : cases) {
        SCOPED_TRACE(c.keys);
        FakeUi ui;
        TestCalc calc(ui);
        tap(calc, std::string("7 enter ") + c.keys);
        ui.clear();
        calc.press(c.family, c.tag, kButtonLeft);
        EXPECT_EQ(ui.events, c.press);
        EXPECT_TRUE(calc.alert_shown());
        ui.clear();
        calc.release(c.family, c.tag, kButtonLeft);
        EXPECT_EQ(ui.events, (std::vector<std::string>{"hide"}));
        EXPECT_FALSE(calc.alert_shown());
        EXPECT_FALSE(calc.entry_active());
        EXPECT_EQ(calc.stack_text(1), number_text("7", 0));
    }
    FakeUi ui;
    TestCalc calc(ui);
    tap(calc, "4 sgn");
    calc.press(KeyFamily::PowerRoot, 3, kButtonLeft);
    calc.release(KeyFamily::PowerRoot, 3, kButtonLeft);
    EXPECT_EQ(calc.stack_text(0), number_text("-4", 0));
}

}  // namespace
