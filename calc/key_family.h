// The calculator's key families and mouse buttons.
//
// Every hotspot of the window belongs to one family; keys of a family share a
// press and a release handler and are told apart by the hotspot's Tag. The
// shell's hotspot table maps each hotspot to a family and a Tag and hands
// both to Calculator::press / Calculator::release. Families the shell keeps
// for itself (journal, diagnostics, cursor, colour swatches, fixed point,
// speaker, minimise, close) are not listed here.
#pragma once

enum class KeyFamily {
    Keypad,           // digits, E, point, sign, backspace: Tag indexes "0123456789E.-/"
    Enter,            // ENTER, Tag 0
    Arithmetic,       // divide, multiply, subtract, add, clr: Tags 0..4
    StackMove,        // roll up, roll down, dup, drop: Tags 0..3
    Exchange,         // X<->T, X<->Z, X<->Y, clear stack: Tags 0..3
    StackLabel,       // T:, Z:, Y:, X: labels that recolour a line: Tags 0..3
    Constant,         // pi, e, phi, Euler's gamma: Tags 0..3
    Sign,             // neg, chs, abs, percent: Tags 0..3
    Circular,         // sin .. cot Tags 0..5, asin .. acot Tags 6..11
    Hyperbolic,       // sinh .. coth Tags 0..5, asinh .. acoth Tags 6..11
    IntegerPart,      // int, signed frac, frac, 1/x, ceiling, floor: Tags 0..5
    LogExp,           // log2, ln, log10, logy, 2^x, e^x, 10^x, y^x: Tags 0..7
    PowerRoot,        // x^2, x^3, x^y, sqrt, cube root, y-th root: Tags 0..5
    Factorial,        // !, rising, falling, gamma, ln gamma, Fibonacci: Tags 0..5
    Polar,            // R->P, P->R, r, theta: Tags 0..3
    AngleConversion,  // deg->rad, rad->deg, deg->grad, grad->deg, rad->grad: Tags 0..4
    AngleMode,        // the RAD/DEG/GRAD key, Tag 0
    Register,         // R00..R15: Tags 0..15
    Store,            // STORE, Tag 0
    Recall,           // RECALL, Tag 0
    Random,           // RANDOM, Tag 0
};

// Mouse buttons as the handlers receive them.
constexpr int kButtonLeft = 0;
constexpr int kButtonRight = 1;
constexpr int kButtonMiddle = 2;
