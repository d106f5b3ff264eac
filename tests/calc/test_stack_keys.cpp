// Arithmetic, stack-move, exchange and stack-label keys.
#include "fake_ui.h"

namespace {

const std::string kZeroNumberText = number_text("0", 0);

class StackKeysTest : public CalcFixture {
  protected:
    // The four levels as "x y z t" with each value's digits and exponent.
    void expect_stack(const char* x, const char* y, const char* z, const char* t) {
        const char* digits[4] = {x, y, z, t};
        for (int level = 0; level < 4; ++level) {
            SCOPED_TRACE(level);
            EXPECT_EQ(text(level), number_text(digits[level], 0));
        }
    }
};

struct ArithCase {
    const char* keys;
    const char* digits;  // X's value: number_text(digits, exponent)
    int exponent;
};

const ArithCase kArithCases[] = {
    {"7 enter 2 sub", "5", 0},      {"7 enter 2 div", "35", 0}, {"7 enter 2 mul", "14", 1},
    {"7 enter 2 add", "9", 0},      {"2 enter 7 sub", "-5", 0}, {"1 E 3 enter 4 div", "25", 2},
    {"sgn 6 enter 3 div", "-2", 0},
};

TEST_F(StackKeysTest, ArithmeticTakesYOpX) {
    for (const ArithCase& c : kArithCases) {
        SCOPED_TRACE(c.keys);
        FakeUi ui2;
        TestCalc fresh(ui2);
        tap(fresh, std::string("9 enter 8 enter ") + c.keys);
        EXPECT_EQ(fresh.stack_text(0), number_text(c.digits, c.exponent));
        EXPECT_EQ(fresh.stack_text(1), number_text("8", 0));  // Z and T drop into Y, Z
        EXPECT_EQ(fresh.stack_text(2), number_text("9", 0));
        EXPECT_EQ(fresh.stack_text(3), number_text("9", 0));
        EXPECT_EQ(fresh.level(0).number.flags & BCD_INVALID, 0);
    }
}

TEST_F(StackKeysTest, ArithmeticCycleOrder) {
    fill("4", "3", "2", "1");
    calc.press("+", kButtonRight);  // the right button adds too
    const std::vector<std::string> press_events = {
        "line 0 c0 " + number_text("2", 0), "line 1 c0 " + number_text("3", 0),
        "line 2 c0 " + number_text("4", 0),
        "face Arithmetic 3 hi",  // after the computation
    };
    EXPECT_EQ(ui.events, press_events);
    EXPECT_EQ(text(0), number_text("3", 0));  // stored at press, drawn at release
    ui.clear();
    calc.release("+", kButtonRight);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"face Arithmetic 3 md",
                                                   "line 0 c0 " + number_text("3", 0)}));
}

TEST_F(StackKeysTest, DivisionByZeroAlertsAtRelease) {
    fill("4", "3", "2", "5");
    tap(calc, "0");
    ui.clear();
    calc.press("/", kButtonLeft);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"show PendingAlert DivideByZero"}));
    EXPECT_TRUE(calc.alert_pending());
    EXPECT_FALSE(calc.entry_active());
    ui.clear();
    calc.release("/", kButtonLeft);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"show TimedAlert DivideByZero",
                                                   "line 0 c0 " + kZeroNumberText}));
    EXPECT_FALSE(calc.alert_pending());
    expect_stack("0", "5", "2", "3");
    // The next division works normally.
    tap(calc, "drop 2 div");
    expect_stack("25", "2", "3", "3");
}

TEST_F(StackKeysTest, StackMoves) {
    const char* const cases[][5] = {
        // keys, then X Y Z T after them
        {"drop", "2", "3", "4", "4"},
        {"rollup", "4", "1", "2", "3"},
        {"rolldn", "2", "3", "4", "1"},
        {"dup", "1", "1", "2", "3"},
        {"stk_t", "4", "2", "3", "1"},
        {"stk_z", "3", "2", "1", "4"},
        {"stk_y", "2", "1", "3", "4"},
        {"rollup rollup rollup rollup", "1", "2", "3", "4"},
        {"rolldn rolldn rolldn rolldn", "1", "2", "3", "4"},
        {"enter", "1", "1", "2", "3"},  // ENTER without an entry duplicates
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        fill("4", "3", "2", "1");
        tap(calc, c[0]);
        expect_stack(c[1], c[2], c[3], c[4]);
    }
}

TEST_F(StackKeysTest, StackMovesEndEntryAndRedrawInOrder) {
    fill("4", "3", "2", "1");
    tap(calc, "5");
    ui.clear();
    calc.press("rolldown", kButtonLeft);  // roll down
    const std::vector<std::string> expected = {
        "face StackMove 1 hi",
        "line 0 c0 " + number_text("1", 0),
        "line 1 c0 " + number_text("2", 0),
        "line 2 c0 " + number_text("3", 0),
        "line 3 c0 " + number_text("5", 0),
    };
    EXPECT_EQ(ui.events, expected);
    ui.clear();
    calc.release("rolldown", kButtonLeft);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"face StackMove 1 md"}));  // X not redrawn
}

