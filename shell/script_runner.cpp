#include "shell/script_runner.h"

#include <cerrno>
#include <cstring>

#include "shell/kept_state.h"
#include "shell/platform/png_writer.h"

namespace qv {

bool KeyScript::add(const char* token) {
    // A token gives at most one action per character (a number's digits,
    // point, E and sign keys), or one action for a name.
    const size_t had = actions_.size();
    actions_.resize(had + std::strlen(token) + 1);
    int count = static_cast<int>(had);
    const bool parsed =
        parse_key_token(token, actions_.data(), static_cast<int>(actions_.size()), count);
    actions_.resize(parsed ? static_cast<size_t>(count) : had);
    return parsed;
}

bool begin_script(MainWindow& window, const ScriptRun& run) {
    char error[512] = {};
    if (!window.load(error, sizeof error)) {
        std::fprintf(run.err, "%s: %s\n", run.program, error);
        window.platform().show_error(error);
        return false;
    }
    window.start(run.seed);
    if (run.state_path) {
        CalcState kept;
        if (load_kept_state(run.state_path, kept, run.program, run.err) ==
            KeptStateLoad::Loaded) {
            window.restore_state(kept);
            if (run.reseed) window.calculator().seed_random(run.seed);
        }
    }
    return true;
}

int end_script(MainWindow& window, const ScriptRun& run) {
    print_calculator_state(window.calculator(), run.out);
    window.platform().present();
    if (run.state_path && !save_kept_state(run.state_path, window.calculator().state())) {
        std::fprintf(run.err, "%s: cannot save the kept state to %s: %s\n", run.program,
                     run.state_path, std::strerror(errno));
        return 1;
    }
    char error[512] = {};
    if (run.png && !save_png(window.platform().canvas(), run.png, error, sizeof error)) {
        std::fprintf(run.err, "%s: cannot write '%s': %s\n", run.program, run.png, error);
        return 1;
    }
    return 0;
}

}  // namespace qv
