// quorvel: the calculator's window.
// Usage: quorvel [--help | --version]
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include "shell/main_window.h"
#include "shell/platform/platform_base.h"
#include "shell/platform/sdl_platform.h"

namespace {

constexpr const char* kUsage =
    "usage: quorvel [--help | --version]\n"
    "Quorvel, an RPN scientific calculator with 58-digit decimal arithmetic.\n"
    "Click the keys, or type: 0-9 . e (exponent) n (sign) Backspace Enter\n"
    "+ - * / and Escape (clear); Ctrl+C copies X, Ctrl+V pastes a number.\n"
    "Hold the right button on a key for its help. Drag the title to move.\n"
    "Environment: QUORVEL_SCALE=1|2 forces the window's scale;\n"
    "QUORVEL_NO_MESSAGE_BOX=1 reports a failed start on standard error only.\n";

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quorvel %s\n", QV_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        std::fprintf(stderr, "quorvel: unknown option '%s'\nusage: quorvel [--help | --version]\n",
                     argv[i]);
        return 2;
    }
    char error[512] = {};
    std::unique_ptr<qv::Platform> platform = qv::make_sdl_platform(error, sizeof error);
    if (!platform) {
        std::fprintf(stderr, "quorvel: %s\n", error);
        return 1;
    }
    auto window = std::make_unique<qv::MainWindow>(*platform);
    if (!window->load(error, sizeof error)) {
        qv::report_startup_error(*platform, "quorvel", error);
        return 1;
    }
    window->start(static_cast<uint32_t>(std::time(nullptr)));
    platform->run(*window);
    return platform->failed() ? 1 : 0;
}
