// Small builders of the Outcome the scientific families report.
#pragma once

#include "calc/calculator.h"

inline Outcome sci_refused(Alert alert) {
    Outcome o;
    o.refused = true;
    o.alert = alert;
    return o;
}

// No key of the family has this tag: nothing computed, nothing stored.
inline Outcome sci_not_computed() {
    Outcome o;
    o.computed = false;
    return o;
}

// A result in op_result, stored by the cycle after the row's stack move.
inline Outcome sci_stored() { return Outcome{}; }

// A number is zero exactly when its first mantissa byte is zero.
inline bool sci_is_zero(const BcdNumber& a) { return a.mant[0] == 0; }
inline bool sci_is_negative(const BcdNumber& a) {
    return !sci_is_zero(a) && (a.flags & BCD_NEG) != 0;
}

// Whether the engine marked `a` invalid (saturated overflows are not).
inline bool sci_is_invalid(const BcdNumber& a) { return (a.flags & BCD_INVALID) != 0; }

// The held alert for a value marked invalid: DivideByZero for the saturated
// value a division by zero leaves, Domain for the zero of a domain error.
inline Alert sci_invalid_alert(const BcdNumber& a) {
    return sci_is_zero(a) ? Alert::Domain : Alert::DivideByZero;
}
