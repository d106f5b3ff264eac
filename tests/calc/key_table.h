// Tables of key scripts with the value or the alert each must give.
#pragma once

#include <string>

#include "sci_keys.h"

// One script: every key tapped, the last one pressed and released with the
// alert it shows while held noted. `want` is a value ("0.5", close to
// `digits` significant digits), "=" and a value that X must hold exactly
// (every byte: "=0" is +0), an alert ("DivideByZero", "Domain",
// "NonInteger"; the stack then unchanged), or "+max" / "-max" for kMaxPos /
// kMaxNeg marked saturated.
struct KeyCase {
    const char* script;
    const char* want;
    int digits = 50;
};

// A script with numbers written as "#-1.5E-3" turned into keypad keys:
// "sgn 1 . 5 E sgn 3".
inline std::string keypad_script(const std::string& script) {
    std::istringstream in(script);
    std::string token, out;
    while (in >> token) {
        if (!out.empty()) out += ' ';
        if (token[0] != '#') {
            out += token;
            continue;
        }
        std::string keys;
        for (size_t i = 1; i < token.size(); ++i) {
            if (token[i] == '-') {
                keys += "sgn ";
                continue;
            }
            keys += token[i];
            keys += ' ';
        }
        out += keys.substr(0, keys.size() - 1);
    }
    return out;
}

inline void expect_key_case(const KeyCase& c) {
    SCOPED_TRACE(c.script);
    FakeUi ui;
    TestCalc calc(ui);
    std::string script = keypad_script(c.script);
    const size_t last = script.find_last_of(' ');
    sci_tap(calc, script.substr(0, last == std::string::npos ? 0 : last));
    const KeyId key = sci_key(last == std::string::npos ? script : script.substr(last + 1));
    if (calc.entry_active()) {  // the key would end it first
        calc.press("enter", kButtonLeft);
        calc.release("enter", kButtonLeft);
    }
    BcdNumber before[4];
    for (int i = 0; i < 4; ++i) before[i] = calc.level(i).number;
    calc.press(key, kButtonLeft);
    const Overlay overlay = calc.display().overlay;
    calc.release(key, kButtonLeft);
    const std::string want = c.want;
    const bool refused =
        overlay.kind == OverlayKind::HeldAlert || overlay.kind == OverlayKind::PendingAlert;
    if (want == "DivideByZero" || want == "Domain" || want == "NonInteger") {
        ASSERT_TRUE(refused) << calc.stack_text(0);
        EXPECT_EQ(FakeUi::overlay_name(overlay), "HeldAlert " + want);
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(bcd_test::same_bytes(calc.level(i).number, before[i])) << i;
        return;
    }
    ASSERT_FALSE(refused) << FakeUi::overlay_name(overlay);
    const BcdNumber& x = calc.level(0).number;
    EXPECT_EQ(calc.stack_text(0), bcd_test::text(x));
    if (want == "+max" || want == "-max") {
        EXPECT_TRUE(bcd_test::same_bytes(x, want == "+max" ? kMaxPos : kMaxNeg))
            << bcd_test::text(x) << " flags " << int(x.flags);
        return;
    }
    if (want[0] == '=') {
        EXPECT_TRUE(bcd_test::same_bytes(x, bcd_test::num(want.c_str() + 1)))
            << bcd_test::text(x) << " flags " << int(x.flags);
        return;
    }
    EXPECT_EQ(x.flags & (BCD_SATURATED | BCD_INVALID), 0) << int(x.flags);
    const BcdNumber expected = bcd_test::num(c.want);
    BcdNumber error;
    bcd_sub(x, expected, error);
    if (error.mant[0] == 0) return;
    bcd_div(error, expected, error);
    EXPECT_LT(bcd_exponent(error), -c.digits) << bcd_test::text(x) << " want " << c.want;
}
