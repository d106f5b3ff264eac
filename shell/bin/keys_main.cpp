// quorvel-keys: runs the calculator headlessly on a script of keys and
// prints the stack afterwards.
// Usage: quorvel-keys [--seed N] [--png FILE] [--keep-state] [--key-config FILE] TOKEN...
//        | --list-keys | --help
//        | --version
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "shell/kept_state.h"
#include "shell/keyboard.h"
#include "shell/platform/headless_platform.h"
#include "shell/platform/key_stroke.h"
#include "shell/platform/png_writer.h"
#include "shell/script_runner.h"

namespace {

constexpr const char* kUsage =
    "usage: quorvel-keys [--seed N] [--png FILE] [--keep-state] [--key-config FILE]\n"
    "                    [--] TOKEN...\n"
    "       quorvel-keys --list-keys | -h | --help | --version\n"
    "Runs the calculator without a window on a script of keys, then prints\n"
    "T, Z, Y, X (NumberText and flag byte), the angle mode, a pending entry\n"
    "and the memory registers in use. Cues and panels are traced as they\n"
    "happen; waits run on a virtual clock.\n"
    "\n"
    "Tokens:\n"
    "  NUMBER        typed on the keypad: 12.5, -3, .5, 6.02E23, 1E-5\n"
    "  NAME          left click on the key named (case-insensitive): its\n"
    "                readable name (enter, + - * / or add sub mul div, clr,\n"
    "                sqrt, y^x, 1/x, sin, asinh, pi, n!, x<>y, rolldown, sto,\n"
    "                rcl, r00 to r15, angle, bksp, journal, ...; quote 'n!'\n"
    "                and 'x<>y' from the shell; see --list-keys) or its\n"
    "                control name (enterkey, mathadd, y2x, sine, k_pi,\n"
    "                PaintBox14, ...)\n"
    "  right:NAME    right click (help screens)\n"
    "  middle:NAME   middle click\n"
    "  down:NAME up:NAME      left press or release alone\n"
    "  rdown:NAME rup:NAME    right press or release alone\n"
    "  key:STROKE    a keystroke through the window's bindings: key:F2 (sin),\n"
    "                key:s (sto), key:Ctrl+D; kdown:STROKE and kup:STROKE press\n"
    "                or release it alone (kdown:F1 holds the help key)\n"
    "  undo redo     undo the last key that changed the calculator, redo\n"
    "                it (as Ctrl+Z and Ctrl+Y do in the window)\n"
    "\n"
    "Options:\n"
    "  --seed N      seed of the random generator (default: the time)\n"
    "  --png FILE    save the window as it ends to FILE\n"
    "  --keep-state  start from the session kept in $XDG_STATE_HOME/quorvel/state\n"
    "                (the window's, when it keeps one) and keep the state\n"
    "                reached there; --seed then seeds after it is read\n"
    "  --key-config FILE  take the 'key NAME = BINDING' lines of FILE (as in\n"
    "                quorvel.conf, which quorvel-keys never reads itself)\n"
    "  --list-keys   print every key: readable name, control name, family,\n"
    "                keyboard bindings (separated by |), what it does\n"
    "Example: quorvel-keys 2 enter 10 'y^x'\n"
    "         quorvel-keys --keep-state 2 enter 3; quorvel-keys --keep-state +\n";

int usage_error(const char* what, const char* arg) {
    std::fprintf(stderr, "quorvel-keys: %s '%s'\n", what, arg);
    std::fprintf(stderr, "usage: quorvel-keys [--seed N] [--png FILE] [--keep-state] TOKEN...\n");
    return 2;
}

// One line per key of the catalogue, in the window's order.
void list_keys() {
    // The header uses the same column widths as the per-key rows below, so the columns line up
    // unless a value is wider than its column.
    std::printf("%-12s %-13s %-16s %-18s %s\n", "name", "control", "family", "keyboard", "action");
    // A default-constructed Keymap, so the bindings listed are the ones it starts with;
    // --key-config is never applied here, because --list-keys returns before any file is read.
    const qv::Keymap keymap;
    for (const KeyInfo& k : kKeyCatalogue) {
        char name[32];
        // The name column is the readable name followed by the alias when the key has one,
        // truncated by snprintf to 31 characters.
        if (k.alias)
            std::snprintf(name, sizeof name, "%s %s", k.name, k.alias);
        else
            std::snprintf(name, sizeof name, "%s", k.name);
        // At most eight strokes are asked for per key, the capacity of this array.
        qv::KeyStroke strokes[8];
        const int n = keymap.strokes_of(qv::key_target(k.id), strokes, 8);
        // Starts as "-" so that a key without bindings shows a dash; the first stroke is written
        // at offset 0 and replaces it.
        char keys[96] = "-";
        size_t used = 0;
        // used adds up snprintf's return, the length it would have written, so after a truncation
        // it reaches sizeof keys and the loop stops before sizeof keys - used could wrap. Strokes
        // after the first are joined with "|".
        for (int i = 0; i < n && used < sizeof keys; ++i) {
            char text[32];
            qv::key_stroke_text(strokes[i], text, sizeof text);
            used += static_cast<size_t>(
                std::snprintf(keys + used, sizeof keys - used, "%s%s", i ? "|" : "", text));
        }
        std::printf("%-12s %-13s %-16s %-18s %s\n", name, k.control, family_name(k.family), keys,
                    k.action);
    }
}

// The kept state (--keep-state), read before the keys and saved after
// them, and the picture (--png).
class KeysFiles : public qv::ScriptFiles {
  public:
    // Null when --keep-state was not given: before_keys then loads nothing and after_keys saves
    // nothing.
    const char* state_path = nullptr;
    bool seeded = false;  // a seed given on the command line wins over the kept one
    uint32_t seed = 0;
    const char* png = nullptr;
    const char* key_config = nullptr;

