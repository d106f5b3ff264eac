// A recording CalcUi and a small key-script driver for the calculator tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator.h"

// Records every service call as one line of text, e.g. "face Arithmetic 0 hi",
// "line 0 c0 +5.000...E+0000", "panel 90 284 RC_divze", "wait 4000".
class FakeUi : public CalcUi {
  public:
    std::vector<std::string> events;

    void draw_key_face(KeyFamily family, int tag, bool pressed) override {
        add("face " + std::string(family_name(family)) + " " + std::to_string(tag) +
            (pressed ? " hi" : " md"));
    }
    void draw_stack_line(const StackRegister& r) override {
        add("line " + std::to_string(r.line_slot) + " c" + std::to_string(r.colour_index) + " " +
            r.text);
    }
    void draw_entry_text(int slot, int colour_index, const char* text, int left, int top) override {
        add("entry " + std::to_string(slot) + " c" + std::to_string(colour_index) + " [" + text +
            "] at " + std::to_string(left) + "," + std::to_string(top));
    }
    void blank_line(int slot, int left, int top) override {
        add("blank " + std::to_string(slot) + " at " + std::to_string(left) + "," +
            std::to_string(top));
    }
    void copy_line_images(int from_slot, int to_slot) override {
        add("copy " + std::to_string(from_slot) + "->" + std::to_string(to_slot));
    }
    void load_line_images(int slot, const char* colour_resource,
                          const char* white_resource) override {
        add("load " + std::to_string(slot) + " " + colour_resource + " " + white_resource);
    }
    void show_line_image(int slot, bool white, int left, int top) override {
        add("show " + std::to_string(slot) + (white ? " white" : " colour") + " at " +
            std::to_string(left) + "," + std::to_string(top));
    }
    void restore_background(int x, int y, int w, int h) override {
        add("restore " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(w) +
            " " + std::to_string(h));
    }
    void show_panel(int x, int y, const char* resource) override {
        add("panel " + std::to_string(x) + " " + std::to_string(y) + " " + resource);
    }
    void load_panel(const char* resource) override { add(std::string("load_panel ") + resource); }
    void draw_panel(int x, int y) override {
        add("draw_panel " + std::to_string(x) + " " + std::to_string(y));
    }
    void erase_panel(int x, int y) override {
        add("erase " + std::to_string(x) + " " + std::to_string(y));
    }
    void wait_ms(int ms) override { add("wait " + std::to_string(ms)); }
    void play_cue(const char* resource, bool synchronous) override {
        add(std::string("cue ") + resource + (synchronous ? " sync" : " async"));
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

struct Key {
    KeyFamily family;
    int tag;
};

// Key names of the scripts: 0..9 E . sgn bs (keypad), enter, div mul sub add
// clr, rollup rolldn dup drop, stk_t stk_z stk_y clr_stk, t_lbl z_lbl y_lbl
// x_lbl, sto rcl, r00..r15.
inline Key key_named(const std::string& name) {
    static const char kKeypad[] = "0123456789E.";
    if (name.size() == 1) {
        const char* p = std::strchr(kKeypad, name[0]);
        if (p != nullptr) return {KeyFamily::Keypad, int(p - kKeypad)};
    }
    if (name.size() == 3 && name[0] == 'r' && name[1] >= '0' && name[1] <= '9')
        return {KeyFamily::Register, std::stoi(name.substr(1))};
    struct Named {
        const char* name;
        Key key;
    };
    static const Named kNames[] = {
        {"sgn", {KeyFamily::Keypad, 12}},      {"bs", {KeyFamily::Keypad, 13}},
        {"enter", {KeyFamily::Enter, 0}},      {"div", {KeyFamily::Arithmetic, 0}},
        {"mul", {KeyFamily::Arithmetic, 1}},   {"sub", {KeyFamily::Arithmetic, 2}},
        {"add", {KeyFamily::Arithmetic, 3}},   {"clr", {KeyFamily::Arithmetic, 4}},
        {"rollup", {KeyFamily::StackMove, 0}}, {"rolldn", {KeyFamily::StackMove, 1}},
        {"dup", {KeyFamily::StackMove, 2}},    {"drop", {KeyFamily::StackMove, 3}},
        {"stk_t", {KeyFamily::Exchange, 0}},   {"stk_z", {KeyFamily::Exchange, 1}},
        {"stk_y", {KeyFamily::Exchange, 2}},   {"clr_stk", {KeyFamily::Exchange, 3}},
        {"t_lbl", {KeyFamily::StackLabel, 0}}, {"z_lbl", {KeyFamily::StackLabel, 1}},
        {"y_lbl", {KeyFamily::StackLabel, 2}}, {"x_lbl", {KeyFamily::StackLabel, 3}},
        {"sto", {KeyFamily::Store, 0}},        {"rcl", {KeyFamily::Recall, 0}},
    };
    for (const Named& n : kNames)
        if (name == n.name) return n.key;
    ADD_FAILURE() << "unknown key name " << name;
    return {KeyFamily::Keypad, 13};
}

// Presses and releases each space-separated key of `script` in turn.
inline void tap(Calculator& calc, const std::string& script, int button = kButtonLeft) {
    std::istringstream in(script);
    std::string name;
    while (in >> name) {
        const Key k = key_named(name);
        calc.press(k.family, k.tag, button);
        calc.release(k.family, k.tag, button);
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
    Calculator calc{ui};
    CalcFixture() {
        calc.init_display();
        ui.clear();
    }
    std::string text(int level) const { return calc.stack_text(level); }
    // Puts distinct values in the stack: x, y, z, t by typing them.
    void fill(const char* t, const char* z, const char* y, const char* x) {
        tap(calc, std::string(t) + " enter " + z + " enter " + y + " enter " + x + " enter");
        ui.clear();
    }
};
