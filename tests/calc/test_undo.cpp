// Undo and redo in the core: the ring's depth, what a restore publishes, and
// a held key blocking both.
#include "fake_ui.h"

namespace {

class UndoTest : public CalcFixture {};

TEST_F(UndoTest, RingKeepsTheLastStepsAndRedoesThemAll) {
    // With the stack full of ones, each + adds 1 to X: after k adds X is k + 1.
    fill("1", "1", "1", "1");
    const int adds = kUndoDepth + 2;
    for (int k = 0; k < adds; ++k) tap(calc, "add");
    ASSERT_EQ(text(0), number_text("131", 2));
    for (int k = 1; k <= kUndoDepth; ++k) {
        ASSERT_TRUE(calc.undo()) << k;
        if (k == 101) {
            EXPECT_EQ(text(0), number_text("30", 1));
        }
    }
    EXPECT_FALSE(calc.undo());  // the two oldest steps are gone
    EXPECT_EQ(text(0), number_text("3", 0));
    for (int k = 0; k < kUndoDepth; ++k) ASSERT_TRUE(calc.redo()) << k;
    EXPECT_FALSE(calc.redo());
    EXPECT_EQ(text(0), number_text("131", 2));
}

TEST_F(UndoTest, ANewStepClearsTheRedoSide) {
    tap(calc, "2 enter 3 add");
    ASSERT_TRUE(calc.undo());
    tap(calc, "mul");
    EXPECT_FALSE(calc.redo());
    EXPECT_EQ(text(0), number_text("6", 0));
}

TEST_F(UndoTest, RestorePublishesEveryLineAndTheModeFaces) {
    tap(calc, "2 enter sto");
    ui.clear();
    ASSERT_TRUE(calc.undo());
    ui.collect(calc.display());
    const std::vector<std::string> lines = ui.with_prefix("line");
    const std::vector<std::string> faces = ui.with_prefix("face");
    EXPECT_EQ(lines.size(), 4u) << ui.joined();
    EXPECT_NE(std::find(faces.begin(), faces.end(), "face Store 0 md"), faces.end()) << ui.joined();
    EXPECT_NE(std::find(faces.begin(), faces.end(), "face Recall 0 md"), faces.end())
        << ui.joined();
    EXPECT_FALSE(calc.store_armed());
    EXPECT_FALSE(calc.display().lit[static_cast<int>(find_key("sto")->id)]);
}

TEST_F(UndoTest, IgnoredWhileAKeyIsHeldAndShowOnlyKeysAreNoSteps) {
    tap(calc, "2 enter 3");
    calc.press("+", kButtonLeft);  // + held
    EXPECT_FALSE(calc.undo());
    EXPECT_FALSE(calc.redo());
    calc.release("+", kButtonLeft);
    EXPECT_EQ(text(0), number_text("5", 0));
    // A help screen changes nothing: the next undo takes back the +.
    tap(calc, "add", kButtonRight);
    tap(calc, "r03", kButtonRight);
    ASSERT_TRUE(calc.undo());
    EXPECT_EQ(text(1), number_text("2", 0));
    EXPECT_TRUE(calc.entry_active());
    EXPECT_STREQ(calc.entry_text(), " 3");
}

}  // namespace

namespace {

// The display test's cleared stack is a step: undo gives back the stack as
// it was before the test (3 in Y, 4 in X, 4 in Z after the second ENTER),
// redo clears it again.
TEST_F(UndoTest, DisplayTestClearingIsAStep) {
    tap(calc, "3 enter 4 enter");
    const std::string before[4] = {text(0), text(1), text(2), text(3)};
    calc.clear_stack_for_display_test();
    for (int i = 0; i < 4; ++i) ASSERT_EQ(text(i), number_text("0", 0)) << i;
    ASSERT_TRUE(calc.undo());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(text(i), before[i]) << i;
    EXPECT_FALSE(calc.entry_active());
    ASSERT_TRUE(calc.redo());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(text(i), number_text("0", 0)) << i;
    // A second test on the cleared stack changes nothing and is no step.
    calc.clear_stack_for_display_test();
    ASSERT_TRUE(calc.undo());
    EXPECT_EQ(text(0), before[0]);
}

}  // namespace
