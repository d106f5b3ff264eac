// Every key row that names a computation reaches a function of its own, and
// the rows that name none compute nothing.
#include <gtest/gtest.h>

#include <set>

#include "calc/keys_scientific.h"

TEST(ComputationTable, EachComputingRowHasItsFunction) {
    std::set<ComputeFn> seen;
    for (const KeyInfo& k : kKeyCatalogue) {
        const ComputeFn run = kComputations[static_cast<int>(k.computation)];
        EXPECT_EQ(k.computation == Computation::None, run == nullptr) << k.name;
        EXPECT_EQ(k.computation == Computation::None, k.effect == KeyEffect::None) << k.name;
        if (run) seen.insert(run);
    }
    // One function per computation: none is shared by two names.
    EXPECT_EQ(static_cast<int>(seen.size()), kComputationCount - 1);
}

TEST(ComputationTable, NoneComputesNothing) {
    StackRegister x{}, y{};
    std::uint32_t random_state = 1;
    Operands in{x, y, AngleMode::Radians, random_state, -1};
    EXPECT_FALSE(run_computation(Computation::None, in).computed);
}
