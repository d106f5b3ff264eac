// Gamma and log-gamma against 80-digit reference values (mpmath, written by
// tools/gen_ref_gamma.py) on a sample across (-50, 3249).
//
// Accuracy measured on that sample (worst case in brackets):
//   x < 30, the rational approximation with the recurrence (negative x
//     shifted up by it to [2, 3), the factor next to a pole formed exactly):
//     relative error below 10^-54 (10^-55);
//   x > 30, e^(ln Gamma) by the Stirling series: below 10^-52 (10^-53; the
//     absolute error of ln Gamma, ~10^-57 of ~2.3E4, grows into the exponential);
//   ln Gamma: relative error below 10^-49, absolute where ln Gamma is below 1
//     (10^-50).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "calc/factorial.h"
#include "gamma_test_util.h"
#include "tests/engine/test_data.h"

using bcd_test::num;
using bcd_test::text;

namespace {

constexpr int kRationalDigits = 54;
constexpr int kStirlingDigits = 52;
constexpr int kLnDigits = 49;

struct Reference {
    std::string x, gamma, ln_gamma;
};

// Each x of tests/calc/data/ref_gamma.txt with Gamma(x) and ln|Gamma(x)|.
std::vector<Reference> load() {
    const test_data::File file = test_data::read("tests/calc/data/ref_gamma.txt");
    EXPECT_TRUE(file.errors.empty()) << file.errors.front();
    std::vector<Reference> rows;
    for (const test_data::Case& c : file.cases) {
        if (c.operation == "gamma") rows.push_back({c.operands[0], c.result, ""});
        if (c.operation == "lnabsgamma" && !rows.empty()) {
            EXPECT_EQ(rows.back().x, c.operands[0]) << c.line;
            rows.back().ln_gamma = c.result;
        }
    }
    return rows;
}

}  // namespace

TEST(GammaReference, AgreesWithMpmath) {
    std::vector<Reference> rows = load();
    ASSERT_GT(rows.size(), 60u);
    int worst_rational = -9999, worst_stirling = -9999;
    for (const Reference& r : rows) {
        BcdNumber g;
        gamma_number(num(r.x.c_str()), g);
        int e = gamma_test::relative_error_exponent(g, num(r.gamma.c_str()));
        bool stirling = std::stod(r.x) > 30;
        EXPECT_LT(e, -(stirling ? kStirlingDigits : kRationalDigits))
            << "gamma " << r.x << " gave " << text(g);
        int& worst = stirling ? worst_stirling : worst_rational;
        worst = std::max(worst, e);
    }
    std::printf("worst relative error exponent: rational %d, Stirling %d\n", worst_rational,
                worst_stirling);
}

TEST(GammaReference, LnGammaAgreesWithMpmath) {
    int worst = -9999;
    for (const Reference& r : load()) {
        BcdNumber l;
        int code = ln_gamma_number(num(r.x.c_str()), l);
        if (r.gamma[0] == '-') {  // no real logarithm
            EXPECT_EQ(code, kGammaDomain) << r.x;
            continue;
        }
        ASSERT_EQ(code, kGammaOk) << r.x;
        BcdNumber want = num(r.ln_gamma.c_str()), diff;
        bcd_sub(l, want, diff);
        // Relative error, or absolute error where ln Gamma is below 1.
        int e = gamma_test::relative_error_exponent(l, want);
        if (bcd_exponent(want) < 0) e = diff.mant[0] == 0 ? -9999 : bcd_exponent(diff);
        EXPECT_LT(e, -kLnDigits) << "lngamma " << r.x << " gave " << text(l);
        worst = std::max(worst, e);
    }
    std::printf("worst ln gamma error exponent: %d\n", worst);
}