    // The key config goes into the window's keymap first, then the kept state is restored. The
    // command-line seed is applied again only after a successful load, so the restored state's
    // generator cannot replace it; otherwise run.seed from main stands.
    void before_keys(qv::MainWindow& window) override {
        if (key_config) qv::read_key_config(key_config, window.keymap(), stderr);
        CalcState kept;
        if (state_path && qv::load_kept_state(state_path, kept, "quorvel-keys", stderr) ==
                              qv::KeptStateLoad::Loaded) {
            window.restore_state(kept);
            if (seeded) window.calculator().seed_random(seed);
        }
    }

    // Stops at the first failure and returns false. The state is saved before the picture, so a
    // failed PNG still leaves the state written.
    bool after_keys(qv::MainWindow& window) override {
        if (state_path && !qv::save_kept_state(state_path, window.calculator().state())) {
            std::fprintf(stderr, "quorvel-keys: cannot save the kept state to %s: %s\n",
                         state_path, std::strerror(errno));
            return false;
        }
        // Zeroed so that the message printed is empty if save_png fails without filling it.
        char error[512] = {};
        if (png && !qv::save_png(window.platform().canvas(), png, error, sizeof error)) {
            std::fprintf(stderr, "quorvel-keys: cannot write '%s': %s\n", png, error);
            return false;
        }
        return true;
    }
};

}  // namespace

// Options may come before, between or after tokens. Only "--" ends them, after which every
// argument is a token even if it begins with "--". Exit status is 0 for help, list and version, 2
// for a usage error, 1 without a state directory, else the script run's.
int main(int argc, char** argv) {
    bool seeded = false;
    unsigned long seed = 0;
    const char* png = nullptr;
    const char* key_config = nullptr;
    bool keep_state = false;  // only on request: a user's quorvel.conf never changes a script
    qv::KeyScript script;
    bool options_done = false;
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (!options_done && std::strcmp(arg, "--") == 0) {
            options_done = true;
        } else if (!options_done &&
                   (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)) {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (!options_done && std::strcmp(arg, "--list-keys") == 0) {
            list_keys();
            return 0;
        } else if (!options_done && std::strcmp(arg, "--version") == 0) {
            std::printf("quorvel-keys %s\n", QV_VERSION);
            return 0;
        } else if (!options_done && std::strcmp(arg, "--seed") == 0) {
            if (i + 1 >= argc) return usage_error("missing value for option", arg);
            char* end = nullptr;
            errno = 0;
            // strtoul alone would accept "-1" as ULONG_MAX, an empty string as 0 and "5x" as 5.
            // The checks reject overflow (errno), an empty value, trailing characters, a leading
            // minus and, where unsigned long is 64 bits, anything above 32 bits.
            seed = std::strtoul(argv[++i], &end, 10);
            if (errno || !*argv[i] || *end || argv[i][0] == '-' || seed > 0xFFFFFFFFul)
                return usage_error("bad seed", argv[i]);
            seeded = true;
        } else if (!options_done && std::strcmp(arg, "--keep-state") == 0) {
            keep_state = true;
        } else if (!options_done && std::strcmp(arg, "--no-keep-state") == 0) {
            keep_state = false;
        } else if (!options_done && std::strcmp(arg, "--key-config") == 0) {
            if (i + 1 >= argc) return usage_error("missing value for option", arg);
            key_config = argv[++i];
        } else if (!options_done && std::strcmp(arg, "--png") == 0) {
            if (i + 1 >= argc) return usage_error("missing value for option", arg);
            png = argv[++i];
        } else if (!options_done && std::strncmp(arg, "--", 2) == 0) {
            return usage_error("unknown option", arg);
        } else if (!script.add(arg)) {
            return usage_error("unknown token", arg);
        }
    }

    KeysFiles files;
    files.seeded = seeded;
    // Lossless, because the parse rejected any seed above 0xFFFFFFFF.
    files.seed = static_cast<uint32_t>(seed);
    files.png = png;
    files.key_config = key_config;
    // Lives in main for the whole run, because files.state_path points into it.
    char state_path[4096] = {};
    if (keep_state) {
        if (!qv::kept_state_path(state_path, sizeof state_path)) {
            std::fprintf(stderr, "quorvel-keys: no state directory (set HOME or XDG_STATE_HOME)\n");
            return 1;
        }
        files.state_path = state_path;
    }
    qv::ScriptRun run;
    // Without --seed the generator is seeded from the current time in seconds, so two runs in the
    // same second get the same seed.
    run.seed = seeded ? files.seed : static_cast<uint32_t>(std::time(nullptr));
    run.files = &files;
    qv::HeadlessPlatform platform;
    return qv::run_key_script(platform, script, run);
}
