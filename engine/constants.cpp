// The 33 read-only constants of the engine and the calculator core, and the
// published subset of them.
//
// Each constant is written as its NumberText and packed at compile time, so
// the digits below read exactly as the display would show them. The true
// values are rounded half up to 58 digits, except kLn10Max, whose last digit
// is deliberately one unit low (...032 instead of ...033).
#include <cstdint>

#include "engine/bcd.h"

namespace {

// One digit character of a constant; anything else stops the compilation.
consteval std::uint8_t const_digit(char c) {
    // Throwing inside a consteval function makes the call fail as a constant expression, so a
    // stray character in any literal below stops the build instead of packing a wrong digit.
    if (c < '0' || c > '9') throw "constant digit expected";
    return std::uint8_t(c - '0');
}

// Packs a 66-character NumberText literal ("+3.14...E+0000") into a record.
// A literal of the wrong length or shape does not compile.
consteval BcdNumber constant(const char (&t)[kNumberTextLength + 1], std::uint8_t extra_flags = 0) {
    // The array parameter already fixes the length at 67 characters, so only the fixed places need
    // checking: a sign at 0, the point at 2, 'E' at 60, the exponent sign at 61 and the terminator
    // at 66.
    if ((t[0] != '+' && t[0] != '-') || t[2] != '.' || t[60] != 'E' ||
        (t[61] != '+' && t[61] != '-') || t[66] != '\0')
        throw "malformed constant";
    BcdNumber r{};
    // Both signs become flag bits; extra_flags lets a literal carry a further mark, as the two
    // saturated limits below do with BCD_SATURATED.
    r.flags =
        std::uint8_t((t[0] == '-' ? BCD_NEG : 0) | (t[61] == '-' ? BCD_EXPNEG : 0) | extra_flags);
    // The four exponent digits are packed two to a byte, high digit in the high nibble: "E-0001"
    // gives exp_hi 0x00, exp_lo 0x01 and BCD_EXPNEG in flags.
    r.exp_hi = std::uint8_t(const_digit(t[62]) << 4 | const_digit(t[63]));
    r.exp_lo = std::uint8_t(const_digit(t[64]) << 4 | const_digit(t[65]));
    // d0 stands before the point at t[1] and d1 after it at t[3], so the first mantissa byte is
    // built on its own; for kPi it is 0x31.
    r.mant[0] = std::uint8_t(const_digit(t[1]) << 4 | const_digit(t[3]));
    // Past the point every digit is shifted one place, so byte k takes d(2k) and d(2k+1) from
    // t[2k+2] and t[2k+3]; for kPi byte 1 is t[4], t[5] = "41", giving 0x41, and the last byte, k
    // = 28, reads t[58] and t[59], just before the 'E'.
    for (int k = 1; k < 29; ++k)
        r.mant[k] = std::uint8_t(const_digit(t[2 * k + 2]) << 4 | const_digit(t[2 * k + 3]));
    return r;
}

}  // namespace