TEST_F(StackKeysTest, ExchangeHighlightsWhileHeld) {
    fill("4", "3", "2", "1");
    calc.press("z<>x", kButtonLeft);
    EXPECT_EQ(ui.events,
              (std::vector<std::string>{"face Exchange 1 hi", "highlight 2", "highlight 0"}));
    expect_stack("1", "2", "3", "4");  // nothing moves before the release
    ui.clear();
    calc.release("z<>x", kButtonLeft);
    const std::vector<std::string> expected = {
        "face Exchange 1 md",
        "line 2 c0 " + number_text("1", 0),
        "line 0 c0 " + number_text("3", 0),
    };
    EXPECT_EQ(ui.events, expected);
}

TEST_F(StackKeysTest, ExchangeAfterEntryHighlightsTheEnteredValue) {
    tap(calc, "7");
    ui.clear();
    calc.press("x<>y", kButtonLeft);
    // X is shown as the entered number first, so its highlight is that number.
    EXPECT_EQ(ui.events, (std::vector<std::string>{"face Exchange 2 hi", "highlight 0",
                                                   "highlight 1", "highlight 0"}));
    EXPECT_EQ(calc.display().lines[0].white_text, number_text("7", 0));
    EXPECT_EQ(calc.display().lines[0].form, LineForm::Number);
}

TEST_F(StackKeysTest, ClearStackResetsValuesAndColours) {
    fill("4", "3", "2", "1");
    select_colour(calc, 6);
    tap(calc, "y_lbl x_lbl");
    ui.clear();
    calc.press("clrstk", kButtonLeft);
    EXPECT_EQ(ui.events,
              (std::vector<std::string>{"face Exchange 3 hi"}));  // the lines wait for the release
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(text(level), kZeroNumberText);
        EXPECT_EQ(calc.level(level).colour_index, 0);
    }
    ui.clear();
    calc.release("clrstk", kButtonLeft);
    EXPECT_EQ(ui.events, (std::vector<std::string>{
                             "face Exchange 3 md", "line 0 c0 " + kZeroNumberText,
                             "line 1 c0 " + kZeroNumberText, "line 2 c0 " + kZeroNumberText,
                             "line 3 c0 " + kZeroNumberText}));
}

TEST_F(StackKeysTest, LabelsRecolourAndColourTravels) {
    fill("4", "3", "2", "1");
    select_colour(calc, 4);
    calc.press("label-x", kButtonLeft);
    EXPECT_EQ(calc.level(0).colour_index, 0);  // recoloured at release
    calc.release("label-x", kButtonLeft);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"face StackLabel 3 hi", "face StackLabel 3 md",
                                                   "line 0 c4 " + number_text("1", 0)}));
    tap(calc, "rollup");
    EXPECT_EQ(calc.level(1).colour_index, 4);
    EXPECT_EQ(calc.level(0).colour_index, 0);
    select_colour(calc, 2);
    tap(calc, "t_lbl");
    EXPECT_EQ(calc.level(3).colour_index, 2);
    EXPECT_EQ(ui.events.back(), "line 3 c2 " + number_text("3", 0));
}

TEST_F(StackKeysTest, XLabelDuringEntryKeepsEntryAndShowsItInNewColour) {
    tap(calc, "1 2");
    select_colour(calc, 5);
    ui.clear();
    tap(calc, "x_lbl");
    EXPECT_TRUE(calc.entry_active());
    EXPECT_EQ(ui.events.back(), "entry c5 [ 12]");
    tap(calc, "3 enter");
    EXPECT_EQ(text(0), number_text("123", 2));
    EXPECT_EQ(ui.events.back(), "line 0 c5 " + number_text("123", 2));
}

TEST_F(StackKeysTest, HelpScreensOfTheFamilies) {
    struct HelpCase {
        const char* key;
        const char* screen;
    };
    const HelpCase cases[] = {
        {"dup", "Help StackMoves"},
        {"clrstk", "Help Exchange"},
        {"label-t", "Help Colours"},
    };
    fill("4", "3", "2", "1");
    for (const HelpCase& c : cases) {
        ui.clear();
        calc.press(c.key, kButtonRight);
        calc.release(c.key, kButtonRight);
        EXPECT_EQ(ui.events, (std::vector<std::string>{std::string("show ") + c.screen, "hide"}));
        expect_stack("1", "2", "3", "4");
    }
    // A right click still ends an entry on the stack-move keys, not on labels.
    tap(calc, "6");
    tap(calc, "x_lbl", kButtonRight);
    EXPECT_TRUE(calc.entry_active());
    tap(calc, "dup", kButtonRight);
    EXPECT_FALSE(calc.entry_active());
    expect_stack("6", "1", "2", "3");
}

TEST_F(StackKeysTest, AddAfterEnteredValueDropsAndDuplicatesT) {
    fill("3", "2", "1", "4");  // T 3, Z 2, Y 1, X 4 -> enter 2 over them
    tap(calc, "2 enter");      // X 2, Y 4, Z 1, T 2
    tap(calc, "3 add");        // the 3 lifts T out; the add drops and duplicates T
    expect_stack("5", "4", "1", "1");
}

}  // namespace
