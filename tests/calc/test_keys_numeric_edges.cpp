// Numeric edges through the keys: results past the range of e^x, squares
// that would leave the range, tiny results, arguments of any size, and the
// digits next to the zeros of the functions. Values worked out with a
// high-precision reference.
#include "gamma_test_util.h"
#include "sci_keys.h"

namespace {

// "-3.66E1002" as keys: "sgn 3 . 6 6 E 1 0 0 2" (a '-' is the sign key
// where it stands).
std::string typed(const char* number) {
    std::string keys;
    for (const char* c = number; *c; ++c) {
        if (!keys.empty()) keys += ' ';
        keys += *c == '-' ? std::string("sgn") : std::string(1, *c);
    }
    return keys;
}

struct EdgeCase {
    const char* x;     // typed before the keys
    const char* keys;  // "sinh", or "enter 1 hyp"
    const char* value;
    int digits;  // 0: X shows exactly the value; else X is it to that many digits
};

const EdgeCase kCases[] = {
    // past the reach of e^x: e^(x - ln 2) where it fits
    {"23026", "sinh", "5.80377154138511303854389003971614987303145235610447819408727e+9999", 53},
    {"-23026", "cosh", "5.80377154138511303854389003971614987303145235610447819408727e+9999", 53},
    // the hypotenuse and the radius scale before squaring
    {"1E6000", "enter 1 hyp", "1e6000", 0},
    {"3E-5001", "enter 4 E sgn 5 0 0 1 hyp", "5e-5001", 0},
    {"1E6000", "enter 1 rp", "1e6000", 0},
    // tiny results in radians
    {"1E-9999", "sin", "1e-9999", 0},
    {"1E-9999", "tan", "1e-9999", 0},
    {"1E-9999", "asinh", "1e-9999", 0},
    {"1E-9999", "csc", "1e9999", 0},
    {"-1E-9999", "csc", "-1e9999", 0},
    // arguments of any size
    {"1E22", "sin", "-8.52200849767188801772705893753029368261762150410043656256509e-1", 55},
    {"1E40", "sin", "-5.69633400953636327308034181573568723132921319147868450853827e-1", 55},
    {"-3.66E1002", "sin", "1.54441069677712132512475734074577116843111903268579830489796e-1", 55},
    {"1E9999", "sin", "-7.75621886937053193782054554814587145218526867391462435918996e-1", 55},
    {"1E9999", "cot", "-8.13795782521816917676889814929522710953057901245254043905562e-1", 55},
    {"31.4159265358979323846264338327950288419716939937510582097", "csc",
     "-2.02241142999636402485104587183433415482733361229799633717039e+55", 55},
    // next to the zeros: no digit lost to a difference
    {"2.58702294535475097442178524890E-29", "tanh",
     "2.58702294535475097442178524889999999999999999999999999999942e-29", 55},
    {"2.58702294535475097442178524890E-29", "sinh",
     "2.58702294535475097442178524890000000000000000000000000000029e-29", 55},
    {"2.58702294535475097442178524890E-29", "csch",
     "3.86544696789642463784294271775145582891565192571531477869048e+28", 55},
    {"2.58702294535475097442178524890E-29", "coth",
     "3.86544696789642463784294271775145582891565192571531477869177e+28", 55},
    {"2.000000000000000000000000001", "lngamma",
     "4.22784335098467139393487910240064602381953882296283984449893e-28", 55},
    {"1.000000000000000000000000001", "lngamma",
     "-5.7721566490153286060651208925993539761804611770371601588344e-28", 55},
    {"1.000000000000000000000000001", "acosh",
     "4.4721359549995793928183473370898744746312717698215225038371e-14", 55},
    {"0.99999999999999999999", "asech",
     "1.41421356237309504880758128071958597460638358538397725876682e-10", 55},
    {"0.999999999999999999999999", "acos",
     "1.41421356237309504880168884206082827632759260885103494048915e-12", 55},
    {"1.0000000000000000000000001", "asec",
     "4.47213595499957939281834715112355434589876201845859107313415e-13", 55},
};

}  // namespace

TEST(KeysNumericEdges, ValuesAtTheEdges) {
    for (const EdgeCase& c : kCases) {
        const std::string keys = typed(c.x) + " " + c.keys;
        SCOPED_TRACE(keys);
        FakeUi ui;
        TestCalc calc(ui);
        sci_tap(calc, keys);
        EXPECT_FALSE(calc.alert_shown());
        EXPECT_EQ(calc.level(0).number.flags & (BCD_SATURATED | BCD_INVALID), 0);
        if (c.digits == 0)
            EXPECT_EQ(shown(calc.stack_text(0)), shown_value(c.value));
        else
            EXPECT_LT(gamma_test::relative_error_exponent(calc.level(0).number, bcd_test::num(c.value)),
                      -c.digits)
                << calc.stack_text(0);
    }
}

// Beyond the range: kMaxPos or kMaxNeg, marked saturated, with the sign.
TEST(KeysNumericEdges, SaturatedWithTheRightSign) {
    struct Row {
        const char *x, *keys;
        bool negative;
    };
    const Row rows[] = {{"23027", "sinh", false},  {"1E9999", "sinh", false},
                        {"-23027", "sinh", true},  {"23030", "cosh", false},
                        {"-1E9999", "cosh", false}, {"6E9999", "enter 8 E 9 9 9 9 hyp", false}};
    for (const Row& r : rows) {
        const std::string keys = typed(r.x) + " " + r.keys;
        SCOPED_TRACE(keys);
        FakeUi ui;
        TestCalc calc(ui);
        sci_tap(calc, keys);
        EXPECT_EQ(calc.stack_text(0), bcd_test::text(r.negative ? kMaxNeg : kMaxPos));
        EXPECT_TRUE(calc.level(0).number.flags & BCD_SATURATED);
    }
}
