// Polar keys, angle conversions and the angle-mode key through the
// calculator.
#include "gamma_test_util.h"
#include "sci_keys.h"

namespace {

// No members are added; the tests use CalcFixture's calc and ui, or build their own.
struct AngleKeys : CalcFixture {};

}  // namespace

TEST_F(AngleKeys, PolarConversionsInEveryMode) {
    // keys types Y, then X, then the key; x and y are the expected X and Y afterwards.
    struct Case {
        const char* keys;  // Y first, then X
        const char* x;
        const char* y;  // nullptr: Y is the old Z
    } cases[] = {
        {"angle 1 enter 1 rp", "1.414213562373095048801688724209698078569671875376948073177", "45"},
        {"angle 9 0 enter 2 pr", "0", "2"},
        {"angle angle 1 0 0 enter 2 pr", "0", "2"},
        {"0 enter sgn 1 rp", "1", "3.141592653589793238462643383279502884197169399375105820975"},
        {"sgn 1 enter 1 rp", "1.414213562373095048801688724209698078569671875376948073177",
         "5.497787143782138167309625920739130047345046448906435186706"},
        {"1 enter 0 rp", "1", "1.570796326794896619231321691639751442098584699687552910487"},
        {"sgn 1 enter 0 rp", "1", "4.712388980384689857693965074919254326295754099062658731462"},
        {"7 enter 3 enter 4 hyp", "5", "7"},
        {"7 enter 1 enter 1 angle theta", "45", "7"},
        {"7 enter 1 enter sgn 1 angle angle theta", "150", "7"},
    };
    // Each case builds a new calculator, so angle mode and stack start fresh. Results show the
    // mode: 45 after one angle press (degrees), 0 and 2 for 100 after two (grads), π with none
    // (radians). Angles fall in [0, 2π): -1, 1 gives 7π/4.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        FakeUi fresh_ui;
        TestCalc fresh(fresh_ui);
        sci_tap(fresh, c.keys);
        // Exact agreement passes; otherwise the difference must be below 1E-50. The shown text
        // must also match the stored number.
        auto near = [&](int level, const char* want) {
            BcdNumber diff;
            bcd_sub(fresh.level(level).number, bcd_test::num(want), diff);
            if (diff.mant[0] != 0) {
                EXPECT_LT(bcd_exponent(diff), -50) << level << ": " << fresh.stack_text(level);
            }
            EXPECT_EQ(fresh.stack_text(level), bcd_test::text(fresh.level(level).number));
        };
        near(0, c.x);
        near(1, c.y);
    }
}

// Press only lights the face; release redraws the face and both X and Y.
TEST_F(AngleKeys, PolarReleaseRedrawsXAndY) {
    sci_tap(calc, "1 enter 1");
    ui.clear();
    calc.press("to-polar", kButtonLeft);
    EXPECT_EQ(ui.joined(), "face Polar 0 hi\n");  // lines drawn at release
    ui.clear();
    calc.release("to-polar", kButtonLeft);
    const std::vector<std::string> want = {"face Polar 0 md", "line 0 c0 " + text(0),
                                           "line 1 c0 " + text(1)};
    EXPECT_EQ(ui.events, want);

    // r drops at press (X shows old Y meanwhile) and draws X at release.
    sci_tap(calc, "3 enter 4");
    ui.clear();
    // r takes one operand, so its press already drops the stack and draws three lines; release
    // then adds only the face and X.
    calc.press("r", kButtonLeft);
    EXPECT_EQ(ui.with_prefix("line").size(), 3u);
    ui.clear();
    calc.release("r", kButtonLeft);
    EXPECT_EQ(ui.events.back(), "line 0 c0 " + number_text("5", 0));
    EXPECT_EQ(ui.events.size(), 2u);
}

// The results are the same with or without an angle press, and Y stays 0, so these are one-operand
// keys.
TEST_F(AngleKeys, ConversionsIgnoreTheModeAndDrawAtPress) {
    struct Case {
        const char* keys;
        const char* x;
    } cases[] = {
        {"1 8 0 dtor", "3.141592653589793238462643383279502884197169399375105820975"},
        {"angle 1 8 0 dtor", "3.141592653589793238462643383279502884197169399375105820975"},
        {"pi rtod", "180"},
        {"9 0 dtog", "100"},
        {"1 0 0 gtod", "90"},
        {"pi rtog", "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        FakeUi fresh_ui;
        TestCalc fresh(fresh_ui);
        sci_tap(fresh, c.keys);
        EXPECT_LT(gamma_test::relative_error_exponent(fresh.level(0).number, bcd_test::num(c.x)),
                  -55)
            << fresh.stack_text(0);
        EXPECT_EQ(fresh.stack_text(0), bcd_test::text(fresh.level(0).number));
        EXPECT_EQ(fresh.stack_text(1), number_text("0", 0));  // nothing moves
    }
    // The entry ends; X is drawn during the press; the release draws nothing.
    sci_tap(calc, "9 0");
    ui.clear();
    calc.press("deg-grad", kButtonLeft);
    EXPECT_FALSE(calc.entry_active());
    ASSERT_EQ(ui.events.size(), 1u);
    EXPECT_EQ(ui.events[0], "line 0 c0 " + text(0));
    ui.clear();
    calc.release("deg-grad", kButtonLeft);
    EXPECT_TRUE(ui.events.empty());
    // The right button shows help and hides it again at release, leaving X as it is.
    calc.press("deg-grad", kButtonRight);
    calc.release("deg-grad", kButtonRight);
    EXPECT_EQ(ui.joined(), "show Help AngleConversion\nhide\n");
}

// Each left press advances the mode (face 1, 2, 0), ending in Radians after three, while the typed
// entry stays open.
TEST_F(AngleKeys, AngleModeCyclesAndKeepsTheEntry) {
    sci_tap(calc, "5");
    ui.clear();
    sci_tap(calc, "angle angle angle");
    EXPECT_EQ(calc.angle_mode(), AngleMode::Radians);
    const std::vector<std::string> faces = {"face AngleMode 1 hi", "face AngleMode 2 hi",
                                            "face AngleMode 0 hi"};
    EXPECT_EQ(ui.events, faces);
    EXPECT_TRUE(calc.entry_active());
    ui.clear();
    sci_tap(calc, "angle", kButtonRight);
    EXPECT_EQ(calc.angle_mode(), AngleMode::Radians);
    EXPECT_EQ(ui.joined(), "show Help AngleMode\nhide\n");
    // A middle-button press alone moves the mode from Radians to Degrees.
    calc.press("angle", kButtonMiddle);
    EXPECT_EQ(calc.angle_mode(), AngleMode::Degrees);
}
