// Factorials, gamma, rising and falling factorials and Fibonacci numbers:
// worked values and edge cases of each routine.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "calc/factorial.h"
#include "gamma_test_util.h"

using bcd_test::num;
using bcd_test::same_bytes;
using bcd_test::text;

namespace {

// Written into every result first, so a routine that writes nothing shows.
BcdNumber sentinel() { return num("7.77e77"); }

// What a case expects: an exact text, or a value good to `digits` places
// (relative error below 10^-digits), or no result at all.
struct Expect {
    const char* value;  // text_to_bcd form, or nullptr: result left unwritten
    int digits;         // 0: exact NumberText of value
};

void check(const BcdNumber& got, const Expect& e, const std::string& what) {
    if (e.value == nullptr) {
        EXPECT_TRUE(same_bytes(got, sentinel())) << what << " wrote " << text(got);
        return;
    }
    BcdNumber want = num(e.value);
    if (e.digits == 0) {
        EXPECT_EQ(text(got), text(want)) << what;
        EXPECT_EQ(got.flags & (BCD_INVALID | BCD_SATURATED), 0) << what;
    } else {
        EXPECT_LT(gamma_test::relative_error_exponent(got, want), -e.digits)
            << what << " gave " << text(got);
    }
}

constexpr const char* k53 = "4.274883284060025564298013753389399649690343788366813724672E69";
constexpr const char* k54 = "2.30843697339241380472092742683027581083278564571807941132288e71";
constexpr const char* kMinusTwoSqrtPi =
    "-3.54490770181103205459633496668229036559509891224477425642762";

}  // namespace

TEST(FactorialNumber, TableGammaAndRefusals) {
    struct Case {
        const char* x;
        int code;
        Expect want;
    } cases[] = {
        {"0", kFactorialOk, {"1", 0}},
        {"5", kFactorialOk, {"120", 0}},
        {"53", kFactorialOk, {k53, 0}},
        {"54", kFactorialOk, {k54, 56}},  // 53! x 54, rounded once
        {"2.5", kFactorialFraction, {nullptr, 0}},
        {"0.5", kFactorialBelowOne, {nullptr, 0}},
        {"-3", kFactorialNegative, {nullptr, 0}},
        {"-1e70", kFactorialNegative, {nullptr, 0}},  // clamped to the least int
    };
    for (const Case& c : cases) {
        BcdNumber r = sentinel();
        EXPECT_EQ(factorial_number(num(c.x), r), c.code) << c.x;
        check(r, c.want, std::string(c.x) + "!");
    }
    // Beyond the table n! is the product of its factors, good to the last
    // shown digit up to the largest n! that fits; Gamma of an integer agrees.
    for (int n : {60, 100, 1000, 2500, 3248}) {
        std::string digits = gamma_test::factorial_digits(n);
        const std::string exact = digits.substr(0, 1) + "." + digits.substr(1, 70) + "e" +
                                  std::to_string(digits.size() - 1);
        BcdNumber r, g;
        EXPECT_EQ(factorial_number(num(std::to_string(n).c_str()), r), kFactorialOk);
        EXPECT_LT(gamma_test::relative_error_exponent(r, num(exact.c_str())), -56)
            << n << "! gave " << text(r);
        gamma_number(num(std::to_string(n + 1).c_str()), g);
        EXPECT_TRUE(same_bytes(g, r)) << n;
    }
    BcdNumber r;
    EXPECT_EQ(factorial_number(num("3249"), r), kFactorialOk);  // overflows
    EXPECT_TRUE(same_bytes(r, kMaxPos));
    // An integer too large for a machine int is clamped and overflows.
    EXPECT_EQ(factorial_number(num("1e20"), r), kFactorialOk);
    EXPECT_TRUE(same_bytes(r, kMaxPos));
}

TEST(FactorialInt, TableBeyondAndNegative) {
    BcdNumber r;
    factorial_int(10, r);
    EXPECT_EQ(text(r), text(num("3628800")));
    factorial_int(54, r);
    EXPECT_LT(gamma_test::relative_error_exponent(r, num(k54)), -54);
    factorial_int(-1, r);
    EXPECT_EQ(text(r), text(kZero));
    EXPECT_EQ(r.flags, BCD_INVALID);
    // Beyond the table n + 1 goes through "%lg": 1234567 + 1 becomes 1234570.
    BcdNumber lg;
    factorial_int(1234567, r);
    bcd_lngamma(num("1234570"), lg);
    bcd_exp(lg, lg);
    EXPECT_TRUE(same_bytes(r, lg));
}

