// Per-family rules of the operation cycle.
#include "calc/families.h"

EntryEnd family_entry_end(KeyFamily family) {
    switch (family) {
        case KeyFamily::Keypad:
        case KeyFamily::StackLabel:
        case KeyFamily::AngleMode:
        case KeyFamily::Store:
        case KeyFamily::Recall:
        case KeyFamily::Colour:
        case KeyFamily::Journal:
        case KeyFamily::Diagnostics:
        case KeyFamily::FixedPoint:
        case KeyFamily::Cursor:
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

bool family_face_after_compute(KeyFamily family) {
    return family == KeyFamily::Arithmetic || family == KeyFamily::IntegerPart;
}

bool family_redraws_x_after_help(KeyFamily family) {
    return family == KeyFamily::Circular || family == KeyFamily::Hyperbolic;
}

bool family_alerts_at_release(KeyFamily family) { return family == KeyFamily::Arithmetic; }

bool is_shell_family(KeyFamily family) {
    switch (family) {
        case KeyFamily::Journal:
        case KeyFamily::Diagnostics:
        case KeyFamily::FixedPoint:
        case KeyFamily::Cursor:
        case KeyFamily::Speaker:
        case KeyFamily::Minimise:
        case KeyFamily::Close:
            return true;
        case KeyFamily::Keypad:
        case KeyFamily::Enter:
        case KeyFamily::Arithmetic:
        case KeyFamily::StackMove:
        case KeyFamily::Exchange:
        case KeyFamily::StackLabel:
        case KeyFamily::Constant:
        case KeyFamily::Sign:
        case KeyFamily::Circular:
        case KeyFamily::Hyperbolic:
        case KeyFamily::IntegerPart:
        case KeyFamily::LogExp:
        case KeyFamily::PowerRoot:
        case KeyFamily::Factorial:
        case KeyFamily::Polar:
        case KeyFamily::AngleConversion:
        case KeyFamily::AngleMode:
        case KeyFamily::Register:
        case KeyFamily::Store:
        case KeyFamily::Recall:
        case KeyFamily::Random:
        case KeyFamily::Colour:
            return false;
    }
    return false;
}
