// Memory registers: STORE / RECALL arming, store, recall, the pop-up line.
#include "fake_ui.h"

namespace {

const std::string kZeroNumberText = number_text("0", 0);

class RegistersTest : public CalcFixture {};

TEST_F(RegistersTest, InitialRegistersAreAquaZerosNotInUse) {
    FakeUi fresh_ui;
    Calculator fresh(fresh_ui);
    fresh.init_display();
    EXPECT_EQ(fresh_ui.with_prefix("load 6 ").front(), "load 6 RC_bcdaqz RC_bcdwhz");
    EXPECT_EQ(fresh_ui.with_prefix("load 21 ").front(), "load 21 RC_bcdaqz RC_bcdwhz");
    EXPECT_EQ(fresh_ui.with_prefix("load 0 ").front(), "load 0 RC_bcdorz RC_bcdwhz");
    for (int n = 0; n < kRegisterCount; ++n) {
        EXPECT_EQ(fresh.memory_registers[n].colour_index, 2);
        EXPECT_EQ(fresh.memory_registers[n].text, kZeroNumberText);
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
        EXPECT_EQ(calc.store_armed, s.store);
        EXPECT_EQ(calc.recall_armed, s.recall);
        EXPECT_EQ(ui.events, s.faces);
    }
    ui.clear();
    tap(calc, "sto", kButtonRight);
    EXPECT_EQ(ui.events, (std::vector<std::string>{"panel 90 284 RC_regh", "erase 90 284"}));
    EXPECT_FALSE(calc.store_armed);
}

TEST_F(RegistersTest, StoreEndsEntryAndStaysArmed) {
    tap(calc, "4 enter sto 1 2 r03");
    EXPECT_FALSE(calc.entry.entry_active);
    tap(calc, "r07");
    EXPECT_TRUE(calc.store_armed);
    EXPECT_EQ(calc.memory_registers[3].text, number_text("12", 1));
    EXPECT_EQ(calc.memory_registers[7].text, number_text("12", 1));
    EXPECT_EQ(text(0), number_text("12", 1));
    EXPECT_EQ(text(1), number_text("4", 0));
    for (int n = 0; n < kRegisterCount; ++n) EXPECT_EQ(calc.register_used(n), n == 3 || n == 7);
}

TEST_F(RegistersTest, RecallLiftsAndKeepsStoredColour) {
    tap(calc, "9");
    calc.selected_colour = 6;
    tap(calc, "x_lbl sto r02 sto");
    calc.selected_colour = 1;
    tap(calc, "x_lbl");
    EXPECT_EQ(calc.memory_registers[2].colour_index, 6);  // storing leaves X's colour alone
    EXPECT_EQ(calc.x.colour_index, 1);
    ui.clear();
    calc.press(KeyFamily::Recall, 0, kButtonLeft);
    calc.release(KeyFamily::Recall, 0, kButtonLeft);
    calc.press(KeyFamily::Register, 2, kButtonLeft);
    const std::vector<std::string> expected = {
        "face Recall 0 hi",
        "copy 2->3",
        "line 3 c0 " + kZeroNumberText,
        "copy 1->2",
        "line 2 c0 " + kZeroNumberText,
        "copy 0->1",
        "line 1 c1 " + number_text("9", 0),
        "copy 8->0",
        "line 0 c6 " + number_text("9", 0),
        "face Register 2 hi",
    };
    EXPECT_EQ(ui.events, expected);
    calc.release(KeyFamily::Register, 2, kButtonLeft);
    EXPECT_EQ(ui.events.back(), "face Register 2 md");
    EXPECT_EQ(calc.x.colour_index, 6);
}

TEST_F(RegistersTest, RecallOfUnusedRegisterGivesAquaZero) {
    tap(calc, "5 rcl r05");
    EXPECT_EQ(text(0), kZeroNumberText);
    EXPECT_EQ(calc.x.colour_index, 2);
    EXPECT_EQ(text(1), number_text("5", 0));
    EXPECT_FALSE(calc.register_used(5));
}

TEST_F(RegistersTest, RightButtonShowsPopupLine) {
    calc.selected_colour = 3;
    tap(calc, "7 x_lbl sto r15 sto 8");
    ui.clear();
    calc.press(KeyFamily::Register, 15, kButtonRight);
    EXPECT_FALSE(calc.entry.entry_active);  // the entry ends before the button test
    EXPECT_EQ(ui.events, (std::vector<std::string>{"line 21 c3 " + number_text("7", 0)}));
    EXPECT_EQ(calc.memory_registers[15].left, 110);
    EXPECT_EQ(calc.memory_registers[15].top, 300);
    ui.clear();
    calc.release(KeyFamily::Register, 15, kButtonRight);
    EXPECT_EQ(ui.events,
              (std::vector<std::string>{"restore 110 300 640 28", "face Register 15 md"}));
    EXPECT_EQ(text(0), number_text("8", 0));
}

TEST_F(RegistersTest, UnarmedRegisterKeyOnlyEndsEntry) {
    tap(calc, "3");
    ui.clear();
    tap(calc, "r00");
    EXPECT_EQ(ui.events, (std::vector<std::string>{"face Register 0 hi", "face Register 0 md"}));
    EXPECT_FALSE(calc.entry.entry_active);
    EXPECT_EQ(text(0), number_text("3", 0));
    // STORE and RECALL do not end an entry.
    tap(calc, "4 sto");
    EXPECT_TRUE(calc.entry.entry_active);
}

}  // namespace
