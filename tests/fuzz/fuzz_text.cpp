// Fuzzes the number-text parsers with arbitrary bytes.
#include <cstdint>
#include <cstring>

#include "engine/bcd.h"
#include "record_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static char text[1 << 16];
    if (size >= sizeof text) size = sizeof text - 1;
    std::memcpy(text, data, size);
    text[size] = '\0';

    BcdNumber r;
    text_to_bcd(text, r);
    fuzz::check_record(r);

    char out[kNumberTextLength + 1];
    normalize_number_text(text, static_cast<int>(size), out);
    if (std::strlen(out) != kNumberTextLength) __builtin_trap();

    // The text form of a record reads back to the same record.
    BcdNumber back;
    char again[kNumberTextLength + 1];
    bcd_to_number_text(again, r);
    number_text_to_bcd(again, back);
    BcdNumber sign_only = r;
    sign_only.flags &= BCD_NEG | BCD_EXPNEG;
    if (std::memcmp(&back, &sign_only, 32) != 0) __builtin_trap();
    return 0;
}
