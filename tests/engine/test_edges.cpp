// Results at the edges of the number range and next to the zeros of the
// functions, against values worked out to 60 digits with a 12,000-digit
// reference: large arguments of sinh and cosh, squares that would leave the
// range in the hypotenuse, tiny results, arguments of any size reduced
// modulo pi/2, and the cancellations next to 1 in the inverse functions.
#include <gtest/gtest.h>

#include <string>

#include "engine/bcd_test_util.h"

using bcd_test::flags;
using bcd_test::num;
using bcd_test::text;

namespace {

using Unary = void (*)(const BcdNumber&, BcdNumber&);

struct Case {
    const char* name;
    Unary f;
    const char* arg;
    const char* expected;  // 60 digits of the true value
};

// |r - ref| / |ref| < 10^-digits (r equal to ref passes).
::testing::AssertionResult within(const BcdNumber& r, const char* expected, int digits) {
    BcdNumber ref = num(expected), d;
    if (r.flags & (BCD_INVALID | BCD_SATURATED))
        return ::testing::AssertionFailure() << "flags " << flags(r) << " " << text(r);
    bcd_sub(r, ref, d);
    bcd_div(d, ref, d);
    if (d.mant[0] == 0 || bcd_exponent(d) < -digits) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << text(r) << " vs " << expected << ", relative error "
                                         << text(d);
}

void expect_cases(const Case* cases, int n, int digits) {
    for (int i = 0; i < n; ++i) {
        BcdNumber r;
        cases[i].f(num(cases[i].arg), r);
        EXPECT_TRUE(within(r, cases[i].expected, digits)) << cases[i].name << " " << cases[i].arg;
    }
}

}  // namespace

// sinh and cosh give e^(|x| - ln 2) where it fits and kMaxPos or kMaxNeg,
// marked saturated, beyond.
TEST(Edges, SinhAndCoshOfLargeArguments) {
    const Case fits[] = {
        {"sinh", bcd_sinh, "23026", "5.80377154138511303854389003971614987303145235610447819408727e+9999"},
        {"sinh", bcd_sinh, "-23026", "-5.80377154138511303854389003971614987303145235610447819408727e+9999"},
        {"cosh", bcd_cosh, "-23026", "5.80377154138511303854389003971614987303145235610447819408727e+9999"},
        {"cosh", bcd_cosh, "23025", "2.13508823133147581740643296543302750885991597772661188333104e+9999"},
    };
    // e^x itself keeps about 53 digits at the top of its range.
    expect_cases(fits, 4, 53);
    struct Beyond {
        Unary f;
        const char* arg;
        bool negative;
    };
    const Beyond beyond[] = {{bcd_sinh, "23027", false},   {bcd_sinh, "1e9999", false},
                             {bcd_sinh, "-23027", true},   {bcd_sinh, "-9.99e9999", true},
                             {bcd_cosh, "23030", false},   {bcd_cosh, "-1e9999", false}};
    for (const auto& b : beyond) {
        BcdNumber r;
        b.f(num(b.arg), r);
        EXPECT_EQ(text(r), text(b.negative ? kMaxNeg : kMaxPos)) << b.arg;
        EXPECT_EQ(flags(r), b.negative ? (BCD_NEG | BCD_SATURATED) : BCD_SATURATED) << b.arg;
    }
}

// Both sides are scaled before squaring: no square leaves the range.
TEST(Edges, HypotenuseScalesBeforeSquaring) {
    struct Row {
        const char *x, *y, *expected;
    };
    const Row rows[] = {{"1e6000", "1", "1e6000"},
                        {"1", "-1e6000", "1e6000"},
                        {"3e-5001", "4e-5001", "5e-5001"},
                        {"-3e5000", "4e5000", "5e5000"},
                        {"6e9999", "8e9999", "1e10000"},  // beyond: saturates
                        {"1e-9999", "0", "1e-9999"},
                        {"3", "4", "5"}};
    for (const auto& row : rows) {
        BcdNumber r;
        bcd_hypot(num(row.x), num(row.y), r);
        if (std::string(row.expected) == "1e10000") {
            EXPECT_EQ(text(r), text(kMaxPos));
            EXPECT_EQ(flags(r), BCD_SATURATED);
        } else {
            EXPECT_EQ(text(r), text(num(row.expected))) << row.x << " " << row.y;
        }
    }
}

// A tiny argument's result keeps its digits: sin, tan, sinh, tanh of x are
// x; csc and cot are 1/x, which fits.
TEST(Edges, TinyResultsAreKept) {
    struct Row {
        Unary f;
        const char *arg, *expected;
    };
    const Row rows[] = {{bcd_sin, "1e-9999", "1e-9999"},  {bcd_sin, "-1e-9999", "-1e-9999"},
                        {bcd_tan, "1e-9999", "1e-9999"},  {bcd_tan, "-2.5e-9000", "-2.5e-9000"},
                        {bcd_csc, "1e-9999", "1e9999"},   {bcd_csc, "-1e-9999", "-1e9999"},
                        {bcd_cot, "1e-9999", "1e9999"},   {bcd_sinh, "1e-9999", "1e-9999"},
                        {bcd_tanh, "-1e-9999", "-1e-9999"}, {bcd_sin, "1e-120", "1e-120"}};
    for (const auto& row : rows) {
        BcdNumber r;
        row.f(num(row.arg), r);
        EXPECT_EQ(text(r), text(num(row.expected))) << row.arg;
    }
}

