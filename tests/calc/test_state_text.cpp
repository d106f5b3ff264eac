// The state as text: a session with registers, colours, STORE armed, degrees
// and an unfinished entry round-trips; damaged, cut-short and newer texts are
// refused whole.
#include <gtest/gtest.h>

#include <string>

#include "calc/state_text.h"
#include "fake_ui.h"

namespace {

// 2, 7, 1.5E30 on the stack with T drawn in colour 6, 7 in R03, 1.5E30 in
// R15, degrees, colour 4 picked, RECALL armed, and "-12.5E-3" still being
// typed.
CalcState session() {
    FakeUi ui;
    TestCalc calc(ui);
    tap(calc, "2 enter enter enter");
    tap(calc, "7 sto r03 1 . 5 E 3 0 r15 sto");
    calc.press("angle", kButtonLeft);
    calc.release("angle", kButtonLeft);
    tap(calc, "rcl 1 2 . 5 sgn E sgn 3");
    select_colour(calc, 6);
    tap(calc, "t_lbl");  // recolours T without ending the entry
    select_colour(calc, 4);
    EXPECT_TRUE(calc.entry_active());
    EXPECT_TRUE(calc.recall_armed());
    return calc.state();
}

std::string text_of(const CalcState& s) {
    char text[kStateTextSize];
    const int n = state_to_text(s, text);
    return std::string(text, n);
}

StateTextResult read(const std::string& text, CalcState& out, std::string* why = nullptr) {
    const char* reason = nullptr;
    const StateTextResult r = state_from_text(text.data(), text.size(), out, &reason);
    if (why) *why = reason ? reason : "";
    return r;
}

TEST(StateText, SessionRoundTrips) {
    const CalcState s = session();
    const std::string text = text_of(s);
    CalcState back = initial_state();
    ASSERT_EQ(read(text, back), StateTextResult::Ok) << text;
    EXPECT_TRUE(same_state(s, back));
    EXPECT_EQ(text_of(back), text);
    // Plain text a person can read: the version first, the NumberTexts as
    // they are, the entry as typed.
    EXPECT_EQ(text.rfind("quorvel state 1\nangle deg\ncolour 4\narmed recall\n", 0), 0u);
    EXPECT_NE(text.find("T 6 00 +2.000000000000000000000000000000000000000000000000000000000E+0000"),
              std::string::npos);
    EXPECT_NE(text.find("R03 used 0 00 +7.0"), std::string::npos);
    EXPECT_NE(text.find("R15 used 0 00 +1.5"), std::string::npos);
    EXPECT_NE(text.find("R04 free 2 00 +0.0"), std::string::npos);
    EXPECT_NE(text.find("entry 1 \"-12.5E-3\""), std::string::npos);
}

TEST(StateText, TheCalculatorGoesOnFromAReadState) {
    CalcState s = initial_state();
    ASSERT_EQ(read(text_of(session()), s), StateTextResult::Ok);
    FakeUi ui;
    TestCalc calc(ui);
    calc.set_state(s);
    tap(calc, "enter r03 add");  // -12.5E-3 + 7, recalled from R03
    EXPECT_EQ(calc.stack_text(0), number_text("69875", 0));
    EXPECT_EQ(calc.level(0).colour_index, 0);
}

TEST(StateText, RefusesEveryDamagedOrNewerText) {
    const std::string good = text_of(session());
    auto replaced = [&](const char* from, const char* to) {
        std::string t = good;
        const size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, std::string(from).size(), to);
    };
    struct Case {
        std::string text;
        StateTextResult want;
    };
    const Case cases[] = {
        {"", StateTextResult::Damaged},
        {good.substr(0, good.size() / 2), StateTextResult::Damaged},     // cut short
        {good.substr(0, good.size() - 4), StateTextResult::Damaged},     // no end line
        {good + "X 0 00 +1\n", StateTextResult::Damaged},                // text after the end
        {replaced("quorvel state 1", "quorvel state 2"), StateTextResult::Newer},
        {replaced("quorvel state 1", "quorvel stat 1"), StateTextResult::Damaged},
        {replaced("angle deg", "angle turns"), StateTextResult::Damaged},
        {replaced("colour 4", "colour 7"), StateTextResult::Damaged},
        {replaced("armed recall", "armed both"), StateTextResult::Damaged},
        {replaced("random ", "random -"), StateTextResult::Damaged},
        {replaced("T 6 00", "T 9 00"), StateTextResult::Damaged},        // no such colour
        {replaced("T 6 00", "T 6 10"), StateTextResult::Damaged},        // unknown flag bit
        {replaced("T 6 00 +", "T 6 80 +"), StateTextResult::Damaged},    // sign disagrees
        {replaced("E+0000\nZ", "E+00x0\nZ"), StateTextResult::Damaged},  // not a NumberText
        {replaced("\nY ", "\nQ "), StateTextResult::Damaged},            // levels out of order
        {replaced("entry 1 \"-12.5E-3\"", "entry 1 \"-12.5.3\""), StateTextResult::Damaged},
        {replaced("entry 1 \"-12.5E-3\"", "entry 1 \"-12.5E-12345\""), StateTextResult::Damaged},
        {replaced("entry 1 ", "entry 2 "), StateTextResult::Damaged},
        {replaced("R03 used 0", "R03 full 0"), StateTextResult::Damaged},
        {replaced("R15 used 0", "R14 used 0"), StateTextResult::Damaged},
        {std::string(good).insert(20, 1, '\0'), StateTextResult::Damaged},
    };
    for (const Case& c : cases) {
        CalcState out = initial_state();
        out.selected_colour = 3;  // a mark: a refused text leaves out as it was
        std::string why;
        EXPECT_EQ(read(c.text, out, &why), c.want) << c.text;
        EXPECT_FALSE(why.empty()) << c.text;
        EXPECT_EQ(out.selected_colour, 3) << c.text;
    }
}

}  // namespace