// clang-format off
constexpr BcdNumber kZero{};
constexpr BcdNumber kOne =        constant("+1.000000000000000000000000000000000000000000000000000000000E+0000");
constexpr BcdNumber kTwo =        constant("+2.000000000000000000000000000000000000000000000000000000000E+0000");
constexpr BcdNumber kThree =      constant("+3.000000000000000000000000000000000000000000000000000000000E+0000");
constexpr BcdNumber kHalf =       constant("+5.000000000000000000000000000000000000000000000000000000000E-0001");
constexpr BcdNumber kThird =      constant("+3.333333333333333333333333333333333333333333333333333333333E-0001");
constexpr BcdNumber kHundredth =  constant("+1.000000000000000000000000000000000000000000000000000000000E-0002");
constexpr BcdNumber kTen =        constant("+1.000000000000000000000000000000000000000000000000000000000E+0001");
constexpr BcdNumber kMaxPos =     constant("+9.999999999999999999999999999999999999999999999999999999999E+9999", BCD_SATURATED);
constexpr BcdNumber kMinusOne =   constant("-1.000000000000000000000000000000000000000000000000000000000E+0000");
constexpr BcdNumber kMaxNeg =     constant("-9.999999999999999999999999999999999999999999999999999999999E+9999", BCD_SATURATED);
constexpr BcdNumber kMax999 =     constant("+9.999999999999999999999999999999999999999999999999999999999E+0999");
constexpr BcdNumber kSqrt2 =      constant("+1.414213562373095048801688724209698078569671875376948073177E+0000");
constexpr BcdNumber kPi =         constant("+3.141592653589793238462643383279502884197169399375105820975E+0000");
constexpr BcdNumber kTwoPi =      constant("+6.283185307179586476925286766559005768394338798750211641950E+0000");
constexpr BcdNumber kHalfPi =     constant("+1.570796326794896619231321691639751442098584699687552910487E+0000");
constexpr BcdNumber kQuarterPi =  constant("+7.853981633974483096156608458198757210492923498437764552437E-0001");
constexpr BcdNumber kTwoOverPi =  constant("+6.366197723675813430755350534900574481378385829618257949907E-0001");
constexpr BcdNumber kPiOver180 =  constant("+1.745329251994329576923690768488612713442871888541725456097E-0002");
constexpr BcdNumber k180OverPi =  constant("+5.729577951308232087679815481410517033240547246656432154916E+0001");
// k200OverPi repeats the digits of kTwoOverPi one decade higher, and kPiOver200 repeats kHalfPi
// two decades lower.
constexpr BcdNumber k200OverPi =  constant("+6.366197723675813430755350534900574481378385829618257949907E+0001");
constexpr BcdNumber kPiOver200 =  constant("+1.570796326794896619231321691639751442098584699687552910487E-0002");
constexpr BcdNumber kE =          constant("+2.718281828459045235360287471352662497757247093699959574967E+0000");
constexpr BcdNumber kLn2 =        constant("+6.931471805599453094172321214581765680755001343602552541207E-0001");
constexpr BcdNumber kLn10 =       constant("+2.302585092994045684017991454684364207601101488628772976033E+0000");
// The value is 10000 ln 10, the natural logarithm of 10^10000, with its exponent at +0004.
constexpr BcdNumber kLn10Max =    constant("+2.302585092994045684017991454684364207601101488628772976032E+0004");
constexpr BcdNumber kSqrt2Pi =    constant("+2.506628274631000502415765284811045253006986740609938316630E+0000");
constexpr BcdNumber kLnSqrt2Pi =  constant("+9.189385332046727417803297364056176398613974736377834128172E-0001");
constexpr BcdNumber kGammaLimit = constant("+3.249770198726401746409498998923177591727265760851029415300E+0003");
constexpr BcdNumber kEulerGamma = constant("+5.772156649015328606065120900824024310421593359399235988058E-0001");
constexpr BcdNumber kSqrtPi =     constant("+1.772453850905516027298167483341145182797549456122387128214E+0000");
constexpr BcdNumber kPhi =        constant("+1.618033988749894848204586834365638117720309179805762862135E+0000");
constexpr BcdNumber kSqrt5 =      constant("+2.236067977499789696409173668731276235440618359611525724271E+0000");
// clang-format on

// The constants <quorvel/engine.h> publishes, under C names.
extern "C" {
// constinit makes the compiler reject these definitions unless they are initialized at compile
// time, so the C names hold the packed records before any code runs and carry the same bytes,
// flags included, as the k constants they copy.
constinit const BcdNumber bcd_zero = kZero, bcd_one = kOne, bcd_two = kTwo, bcd_ten = kTen,
                          bcd_half = kHalf, bcd_minus_one = kMinusOne, bcd_max_pos = kMaxPos,
                          bcd_max_neg = kMaxNeg, bcd_pi = kPi, bcd_two_pi = kTwoPi,
                          bcd_half_pi = kHalfPi, bcd_e = kE, bcd_ln2 = kLn2, bcd_ln10 = kLn10,
                          bcd_sqrt2 = kSqrt2, bcd_sqrt5 = kSqrt5, bcd_sqrt_pi = kSqrtPi,
                          bcd_phi = kPhi, bcd_euler_gamma = kEulerGamma;
}
