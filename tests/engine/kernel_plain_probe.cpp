// Built with QV_PLAIN_KERNEL: every function here takes the plain path.
#include "tests/engine/kernel_plain_probe.h"

#include "engine/packed_decimal.h"

#if QV_KERNEL_SSE2 || QV_KERNEL_CARRY
#error "kernel_plain_probe.cpp must be compiled with QV_PLAIN_KERNEL"
#endif

namespace plain_kernel {

// Each wrapper forwards to the bcd_internal routine of the same name; the #error above guarantees
// that routine is compiled without the SSE2 or carry kernel, so tests can compare other builds
// against it.
std::uint64_t word_add(std::uint64_t a, std::uint64_t b, unsigned& carry) {
    return bcd_internal::word_add(a, b, carry);
}

std::uint64_t word_sub(std::uint64_t a, std::uint64_t b, unsigned& borrow) {
    return bcd_internal::word_sub(a, b, borrow);
}

void mantissa_to_limbs(std::uint32_t* limbs, const BcdNumber& a, std::uint8_t mask) {
    bcd_internal::mantissa_to_limbs(limbs, a, mask);
}

void limbs_to_words(std::uint64_t* m, const std::uint32_t* limbs) {
    bcd_internal::limbs_to_words(m, limbs);
}

void words_to_limbs(std::uint32_t* limbs, const std::uint64_t* m) {
    bcd_internal::words_to_limbs(limbs, m);
}

void record_store(BcdNumber& r, const std::uint64_t* w) { bcd_internal::record_store(r, w); }

// wide_sub works on a Wide, so dst is loaded into one, src is subtracted, and the four result
// words are copied back; dst must hold at least four words.
void wide_sub(std::uint64_t* dst, const std::uint64_t* src) {
    bcd_internal::Wide d = bcd_internal::wide_of(dst);
    bcd_internal::wide_sub(d, bcd_internal::wide_of(src));
    for (int i = 0; i < 4; ++i) dst[i] = d.w[i];
}

}  // namespace plain_kernel
