// Undo and redo through the window: key scripts with undo and redo tokens,
// quorvel-keys' printed output, and Ctrl+Z redrawing the window.
#include <limits.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "headless_window.h"
#include "shell/key_script.h"

namespace {

// Plays the space-separated tokens of `script` on `w`.
void play(HeadlessWindow& w, const std::string& script) {
    std::istringstream in(script);
    std::string token;
    qv::KeyAction actions[256];
    int count = 0;
    while (in >> token)
        ASSERT_TRUE(qv::parse_key_token(token.c_str(), actions, 256, count)) << token;
    qv::play_key_actions(*w.window, actions, count);
}

// Everything undo puts back, as the core holds it and as it publishes it.
std::string state_of(HeadlessWindow& w) {
    const Calculator& calc = w.window->calculator();
    char* text = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    qv::print_calculator_state(calc, out);
    std::fclose(out);
    std::ostringstream s;
    s << text;
    std::free(text);
    const Display& d = calc.display();
    for (int i = 0; i < kLevelCount; ++i)
        s << "level " << i << " c" << calc.level(i).colour_index << " shown c" << d.lines[i].colour
          << "\n";
    for (int n = 0; n < kRegisterCount; ++n)
        s << "R" << n << " c" << calc.memory_register(n).colour_index << "\n";
    s << "store " << calc.store_armed() << " lit "
      << d.lit[static_cast<int>(find_key("sto")->id)] << " recall "
      << calc.recall_armed() << " lit "
      << d.lit[static_cast<int>(find_key("rcl")->id)] << " angle face "
      << d.angle_mode << " colour " << calc.selected_colour() << "\n";
    return s.str();
}

// True when the published lines show the stack (X: the entry while one is
// typed) as the core holds it.
bool lines_show_the_stack(HeadlessWindow& w) {
    const Calculator& calc = w.window->calculator();
    for (int i = 0; i < kLevelCount; ++i) {
        const char* held = i == 0 && calc.entry_active() ? calc.entry_text() : calc.stack_text(i);
        if (std::string(calc.display().lines[i].text) != held) return false;
    }
    return true;
}

std::string state_after(const std::string& script) {
    HeadlessWindow w;
    play(w, script);
    // After undo or redo the window shows exactly what the state holds.
    if (script.find("undo") != std::string::npos) {
        EXPECT_TRUE(lines_show_the_stack(w)) << script;
    }
    return state_of(w);
}

TEST(Undo, EachKindOfStepIsUndoneAndRedone) {
    // Each row: a script, then one key; undo after the key gives the state
    // before it, redo the state after it.
    struct Case {
        const char* before;
        const char* key;
    };
    const Case kCases[] = {
        {"2 enter 3", "+"},              // stack
        {"1", "2"},                      // one typed character
        {"1.5", "eex"},                  // the exponent key
        {"12", "bksp"},                  // backspace
        {"7 sto", "r05"},                // register and its in-use mark
        {"7", "sto"},                    // STORE armed
        {"sto", "rcl"},                  // RECALL armed, STORE disarmed
        {"4 enter sto r02 rcl", "r02"},  // recall lifts the stack
        {"", "angle"},                   // angle mode
        {"30 angle", "sin"},             // a result in degrees
        {"5 enter colour3", "label-y"},  // a line's colour
        {"", "colour4"},                 // the swatch choice
        {"", "random"},                  // a random number and the generator
        {"3 enter 4 enter", "diagnose"},  // the display test's cleared stack
    };
    for (const Case& c : kCases) {
        const std::string before = std::string(c.before) + " ";
        SCOPED_TRACE(before + c.key);
        const std::string without = state_after(before);
        const std::string with = state_after(before + c.key);
        EXPECT_NE(without, with);
        EXPECT_EQ(state_after(before + c.key + " undo"), without);
        EXPECT_EQ(state_after(before + c.key + " undo redo"), with);
        EXPECT_EQ(state_after(before + c.key + " undo redo undo"), without);
    }
}

TEST(Undo, RandomRedoneGivesTheSameNumberAndTheNextDrawMoves) {
    HeadlessWindow w;
    play(w, "random");
    const std::string first = w.window->calculator().stack_text(0);
    play(w, "undo redo");
    EXPECT_EQ(w.window->calculator().stack_text(0), first);
    play(w, "undo random");
    EXPECT_EQ(w.window->calculator().stack_text(0), first);  // the generator was put back
    play(w, "random");
    EXPECT_NE(w.window->calculator().stack_text(0), first);
}

// quorvel-keys' standard output for `args`.
std::string run_keys(const std::string& args) {
    char self[PATH_MAX] = {};
    EXPECT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const std::string program =
        std::string(self).substr(0, std::string(self).rfind('/')) + "/../shell/quorvel-keys";
    EXPECT_EQ(access(program.c_str(), X_OK), 0) << program;
    std::FILE* out = popen((program + " --seed 7 " + args).c_str(), "r");
    EXPECT_NE(out, nullptr);
    if (!out) return {};
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, out)) > 0) text.append(buffer, n);
    EXPECT_EQ(pclose(out), 0) << args;
    return text;
}

TEST(Undo, QuorvelKeysTokensPrintWhatTheShorterScriptPrints) {
    const std::string before = run_keys("2 enterkey 3");
    const std::string after = run_keys("2 enterkey 3 mathadd");
    ASSERT_NE(before, after);
    EXPECT_EQ(run_keys("2 enterkey 3 mathadd undo"), before);
    EXPECT_EQ(run_keys("2 enterkey 3 mathadd undo redo"), after);
    EXPECT_EQ(run_keys("UNDO Redo"), run_keys(""));  // nothing to undo: nothing happens
}

TEST(Undo, CtrlZRestoresAndRedrawsX) {
    HeadlessWindow expected;
    play(expected, "2 enter 3");
    HeadlessWindow w;
    play(w, "2 enter 3 +");
    ASSERT_FALSE(qv::same_pixels(w.canvas(), 0, 0, expected.canvas(), 0, 0, 800, 600));
    w.window->on_key('Z' | qv::kStrokeCtrl, true);
    w.window->on_key('Z' | qv::kStrokeCtrl, false);
    EXPECT_STREQ(w.window->calculator().entry_text(), " 3");
    EXPECT_TRUE(qv::same_pixels(w.canvas(), 0, 0, expected.canvas(), 0, 0, 800, 600));

    // Ignored while a mouse button holds a key: × has computed 6 at its
    // press, and the redo of + would show 5.
    w.press("mathmul");
    w.window->on_key('Y' | qv::kStrokeCtrl, true);
    w.window->on_key('Y' | qv::kStrokeCtrl, false);
    EXPECT_EQ(std::string(w.window->calculator().stack_text(0)),
              "+6.000000000000000000000000000000000000000000000000000000000E+0000");
    w.release("mathmul");
    w.window->on_key('Z' | qv::kStrokeCtrl, true);  // takes back the ×
    w.window->on_key('Z' | qv::kStrokeCtrl, false);
    EXPECT_TRUE(qv::same_pixels(w.canvas(), 0, 0, expected.canvas(), 0, 0, 800, 600));
}

}  // namespace
