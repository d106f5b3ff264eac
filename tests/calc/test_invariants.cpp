// A long random key sequence keeps the stack consistent after every key.
#include <random>

#include "fake_ui.h"

namespace {

// True when `s` has the fixed NumberText layout.
bool is_number_text(const char* s) {
    // The length must match exactly first, so every index up to kNumberTextLength - 1 can be read
    // without passing the terminator.
    if (std::strlen(s) != kNumberTextLength) return false;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    for (int i = 0; i < kNumberTextLength; ++i) {
        const char c = s[i];
        // The layout is: mantissa sign at 0, one digit at 1, the point at 2, digits from 3 to 59,
        // 'E' at 60, exponent sign at 61, and digits for every remaining place.
        const bool ok = (i == 0 || i == 61) ? (c == '+' || c == '-')
                        : i == 2            ? c == '.'
                        : i == 60           ? c == 'E'
                                            : digit(c);
        if (!ok) return false;
    }
    return true;
}

// Checks after every command that the lines shown in number form are
// NumberTexts.
class CheckingUi : public FakeUi {
  public:
    int bad_lines = 0;
    // Each Display is checked before FakeUi records it, so a malformed line is counted at the very
    // key that drew it; the test asserts bad_lines is still 0 after every step.
    void collect(const Display& d) override {
        check(d);
        FakeUi::collect(d);
    }
    void check(const Display& d) {
        // Only the parts named in the change list are inspected, and only lines in Number form are
        // checked. Lines in other forms, such as typed entry text, may have any layout.
        for (int i = 0; i < d.change_count; ++i) {
            const DisplayChange& c = d.changes[i];
            if (c.part != DisplayPart::Line) continue;
            const DisplayLine& l = d.lines[c.index];
            if (l.form == LineForm::Number && !is_number_text(l.text)) ++bad_lines;
        }
    }
};

// Names given to tap: digits, entry editing, arithmetic, stack moves and labels, store and recall,
// and a few memory registers. Any name repeated here would be picked more often.
const char* const kKeys[] = {
    "0",      "1",      "2",   "3",    "4",     "5",     "6",     "7",       "8",     "9",
    "E",      ".",      "sgn", "bs",   "enter", "div",   "mul",   "sub",     "add",   "clr",
    "rollup", "rolldn", "dup", "drop", "stk_t", "stk_z", "stk_y", "clr_stk", "t_lbl", "z_lbl",
    "y_lbl",  "x_lbl",  "sto", "rcl",  "r00",   "r01",   "r07",   "r15",
};

// Outside an entry every level's text is the NumberText of its number; X
// shows the typed text during an entry; colours stay in range.
void check_state(const Calculator& calc) {
    // One buffer is reused for every level and register; bcd_to_number_text overwrites it each
    // time.
    NumberText expected;
    for (int level = 0; level < 4; ++level) {
        const StackRegister& r = calc.level(level);
        ASSERT_GE(r.colour_index, 0);
        ASSERT_LE(r.colour_index, 6);
        // During an entry X holds the typed characters rather than the formatted number, so only
        // that level is compared with entry_text and bounded to 65 characters.
        if (level == 0 && calc.entry_active()) {
            ASSERT_STREQ(r.text, calc.entry_text());
            ASSERT_LE(std::strlen(r.text), 65u);
            continue;
        }
        bcd_to_number_text(expected, r.number);
        ASSERT_STREQ(r.text, expected) << "level " << level;
    }
    // Entry never touches memory registers, so their text must always equal the formatted number.
    for (int n = 0; n < kRegisterCount; ++n) {
        const StackRegister& r = calc.memory_register(n);
        bcd_to_number_text(expected, r.number);
        ASSERT_STREQ(r.text, expected);
    }
    // Once a key has been released, no alert may remain pending or on screen, and store and recall
    // must never be armed together.
    ASSERT_FALSE(calc.alert_pending());
    ASSERT_FALSE(calc.alert_shown());
    ASSERT_FALSE(calc.store_armed() && calc.recall_armed());
}

TEST(CalcInvariants, RandomKeySequence) {
    CheckingUi ui;
    TestCalc calc(ui);
    // A fixed seed makes the 20000-key run repeatable; SCOPED_TRACE then names the step and key of
    // any failure.
    std::mt19937 rng(20240611u);
    std::uniform_int_distribution<int> pick(0, int(std::size(kKeys)) - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    int entry_steps = 0, nonzero_x_steps = 0;
    for (int step = 0; step < 20000; ++step) {
        const char* name = kKeys[pick(rng)];
        const int roll = percent(rng);
        // Rolls 0–7 use the right button (8%), 8–11 the middle (4%), the rest the left. Rolls
        // 95–99 first select colour roll - 93, so 2 to 6; for example 97 selects colour 4, inside
        // the range check_state allows.
        const int button = roll < 8 ? kButtonRight : roll < 12 ? kButtonMiddle : kButtonLeft;
        if (roll >= 95) select_colour(calc, roll - 93);
        tap(calc, name, button);
        ui.clear();
        SCOPED_TRACE(::testing::Message() << "step " << step << " key " << name);
        ASSERT_EQ(ui.bad_lines, 0);
        ASSERT_NO_FATAL_FAILURE(check_state(calc));
        if (calc.entry_active()) ++entry_steps;
        // mant[0] != 0 serves as the nonzero test, so a zero X is not counted.
        if (!calc.entry_active() && calc.level(0).number.mant[0] != 0) ++nonzero_x_steps;
    }
    // The sequence really exercised entries and computed values.
    EXPECT_GT(entry_steps, 2000);
    EXPECT_GT(nonzero_x_steps, 2000);
}

// Every calculator family, with its Tag count.
struct FamilyKeys {
    KeyFamily family;
    int tags;
};

// Keypad is listed three times, so its keys are picked three times as often. Each count is how
// many catalogue keys of that family key_of may be asked for.
const FamilyKeys kAllFamilies[] = {
    {KeyFamily::Keypad, 14},     {KeyFamily::Keypad, 14},    {KeyFamily::Keypad, 14},
    {KeyFamily::Enter, 1},       {KeyFamily::Arithmetic, 5}, {KeyFamily::StackMove, 4},
    {KeyFamily::Exchange, 4},    {KeyFamily::StackLabel, 4}, {KeyFamily::Constant, 4},
    {KeyFamily::Sign, 4},        {KeyFamily::Circular, 12},  {KeyFamily::Hyperbolic, 12},
    {KeyFamily::IntegerPart, 6}, {KeyFamily::LogExp, 8},     {KeyFamily::PowerRoot, 6},
    {KeyFamily::Factorial, 6},   {KeyFamily::Polar, 4},      {KeyFamily::AngleConversion, 5},
    {KeyFamily::AngleMode, 1},   {KeyFamily::Register, 16},  {KeyFamily::Store, 1},
    {KeyFamily::Recall, 1},      {KeyFamily::Random, 1},
};

// The `place`-th key of `family` in the catalogue's order.
KeyId key_of(KeyFamily family, int place) {
    // place counts down on each key of the family, so 0 gives the first one. If place is at least
    // the number of such keys, the test fails and Enter is returned.
    for (const KeyInfo& k : kKeyCatalogue)
        if (k.family == family && place-- == 0) return k.id;
    ADD_FAILURE() << "no such key";
    return KeyId::Enter;
}

// The same invariants hold across every family, alerts included.
TEST(CalcInvariants, RandomSequenceOverAllFamilies) {
    FakeUi ui;
    TestCalc calc(ui);
    std::mt19937 rng(7u);
    std::uniform_int_distribution<int> pick(0, int(std::size(kAllFamilies)) - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    for (int step = 0; step < 3000; ++step) {
        const FamilyKeys& f = kAllFamilies[pick(rng)];
        const int tag = std::uniform_int_distribution<int>(0, f.tags - 1)(rng);
        const KeyId key = key_of(f.family, tag);
        const int button = percent(rng) < 8 ? kButtonRight : kButtonLeft;
        SCOPED_TRACE(::testing::Message() << "step " << step << " family "
                                          << FakeUi::family_name(f.family) << " tag " << tag);
        // Pressing and releasing by KeyId reaches families that have no name in kKeys. The middle
        // button is never used in this run.
        calc.press(key, button);
        calc.release(key, button);
        ui.clear();
        ASSERT_NO_FATAL_FAILURE(check_state(calc));
    }
}

}  // namespace