// Arguments of any size, and arguments next to a multiple of pi/2, keep
// the accuracy of the reduced function.
TEST(Edges, ReductionOfAnyArgument) {
    const Case cases[] = {
        {"sin", bcd_sin, "1e22", "-8.52200849767188801772705893753029368261762150410043656256509e-1"},
        {"cos", bcd_cos, "1e22", "5.23214785395138945497594473384709492140919972439387953527211e-1"},
        {"tan", bcd_tan, "1e22", "-1.62877822560689887854937593693954851354515116817021717086346"},
        {"sin", bcd_sin, "1e40", "-5.69633400953636327308034181573568723132921319147868450853827e-1"},
        {"sin", bcd_sin, "-3.66e1002", "1.54441069677712132512475734074577116843111903268579830489796e-1"},
        {"sin", bcd_sin, "1e9999", "-7.75621886937053193782054554814587145218526867391462435918996e-1"},
        {"cos", bcd_cos, "1e9999", "6.31197820420987410933690850150463213636910719651469291063309e-1"},
        {"cot", bcd_cot, "1e9999", "-8.13795782521816917676889814929522710953057901245254043905562e-1"},
        {"sin", bcd_sin, "9.99e9999", "-7.22896287645332246695372926394913535883472156511204238586672e-1"},
        {"tan", bcd_tan, "-9.99e9999", "-1.04622538874736031942310008835990836659983591085793220286089"},
        {"csc", bcd_csc, "31.4159265358979323846264338327950288419716939937510582097",
         "-2.02241142999636402485104587183433415482733361229799633717039e+55"},
        {"sin", bcd_sin, "3.141592653589793238462643383279502884197169399375105820974",
         "9.44592307816406286208998628034825342117067982148086513282307e-58"},
        {"tan", bcd_tan, "1.570796326794896619231321691639751442098584699687552910487",
         "2.11731556932043726597765973408720354685393154748993402537046e+57"},
    };
    expect_cases(cases, sizeof cases / sizeof cases[0], 55);
}

// Next to a zero of the function, or next to 1 in an inverse, no digit is
// lost to a difference.
TEST(Edges, NoCancellationNextToZerosAndOne) {
    const Case cases[] = {
        {"tanh", bcd_tanh, "2.58702294535475097442178524890e-29",
         "2.58702294535475097442178524889999999999999999999999999999942e-29"},
        {"sinh", bcd_sinh, "2.58702294535475097442178524890e-29",
         "2.58702294535475097442178524890000000000000000000000000000029e-29"},
        {"csch", bcd_csch, "2.58702294535475097442178524890e-29",
         "3.86544696789642463784294271775145582891565192571531477869048e+28"},
        {"coth", bcd_coth, "2.58702294535475097442178524890e-29",
         "3.86544696789642463784294271775145582891565192571531477869177e+28"},
        {"sinh", bcd_sinh, "1e-10", "1.0000000000000000000016666666666666666666675e-10"},
        {"tanh", bcd_tanh, "-0.0999", "-9.95689870094120491408003002135481294130106667590011629275663e-2"},
        {"acosh", bcd_acosh, "1.000000000000000000000000001",
         "4.4721359549995793928183473370898744746312717698215225038371e-14"},
        {"asech", bcd_asech, "0.99999999999999999999",
         "1.41421356237309504880758128071958597460638358538397725876682e-10"},
        {"acos", bcd_acos, "0.999999999999999999999999",
         "1.41421356237309504880168884206082827632759260885103494048915e-12"},
        {"asec", bcd_asec, "1.0000000000000000000000001",
         "4.47213595499957939281834715112355434589876201845859107313415e-13"},
        {"acsc", bcd_acsc, "1.0000000000000000000000001",
         "1.57079632679444940563582173370046960738347234425296303428563"},
        {"asin", bcd_asin, "0.999999999999999999999999",
         "1.57079632679348240566894859659094975325652387141122531787862"},
        {"acot", bcd_acot, "1.554378532933315894820778413509338418582600520857753823461e116",
         "6.43343933805409042244083839658059983178202906108920204208537e-117"},
        {"acot", bcd_acot, "-1e30", "3.14159265358979323846264338327850288419716939937510582097494"},
        {"asec", bcd_asec, "-1.0000000000000000000000001",
         "3.1415926535893460248671434253402210494820570439405159447731"},
    };
    expect_cases(cases, sizeof cases / sizeof cases[0], 55);
}
