// Small builders of the Outcome the scientific families report.
#pragma once

#include "calc/calculator.h"

inline Outcome sci_refused(Alert alert) {
    Outcome o;
    o.refused = true;
    o.alert = alert;
    return o;
}

inline Outcome sci_moved(StackEffect effect) {
    Outcome o;
    o.effect = effect;
    return o;
}

// A number is zero exactly when its first mantissa byte is zero.
inline bool sci_is_zero(const BcdNumber& a) { return a.mant[0] == 0; }
inline bool sci_is_negative(const BcdNumber& a) {
    return !sci_is_zero(a) && (a.flags & BCD_NEG) != 0;
}
