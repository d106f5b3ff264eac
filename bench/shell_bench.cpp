// Whole-program figures on the headless backend that quorvel-keys uses:
// the cost of one key press per key family (handler, line rendering and
// present, with every wait on the virtual clock), start-up to ready, and a
// script of 10,000 arithmetic keys.
//
// Benchmark names: "key/<family>" (time per key press of the family's
// cycle), "program/startup", "program/script10k" (the whole script).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "shell/key_script.h"
#include "shell/main_window.h"
#include "shell/platform/headless_platform.h"

namespace {

constexpr std::uint32_t kSeed = 12345;

// Parses a space-separated script into key actions.
std::vector<qv::KeyAction> parse(const std::string& script) {
    std::vector<qv::KeyAction> actions(script.size() * 8 + 16);
    int count = 0;
    char token[128];
    const char* p = script.c_str();
    while (*p) {
        while (*p == ' ') ++p;
        if (!*p) break;
        int n = 0;
        while (p[n] && p[n] != ' ' && n < 127) {
            token[n] = p[n];
            ++n;
        }
        token[n] = 0;
        p += n;
        if (!qv::parse_key_token(token, actions.data(), int(actions.size()), count)) {
            std::fprintf(stderr, "shell_bench: bad token '%s'\n", token);
            std::abort();
        }
    }
    actions.resize(std::size_t(count));
    return actions;
}

// A started window, ready for keys (the start-up timer has fired).
struct Session {
    qv::HeadlessPlatform platform;
    std::unique_ptr<qv::MainWindow> window;
    Session() : window(std::make_unique<qv::MainWindow>(platform)) {
        char error[512] = {};
        if (!window->load(error, sizeof error)) {
            std::fprintf(stderr, "shell_bench: %s\n", error);
            std::abort();
        }
        window->start(kSeed);
        platform.advance(qv::kStartupTimerMs, *window);
    }
    void play(const std::vector<qv::KeyAction>& a) {
        qv::play_key_actions(*window, a.data(), int(a.size()));
    }
};

// One key family: keys played once to set the stack up, then a cycle of
// keys that keeps the values in range (two-operand keys are fed by dup),
// timed per key press.
void key_family(benchmark::State& state, const char* setup, const char* cycle) {
    Session s;
    s.play(parse(setup));
    const std::vector<qv::KeyAction> keys = parse(cycle);
    for (auto _ : state) {
        s.play(keys);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(keys.size()));
    state.counters["per_key"] =
        benchmark::Counter(double(state.iterations()) * double(keys.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

#define QV_KEYS(name, setup, cycle)                   \
    BENCHMARK_CAPTURE(key_family, name, setup, cycle) \
        ->Name("key/" #name)                          \
        ->Unit(benchmark::kMicrosecond)

QV_KEYS(entry, "", "2.5 enterkey");
QV_KEYS(arithmetic, "1.5", "dup dup mathmul mathdiv dup dup mathadd mathsub");
QV_KEYS(stack, "1 enterkey 2 enterkey 3 enterkey 4", "rollup rolldn dup drop stk_y stk_z");
QV_KEYS(constants, "", "k_pi k_e k_phi k_eulg");
QV_KEYS(sign, "2.5", "math_chs math_abs math_neg");
QV_KEYS(circular, "0.5", "sine asin cosine atan");
QV_KEYS(hyperbolic, "0.5", "sinh asinh tanh atanh");
QV_KEYS(log_exp, "0.5", "e2x loge ten2x log10");
QV_KEYS(power_root, "2.5", "sqrt_x crtx cubex");
QV_KEYS(integer_part, "2.75", "math_int x_inv ceil");
QV_KEYS(factorial, "20", "dup bang_op drop");
QV_KEYS(gamma, "5.5", "dup gamma drop");
QV_KEYS(lngamma, "123.45", "dup lngamma drop");
QV_KEYS(rect_polar, "3 enterkey 4", "rectpol p2r");
QV_KEYS(angle_units, "1.5", "dtor rtod");
QV_KEYS(memory, "2.5", "stor r03 recal r03 drop");
QV_KEYS(random, "", "rndm drop");

void program_startup(benchmark::State& state) {
    for (auto _ : state) {
        Session s;
        benchmark::DoNotOptimize(s.window.get());
    }
}
BENCHMARK(program_startup)->Name("program/startup")->Unit(benchmark::kMillisecond);

// 10,000 key presses of typed numbers and the four operations, in a cycle
// that keeps the values in range: "1.25 enterkey 3.5 mathmul 2 mathdiv
// 0.75 mathadd 1 mathsub".
std::string script_10k() {
    const std::string cycle = "1.25 enterkey 3.5 mathmul 2 mathdiv 0.75 mathadd 1 mathsub ";
    const std::size_t per_cycle = parse(cycle).size();
    std::string script;
    std::size_t keys = 0;
    while (keys + per_cycle <= 10000) {
        script += cycle;
        keys += per_cycle;
    }
    while (keys < 10000) {  // top up with single keys
        script += "dup ";
        ++keys;
    }
    return script;
}

void program_script10k(benchmark::State& state) {
    const std::vector<qv::KeyAction> keys = parse(script_10k());
    if (keys.size() != 10000) std::abort();
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<Session>();
        state.ResumeTiming();
        s->play(keys);
        benchmark::ClobberMemory();
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    state.counters["keys"] = double(keys.size());
}
BENCHMARK(program_script10k)
    ->Name("program/script10k")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
