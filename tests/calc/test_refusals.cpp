// Every key that can refuse its operands or its result leaves the window as
// a key that only ends the pending entry would: no face stays lit, the
// alert comes down at release, and no line or value changes.
#include <set>

#include "sci_keys.h"

namespace {

// "-1.5" as keypad keys: "1 . 5 sgn".
std::string typed(const std::string& value) {
    std::string keys;
    bool negative = false;
    for (char ch : value) {
        if (ch == '-') {
            negative = true;
            continue;
        }
        keys += ch;
        keys += ' ';
    }
    return keys + (negative ? "sgn " : "");
}

// The control names of the lit faces, "" when none is lit.
std::string lit_faces(const Display& d) {
    std::string lit;
    for (int i = 0; i < kKeyCount; ++i)
        if (d.lit[i] && kKeyCatalogue[i].family != KeyFamily::AngleMode &&
            kKeyCatalogue[i].family != KeyFamily::Colour)  // swatches stay bright
            lit += std::string(kKeyCatalogue[i].control) + " ";
    return lit;
}

bool computes(KeyFamily f) {
    switch (f) {
        case KeyFamily::Arithmetic:
        case KeyFamily::Sign:
        case KeyFamily::Circular:
        case KeyFamily::Hyperbolic:
        case KeyFamily::IntegerPart:
        case KeyFamily::LogExp:
        case KeyFamily::PowerRoot:
        case KeyFamily::Factorial:
        case KeyFamily::Polar:
            return true;
        default:
            return false;
    }
}

// Tries every computing key on each (Y, X) pair, X still being typed, in the
// three angle modes; whenever a key is refused, the window after its
// release must be the window before its press with the entry ended, and no
// face lit.
TEST(Refusals, EveryRefusedKeyLeavesNoFaceLit) {
    const std::pair<const char*, const char*> operands[] = {
        {"9", "-1"},  {"9", "0"},   {"9", "2"},   {"9", "0.5"}, {"9", "1.5"},
        {"0", "5"},   {"-8", "0.5"}, {"2", "-8"}, {"1", "5"},   {"0", "0"},
        {"5", "-3"},  {"-2", "-3"}, {"9", "-3"}, {"-1", "-1"},
    };
    std::set<std::string> refused;
    for (const KeyInfo& key : kKeyCatalogue) {
        if (!computes(key.family)) continue;
        for (int mode = 0; mode < 3; ++mode) {
            for (const auto& [y, x] : operands) {
                const std::string setup =
                    std::string(mode >= 1 ? "angle " : "") + (mode == 2 ? "angle " : "") +
                    typed(y) + "enter " + typed(x);
                SCOPED_TRACE(setup + "| " + key.control);
                FakeUi ui;
                TestCalc calc(ui);
                sci_tap(calc, setup);
                // The values the ended entry gives, from a twin that ends it with ENTER.
                FakeUi twin_ui;
                TestCalc twin(twin_ui);
                sci_tap(twin, setup + "enter");
                const Display before = calc.display();
                calc.press(key.id, kButtonLeft);
                const OverlayKind shown = calc.display().overlay.kind;
                const bool refusal =
                    shown == OverlayKind::HeldAlert || shown == OverlayKind::PendingAlert;
                calc.release(key.id, kButtonLeft);
                if (!refusal) continue;
                refused.insert(key.control);
                const Display& after = calc.display();
                EXPECT_EQ(lit_faces(after), "");
                EXPECT_EQ(after.overlay.kind, OverlayKind::None);
                EXPECT_FALSE(calc.entry_active());
                for (int level = 0; level < 4; ++level) {
                    EXPECT_TRUE(bcd_test::same_bytes(calc.level(level).number,
                                                     twin.level(level).number))
                        << level;
                    // The arithmetic alert redraws X from its value; the others draw nothing.
                    if (key.family == KeyFamily::Arithmetic && level == 0) continue;
                    EXPECT_STREQ(after.lines[level].text, before.lines[level].text) << level;
                }
            }
        }
    }
    // The refusals this sweep must meet, among them those of results the
    // engine marks invalid.
    for (const char* name : {"sqrt_x", "loge", "log10", "log2", "atanh", "acoth", "asin", "acosh",
                             "bang_op", "mathdiv", "x_inv", "ythrt_x", "y2x", "gamma", "logy"}) {
        EXPECT_TRUE(refused.count(name)) << name;
    }
}

}  // namespace