TEST(GammaNumber, WorkedValuesAndEdges) {
    struct Case {
        const char* x;
        Expect want;
    } cases[] = {
        {"5", {"24", 0}},  // from the table
        {"1", {"1", 0}},
        {"54", {k53, 0}},
        {"0.5", {"1.772453850905516027298167483341145182797549456122387128214", 55}},
        {"-0.5", {kMinusTwoSqrtPi, 55}},  // reflection
        {"1e-400", {"1e400", 55}},        // below the double range
        {"-1e-400", {"-1e400", 55}},
        // negative arguments as accurate as positive ones: near zero and near
        // the poles by the recurrence, below -30 by the exact fraction's sine
        // (as good as e^(ln Gamma(1 - x)), about 54 digits)
        {"-1e-60", {"-1e60", 55}},
        {"-1e-50", {"-100000000000000000000000000000000000000000000000000.5772156649", 55}},
        {"-2.0000000001", {"-4999999999.5386078325444280551948348207499189301961984904176413", 55}},
        {"-100.0000000001",
         {"-1.0715102876314833378017438586338879949268398269391756119236052e-148", 54}},
        {"-3250.0000000001",
         {"-4.7984420409741237385603313719497501110915680756300625623668017e-9995", 54}},
    };
    for (const Case& c : cases) {
        BcdNumber r = sentinel();
        gamma_number(num(c.x), r);
        check(r, c.want, std::string("gamma ") + c.x);
    }
    BcdNumber r;
    gamma_number(kZero, r);  // the pole at zero
    EXPECT_EQ(text(r), text(kZero));
    EXPECT_EQ(r.flags, BCD_INVALID);
    for (const char* big : {"3300", "1e70"}) {
        gamma_number(num(big), r);
        EXPECT_TRUE(same_bytes(r, kMaxPos)) << big;
    }
    // Below -3248.77 the true value underflows.
    gamma_number(num("-3300.5"), r);
    EXPECT_TRUE(same_bytes(r, kZero));
}

TEST(LnGammaNumber, BranchesAndDomain) {
    struct Case {
        const char* x;
        int code;
        Expect want;
    } cases[] = {
        {"10", kGammaOk, {"12.8018274800814696112077178745667061642811492556631634961556", 55}},
        {"-1.5", kGammaOk, {"0.860047015376481014510932681670356787327157117355416842263", 54}},
        {"30", kGammaOk, {"71.2570389671680090100744070425710767240232527546839773209", 56}},
        {"-3.5", kGammaOk, {"-1.3090066849930420463607151520826574456845286977744515598672", 54}},
        {"-3301.5",
         kGammaOk,
         {"-23451.514724061942457005864867440342372349016785134608981180", 54}},
        {"-0.5", kGammaDomain, {nullptr, 0}},  // Gamma negative
        {"-1e-60", kGammaDomain, {nullptr, 0}},
        {"0", kGammaDomain, {nullptr, 0}},
        {"-3", kGammaDomain, {nullptr, 0}},
        {"-1e70", kGammaDomain, {nullptr, 0}},
    };
    for (const Case& c : cases) {
        BcdNumber r = sentinel();
        EXPECT_EQ(ln_gamma_number(num(c.x), r), c.code) << c.x;
        check(r, c.want, std::string("lngamma ") + c.x);
    }
    // From 30 on it is the engine's Stirling series itself.
    BcdNumber r, s;
    ln_gamma_number(num("40"), r);
    bcd_lngamma(num("40"), s);
    EXPECT_TRUE(same_bytes(r, s));
}

