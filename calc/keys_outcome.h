// Small builders of the Outcome the scientific families report.
#pragma once

#include "calc/calculator.h"

inline Outcome sci_refused(const char* alert) {
    Outcome o;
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

// The held alert a computed value calls for when the engine marked it
// invalid: "RC_divze" for the saturated value a division by zero leaves,
// "RC_domain" for the zero of a domain error; nullptr for a valid value
// (saturated overflows included).
inline const char* sci_invalid_alert(const BcdNumber& a) {
    if ((a.flags & BCD_INVALID) == 0) return nullptr;
    return sci_is_zero(a) ? "RC_domain" : "RC_divze";
}
