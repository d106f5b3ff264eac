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

#ifndef QV_BUG_ADDRESS
#define QV_BUG_ADDRESS "maintainers@quorvel.org"
#endif

constexpr const char* kUsage =
    "usage: quorvel [-h | --help | --version]\n"
    "Quorvel, an RPN scientific calculator with 58-digit decimal arithmetic.\n"
    "Click the keys with the mouse; hold the right button on a key for its help.\n"
    "\n"
    "Keyboard (what your layout types, so any layout works):\n"
    "  0-9 . ,        digits and the decimal point (a comma is the point too)\n"
    "  e E            exponent\n"
    "  n              sign\n"
    "  + - * /        the arithmetic keys\n"
    "  Enter          ENTER\n"
    "  Backspace      take back a character\n"
    "  Escape         CLR: X becomes 0 and Y leaves the stack\n"
    "  Ctrl+C         copy X, the 56 digits shown\n"
    "  Ctrl+V         paste a number into X\n"
    "  Ctrl+Z         undo the last key that changed the calculator\n"
    "  Ctrl+Shift+Z, Ctrl+Y   redo\n"
    "The functions have no keyboard keys: click them.\n"
    "\n"
    "Quit with the OFF key (top right) or Alt+F4. Drag the title to move.\n"
    "\n"
    "Environment: QUORVEL_SCALE=1|2 forces the window's scale;\n"
    "QUORVEL_NO_MESSAGE_BOX=1 reports a failed start on standard error only.\n"
    "Exit status: 0 when closed, 1 when no display can be opened or the start\n"
    "fails, 2 for an unknown option.\n"
    "Report bugs to <" QV_BUG_ADDRESS ">.\n";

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
