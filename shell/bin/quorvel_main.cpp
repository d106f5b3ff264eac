// quorvel: the calculator's window.
// Usage: quorvel [--keep-state | --no-keep-state] [--help | --version]
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>

#include "shell/kept_state.h"
#include "shell/keyboard.h"
#include "shell/main_window.h"
#include "shell/platform/platform_base.h"
#include "shell/platform/sdl_platform.h"
#include "shell/xdg_dirs.h"

namespace {

#ifndef QV_BUG_ADDRESS
// A build may set the bug-report address at compile time; kUsageEnd splices this macro into its
// last line by string-literal concatenation.
#define QV_BUG_ADDRESS "maintainers@quorvel.org"
#endif

// --help prints the binding list between kUsage and kUsageEnd, which is why this text ends with
// "The bindings:".
constexpr const char* kUsage =
    "usage: quorvel [--keep-state | --no-keep-state] [-h | --help | --version]\n"
    "Quorvel, an RPN scientific calculator with 58-digit decimal arithmetic.\n"
    "Click the keys with the mouse; hold the right button on a key for its help.\n"
    "\n"
    "Keyboard: every key but OFF and minimise, as a click on it. Characters as\n"
    "your layout types them; letters of a non-Latin layout and of Ctrl chords\n"
    "by their place. F2-F4, F6-F8 sin cos tan csc sec cot, Shift the inverse,\n"
    "Ctrl the hyperbolic. After sto or rcl, 0-9 a-f choose R00-R15. Hold F1:\n"
    "each key shows its binding, and a key pressed shows its help.\n"
    "Ctrl+C copies X, Ctrl+V pastes into X, Ctrl+Z undoes, Ctrl+Shift+Z and\n"
    "Ctrl+Y redo. Change them with lines 'key NAME = BINDING' in quorvel.conf\n"
    "(key sin = F12, key sqrt = Ctrl+R). The bindings:\n";

constexpr const char* kUsageEnd =
    "\n"
    "Quit with the OFF key (top right) or Alt+F4. Drag the title to move.\n"
    "\n"
    "Options:\n"
    "  --keep-state     keep the session between runs in\n"
    "                   $XDG_STATE_HOME/quorvel/state (also with keep-state = true\n"
    "                   in $XDG_CONFIG_HOME/quorvel/quorvel.conf)\n"
    "  --no-keep-state  start from zero and keep nothing, for this run\n"
    "\n"
    "Environment: QUORVEL_SCALE=1|2 forces the window's scale;\n"
    "QUORVEL_NO_MESSAGE_BOX=1 reports a failed start on standard error only.\n"
    "Exit status: 0 when closed, 1 when no display can be opened or the start\n"
    "fails, 2 for an unknown option.\n"
    "Report bugs to <" QV_BUG_ADDRESS ">.\n";

}  // namespace

int main(int argc, char** argv) {
    // When both keep options are given, the later one wins, since each overwrites this value.
    int keep_option = -1;  // -1: as quorvel.conf says
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--keep-state") == 0) {
            keep_option = 1;
            continue;
        }
        if (std::strcmp(argv[i], "--no-keep-state") == 0) {
            keep_option = 0;
            continue;
        }
        // Options are handled left to right, so whichever of --version, --help or an unknown
        // option comes first decides the exit, before any display is opened.
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("quorvel %s\n", QV_VERSION);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            // The list comes from a freshly constructed Keymap, so changes in quorvel.conf are not
            // shown; the file is not read at this point.
            qv::print_bindings(qv::Keymap(), stdout);
            std::fputs(kUsageEnd, stdout);
            return 0;
        }
        std::fprintf(stderr,
                     "quorvel: unknown option '%s'\n"
                     "usage: quorvel [--keep-state | --no-keep-state] [--help | --version]\n",
                     argv[i]);
        return 2;
    }
    char error[512] = {};
    std::unique_ptr<qv::Platform> platform = qv::make_sdl_platform(error, sizeof error);
    // Without a platform there is nothing to show a message box on, so the error goes to standard
    // error only.
    if (!platform) {
        std::fprintf(stderr, "quorvel: %s\n", error);
        return 1;
    }
    auto window = std::make_unique<qv::MainWindow>(*platform);
    if (!window->load(error, sizeof error)) {
        qv::report_startup_error(*platform, "quorvel", error);
        return 1;
    }
    // The current time in seconds, cut to 32 bits, is the seed.
    window->start(static_cast<uint32_t>(std::time(nullptr)));
    char conf[4096];
    const bool have_conf = qv::config_file_path(conf, sizeof conf);
    // Key lines are applied to the started window's keymap, and bad lines are reported on standard
    // error; without a configuration path the default bindings stay.
    if (have_conf) qv::read_key_config(conf, window->keymap(), stderr);
    bool keep = keep_option == 1;
    // Without a configuration file, only --keep-state can turn keeping on.
    if (keep_option < 0) keep = have_conf && qv::config_keeps_state(conf, stderr);
    char state_path[4096];
    // When no state path can be formed, the run goes on as if keeping were off rather than
    // failing.
    if (keep && !qv::kept_state_path(state_path, sizeof state_path)) {
        std::fprintf(stderr, "quorvel: no state directory: the session is not kept\n");
        keep = false;
    }
    // Without keeping, the platform drives the window itself, and nothing is loaded or saved.
    if (!keep) {
        platform->run(*window);
        return platform->failed() ? 1 : 0;
    }
    CalcState kept;
    // Any load result other than Loaded leaves the calculator as it started.
    if (qv::load_kept_state(state_path, kept, "quorvel", stderr) == qv::KeptStateLoad::Loaded)
        window->restore_state(kept);
    // The platform runs the keeper in place of the window, and save_if_changed after the loop
    // writes the session's final state.
    qv::SessionKeeper keeper(*window, state_path);
    keeper.start();
    platform->run(keeper);
    keeper.save_if_changed();
    // A failure the platform reports during the run gives status 1 even though the loop returned.
    return platform->failed() ? 1 : 0;
}
