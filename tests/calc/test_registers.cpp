// Memory registers: STORE / RECALL arming, store, recall, the pop-up line.
#include "fake_ui.h"

namespace {

const std::string kZeroNumberText = number_text("0", 0);

class RegistersTest : public CalcFixture {};

TEST_F(RegistersTest, InitialRegistersAreAquaZerosNotInUse) {
    FakeUi fresh_ui;
    TestCalc fresh(fresh_ui);
    // The lines start as orange zeros, with nothing listed as changed.
    for (int i = 0; i < kLevelCount; ++i) {
        EXPECT_STREQ(fresh.display().lines[i].text, kZeroText);
        EXPECT_EQ(fresh.display().lines[i].colour, 0);
    }
    EXPECT_EQ(fresh.display().change_count, 0);
    for (int n = 0; n < kRegisterCount; ++n) {
        EXPECT_EQ(fresh.memory_register(n).colour_index, 2);
        EXPECT_EQ(fresh.memory_register(n).text, kZeroNumberText);
        EXPECT_FALSE(fresh.register_used(n));
    }
}

TEST_F(RegistersTest, ArmingStates) {
    // Each row: key, then store_armed and recall_armed after it, and the faces drawn.
    struct Step {
        const char* key;
        bool store, recall;
        std::vector<std::string> faces;
    };
    const Step steps[] = {
        {"sto", true, false, {"face Store 0 hi"}},
        {"sto", false, false, {"face Store 0 md"}},
        {"rcl", false, true, {"face Recall 0 hi"}},
        {"sto", true, false, {"face Store 0 hi", "face Recall 0 md"}},
        {"rcl", false, true, {"face Recall 0 hi", "face Store 0 md"}},
        {"rcl", false, false, {"face Recall 0 md"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.key);
        ui.clear();
        tap(calc, s.key);
        EXPECT_EQ(calc.store_armed(), s.store);
        EXPECT_EQ(calc.recall_armed(), s.recall);
        EXPECT_EQ(ui.events, s.faces);
    }
    ui.clear();
    tap(calc, "sto", kButtonRight);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"show Help Registers", "hide"}));
    EXPECT_FALSE(calc.store_armed());
}

TEST_F(RegistersTest, StoreEndsEntryAndStaysArmed) {
    tap(calc, "4 enter sto 1 2 r03");
    EXPECT_FALSE(calc.entry_active());
    tap(calc, "r07");
    EXPECT_TRUE(calc.store_armed());
    EXPECT_EQ(calc.memory_register(3).text, number_text("12", 1));
    EXPECT_EQ(calc.memory_register(7).text, number_text("12", 1));
    EXPECT_EQ(text(0), number_text("12", 1));
    EXPECT_EQ(text(1), number_text("4", 0));
    for (int n = 0; n < kRegisterCount; ++n) EXPECT_EQ(calc.register_used(n), n == 3 || n == 7);
}

TEST_F(RegistersTest, RecallLiftsAndKeepsStoredColour) {
    tap(calc, "9");
    select_colour(calc, 6);
    tap(calc, "x_lbl sto r02 sto");
    select_colour(calc, 1);
    tap(calc, "x_lbl");
    EXPECT_EQ(calc.memory_register(2).colour_index, 6);  // storing leaves X's colour alone
    EXPECT_EQ(calc.level(0).colour_index, 1);
    ui.clear();
    calc.press("rcl", kButtonLeft);
    calc.release("rcl", kButtonLeft);
    calc.press("r02", kButtonLeft);
    const std::vector<std::string> expected = {
        "face Recall 0 hi",
        "line 3 c0 " + kZeroNumberText,
        "line 2 c0 " + kZeroNumberText,
        "line 1 c1 " + number_text("9", 0),
        "line 0 c6 " + number_text("9", 0),
        "face Register 2 hi",
    };
    EXPECT_EQ(ui.events, expected);
    calc.release("r02", kButtonLeft);
    EXPECT_EQ(ui.events.back(), "face Register 2 md");
    EXPECT_EQ(calc.level(0).colour_index, 6);
}

TEST_F(RegistersTest, RecallOfUnusedRegisterGivesAquaZero) {
    tap(calc, "5 rcl r05");
    EXPECT_EQ(text(0), kZeroNumberText);
    EXPECT_EQ(calc.level(0).colour_index, 2);
    EXPECT_EQ(text(1), number_text("5", 0));
    EXPECT_FALSE(calc.register_used(5));
}

TEST_F(RegistersTest, RightButtonShowsPopupLine) {
    select_colour(calc, 3);
    tap(calc, "7 x_lbl sto r15 sto 8");
    ui.clear();
    calc.press("r15", kButtonRight);
    EXPECT_FALSE(calc.entry_active());  // the entry ends before the button test
    EXPECT_EQ(ui.events, (std::vector<std::string>{"popup c3 " + number_text("7", 0)}));
    ui.clear();
    calc.release("r15", kButtonRight);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"popup hidden", "face Register 15 md"}));
    EXPECT_EQ(text(0), number_text("8", 0));
}

TEST_F(RegistersTest, UnarmedRegisterKeyOnlyEndsEntry) {
    tap(calc, "3");
    ui.clear();
    tap(calc, "r00");
    EXPECT_EQ(ui.events, (std::vector<std::string>{"face Register 0 hi", "face Register 0 md"}));
    EXPECT_FALSE(calc.entry_active());
    EXPECT_EQ(text(0), number_text("3", 0));
    // STORE and RECALL do not end an entry.
    tap(calc, "4 sto");
    EXPECT_TRUE(calc.entry_active());
}

}  // namespace
