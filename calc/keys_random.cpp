// The random-number generator and the RANDOM key.
#include "calc/keys_random.h"

#include <cstdio>
#include <cstring>

#include "calc/keys_outcome.h"
#include "calc/keys_scientific.h"

void random_seed(std::uint32_t& state, std::uint32_t seed) {
    state = seed;
    random_draw(state);
}

int random_draw(std::uint32_t& state) {
    state = state * 22695477u + 1u;
    return int((state >> 16) & 0x7FFF);
}

void random_text(std::uint32_t& state, char out[kRandomTextSize]) {
    std::snprintf(out, kRandomTextSize, "%.8lf", random_draw(state) / 32768.0);
    for (int i = 0; i < 4; ++i) {
        char part[24];
        std::snprintf(part, sizeof part, "%.12lf", random_draw(state) / 32768.0);
        std::strncat(out, part + 2, kRandomTextSize - std::strlen(out) - 1);
    }
}

// Leading zeros after the point only lower the exponent; all zeros give 0.
Outcome compute_random(Operands& c) {
    char text[kRandomTextSize];
    random_text(c.random_state, text);
    text_to_bcd(text, c.op_result);
    return sci_stored();
}
