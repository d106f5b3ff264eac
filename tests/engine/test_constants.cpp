// The constants table: every constant against its printed digits and flags.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bcd_test_util.h"

using bcd_test::flags;
using bcd_test::text;

namespace {

// One constant: its name for messages, a pointer to the table entry, its 58 expected digits, its
// exponent and its expected flag byte.
struct ConstantCase {
    const char* name;
    const BcdNumber* value;
    const char* digits;  // d0 d1 ... d57
    // Signed exponent as nt() takes it, from -2 up to 9999 in the table.
    int exponent;
    // The whole flag byte, so BCD_SATURATED on kMaxPos and kMaxNeg is checked as well as the sign
    // bits.
    int flags;
};

// Short flag names for the table columns; kMaxNeg's N | S is the 0xA0 that PackedLayout reads
// back.
constexpr int N = BCD_NEG, X = BCD_EXPNEG, S = BCD_SATURATED;

// clang-format off
const ConstantCase kCases[] = {
    {"kOne",        &kOne,        "1000000000000000000000000000000000000000000000000000000000", 0, 0},
    {"kTwo",        &kTwo,        "2000000000000000000000000000000000000000000000000000000000", 0, 0},
    {"kThree",      &kThree,      "3000000000000000000000000000000000000000000000000000000000", 0, 0},
    {"kHalf",       &kHalf,       "5000000000000000000000000000000000000000000000000000000000", -1, X},
    {"kThird",      &kThird,      "3333333333333333333333333333333333333333333333333333333333", -1, X},
    {"kHundredth",  &kHundredth,  "1000000000000000000000000000000000000000000000000000000000", -2, X},
    {"kTen",        &kTen,        "1000000000000000000000000000000000000000000000000000000000", 1, 0},
    {"kMaxPos",     &kMaxPos,     "9999999999999999999999999999999999999999999999999999999999", 9999, S},
    {"kMinusOne",   &kMinusOne,   "1000000000000000000000000000000000000000000000000000000000", 0, N},
    {"kMaxNeg",     &kMaxNeg,     "9999999999999999999999999999999999999999999999999999999999", 9999, N | S},
    {"kMax999",     &kMax999,     "9999999999999999999999999999999999999999999999999999999999", 999, 0},
    {"kSqrt2",      &kSqrt2,      "1414213562373095048801688724209698078569671875376948073177", 0, 0},
    {"kPi",         &kPi,         "3141592653589793238462643383279502884197169399375105820975", 0, 0},
    {"kTwoPi",      &kTwoPi,      "6283185307179586476925286766559005768394338798750211641950", 0, 0},
    {"kHalfPi",     &kHalfPi,     "1570796326794896619231321691639751442098584699687552910487", 0, 0},
    {"kQuarterPi",  &kQuarterPi,  "7853981633974483096156608458198757210492923498437764552437", -1, X},
    {"kTwoOverPi",  &kTwoOverPi,  "6366197723675813430755350534900574481378385829618257949907", -1, X},
    {"kPiOver180",  &kPiOver180,  "1745329251994329576923690768488612713442871888541725456097", -2, X},
    {"k180OverPi",  &k180OverPi,  "5729577951308232087679815481410517033240547246656432154916", 1, 0},
    {"k200OverPi",  &k200OverPi,  "6366197723675813430755350534900574481378385829618257949907", 1, 0},
    {"kPiOver200",  &kPiOver200,  "1570796326794896619231321691639751442098584699687552910487", -2, X},
    {"kE",          &kE,          "2718281828459045235360287471352662497757247093699959574967", 0, 0},
    {"kLn2",        &kLn2,        "6931471805599453094172321214581765680755001343602552541207", -1, X},
    {"kLn10",       &kLn10,       "2302585092994045684017991454684364207601101488628772976033", 0, 0},
    {"kLn10Max",    &kLn10Max,    "2302585092994045684017991454684364207601101488628772976032", 4, 0},
    {"kSqrt2Pi",    &kSqrt2Pi,    "2506628274631000502415765284811045253006986740609938316630", 0, 0},
    {"kLnSqrt2Pi",  &kLnSqrt2Pi,  "9189385332046727417803297364056176398613974736377834128172", -1, X},
    {"kGammaLimit", &kGammaLimit, "3249770198726401746409498998923177591727265760851029415300", 3, 0},
    {"kEulerGamma", &kEulerGamma, "5772156649015328606065120900824024310421593359399235988058", -1, X},
    {"kSqrtPi",     &kSqrtPi,     "1772453850905516027298167483341145182797549456122387128214", 0, 0},
    {"kPhi",        &kPhi,        "1618033988749894848204586834365638117720309179805762862135", 0, 0},
    {"kSqrt5",      &kSqrt5,      "2236067977499789696409173668731276235440618359611525724271", 0, 0},
};
// clang-format on

}  // namespace

// Each constant is rendered through text() and compared with the NumberText built from its row,
// then its flag byte is checked alone.
TEST(Constants, EveryConstantHasItsPrintedDigitsAndFlags) {
    for (const ConstantCase& c : kCases) {
        // ASSERT on the digit count stops a malformed row before nt() is given a string of the
        // wrong length.
        ASSERT_EQ(std::strlen(c.digits), std::size_t(kBcdDigits)) << c.name;
        // The expected sign comes from the row's own BCD_NEG bit, so kMinusOne and kMaxNeg print
        // with '-'.
        char sign = (c.flags & BCD_NEG) ? '-' : '+';
        EXPECT_EQ(text(*c.value), bcd_test::nt(sign, c.digits, c.exponent)) << c.name;
        EXPECT_EQ(flags(*c.value), c.flags) << c.name;
    }
}

// kZero must equal a value-initialised record, every byte zero.
TEST(Constants, ZeroIsTheAllZeroRecord) {
    const BcdNumber all_zero{};
    EXPECT_TRUE(bcd_test::same_bytes(kZero, all_zero));
}

TEST(Constants, PackedLayout) {
    // d0 in the high nibble of byte 3, exponent digits thousands first.
    EXPECT_EQ(kPi.mant[0], 0x31);
    EXPECT_EQ(kPi.mant[1], 0x41);
    // The last byte holds d56 and d57. kPi ends ...975, so the byte is 7 then 5.
    EXPECT_EQ(kPi.mant[28], 0x75);
    // Exponent 4: exp_hi holds thousands and hundreds, exp_lo tens and units.
    EXPECT_EQ(kLn10Max.exp_hi, 0x00);
    EXPECT_EQ(kLn10Max.exp_lo, 0x04);
    EXPECT_EQ(kMaxPos.exp_hi, 0x99);
    EXPECT_EQ(kMaxPos.exp_lo, 0x99);
    // Exponent 999 leaves the thousands nibble at 0 and the hundreds at 9.
    EXPECT_EQ(kMax999.exp_hi, 0x09);
    // Sign bit and saturation bit together.
    EXPECT_EQ(kMaxNeg.flags, 0xA0);
    // kHalf is 5 at exponent -1, so only the negative-exponent bit is set.
    EXPECT_EQ(kHalf.flags, 0x40);
}
