// Fuzzes every engine entry on valid records built from arbitrary bytes.
// Byte 0 picks the operation; 32 bytes per operand follow.
#include <cstdint>

#include "engine/bcd.h"
#include "record_check.h"

namespace {

using Unary = void (*)(const BcdNumber&, BcdNumber&);
using Binary = void (*)(const BcdNumber&, const BcdNumber&, BcdNumber&);

// The op byte indexes this table first, so inserting or reordering entries changes which input
// byte reaches which function and shifts the meaning of any saved corpus.
constexpr Unary kUnary[] = {
    bcd_sqrt,  bcd_abs,   bcd_neg,   bcd_chs,   bcd_int,   bcd_frac,  bcd_ln,
    bcd_exp,   bcd_log10, bcd_pow10, bcd_sin,   bcd_cos,   bcd_tan,   bcd_csc,
    bcd_sec,   bcd_cot,   bcd_atan,  bcd_acot,  bcd_asin,  bcd_acos,  bcd_acsc,
    bcd_asec,  bcd_sinh,  bcd_cosh,  bcd_tanh,  bcd_csch,  bcd_sech,  bcd_coth,
    bcd_asinh, bcd_acosh, bcd_atanh, bcd_acsch, bcd_asech, bcd_acoth, bcd_lngamma,
};
// Binary operations are numbered after all unary ones: 35 unary entries put bcd_add at op 35.
constexpr Binary kBinary[] = {bcd_add, bcd_sub,         bcd_mul,  bcd_div,
                              bcd_pow, bcd_polar_angle, bcd_hypot};
constexpr int kUnaryCount = sizeof kUnary / sizeof kUnary[0];
constexpr int kBinaryCount = sizeof kBinary / sizeof kBinary[0];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The 65 bytes are the op byte plus two 32-byte operands, read from data + 1 and data + 33.
    if (size < 65) return 0;
    // The three extra ops are rounding, the integer queries and the text chain. With 35 + 7 + 3 =
    // 45 choices, byte 200 gives 200 % 45 = 20, which is bcd_acsc.
    int op = data[0] % (kUnaryCount + kBinaryCount + 3);
    BcdNumber a = fuzz::make_record(data + 1);
    BcdNumber b = fuzz::make_record(data + 33);
    BcdNumber r;
    if (op < kUnaryCount) {
        kUnary[op](a, r);
        fuzz::check_record(r);
        // This second call also exercises a result that aliases its operand.
        kUnary[op](a, a);  // the result may be the operand
        fuzz::check_record(a);
        return 0;
    }
    op -= kUnaryCount;
    if (op < kBinaryCount) {
        kBinary[op](a, b, r);
        fuzz::check_record(r);
        return 0;
    }
    op -= kBinaryCount;
    char text[kNumberTextLength + 1];
    switch (op) {
        case 0:
            // data[64] is b's last byte; it gives 1..58 digits, so rounding runs even though b is
            // not used here.
            bcd_round(a, r, 1 + data[1 + 64 - 1] % 58);
            fuzz::check_record(r);
            break;
        case 1: {
            int n = 0;
            // Only faults are sought here; none of these results is compared.
            bcd_to_int(a, n);
            bcd_is_integer(a);
            bcd_is_odd(b);
            fuzz::check_record(a);
            fuzz::check_record(b);
            break;
        }
        // Op 2 (the only other value) runs number to fixed text, then NumberText, display
        // rounding, and back to a record.
        default: {
            char fixed[80];
            format_fixed(fixed, a, data[64] % 20);
            bcd_to_number_text(text, a);
            char shown[kNumberTextLength + 1];
            round_display_text(text, shown);
            text_to_bcd(shown, r);
            fuzz::check_record(r);
            break;
        }
    }
    return 0;
}
