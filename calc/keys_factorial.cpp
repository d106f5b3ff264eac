// The factorial family: X!, rising and falling factorials (X the base, Y the
// number of factors: 3, ENTER, 5, risefact gives 5 x 6 x 7 = 210), Gamma,
// ln Gamma and the Fibonacci function.
#include "calc/factorial.h"
#include "calc/keys_outcome.h"
#include "calc/keys_scientific.h"

Outcome compute_factorial(Operands& c) {
    // The integer test clears noise digits: it runs on a copy.
    c.op_temp = c.x.number;
    const int integer = bcd_is_integer(c.op_temp);
    // Past 57 digits every number is an integer: 1E60! overflows.
    if (integer == 2 && !sci_is_negative(c.op_temp)) {
        c.op_result = kMaxPos;
        return sci_stored();
    }
    if (integer == 2) return sci_refused(Alert::Domain);
    if (integer != 1) return sci_refused(Alert::NonInteger);
    // A negative integer is a pole of Gamma(x + 1), like gamma's.
    if (factorial_number(c.op_temp, c.op_result) != kFactorialOk) return sci_refused(Alert::Domain);
    return sci_stored();
}

Outcome compute_rising_factorial(Operands& c) {
    if (rising_factorial(c.x.number, c.y.number, c.op_result) != kGammaOk)
        return sci_refused(Alert::Domain);
    return sci_stored();
}

Outcome compute_falling_factorial(Operands& c) {
    if (falling_factorial(c.x.number, c.y.number, c.op_result) != kGammaOk)
        return sci_refused(Alert::Domain);
    return sci_stored();
}

Outcome compute_gamma(Operands& c) {
    if (gamma_checked(c.x.number, c.op_result) != kGammaOk) return sci_refused(Alert::Domain);
    return sci_stored();
}

Outcome compute_ln_gamma(Operands& c) {
    if (ln_gamma_number(c.x.number, c.op_result) != kGammaOk) return sci_refused(Alert::Domain);
    return sci_stored();
}

// Not a non-negative integer: a notice that the real-argument formula was
// used, then the value is stored as usual.
Outcome compute_fibonacci(Operands& c) {
    Outcome o = sci_stored();
    if (fibonacci_exact(c.x.number, c.op_result) != 0) {
        o.notice = true;
        o.alert = Alert::FibonacciNonInteger;
    }
    return o;
}
