// Key names of the scientific families for the key-script tests, and checks
// of what a stack line shows.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/bcd_test_util.h"
#include "fake_ui.h"

// Names: pi e_k phi eulg | neg chs abs pct | sin cos tan csc sec cot asin acos
// atan acsc asec acot | sinh .. acoth | int fracpm fracp inv ceil floor |
// log2 ln log10 logy 2x ex 10x y2x | sq cube x2y sqrt crt ythrt | fact rise
// fall gamma lngamma fib | rp pr hyp theta | dtor rtod dtog gtod rtog |
// angle rnd; anything else as key_named.
inline Key sci_key(const std::string& name) {
    struct Family {
        KeyFamily family;
        const char* names[12];
    };
    static const Family kFamilies[] = {
        {KeyFamily::Constant, {"pi", "e_k", "phi", "eulg"}},
        {KeyFamily::Sign, {"neg", "chs", "abs", "pct"}},
        {KeyFamily::Circular,
         {"sin", "cos", "tan", "csc", "sec", "cot", "asin", "acos", "atan", "acsc", "asec",
          "acot"}},
        {KeyFamily::Hyperbolic,
         {"sinh", "cosh", "tanh", "csch", "sech", "coth", "asinh", "acosh", "atanh", "acsch",
          "asech", "acoth"}},
        {KeyFamily::IntegerPart, {"int", "fracpm", "fracp", "inv", "ceil", "floor"}},
        {KeyFamily::LogExp, {"log2", "ln", "log10", "logy", "2x", "ex", "10x", "y2x"}},
        {KeyFamily::PowerRoot, {"sq", "cube", "x2y", "sqrt", "crt", "ythrt"}},
        {KeyFamily::Factorial, {"fact", "rise", "fall", "gamma", "lngamma", "fib"}},
        {KeyFamily::Polar, {"rp", "pr", "hyp", "theta"}},
        {KeyFamily::AngleConversion, {"dtor", "rtod", "dtog", "gtod", "rtog"}},
        {KeyFamily::AngleMode, {"angle"}},
        {KeyFamily::Random, {"rnd"}},
    };
    for (const Family& f : kFamilies)
        for (int tag = 0; tag < 12 && f.names[tag] != nullptr; ++tag)
            if (name == f.names[tag]) return {f.family, tag};
    return key_named(name);
}

// Presses and releases each key of `script` ("sgn 8 enter 3 y2x").
inline void sci_tap(TestCalc& calc, const std::string& script, int button = kButtonLeft) {
    std::istringstream in(script);
    std::string name;
    while (in >> name) {
        const Key k = sci_key(name);
        calc.press(k.family, k.tag, button);
        calc.release(k.family, k.tag, button);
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
    const Key k = sci_key(key);
    calc.press(k.family, k.tag, kButtonLeft);
    EXPECT_TRUE(calc.alert_shown());
    ASSERT_FALSE(ui.events.empty());
    EXPECT_EQ(ui.events.back(), std::string("show HeldAlert ") + alert);
    EXPECT_EQ(ui.with_prefix("line").size(), 0u);
    ui.clear();
    calc.release(k.family, k.tag, kButtonLeft);
    EXPECT_FALSE(calc.alert_shown());
    EXPECT_EQ(ui.joined(), "hide\n");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(calc.stack_text(i), before[i]) << i;
        EXPECT_TRUE(bcd_test::same_bytes(calc.level(i).number, numbers[i])) << i;
    }
}