TEST(RisingFactorial, IntegerRulesAndGammaRatio) {
    struct Case {
        const char* a;  // the base (X)
        const char* n;  // the number of factors (Y)
        int code;
        Expect want;
    } cases[] = {
        {"5", "3", kGammaOk, {"210", 0}},
        {"5", "0", kGammaOk, {"1", 0}},
        {"0", "2", kGammaOk, {"0", 0}},
        {"-2", "4", kGammaOk, {"0", 0}},  // passes through zero
        {"-5", "2", kGammaOk, {"20", 0}},
        {"-5", "3", kGammaOk, {"-60", 0}},
        {"0", "-2", kGammaOk, {"0.5", 0}},
        {"0",
         "-3",
         kGammaOk,
         {"-0.1666666666666666666666666666666666666666666666666666666667", 56}},
        {"5",
         "-2",
         kGammaOk,
         {"0.08333333333333333333333333333333333333333333333333333333333", 56}},
        {"-3", "-2", kGammaOk, {"0.05", 0}},  // 1/((-4)(-5))
        {"2", "-3", kGammaDomain, {nullptr, 0}},
        {"0.5", "2", kGammaOk, {"0.75", 54}},
        {"2.5",
         "-1.5",
         kGammaOk,
         {"0.752252778063675049264105935414363447792067505771998475792", 54}},
        {"-2", "0.5", kGammaOk, {"0", 0}},            // 1 / Gamma(a) vanishes
        {"-1.5", "0.5", kGammaDomain, {nullptr, 0}},  // a + n = -1
        {"-2.5", "3", kGammaOk, {"-1.875", 54}},
    };
    for (const Case& c : cases) {
        BcdNumber r = sentinel();
        EXPECT_EQ(rising_factorial(num(c.a), num(c.n), r), c.code) << c.a << " " << c.n;
        check(r, c.want, std::string("rising ") + c.a + " " + c.n);
    }
}

TEST(FallingFactorial, IntegerRulesAndGammaRatio) {
    struct Case {
        const char* a;
        const char* n;
        int code;
        Expect want;
    } cases[] = {
        {"5", "3", kGammaOk, {"60", 0}},
        {"2", "3", kGammaOk, {"0", 0}},
        {"0", "3", kGammaOk, {"0", 0}},
        {"7", "0", kGammaOk, {"1", 0}},
        {"0", "-2", kGammaOk, {"0.5", 0}},
        {"-2", "2", kGammaOk, {"6", 0}},
        {"-2", "3", kGammaOk, {"-24", 0}},
        {"-3", "-1", kGammaOk, {"-0.5", 0}},
        {"-2", "-2", kGammaDomain, {nullptr, 0}},
        {"-2", "0.5", kGammaDomain, {nullptr, 0}},
        {"5.5", "2", kGammaOk, {"24.75", 54}},
        {"-1.5", "1", kGammaOk, {"-1.5", 54}},
        {"0.5",
         "-1.5",
         kGammaOk,
         {"0.443113462726379006824541870835286295699387364030596782053", 54}},
        {"2.5", "3.5", kGammaOk, {"0", 0}},  // the denominator's gamma is at its pole
    };
    for (const Case& c : cases) {
        BcdNumber r = sentinel();
        EXPECT_EQ(falling_factorial(num(c.a), num(c.n), r), c.code) << c.a << " " << c.n;
        check(r, c.want, std::string("falling ") + c.a + " " + c.n);
    }
}

TEST(Fibonacci, BinetForIntegersRealFormulaElsewhere) {
    struct Case {
        const char* x;
        int code;
        Expect want;
    } cases[] = {
        {"0", 0, {"0", 0}},
        {"1", 0, {"1", 0}},
        {"10", 0, {"55", 0}},
        {"100", 0, {"354224848179261915075", 0}},
        {"2.5", 1, {"1.48930654626570914304367312089576855108635966817471094149", 54}},
        {"0.5", 1, {"0.568864481005783107278307926684681870152370431503108544789", 54}},
        {"-2.5", 1, {"0.134290687502502749695806608368127751410867178833879159038", 53}},
        {"-1", 1, {"1", 54}},
        {"-2", 1, {"-1", 54}},
    };
    for (const Case& c : cases) {
        BcdNumber r = sentinel();
        EXPECT_EQ(fibonacci_exact(num(c.x), r), c.code) << c.x;
        check(r, c.want, std::string("F ") + c.x);
    }
}
