// Number entry: keystroke rules, limits, the entry line, ENTER and clr.
#include "fake_ui.h"

namespace {

const std::string kZeroNumberText = number_text("0", 0);

std::string repeat(const char* key, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::string(key) + " ";
    return s;
}

struct EntryCase {
    const char* keys;
    const char* shown;   // the entry text while typing
    const char* digits;  // the value after ENTER: number_text(digits, exponent)
    int exponent;
};

const EntryCase kEntryCases[] = {
    {"1 2 . 5 E sgn 3", " 12.5E-3", "125", -2},
    {"E", " 1E ", "1", 0},
    {". 5", " .5", "5", -1},
    {"sgn", "-", "0", 0},
    {"sgn 0 . E", " 1E ", "1", 0},          // E replaces a mantissa without non-zero digits
    {"sgn 0 . E bs", " 1", "1", 0},         // one backspace removes sign and E
    {"sgn 0 . E bs . 5", " 1.5", "15", 0},  // the point is free again
    {"sgn 0 . E bs bs", " ", "0", 0},
    {"5 bs E 3", " E 3", "0", 0},        // a backspaced 5 still counts for E
    {"1 E sgn 5 sgn", " 1E+5", "1", 5},  // sign toggles the exponent only
    {"sgn 1 E sgn 5", "-1E-5", "-1", -5},
    {"1 E bs", " 1", "1", 0},  // the exponent sign takes E with it
    {"E bs 0 0", " 100", "1", 2},
    {"E bs 0 0 E 2", " 100E 2", "1", 4},  // the 1 that E inserted counts as typed
    {"sgn E bs 5 E sgn 1", " 15E-1", "15", 0},
    {"1 E 2 bs bs 3", " 13", "13", 1},
    {"sgn 7 bs bs", " ", "0", 0},  // sign position resets to plus
    {"sgn sgn 5", "+5", "5", 0},
    {". . 5 .", " .5", "5", -1},       // a second point is ignored
    {"1 E 2 . 3", " 1E 23", "1", 23},  // a point after E changes nothing
    {"1 E E 2", " 1E 2", "1", 2},
    {"1 E 1 2 3 4 5", " 1E 1234", "1", 1234},  // a fifth exponent digit is ignored
    {"0 0 5", " 005", "5", 0},
    {"1 2 E sgn 9 9 9 9", " 12E-9999", "12", -9998},
    {"1 2 E 9 9 9 8", " 12E 9998", "12", 9999},
    {"0 . 0 0 1 2 E sgn 2", " 0.0012E-2", "12", -5},
    {"bs 4", " 4", "4", 0},  // backspace with no entry does nothing
};

class EntryTest : public CalcFixture {};

TEST_F(EntryTest, KeystrokesGiveTextAndValue) {
    for (const EntryCase& c : kEntryCases) {
        SCOPED_TRACE(c.keys);
        FakeUi ui2;
        TestCalc fresh(ui2);
        tap(fresh, c.keys);
        EXPECT_TRUE(fresh.entry_active());
        EXPECT_STREQ(fresh.entry_text(), c.shown);
        EXPECT_STREQ(fresh.stack_text(0), c.shown);
        tap(fresh, "enter");
        EXPECT_FALSE(fresh.entry_active());
        EXPECT_EQ(fresh.stack_text(0), number_text(c.digits, c.exponent));
        EXPECT_EQ(fresh.stack_text(1), kZeroNumberText);
    }
}

TEST_F(EntryTest, IgnoredKeysDoNotRedraw) {
    const char* const cases[][2] = {
        {". 5", "."},
        {"1 E", "E"},
        {"1 E 1 2 3 4", "5"},
        {"", "bs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c[0]) + " then " + c[1]);
        FakeUi ui2;
        TestCalc fresh(ui2);
        tap(fresh, c[0]);
        ui2.clear();
        tap(fresh, c[1]);
        EXPECT_TRUE(ui2.with_prefix("entry").empty()) << ui2.joined();
        EXPECT_TRUE(ui2.with_prefix("line").empty()) << ui2.joined();
    }
    // A point after E is accepted silently but the line is redrawn.
    tap(calc, "1 E");
    ui.clear();
    tap(calc, ".");
    EXPECT_EQ(ui.with_prefix("entry").size(), 1u);
}

// The entry takes characters while X's line has cells for them (64, the
// sign included); every one counts in the value, rounded to 58 digits.
TEST_F(EntryTest, EntryFillsTheLineAndEveryDigitCounts) {
    tap(calc, repeat("1", 64));
    EXPECT_EQ(std::strlen(calc.entry_text()), 64u);  // sign and 63 digits
    EXPECT_EQ(ui.with_prefix("entry").size(), 63u);  // the 64th key only shows its face
    EXPECT_EQ(ui.with_prefix("entry").back(), "entry c0 [ " + std::string(63, '1') + "]");
    tap(calc, "enter");
    EXPECT_EQ(text(0), number_text(std::string(58, '1').c_str(), 62));

    // Leading zeros take cells too: "0", "." and 60 zeros leave room for one digit.
    TestCalc zeros(ui);
    tap(zeros, "0 . " + repeat("0", 60) + "1 2");
    EXPECT_EQ(std::strlen(zeros.entry_text()), 64u);
    EXPECT_EQ(std::string(zeros.entry_text()).back(), '1');
    tap(zeros, "3 enter");
    EXPECT_EQ(zeros.stack_text(0), number_text("1", -61));
}

// A shorter entry after a longer one: X's text holds the typed characters
// and nothing of the earlier entry behind them.
TEST_F(EntryTest, ShorterEntryKeepsNothingOfTheLongerOne) {
    tap(calc, "1 . " + repeat("1", 56) + "E 9 8 7 6 enter " + repeat("2", 57));
    const std::string typed = " " + std::string(57, '2');
    EXPECT_STREQ(calc.stack_text(0), typed.c_str());
    EXPECT_EQ(ui.with_prefix("entry").back(), "entry c0 [" + typed + "]");
    for (int i = int(typed.size()); i < kTextSize; ++i) {
        EXPECT_EQ(calc.stack_text(0)[i], '\0') << i;
        EXPECT_EQ(calc.entry_text()[i], '\0') << i;
    }
}

// An exponent needs two free cells for E and its sign, then one per digit.
TEST_F(EntryTest, ExponentTakesTheCellsThatAreLeft) {
    tap(calc, repeat("9", 56) + ". E 1 2 3 4");
    EXPECT_EQ(std::strlen(calc.entry_text()), 64u);  // a full line
    tap(calc, "bs bs bs bs bs 5");                   // exponent gone: the 5 is taken
    std::string expected = " " + std::string(56, '9') + ".5";
    EXPECT_STREQ(calc.entry_text(), expected.c_str());
    tap(calc, "E sgn 2 3 4 5");  // room for E, its sign and three digits
    EXPECT_STREQ(calc.entry_text(), (expected + "E-234").c_str());
    TestCalc full(ui);
    tap(full, repeat("9", 62) + "E");  // one cell left, no room for E and its sign
    EXPECT_EQ(std::string(full.entry_text()), " " + std::string(62, '9'));
}

TEST_F(EntryTest, FirstKeyLiftsAndBlanksX) {
    fill("4", "3", "2", "1");
    select_colour(calc, 3);
    tap(calc, "x_lbl");
    ui.clear();
    tap(calc, "sgn");
    EXPECT_EQ(text(1), number_text("1", 0));
    EXPECT_EQ(text(2), number_text("2", 0));
    EXPECT_EQ(text(3), number_text("3", 0));
    EXPECT_EQ(calc.level(1).colour_index, 3);  // the lifted value keeps its colour
    EXPECT_EQ(calc.level(0).colour_index, 0);
    EXPECT_EQ(calc.level(0).number.mant[0], 0x10);  // X's number still holds 1
    const std::vector<std::string> expected = {
        "face Keypad 12 hi",
        "line 3 c0 " + number_text("3", 0),
        "line 2 c0 " + number_text("2", 0),
        "line 1 c3 " + number_text("1", 0),
        "entry c0 [-]",
        "face Keypad 12 md",
    };
    EXPECT_EQ(ui.events, expected);
    tap(calc, "enter");
    EXPECT_EQ(text(0), kZeroNumberText);
}

TEST_F(EntryTest, EnterEndsEntryOrDuplicates) {
    tap(calc, "2 enter");
    EXPECT_EQ(text(0), number_text("2", 0));
    EXPECT_EQ(text(1), kZeroNumberText);
    EXPECT_EQ(ui.events.back(), "line 0 c0 " + number_text("2", 0));  // release redraws X
    tap(calc, "enter enter");
    for (int level = 0; level < 3; ++level) EXPECT_EQ(text(level), number_text("2", 0));
    EXPECT_EQ(text(3), kZeroNumberText);
    // ENTER operates on the right button and has no help.
    ui.clear();
    tap(calc, "enter", kButtonRight);
    EXPECT_TRUE(ui.with_prefix("panel").empty());
    EXPECT_EQ(text(3), number_text("2", 0));
}

TEST_F(EntryTest, BackspaceToSignThenEnterGivesZeroOverOldX) {
    tap(calc, "8 enter 5 bs bs");
    EXPECT_TRUE(calc.entry_active());
    tap(calc, "enter");
    EXPECT_EQ(text(0), kZeroNumberText);
    EXPECT_EQ(text(1), number_text("8", 0));
}

TEST_F(EntryTest, ClrDropsAndZeroesX) {
    fill("9", "3", "1", "0");  // T 9, Z 3, Y 1, X 0
    tap(calc, "2 clr");        // the 2 lifts; clr drops: the 2 and the 0 leave
    EXPECT_EQ(text(0), kZeroNumberText);
    EXPECT_EQ(text(1), number_text("1", 0));
    EXPECT_EQ(text(2), number_text("3", 0));
    EXPECT_EQ(text(3), number_text("3", 0));
    EXPECT_TRUE(ui.with_prefix("panel").empty());
}

TEST_F(EntryTest, KeypadHelpOnRightButton) {
    tap(calc, "5");
    ui.clear();
    tap(calc, "7", kButtonRight);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"show Help Keypad", "hide"}));
    EXPECT_STREQ(calc.entry_text(), " 5");  // the keypad never ends the entry
}

}  // namespace
