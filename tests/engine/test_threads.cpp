// Every engine entry called from several threads at once gives, byte for
// byte, what one thread alone gets. Under ThreadSanitizer the same run also
// proves that no two calls share memory they write.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "bcd_test_util.h"

namespace {

// What one call leaves behind: result records, return values, texts.
struct Outcome {
    // This has a fixed size and is zero-filled, so memcmp compares the whole of it, including the
    // tail beyond what an entry wrote.
    unsigned char bytes[160];
};

// This appends the bytes of one call's results, one after another, into a single Outcome; the
// constructor clears the Outcome first.
class Sink {
  public:
    explicit Sink(Outcome& o) : out_(o) { std::memset(out_.bytes, 0, sizeof out_.bytes); }
    void put(const void* p, std::size_t n) {
        // On overflow the ASSERT records a failure and returns from put, so nothing is written
        // past the buffer.
        ASSERT_LE(used_ + n, sizeof out_.bytes);
        std::memcpy(out_.bytes + used_, p, n);
        used_ += n;
    }
    void put(const BcdNumber& r) { put(&r, sizeof r); }
    void put(int v) { put(&v, sizeof v); }

  private:
    Outcome& out_;
    std::size_t used_ = 0;
};

using Entry = std::function<void(const BcdNumber& a, const BcdNumber& b, Sink& out)>;

struct NamedEntry {
    const char* name;
    Entry run;
};

using Unary = void (*)(const BcdNumber&, BcdNumber&);
using Binary = void (*)(const BcdNumber&, const BcdNumber&, BcdNumber&);

// f runs twice, once into a separate record and once with the operand as its own result, and both
// are stored, so the aliased path is compared across threads as well; b is ignored.
Entry unary(Unary f) {
    return [f](const BcdNumber& a, const BcdNumber&, Sink& out) {
        BcdNumber r{};
        f(a, r);
        out.put(r);
        BcdNumber in_place = a;  // the result may be the operand
        f(in_place, in_place);
        out.put(in_place);
    };
}

// The in-place call aliases the second operand with the result.
Entry binary(Binary f) {
    return [f](const BcdNumber& a, const BcdNumber& b, Sink& out) {
        BcdNumber r{};
        f(a, b, r);
        out.put(r);
        BcdNumber in_place = b;
        f(a, in_place, in_place);
        out.put(in_place);
    };
}

// ln Gamma is meant for arguments of 30 and more.
void lngamma_from_30(const BcdNumber& a, BcdNumber& r) {
    // |a| + 30 keeps every argument at or above 30, whatever operand the test passes in.
    BcdNumber x;
    bcd_abs(a, x);
    bcd_add(x, bcd_test::num("30"), x);
    bcd_lngamma(x, r);
}

std::vector<NamedEntry> all_entries() {
    std::vector<NamedEntry> e = {
        {"add", binary(bcd_add)},
        {"sub", binary(bcd_sub)},
        {"mul", binary(bcd_mul)},
        {"div", binary(bcd_div)},
        {"sqrt", unary(bcd_sqrt)},
        {"copy", unary(bcd_copy)},
        {"abs", unary(bcd_abs)},
        {"neg", unary(bcd_neg)},
        {"chs", unary(bcd_chs)},
        {"int", unary(bcd_int)},
        {"frac", unary(bcd_frac)},
        {"ln", unary(bcd_ln)},
        {"exp", unary(bcd_exp)},
        {"log10", unary(bcd_log10)},
        {"pow10", unary(bcd_pow10)},
        {"pow", binary(bcd_pow)},
        {"sin", unary(bcd_sin)},
        {"cos", unary(bcd_cos)},
        {"tan", unary(bcd_tan)},
        {"csc", unary(bcd_csc)},
        {"sec", unary(bcd_sec)},
        {"cot", unary(bcd_cot)},
        {"atan", unary(bcd_atan)},
        {"acot", unary(bcd_acot)},
        {"asin", unary(bcd_asin)},
        {"acos", unary(bcd_acos)},
        {"acsc", unary(bcd_acsc)},
        {"asec", unary(bcd_asec)},
        {"polar_angle", binary(bcd_polar_angle)},
        {"hypot", binary(bcd_hypot)},
        {"sinh", unary(bcd_sinh)},
        {"cosh", unary(bcd_cosh)},
        {"tanh", unary(bcd_tanh)},
        {"csch", unary(bcd_csch)},
        {"sech", unary(bcd_sech)},
        {"coth", unary(bcd_coth)},
        {"asinh", unary(bcd_asinh)},
        {"acosh", unary(bcd_acosh)},
        {"atanh", unary(bcd_atanh)},
        {"acsch", unary(bcd_acsch)},
        {"asech", unary(bcd_asech)},
        {"acoth", unary(bcd_acoth)},
        {"lngamma", unary(lngamma_from_30)},
    };
    e.push_back(
        {"cmp", [](const BcdNumber& a, const BcdNumber& b, Sink& out) { out.put(bcd_cmp(a, b)); }});
    e.push_back({"round", [](const BcdNumber& a, const BcdNumber& b, Sink& out) {
                     BcdNumber r{};
                     // The digit count comes from b's second mantissa byte and falls between 1 and
                     // 60; for example, a byte of 75 gives 1 + 75 % 60 = 16.
                     bcd_round(a, r, 1 + b.mant[1] % 60);
                     out.put(r);
                 }});
    e.push_back({"poly", [](const BcdNumber& a, const BcdNumber& b, Sink& out) {
                     // The two operands become the constant and x coefficients, and the polynomial
                     // is evaluated at kHalf with degree 3.
                     const BcdNumber table[4] = {a, b, kThird, kPi};
                     BcdNumber r{};
                     bcd_poly(table, kHalf, r, 3);
                     out.put(r);
                 }});
    // This chains every text conversion on one operand and stores the rounded text together with
    // both parsed records.
    e.push_back({"texts", [](const BcdNumber& a, const BcdNumber&, Sink& out) {
                     NumberText t, rounded, normal;
                     bcd_to_number_text(t, a);
                     round_display_text(t, rounded);
                     normalize_number_text(t, kNumberTextLength, normal);
                     out.put(rounded, sizeof rounded);
                     BcdNumber back{}, parsed{};
                     number_text_to_bcd(normal, back);
                     text_to_bcd(t, parsed);
                     out.put(back);
                     out.put(parsed);
                 }});
    e.push_back({"fixed", [](const BcdNumber& a, const BcdNumber&, Sink& out) {
                     // The buffer is zeroed so that bytes format_fixed leaves untouched compare
                     // equal between runs.
                     char text[62] = {};
                     out.put(format_fixed(text, a, 12));
                     out.put(text, sizeof text);
                 }});
    e.push_back({"number_tests", [](const BcdNumber& a, const BcdNumber&, Sink& out) {
                     BcdNumber x = a, y = a;
                     out.put(bcd_is_integer(x));
                     out.put(bcd_is_odd(y));
                     int v = 0;
                     out.put(bcd_to_int(a, v));
                     out.put(v);
                     out.put(bcd_exponent(a));
                     out.put(int_abs(v));
                 }});
    e.push_back({"doubles", [](const BcdNumber& a, const BcdNumber&, Sink& out) {
                     const double d = bcd_to_double(a);
                     out.put(&d, sizeof d);
                     BcdNumber r{};
                     double_to_bcd(d, r);
                     out.put(r);
                 }});
    return e;
}

// Operands for every road through the engine: special values, and random
// numbers near 1 (where the digit methods run), in [0.001, 3] for the
// rotations and at far exponents.
std::vector<BcdNumber> operands() {
    using bcd_test::num;
    std::vector<BcdNumber> v = {
        kZero,       kOne,         kMinusOne,     kHalf,           kPi,
        kHalfPi,     kMaxPos,      kMaxNeg,       num("0.5"),      num("-0.75"),
        num("1e-5"), num("123.5"), num("7e3000"), num("-2e-4000"), num("0.9999999999")};
    // The seed is fixed so that the operands are the same on every run; the reference and the
    // threads share this one vector.
    std::mt19937 rng(20250115);
    for (int i = 0; i < 120; ++i) {
        std::string s = (rng() % 4 == 0) ? "-" : "";
        s += char('1' + rng() % 9);
        s += '.';
        for (int d = 0; d < 57; ++d) s += char('0' + rng() % 10);
        // Kinds 0 and 1 use exponents from -3 to 1, kind 2 from -20 to 20, and kind 3 from -4500
        // to 4500.
        const int kind = i % 4;
        const int e = kind < 2    ? int(rng() % 5) - 3
                      : kind == 2 ? int(rng() % 41) - 20
                                  : int(rng() % 9001) - 4500;
        s += "e" + std::to_string(e);
        v.push_back(num(s.c_str()));
    }
    return v;
}

using Results = std::vector<Outcome>;

// All entries over all operand pairs (a_i, a_{i+1}), starting at entry
// `first` so that each thread is in a different entry at any moment.
void run_all(const std::vector<NamedEntry>& entries, const std::vector<BcdNumber>& args,
             std::size_t first, Results& out) {
    // The slot e * args.size() + i does not depend on first, so outcomes line up with the
    // single-thread run whatever the starting entry.
    out.assign(entries.size() * args.size(), Outcome{});
    for (std::size_t k = 0; k < entries.size(); ++k) {
        const std::size_t e = (first + k) % entries.size();
        for (std::size_t i = 0; i < args.size(); ++i) {
            Sink sink(out[e * args.size() + i]);
            // b is the next operand, wrapping to args[0] for the last one.
            entries[e].run(args[i], args[(i + 1) % args.size()], sink);
        }
    }
}

TEST(Threads, EveryEntryGivesTheSameBytesFromConcurrentThreads) {
    const std::vector<NamedEntry> entries = all_entries();
    const std::vector<BcdNumber> args = operands();
    Results alone;
    // The reference outcomes are computed on this thread before any other thread starts.
    run_all(entries, args, 0, alone);

    constexpr int kThreads = 4;
    constexpr int kRounds = 2;
    std::vector<Results> got(kThreads);
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> pool;
    for (int t = 0; t < kThreads; ++t) {
        pool.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                // There are 50 entries, so the threads start at entries 0, 12, 25 and 37 in round
                // 0 and one later in round 1, keeping them in different entries at the same
                // moment.
                run_all(entries, args, std::size_t(t) * entries.size() / kThreads + round, got[t]);
                // Each thread writes only got[t] and mismatches[t], and alone is only read, so the
                // test's own bookkeeping shares no written memory.
                for (std::size_t j = 0; j < alone.size(); ++j)
                    mismatches[t] += std::memcmp(&got[t][j], &alone[j], sizeof(Outcome)) != 0;
            }
        });
    }
    // All threads are joined before their results are read.
    for (std::thread& th : pool) th.join();

    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(mismatches[t], 0) << "thread " << t;
        // The first differing outcome of each thread is reported by name: the entry is j /
        // args.size() and the operand is j % args.size().
        for (std::size_t j = 0; j < alone.size(); ++j) {
            if (std::memcmp(&got[t][j], &alone[j], sizeof(Outcome)) == 0) continue;
            ADD_FAILURE() << "thread " << t << ": " << entries[j / args.size()].name << " of "
                          << bcd_test::text(args[j % args.size()]);
            break;
        }
    }
}

}  // namespace
