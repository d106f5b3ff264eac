// Fuzzes the reader of the kept state with arbitrary bytes: it must refuse
// or accept without a fault, and what it accepts must write back to text it
// reads again as the same state.
#include <cstdint>
#include <cstring>

#include "calc/state_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CalcState state = initial_state();
    const char* why = nullptr;
    if (state_from_text(reinterpret_cast<const char*>(data), size, state, &why) !=
        StateTextResult::Ok) {
        if (why == nullptr) __builtin_trap();  // every refusal names its reason
        return 0;
    }
    static char text[kStateTextSize];
    const int length = state_to_text(state, text);
    CalcState again = initial_state();
    if (state_from_text(text, static_cast<std::size_t>(length), again, &why) !=
        StateTextResult::Ok)
        __builtin_trap();
    if (!same_state(state, again)) __builtin_trap();
    return 0;
}
