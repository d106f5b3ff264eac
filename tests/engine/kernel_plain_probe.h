// The plain C++ path of the packed-decimal kernel, compiled apart with
// QV_PLAIN_KERNEL (kernel_plain_probe.cpp), for the test that compares it
// with the path the engine itself was built with.
#pragma once

#include <cstdint>

#include "engine/bcd.h"

namespace plain_kernel {

std::uint64_t word_add(std::uint64_t a, std::uint64_t b, unsigned& carry);
std::uint64_t word_sub(std::uint64_t a, std::uint64_t b, unsigned& borrow);
void mantissa_to_limbs(std::uint32_t* limbs, const BcdNumber& a, std::uint8_t mask);
void limbs_to_words(std::uint64_t* m, const std::uint32_t* limbs);
void words_to_limbs(std::uint32_t* limbs, const std::uint64_t* m);
void record_store(BcdNumber& r, const std::uint64_t* w);
void wide_sub(std::uint64_t* dst, const std::uint64_t* src);

}  // namespace plain_kernel
