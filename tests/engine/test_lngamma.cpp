// ln Gamma by the Stirling series: the worked values, saturation for huge
// arguments, accuracy against 80-digit values.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/bcd.h"
#include "tests/engine/bcd_test_util.h"
#include "tests/engine/exp_test_util.h"

namespace {

using bcd_test::num;
using bcd_test::same_bytes;
using bcd_test::text;
using namespace exp_test;

TEST(LnGamma, WorkedValues) {
    check_cases(
        bcd_lngamma,
        {
            {"30", "+7.125703896716800901007440704257107672402325275468397732090E+0001", 0x00},
            {"31", "+7.465823634883016438548764373417796663627184480113549974868E+0001", 0x00},
            {"100", "+3.591342053695753987760440104602869096126217180856297287755E+0002", 0x00},
            {"1e10", "+2.202585092888105814700419231234601265564272760202887431893E+0011", 0x00},
            {"3.249770198726401746409498998923177591727265760851029415300E+0003",
             "+2.302585092994045684017991454684364207601101488628772975971E+0004", 0x00},
        });
}

TEST(LnGamma, SaturatesWhenTheLeadingTermOverflows) {
    // (x - 1/2) ln x passes 10^10000 from about 4.3e9995: ln Gamma is then
    // beyond the range and the result is kMaxPos.
    BcdNumber r;
    for (const BcdNumber& a : {num("5e9995"), num("1e9999"), kMaxPos}) {
        bcd_lngamma(a, r);
        EXPECT_TRUE(same_bytes(r, kMaxPos)) << text(r);
    }
    bcd_lngamma(num("4e9995"), r);
    EXPECT_EQ(bcd_exponent(r), 9999);
    EXPECT_EQ(flags(r), 0);
}

TEST(LnGamma, EveryResultIsAValidRecord) {
    for (const BcdNumber& a : extreme_arguments()) {
        BcdNumber r;
        bcd_lngamma(a, r);
        EXPECT_TRUE(valid_record(r)) << text(a) << " -> " << text(r);
    }
}

// Accuracy against 80-digit values, x from 30 up: kUnits units of 10^-57
// times |ln Gamma x| (the series' first omitted term is below a unit there).
constexpr double kUnits = 4;

TEST(LnGamma, AgreesWithHighPrecisionReference) {
    int checked = 0;
    for (const RefCase& c : read_reference("lngamma")) {
        SCOPED_TRACE(c.args[0]);
        BcdNumber r;
        bcd_lngamma(num(c.args[0].c_str()), r);
        const Decimal ref = parse_decimal(c.ref);
        EXPECT_LE(log10_difference(parse_decimal(text(r)), ref),
                  std::log10(kUnits) - 57 + log10_abs(ref))
            << text(r) << " vs " << c.ref;
        ++checked;
    }
    EXPECT_GE(checked, 20);
}

}  // namespace
