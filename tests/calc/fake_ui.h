// A recorder of the published display changes and a small key-script
// driver for the calculator tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator.h"

// Records the display changes the calculator publishes after each command
// as lines of text, e.g. "face Arithmetic 0 hi", "line 0 c0 +5.000...E+0000",
// "entry c0 [ 12]", "highlight 2", "show HeldAlert Domain",
// "show Help Circular", "hide", "show TimedAlert DivideByZero",
// "popup c3 +7.0...", "popup hidden".
class FakeUi {
  public:
    std::vector<std::string> events;

    virtual ~FakeUi() = default;
    // Appends the changes of the last command.
    virtual void collect(const Display& d) {
        for (int i = 0; i < d.change_count; ++i) {
            const DisplayChange& c = d.changes[i];
            switch (c.part) {
                case DisplayPart::Line: {
                    const DisplayLine& l = d.lines[c.index];
                    if (l.highlighted)
                        add("highlight " + std::to_string(c.index));
                    else if (l.form == LineForm::Typed)
                        add("entry c" + std::to_string(l.colour) + " [" + l.text + "]");
                    else
                        add("line " + std::to_string(c.index) + " c" + std::to_string(l.colour) +
                            " " + l.text);
                    break;
                }
                case DisplayPart::Face: {
                    const KeyInfo& k = kKeyCatalogue[c.index];
                    const int tag = k.family == KeyFamily::AngleMode ? d.angle_mode : k.tag;
                    // The angle-mode key always shows its mode's cell.
                    const bool lit = k.family == KeyFamily::AngleMode || d.lit[c.index];
                    add("face " + std::string(family_name(k.family)) + " " + std::to_string(tag) +
                        (lit ? " hi" : " md"));
                    break;
                }
                case DisplayPart::OverlayShown:
                    add("show " + overlay_name(c.overlay));
                    break;
                case DisplayPart::OverlayHidden:
                    add("hide");
                    break;
                case DisplayPart::Popup:
                    if (d.popup.shown)
                        add("popup c" + std::to_string(d.popup.colour) + " " + d.popup.text);
                    else
                        add("popup hidden");
                    break;
            }
        }
    }

    static std::string overlay_name(const Overlay& o) {
        const std::string alert = kAlertNames[static_cast<int>(o.alert)];
        switch (o.kind) {
            case OverlayKind::None:
                return "None";
            case OverlayKind::Help:
                return std::string("Help ") + kHelpScreenNames[static_cast<int>(o.help)];
            case OverlayKind::HeldAlert:
                return "HeldAlert " + alert;
            case OverlayKind::PendingAlert:
                return "PendingAlert " + alert;
            case OverlayKind::TimedAlert:
                return "TimedAlert " + alert;
            case OverlayKind::TimedNotice:
                return "TimedNotice " + alert;
        }
        return "?";
    }

    void clear() { events.clear(); }
    // The recorded lines that start with `prefix`.
    std::vector<std::string> with_prefix(std::string_view prefix) const {
        std::vector<std::string> out;
        for (const std::string& e : events)
            if (e.compare(0, prefix.size(), prefix) == 0) out.push_back(e);
        return out;
    }
    std::string joined() const {
        std::string out;
        for (const std::string& e : events) out += e + "\n";
        return out;
    }

    static const char* family_name(KeyFamily f) { return ::family_name(f); }

  private:
    void add(std::string e) { events.push_back(std::move(e)); }
};

// A key of the scripts by its catalogue name (readable name, alias or control
// name: "enter", "div", "stk_t", "r07"), or one of the keypad's characters
// 0..9 E . and the short names sgn and bs.
inline KeyId key_named(const std::string& name) {
    static const char* const kShort[][2] = {{"E", "eex"}, {".", "point"}, {"sgn", "chs"},
                                            {"bs", "bksp"}};
    const char* catalogue_name = name.c_str();
    for (const auto& s : kShort)
        if (name == s[0]) catalogue_name = s[1];
    const KeyInfo* k = find_key(catalogue_name);
    if (k != nullptr) return k->id;
    ADD_FAILURE() << "unknown key name " << name;
    return KeyId::Backspace;
}

// A calculator whose every command's display changes go to a FakeUi. Keys
// go by id or by name (as key_named reads it).
class TestCalc : public Calculator {
  public:
    explicit TestCalc(FakeUi& ui) : ui_(ui) {}
    void press(KeyId key, int button) {
        Calculator::press(key, static_cast<Button>(button));
        ui_.collect(display());
    }
    void release(KeyId key, int button) {
        Calculator::release(key, static_cast<Button>(button));
        ui_.collect(display());
    }
    void press(const std::string& name, int button) { press(key_named(name), button); }
    void release(const std::string& name, int button) { release(key_named(name), button); }

  private:
    FakeUi& ui_;
};

// Picks line colour `colour` (0..6) with its swatch, unrecorded.
inline void select_colour(Calculator& calc, int colour) {
    const KeyId swatch = key_named("colour" + std::to_string(colour + 1));
    calc.press(swatch, Button::Left);
    calc.release(swatch, Button::Left);
    EXPECT_EQ(calc.selected_colour(), colour);
}

// Presses and releases each space-separated key of `script` in turn.
inline void tap(TestCalc& calc, const std::string& script, int button = kButtonLeft) {
    std::istringstream in(script);
    std::string name;
    while (in >> name) {
        const KeyId k = key_named(name);
        calc.press(k, button);
        calc.release(k, button);
    }
}

// The NumberText of sign * d0.d1d2... * 10^exponent, built without the
// engine: `digits` like "-125" or "7"; the rest of the 57 digits are zeros.
inline std::string number_text(const char* digits, int exponent) {
    std::string out = "+0.000000000000000000000000000000000000000000000000000000000E+0000";
    const char* d = digits;
    if (*d == '-' || *d == '+') out[0] = *d++;
    out[1] = *d++;
    for (int pos = 3; *d != '\0'; ++d, ++pos) out[pos] = *d;
    char exp[8];
    std::snprintf(exp, sizeof exp, "%+05d", exponent);
    out.replace(61, 5, exp);
    return out;
}

// A calculator on a recording UI, started as the shell starts it.
struct CalcFixture : ::testing::Test {
    FakeUi ui;
    TestCalc calc{ui};
    std::string text(int level) const { return calc.stack_text(level); }
    // Puts distinct values in the stack: x, y, z, t by typing them.
    void fill(const char* t, const char* z, const char* y, const char* x) {
        tap(calc, std::string(t) + " enter " + z + " enter " + y + " enter " + x + " enter");
        ui.clear();
    }
};
