// Key names of the scientific families for the key-script tests, and checks
// of what a stack line shows.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/bcd_test_util.h"
#include "fake_ui.h"

// A key by the short names of these tests (e_k, chs, pct, sq, fact, rp, ...)
// or, for any other name, as key_named finds it ("sin", "dtor", "angle").
inline KeyId sci_key(const std::string& name) {
    static const char* const kShort[][2] = {
        {"e_k", "const-e"}, {"eulg", "const-gamma"}, {"neg", "-abs"}, {"chs", "+/-"},
        {"pct", "%"},       {"inv", "1/x"},          {"2x", "2^x"},   {"ex", "e^x"},
        {"10x", "10^x"},    {"sq", "x^2"},           {"cube", "x^3"}, {"crt", "cbrt"},
        {"ythrt", "yroot"}, {"fact", "n!"},          {"rise", "risefact"},
        {"fall", "fallfact"}, {"rp", "to-polar"},    {"pr", "to-rect"}, {"rnd", "random"},
    };
    for (const auto& s : kShort)
        if (name == s[0]) return key_named(s[1]);
    return key_named(name);
}

// Presses and releases each key of `script` ("sgn 8 enter 3 y2x").
inline void sci_tap(TestCalc& calc, const std::string& script, int button = kButtonLeft) {
    std::istringstream in(script);
    std::string name;
    while (in >> name) {
        const KeyId k = sci_key(name);
        calc.press(k, button);
        calc.release(k, button);
    }
}

// What the line of a NumberText shows: rounded to 56 digits, the sign, d0,
// the point, d1..d55 and the exponent (d56 and d57 are not drawn).
inline std::string shown(const char* number_text) {
    NumberText out;
    round_display_text(number_text, out);
    return std::string(out, 58) + std::string(out + 60);
}

inline std::string shown(const std::string& number_text) { return shown(number_text.c_str()); }

// The displayed form of a value written as text ("0.5", "-1e3").
inline std::string shown_value(const char* value) {
    return shown(bcd_test::text(bcd_test::num(value)).c_str());
}

// Presses and releases `key` after typing 9 ENTER and `setup`: the press
// must show `alert` held at the anchor (the last thing drawn, no line
// redrawn), the release must only take it down, and the stack must keep every
// text and every number byte.
inline void expect_held_refusal(const char* setup, const char* key, const char* alert) {
    SCOPED_TRACE(std::string(setup) + " " + key);
    FakeUi ui;
    TestCalc calc(ui);
    sci_tap(calc, std::string("9 enter ") + setup + " enter");
    std::string before[4];
    BcdNumber numbers[4];
    for (int i = 0; i < 4; ++i) {
        before[i] = calc.stack_text(i);
        numbers[i] = calc.level(i).number;
    }
    ui.clear();
    const KeyId k = sci_key(key);
    calc.press(k, kButtonLeft);
    EXPECT_TRUE(calc.alert_shown());
    ASSERT_FALSE(ui.events.empty());
    EXPECT_EQ(ui.events.back(), std::string("show HeldAlert ") + alert);
    EXPECT_EQ(ui.with_prefix("line").size(), 0u);
    ui.clear();
    calc.release(k, kButtonLeft);
    EXPECT_FALSE(calc.alert_shown());
    EXPECT_EQ(ui.joined(), "hide\n");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(calc.stack_text(i), before[i]) << i;
        EXPECT_TRUE(bcd_test::same_bytes(calc.level(i).number, numbers[i])) << i;
    }
}
