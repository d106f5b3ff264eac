#include "shell/script_runner.h"

#include <cstring>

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
    if (run.files) run.files->before_keys(window);
    return true;
}

int end_script(MainWindow& window, const ScriptRun& run) {
    print_calculator_state(window.calculator(), run.out);
    window.platform().present();
    return run.files && !run.files->after_keys(window) ? 1 : 0;
}

}  // namespace qv
