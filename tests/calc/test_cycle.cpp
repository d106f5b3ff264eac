// The operation cycle's family rules: help screens on the right button,
// which families end a pending entry first, the angle-mode key.
#include "fake_ui.h"

namespace {

// One row of the help table: a key name, the help screen its right press must show, and whether
// that press ends a pending entry.
struct HelpCase {
    const char* key;
    const char* screen;
    bool ends_entry;  // a right press ends a pending entry
};

// Keys from each family, several sharing one screen: sto and rcl both show Registers, and n! and
// gamma both show FactorialGamma.
const HelpCase kHelpCases[] = {
    {"5", "Help Keypad", false},
    {"rollup", "Help StackMoves", true},
    {"t<>x", "Help Exchange", true},
    {"label-y", "Help Colours", false},
    {"const-e", "Help Constants", false},
    {"-abs", "Help Sign", true},
    {"%", "Help Percent", true},
    {"acos", "Help Circular", true},
    {"tanh", "Help Hyperbolic", true},
    {"int", "Help Integer", true},
    {"+frac", "Help Fraction", true},
    {"1/x", "Help Reciprocal", true},
    {"floor", "Help CeilingFloor", true},
    {"y^x", "Help LogExp", true},
    {"yroot", "Help PowerRoot", true},
    {"n!", "Help FactorialGamma", false},
    {"risefact", "Help RisingFactorial", false},
    {"fallfact", "Help FallingFactorial", false},
    {"gamma", "Help FactorialGamma", false},
    {"lngamma", "Help Fibonacci", false},
    {"r", "Help Polar", true},
    {"rad-grad", "Help AngleConversion", true},
    {"sto", "Help Registers", false},
    {"rcl", "Help Registers", false},
    {"random", "Help Random", true},
};

// Each case starts from a fresh calculator with 3 entered and 4 still being typed, so entry_active
// tells a press that ends the entry from one that leaves it open.
TEST(CalcCycle, RightButtonShowsHelpAndChangesNothingElse) {
    for (const HelpCase& c : kHelpCases) {
        SCOPED_TRACE(c.key);
        FakeUi ui;
        TestCalc calc(ui);
        tap(calc, "3 enter 4");
        ui.clear();
        calc.press(c.key, kButtonRight);
        calc.release(c.key, kButtonRight);
        // The right press shows the help screen and the release hides it; nothing else may be
        // drawn, apart from the redraw added below.
        std::vector<std::string> expected = {std::string("show ") + c.screen, "hide"};
        // The circular and hyperbolic families redraw X after their help.
        const KeyFamily family = key_info(key_named(c.key)).family;
        if (family == KeyFamily::Circular || family == KeyFamily::Hyperbolic)
            expected.push_back("line 0 c0 " + number_text("4", 0));
        EXPECT_EQ(ui.events, expected);
        // The entry stays open exactly when the row says the family leaves it open.
        EXPECT_EQ(calc.entry_active(), !c.ends_entry);
        // Y still holds 3 and Z holds 0, so the right press neither lifted nor dropped the stack.
        EXPECT_EQ(calc.stack_text(1), number_text("3", 0));
        EXPECT_EQ(calc.stack_text(2), number_text("0", 0));
        EXPECT_FALSE(calc.store_armed() || calc.recall_armed() || calc.alert_shown());
    }
}

// Middle presses step the angle mode 1, 2, 0, 1, wrapping after 2, and each one redraws the key's
// face highlighted with the new mode number.
TEST(CalcCycle, AngleModeCyclesWithoutEndingEntry) {
    FakeUi ui;
    TestCalc calc(ui);
    tap(calc, "5");
    ui.clear();
    const int modes[] = {1, 2, 0, 1};
    for (int expected : modes) {
        calc.press("angle", kButtonMiddle);
        calc.release("angle", kButtonMiddle);
        EXPECT_EQ(static_cast<int>(calc.angle_mode()), expected);
        EXPECT_EQ(ui.events.back(), "face AngleMode " + std::to_string(expected) + " hi");
    }
    // The typed 5 is still pending after four mode changes.
    EXPECT_TRUE(calc.entry_active());
    ui.clear();
    // The right button only shows help, so the mode stays at 1, the value checked as Degrees
    // below.
    calc.press("angle", kButtonRight);
    calc.release("angle", kButtonRight);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"show Help AngleMode", "hide"}));
    EXPECT_EQ(calc.angle_mode(), AngleMode::Degrees);
}

// Division works on the middle button and has no help: no panel is drawn, and X becomes 6 / 3 = 2
// because the press ended the entry holding 3.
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
        const char* key;
        std::vector<std::string> press;
    };
    // Each setup leaves an X the key refuses: -4 for sqrt and 0 for 1/x.
    const AlertCase cases[] = {
        // No family draws its pressed face for a refused key.
        {"4 sgn", "sqrt", {"show HeldAlert Domain"}},
        {"0", "1/x", {"show HeldAlert DivideByZero"}},
    };
    for (const AlertCase& c : cases) {
        SCOPED_TRACE(c.keys);
        FakeUi ui;
        TestCalc calc(ui);
        tap(calc, std::string("7 enter ") + c.keys);
        ui.clear();
        calc.press(c.key, kButtonLeft);
        EXPECT_EQ(ui.events, c.press);
        EXPECT_TRUE(calc.alert_shown());
        ui.clear();
        calc.release(c.key, kButtonLeft);
        EXPECT_EQ(ui.events, (std::vector<std::string>{"hide"}));
        EXPECT_FALSE(calc.alert_shown());
        // The refused press still ends the entry, and Y keeps the 7 entered first.
        EXPECT_FALSE(calc.entry_active());
        EXPECT_EQ(calc.stack_text(1), number_text("7", 0));
    }
    // The refusal is repeated on its own to show that X keeps the -4 the ended entry left.
    FakeUi ui;
    TestCalc calc(ui);
    tap(calc, "4 sgn");
    calc.press("sqrt", kButtonLeft);
    calc.release("sqrt", kButtonLeft);
    EXPECT_EQ(calc.stack_text(0), number_text("-4", 0));
}

}  // namespace

// The commands by key and Button: 2, ENTER, 3, + gives 5; the right button
// shows the key's help.
TEST(Cycle, KeysAreCommandedByTheirIdAndButton) {
    FakeUi ui;
    TestCalc calc(ui);
    tap(calc, "2 enter 3");
    // Calling through Calculator:: uses its press that takes a KeyId and a Button, not TestCalc's
    // press that takes a key name.
    calc.Calculator::press(KeyId::Add, Button::Left);
    calc.Calculator::release(KeyId::Add, Button::Left);
    EXPECT_EQ(calc.stack_text(0), number_text("5", 0));
    // While the right button is held, the overlay is the circular help screen; the release below
    // clears it.
    calc.Calculator::press(KeyId::Sin, Button::Right);
    EXPECT_EQ(calc.display().overlay.kind, OverlayKind::Help);
    EXPECT_EQ(calc.display().overlay.help, HelpScreen::Circular);
    calc.Calculator::release(KeyId::Sin, Button::Right);
    EXPECT_EQ(calc.display().overlay.kind, OverlayKind::None);
}
