// The reference form of bcd_cmp. Engine sources and tests only; the public
// interface is bcd.h.
#pragma once

#include "engine/bcd.h"

namespace bcd_internal {

// The sign of a - b as the engine subtraction sees it (-1, 0, +1): the sign
// of bcd_sub(a, b), 0 when that is zero. bcd_cmp decides most pairs without
// forming the difference and must agree with this everywhere.
int cmp_by_subtraction(const BcdNumber& a, const BcdNumber& b);

}  // namespace bcd_internal
