#include "shell/hotspots.h"

#include <cstring>

namespace qv {

namespace {
using F = Family;
}

// Transcribed from the layout of the window face: name, family, the family's
// first control, Tag, top-left corner and size.
const Hotspot kHotspots[] = {
    {"PaintBox10", F::Keypad, "PaintBox1", 0, 604, 542, 60, 24},
    {"PaintBox1", F::Keypad, "PaintBox1", 1, 540, 458, 60, 24},
    {"PaintBox2", F::Keypad, "PaintBox1", 2, 604, 458, 60, 24},
    {"PaintBox3", F::Keypad, "PaintBox1", 3, 668, 458, 60, 24},
    {"PaintBox4", F::Keypad, "PaintBox1", 4, 540, 486, 60, 24},
    {"PaintBox5", F::Keypad, "PaintBox1", 5, 604, 486, 60, 24},
    {"PaintBox6", F::Keypad, "PaintBox1", 6, 668, 486, 60, 24},
    {"PaintBox7", F::Keypad, "PaintBox1", 7, 540, 514, 60, 24},
    {"PaintBox8", F::Keypad, "PaintBox1", 8, 604, 516, 60, 24},
    {"keypad", F::Keypad, "PaintBox1", 9, 668, 514, 60, 24},
    {"PaintBox11", F::Keypad, "PaintBox1", 10, 540, 542, 60, 24},
    {"PaintBox12", F::Keypad, "PaintBox1", 11, 668, 542, 60, 24},
    {"PaintBox13", F::Keypad, "PaintBox1", 12, 540, 572, 60, 24},
    {"PaintBox14", F::Keypad, "PaintBox1", 13, 670, 572, 60, 24},
    {"enterkey", F::Enter, "enterkey", 0, 604, 570, 60, 24},
    {"mathdiv", F::Arithmetic, "mathdiv", 0, 734, 458, 60, 24},
    {"mathmul", F::Arithmetic, "mathdiv", 1, 732, 486, 60, 24},
    {"mathsub", F::Arithmetic, "mathdiv", 2, 734, 514, 60, 24},
    {"mathadd", F::Arithmetic, "mathdiv", 3, 732, 542, 60, 24},
    {"clr", F::Arithmetic, "mathdiv", 4, 734, 572, 60, 24},
    {"k_pi", F::Constant, "k_pi", 0, 540, 358, 60, 24},
    {"k_e", F::Constant, "k_pi", 1, 604, 358, 60, 24},
    {"k_phi", F::Constant, "k_pi", 2, 668, 358, 60, 24},
    {"k_eulg", F::Constant, "k_pi", 3, 732, 358, 60, 24},
    {"math_neg", F::Sign, "math_neg", 0, 538, 416, 60, 24},
    {"math_chs", F::Sign, "math_neg", 1, 604, 414, 60, 24},
    {"math_abs", F::Sign, "math_neg", 2, 668, 414, 60, 24},
    {"math_percent", F::Sign, "math_neg", 3, 732, 414, 60, 24},
    {"rollup", F::StackMove, "rollup", 0, 540, 312, 60, 24},
    {"rolldn", F::StackMove, "rollup", 1, 602, 312, 60, 24},
    {"dup", F::StackMove, "rollup", 2, 666, 312, 60, 24},
    {"drop", F::StackMove, "rollup", 3, 730, 312, 60, 24},
    {"sine", F::Circular, "sine", 0, 124, 314, 60, 24},
    {"cosine", F::Circular, "sine", 1, 188, 314, 60, 24},
    {"tang", F::Circular, "sine", 2, 252, 314, 60, 24},
    {"csc", F::Circular, "sine", 3, 124, 342, 60, 24},
    {"sec", F::Circular, "sine", 4, 188, 342, 60, 24},
    {"cot", F::Circular, "sine", 5, 252, 342, 60, 24},
    {"asin", F::Circular, "sine", 6, 124, 370, 60, 24},
    {"acos", F::Circular, "sine", 7, 188, 370, 60, 24},
    {"atan", F::Circular, "sine", 8, 252, 370, 60, 24},
    {"acsc", F::Circular, "sine", 9, 124, 398, 60, 24},
    {"asec", F::Circular, "sine", 10, 188, 398, 60, 24},
    {"acot", F::Circular, "sine", 11, 252, 398, 60, 24},
    {"sinh", F::Hyperbolic, "sinh", 0, 330, 314, 60, 24},
    {"cosh", F::Hyperbolic, "sinh", 1, 396, 314, 60, 24},
    {"tanh", F::Hyperbolic, "sinh", 2, 460, 314, 60, 24},
    {"csch", F::Hyperbolic, "sinh", 3, 332, 342, 60, 24},
    {"sech", F::Hyperbolic, "sinh", 4, 396, 342, 60, 24},
    {"coth", F::Hyperbolic, "sinh", 5, 460, 342, 60, 24},
    {"asinh", F::Hyperbolic, "sinh", 6, 332, 370, 60, 24},
    {"acosh", F::Hyperbolic, "sinh", 7, 396, 370, 60, 24},
    {"atanh", F::Hyperbolic, "sinh", 8, 460, 370, 60, 24},
    {"acsch", F::Hyperbolic, "sinh", 9, 332, 398, 60, 24},
    {"asech", F::Hyperbolic, "sinh", 10, 396, 398, 60, 24},
    {"acoth", F::Hyperbolic, "sinh", 11, 460, 398, 60, 24},
    {"bang_op", F::Factorial, "fibgam", 0, 124, 442, 60, 24},
    {"risefact", F::Factorial, "fibgam", 1, 188, 442, 60, 24},
    {"fallfact", F::Factorial, "fibgam", 2, 252, 442, 60, 24},
    {"gamma", F::Factorial, "fibgam", 3, 124, 470, 60, 24},
    {"lngamma", F::Factorial, "fibgam", 4, 188, 470, 60, 24},
    {"fibgam", F::Factorial, "fibgam", 5, 252, 470, 60, 24},
    {"math_int", F::IntegerPart, "math_int", 0, 332, 442, 60, 24},
    {"fracpm", F::IntegerPart, "math_int", 1, 396, 442, 60, 24},
    {"fracp", F::IntegerPart, "math_int", 2, 460, 442, 60, 24},
    {"x_inv", F::IntegerPart, "math_int", 3, 332, 470, 60, 24},
    {"ceil", F::IntegerPart, "math_int", 4, 396, 470, 60, 24},
    {"e", F::IntegerPart, "math_int", 5, 460, 470, 60, 24},
    {"log2", F::LogExp, "logexp", 0, 124, 541, 60, 24},
    {"loge", F::LogExp, "logexp", 1, 188, 541, 60, 24},
    {"log10", F::LogExp, "logexp", 2, 252, 541, 60, 24},
    {"logy", F::LogExp, "logexp", 3, 316, 541, 60, 24},
    {"logexp", F::LogExp, "logexp", 4, 124, 513, 60, 24},
    {"e2x", F::LogExp, "logexp", 5, 188, 513, 60, 24},
    {"ten2x", F::LogExp, "logexp", 6, 252, 513, 60, 24},
    {"y2x", F::LogExp, "logexp", 7, 316, 513, 60, 24},
    {"pow_rt", F::PowerRoot, "pow_rt", 0, 396, 514, 60, 24},
    {"cubex", F::PowerRoot, "pow_rt", 1, 396, 542, 60, 24},
    {"x2y", F::PowerRoot, "pow_rt", 2, 396, 570, 60, 24},
    {"sqrt_x", F::PowerRoot, "pow_rt", 3, 460, 514, 60, 24},
    {"crtx", F::PowerRoot, "pow_rt", 4, 460, 542, 60, 24},
    {"ythrt_x", F::PowerRoot, "pow_rt", 5, 460, 570, 60, 24},
    {"rectpol", F::Polar, "rectpol", 0, 538, 388, 60, 24},
    {"p2r", F::Polar, "rectpol", 1, 604, 386, 60, 24},
    {"hyp", F::Polar, "rectpol", 2, 668, 386, 60, 24},
    {"theta", F::Polar, "rectpol", 3, 732, 386, 60, 24},
    {"stk_t", F::Exchange, "stk_t", 0, 734, 173, 60, 25},
    {"stk_z", F::Exchange, "stk_t", 1, 734, 201, 60, 26},
    {"stk_y", F::Exchange, "stk_t", 2, 734, 229, 60, 26},
    {"clr_stk", F::Exchange, "stk_t", 3, 734, 257, 60, 26},
    {"t_lbl", F::StackLabel, "t_lbl", 0, 36, 167, 32, 30},
    {"z_lbl", F::StackLabel, "t_lbl", 1, 36, 197, 32, 30},
    {"y_lbl", F::StackLabel, "t_lbl", 2, 36, 222, 32, 30},
    {"x_lbl", F::StackLabel, "t_lbl", 3, 36, 251, 32, 30},
    {"dtor", F::AngleConversion, "dtor", 0, 90, 278, 80, 14},
    {"rtod", F::AngleConversion, "dtor", 1, 186, 278, 80, 14},
    {"dtog", F::AngleConversion, "dtor", 2, 285, 278, 90, 14},
    {"gtod", F::AngleConversion, "dtor", 3, 382, 278, 90, 14},
    {"rtog", F::AngleConversion, "dtor", 4, 500, 278, 90, 14},
    {"fcolr1", F::Colour, "fcolr1", 0, 280, 135, 32, 12},
    {"fcolr2", F::Colour, "fcolr1", 1, 314, 135, 32, 12},
    {"fcolr3", F::Colour, "fcolr1", 2, 348, 135, 32, 12},
    {"fcolr4", F::Colour, "fcolr1", 3, 382, 135, 32, 12},
    {"fcolr5", F::Colour, "fcolr1", 4, 416, 135, 32, 12},
    {"fcolr6", F::Colour, "fcolr1", 5, 450, 135, 32, 12},
    {"fcolr7", F::Colour, "fcolr1", 6, 484, 135, 32, 12},
    {"r00", F::Register, "r00", 0, 12, 345, 44, 24},
    {"r01", F::Register, "r00", 1, 60, 345, 44, 24},
    {"r02", F::Register, "r00", 2, 12, 374, 44, 24},
    {"r03", F::Register, "r00", 3, 60, 374, 44, 24},
    {"r04", F::Register, "r00", 4, 12, 403, 44, 24},
    {"r05", F::Register, "r00", 5, 60, 403, 44, 24},
    {"r06", F::Register, "r00", 6, 12, 434, 44, 24},
    {"r07", F::Register, "r00", 7, 60, 434, 44, 24},
    {"r08", F::Register, "r00", 8, 12, 463, 44, 24},
    {"r09", F::Register, "r00", 9, 60, 463, 44, 24},
    {"r10", F::Register, "r00", 10, 12, 492, 44, 24},
    {"r11", F::Register, "r00", 11, 60, 492, 44, 24},
    {"r12", F::Register, "r00", 12, 12, 521, 44, 24},
    {"r13", F::Register, "r00", 13, 60, 521, 44, 24},
    {"r14", F::Register, "r00", 14, 12, 550, 44, 24},
    {"r15", F::Register, "r00", 15, 60, 550, 44, 24},
    {"stor", F::Store, "stor", 0, 15, 313, 33, 20},
    {"recal", F::Recall, "recal", 0, 65, 313, 38, 20},
    {"jrnl", F::Journal, "jrnl", 0, 28, 578, 47, 18},
    {"diagnolbl", F::Diagnostics, "diagnolbl", 0, 93, 578, 56, 18},
    {"fixpt", F::FixedPoint, "fixpt", 0, 174, 578, 56, 18},
    {"crsrlbl", F::Cursor, "crsrlbl", 0, 246, 578, 41, 18},
    {"rndm", F::Random, "rndm", 0, 304, 578, 58, 18},
    {"angle", F::AngleMode, "angle", 0, 686, 149, 32, 20},
    {"spkr", F::Speaker, "spkr", 0, 680, 4, 42, 42},
    {"minim", F::Minimise, "minim", 0, 734, 5, 25, 29},
    {"closelbl", F::Close, "closelbl", 0, 766, 2, 32, 42},
};

const int kHotspotCount = static_cast<int>(sizeof kHotspots / sizeof kHotspots[0]);

bool calc_family(Family family, KeyFamily& out) {
    switch (family) {
        case F::Keypad:
            out = KeyFamily::Keypad;
            return true;
        case F::Enter:
            out = KeyFamily::Enter;
            return true;
        case F::Arithmetic:
            out = KeyFamily::Arithmetic;
            return true;
        case F::StackMove:
            out = KeyFamily::StackMove;
            return true;
        case F::Exchange:
            out = KeyFamily::Exchange;
            return true;
        case F::StackLabel:
            out = KeyFamily::StackLabel;
            return true;
        case F::Constant:
            out = KeyFamily::Constant;
            return true;
        case F::Sign:
            out = KeyFamily::Sign;
            return true;
        case F::Circular:
            out = KeyFamily::Circular;
            return true;
        case F::Hyperbolic:
            out = KeyFamily::Hyperbolic;
            return true;
        case F::IntegerPart:
            out = KeyFamily::IntegerPart;
            return true;
        case F::LogExp:
            out = KeyFamily::LogExp;
            return true;
        case F::PowerRoot:
            out = KeyFamily::PowerRoot;
            return true;
        case F::Factorial:
            out = KeyFamily::Factorial;
            return true;
        case F::Polar:
            out = KeyFamily::Polar;
            return true;
        case F::AngleConversion:
            out = KeyFamily::AngleConversion;
            return true;
        case F::AngleMode:
            out = KeyFamily::AngleMode;
            return true;
        case F::Register:
            out = KeyFamily::Register;
            return true;
        case F::Store:
            out = KeyFamily::Store;
            return true;
        case F::Recall:
            out = KeyFamily::Recall;
            return true;
        case F::Random:
            out = KeyFamily::Random;
            return true;
        case F::Journal:
        case F::Diagnostics:
        case F::FixedPoint:
        case F::Cursor:
        case F::Colour:
        case F::Speaker:
        case F::Minimise:
        case F::Close:
            return false;
    }
    return false;
}

const Hotspot* hotspot_at(int x, int y) {
    // The stack labels overlap by a few rows (z_lbl/y_lbl, y_lbl/x_lbl): the
    // later key lies on top, as the later control does on a form.
    for (int i = kHotspotCount - 1; i >= 0; --i) {
        const Hotspot& h = kHotspots[i];
        if (x >= h.x && x < h.x + h.w && y >= h.y && y < h.y + h.h) return &h;
    }
    return nullptr;
}

const Hotspot* find_hotspot(Family family, int tag) {
    for (const Hotspot& h : kHotspots) {
        if (h.family == family && h.tag == tag) return &h;
    }
    return nullptr;
}

const Hotspot* find_hotspot(const char* name) {
    for (const Hotspot& h : kHotspots) {
        if (std::strcmp(h.name, name) == 0) return &h;
    }
    return nullptr;
}

}  // namespace qv
