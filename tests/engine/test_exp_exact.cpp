// Digit-for-digit agreement with a model of the digit methods and the
// arithmetic cores (tools/exp_model.py): the truncation points, the spill of
// the 33-byte table rows, the series widths and the operand order of every
// multiplication all show in the last digits, which the accuracy tests
// cannot see.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bcd.h"
#include "tests/engine/bcd_test_util.h"

namespace {

using bcd_test::flags;
using bcd_test::num;
using bcd_test::text;

using Unary = void (*)(const BcdNumber&, BcdNumber&);

const std::map<std::string, Unary> kUnary = {
    {"ln", bcd_ln},       {"exp", bcd_exp},     {"log10", bcd_log10}, {"pow10", bcd_pow10},
    {"sinh", bcd_sinh},   {"cosh", bcd_cosh},   {"tanh", bcd_tanh},   {"asinh", bcd_asinh},
    {"acosh", bcd_acosh}, {"atanh", bcd_atanh}, {"acoth", bcd_acoth}, {"lngamma", bcd_lngamma},
};

TEST(ExpExact, EveryModelResultDigitForDigit) {
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/tests/engine/data/exact_exp.txt");
    ASSERT_TRUE(in.good());
    std::string line;
    int checked = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        std::vector<std::string> w;
        for (std::string t; s >> t;) w.push_back(t);
        const std::string& fn = w[0];
        const int want_flags = int(std::strtol(w.back().c_str(), nullptr, 16));
        const std::string& want = w[w.size() - 2];
        BcdNumber r;
        if (fn == "pow")
            bcd_pow(num(w[1].c_str()), num(w[2].c_str()), r);
        else
            kUnary.at(fn)(num(w[1].c_str()), r);
        EXPECT_EQ(text(r), want) << line;
        EXPECT_EQ(flags(r), want_flags) << line;
        ++checked;
    }
    EXPECT_EQ(checked, 320);
}

}  // namespace
