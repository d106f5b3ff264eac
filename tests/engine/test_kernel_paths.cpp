// The packed-decimal kernel's two paths give the same bytes: the path the
// engine was built with (SSE2 and add-with-carry instructions on x86-64)
// beside the plain C++ path used on every other processor, over random
// operands, and both beside a digit-by-digit reference where one is short.
// On a processor without SSE2 both sides are the plain path.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "engine/packed_decimal.h"
#include "tests/engine/kernel_plain_probe.h"

namespace {

using bcd_internal::Word;

class Operands {
  public:
    Word packed_word() {
        Word w = 0;
        for (int i = 0; i < 16; ++i) w = (w << 4) | digit();
        return w;
    }
    std::uint32_t limb() { return std::uint32_t(rng_() % 100000000); }
    BcdNumber record() {
        BcdNumber r;
        unsigned char* p = reinterpret_cast<unsigned char*>(&r);
        for (int i = 0; i < 32; ++i) p[i] = std::uint8_t(digit() << 4 | digit());
        r.flags = std::uint8_t(rng_());
        return r;
    }
    unsigned bit() { return unsigned(rng_() & 1); }
    Word raw() { return rng_(); }

  private:
    // Mostly random digits, with runs of 0 and 9 where carries travel.
    unsigned digit() {
        const unsigned kind = rng_() % 8;
        return kind == 0 ? 0 : kind == 1 ? 9 : unsigned(rng_() % 10);
    }
    std::mt19937_64 rng_{20250316};
};

// a + b + carry digit by digit.
Word reference_add(Word a, Word b, unsigned& carry) {
    Word r = 0;
    for (int i = 0; i < 16; ++i) {
        unsigned d = unsigned(a >> 4 * i & 15) + unsigned(b >> 4 * i & 15) + carry;
        carry = d >= 10;
        r |= Word(d - 10 * carry) << 4 * i;
    }
    return r;
}

TEST(KernelPaths, WordAdditionAndSubtraction) {
    Operands gen;
    for (int i = 0; i < 200000; ++i) {
        const Word a = gen.packed_word(), b = gen.packed_word();
        const unsigned in = gen.bit();
        unsigned c1 = in, c2 = in, c3 = in;
        const Word sum = bcd_internal::word_add(a, b, c1);
        ASSERT_EQ(sum, plain_kernel::word_add(a, b, c2)) << std::hex << a << " + " << b;
        ASSERT_EQ(sum, reference_add(a, b, c3)) << std::hex << a << " + " << b;
        ASSERT_EQ(c1, c2);
        ASSERT_EQ(c1, c3);
        unsigned b1 = in, b2 = in;
        const Word diff = bcd_internal::word_sub(a, b, b1);
        ASSERT_EQ(diff, plain_kernel::word_sub(a, b, b2)) << std::hex << a << " - " << b;
        ASSERT_EQ(b1, b2);
        // diff + b + borrow-in gives a back, with a carry exactly when the
        // subtraction borrowed.
        unsigned carry = in;
        ASSERT_EQ(reference_add(diff, b, carry), a) << std::hex << a << " - " << b;
        ASSERT_EQ(carry, b1);
    }
}

TEST(KernelPaths, MantissaToLimbsAndBack) {
    Operands gen;
    for (int i = 0; i < 100000; ++i) {
        const BcdNumber a = gen.record();
        for (std::uint8_t mask : {std::uint8_t(0xFF), std::uint8_t(0xF0)}) {
            std::uint32_t fast[8], plain[8];
            bcd_internal::mantissa_to_limbs(fast, a, mask);
            plain_kernel::mantissa_to_limbs(plain, a, mask);
            ASSERT_EQ(std::memcmp(fast, plain, sizeof fast), 0) << i;
        }
        std::uint32_t limbs[8];
        for (std::uint32_t& l : limbs) l = gen.limb();
        Word fast[4], plain[4];
        bcd_internal::limbs_to_words(fast, limbs);
        plain_kernel::limbs_to_words(plain, limbs);
        ASSERT_EQ(std::memcmp(fast, plain, sizeof fast), 0) << i;
        // Limbs to words and back to limbs is the identity on both paths.
        std::uint32_t round_trip[8], plain_trip[8];
        bcd_internal::words_to_limbs(round_trip, fast);
        plain_kernel::words_to_limbs(plain_trip, fast);
        ASSERT_EQ(std::memcmp(round_trip, limbs, sizeof limbs), 0) << i;
        ASSERT_EQ(std::memcmp(plain_trip, limbs, sizeof limbs), 0) << i;
    }
}

TEST(KernelPaths, RecordStoreAndWideSubtraction) {
    Operands gen;
    for (int i = 0; i < 100000; ++i) {
        const Word w[4] = {gen.raw(), gen.raw(), gen.raw(), gen.raw()};
        BcdNumber fast, plain;
        bcd_internal::record_store(fast, w);
        plain_kernel::record_store(plain, w);
        ASSERT_EQ(std::memcmp(&fast, &plain, sizeof fast), 0) << i;
        Word back[4];
        bcd_internal::record_load(back, fast);
        ASSERT_EQ(std::memcmp(back, w, sizeof w), 0) << i;

        Word x[4] = {gen.raw(), gen.raw(), gen.raw(), gen.raw()};
        const Word y[4] = {gen.raw(), gen.raw(), gen.raw(), x[3] >> (i % 64)};
        bcd_internal::Wide d = bcd_internal::wide_of(x);
        bcd_internal::wide_sub(d, bcd_internal::wide_of(y));
        plain_kernel::wide_sub(x, y);
        ASSERT_EQ(std::memcmp(d.w, x, sizeof x), 0) << i;
    }
}

}  // namespace
