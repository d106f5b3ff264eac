// The Fibonacci key of non-integers: cos(pi x) comes from the exact fraction
// part of x, so half-integers leave only phi^x / sqrt 5 however large the
// other term is.
#include "key_table.h"

namespace {

TEST(FibonacciEdges, RealArgumentsTakeCosineFromTheFraction) {
    const KeyCase cases[] = {
        {"#-1000.5 fib", "3.617270009829543145561478686444811815557244063937968102494E-210", 54},
        {"#2.5 fib", "1.489306546265709143043673120895768551086359668174710941492", 54},
        {"#-3.5 fib", "0.082996209249137429095444050790149307959884447500735533838", 54},
        {"#2.25 fib", "1.213399174929006979458277781438215440551688306043829755874", 54},
        {"#-0.25 fib", "0.039868885465642802175092171287575471929706476094393511773", 50},
        {"#-20.75 fib", "6862.676647654135752520063975390230372962928615055163761648", 54},
        {"#10 fib", "=55"},
    };
    for (const KeyCase& c : cases) expect_key_case(c);
}

}  // namespace
