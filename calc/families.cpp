// Per-family rules of the operation cycle.
#include "calc/families.h"

EntryEnd family_entry_end(KeyFamily family) {
    switch (family) {
        case KeyFamily::Keypad:
        case KeyFamily::StackLabel:
        case KeyFamily::AngleMode:
        case KeyFamily::Store:
        case KeyFamily::Recall:
        case KeyFamily::Journal:
        case KeyFamily::Diagnostics:
        case KeyFamily::FixedPoint:
        case KeyFamily::Cursor:
        case KeyFamily::Colour:
        case KeyFamily::Speaker:
        case KeyFamily::Minimise:
        case KeyFamily::Close:
            return EntryEnd::Never;
        case KeyFamily::Constant:
        case KeyFamily::Factorial:
            return EntryEnd::LeftOnly;
        case KeyFamily::Enter:
        case KeyFamily::Arithmetic:
        case KeyFamily::StackMove:
        case KeyFamily::Exchange:
        case KeyFamily::Sign:
        case KeyFamily::Circular:
        case KeyFamily::Hyperbolic:
        case KeyFamily::IntegerPart:
        case KeyFamily::LogExp:
        case KeyFamily::PowerRoot:
        case KeyFamily::Polar:
        case KeyFamily::AngleConversion:
        case KeyFamily::Register:
        case KeyFamily::Random:
            return EntryEnd::BeforeButton;
    }
    return EntryEnd::Never;
}

const char* family_help_screen(KeyFamily family, int tag) {
    switch (family) {
        case KeyFamily::Keypad:
            return "RC_keypadh";
        case KeyFamily::Enter:
            return nullptr;
        case KeyFamily::Arithmetic:
            return nullptr;
        case KeyFamily::StackMove:
            return "RC_stkoph";
        case KeyFamily::Exchange:
            return "RC_xchgh";
        case KeyFamily::StackLabel:
            return "RC_colh";
        case KeyFamily::Constant:
            return "RC_consth";
        case KeyFamily::Sign:
            return tag == 3 ? "RC_percenth" : "RC_signh";
        case KeyFamily::Circular:
            return "RC_trigh";
        case KeyFamily::Hyperbolic:
            return "RC_hyph";
        case KeyFamily::IntegerPart: {
            static const char* const screens[6] = {"RC_inth",   "RC_frach",  "RC_frach",
                                                   "RC_reciph", "RC_ceilfh", "RC_ceilfh"};
            return tag >= 0 && tag < 6 ? screens[tag] : "RC_inth";
        }
        case KeyFamily::LogExp:
            return "RC_logexph";
        case KeyFamily::PowerRoot:
            return "RC_pwrth";
        case KeyFamily::Factorial: {
            static const char* const screens[6] = {"RC_factgh", "RC_rfacth", "RC_ffacth",
                                                   "RC_factgh", "RC_fibh",   "RC_fibh"};
            return tag >= 0 && tag < 6 ? screens[tag] : "RC_factgh";
        }
        case KeyFamily::Polar:
            return "RC_rpconvh";
        case KeyFamily::AngleConversion:
            return "RC_convh";
        case KeyFamily::AngleMode:
            return "RC_amodeh";
        case KeyFamily::Register:
            return nullptr;
        case KeyFamily::Store:
            return "RC_regh";
        case KeyFamily::Recall:
            return "RC_regh";
        case KeyFamily::Random:
            return "RC_randh";
        case KeyFamily::Journal:
        case KeyFamily::Diagnostics:
        case KeyFamily::FixedPoint:
        case KeyFamily::Cursor:
        case KeyFamily::Colour:
        case KeyFamily::Speaker:
        case KeyFamily::Minimise:
        case KeyFamily::Close:
            return nullptr;
    }
    return nullptr;
}

bool family_face_after_compute(KeyFamily family) {
    return family == KeyFamily::Arithmetic || family == KeyFamily::IntegerPart;
}

bool family_redraws_x_after_help(KeyFamily family) {
    return family == KeyFamily::Circular || family == KeyFamily::Hyperbolic;
}

bool family_alerts_at_release(KeyFamily family) { return family == KeyFamily::Arithmetic; }
