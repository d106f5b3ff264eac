// quorvel.html: the calculator in a web page (built with emscripten).
//
// Opened plainly, the page runs the calculator on the browser backend until
// its close key: main() starts it and returns, and the page's event loop
// drives it from then on. Opened as quorvel.html#keys=TOKENS (or #batch=..., see the
// page), it runs key scripts as quorvel-keys does, on the same backend's
// drawing and on quorvel-keys's virtual clock, and hands the page each
// script's printed text; the page shows it with the canvas as a picture.
#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "calc/calc_state.h"
#include "calc/state_text.h"
#include "shell/clipboard.h"
#include "shell/key_script.h"
#include "shell/keyboard.h"
#include "shell/main_window.h"
#include "shell/platform/key_stroke.h"
#include "shell/platform/platform_base.h"
#include "shell/platform/web_platform.h"
#include "shell/script_runner.h"

extern "C" {
// The page (web_page.html): the scripts asked for in the address.
int qv_page_script_count();
int qv_page_script_seed();  // -1: none given
size_t qv_page_script_tokens(int index, char* out, size_t size);
void qv_page_script_done(int index, int exit_code, const char* out, const char* err);
void qv_page_scripts_finished();
// web_platform.js
void qv_web_status(const char* status, const char* message);
size_t qv_web_saved_state(char* out, size_t size);
size_t qv_web_key_config(char* out, size_t size);
void qv_web_show_key_notes(const char* text);
void qv_web_save_state(const char* text);
}

namespace {

// What a file stream wrote, as one string.
class MemoryStream {
  public:
    MemoryStream() : file_(open_memstream(&data_, &size_)) {}
    ~MemoryStream() {
        if (file_) std::fclose(file_);
        std::free(data_);
    }
    std::FILE* file() { return file_; }
    std::string text() {
        std::fflush(file_);
        return std::string(data_ ? data_ : "", size_);
    }

  private:
    char* data_ = nullptr;
    size_t size_ = 0;
    std::FILE* file_;
};

// Runs one script as quorvel-keys does (one token a line), in a fresh
// working directory where its journal lands.
void run_script(int index, const std::string& tokens, uint32_t seed) {
    MemoryStream out;
    MemoryStream err;
    qv::KeyScript script;
    size_t at = 0;
    while (at < tokens.size()) {
        size_t end = tokens.find('\n', at);
        if (end == std::string::npos) end = tokens.size();
        const std::string token = tokens.substr(at, end - at);
        at = end + 1;
        if (token.empty() || script.add(token.c_str())) continue;
        std::fprintf(err.file(), "quorvel-keys: unknown token '%s'\n", token.c_str());
        std::fprintf(err.file(), "usage: quorvel-keys [--seed N] [--png FILE] TOKEN...\n");
        qv_page_script_done(index, 2, out.text().c_str(), err.text().c_str());
        return;
    }
    char dir[32];
    std::snprintf(dir, sizeof dir, "/scripts/%d", index);
    mkdir("/scripts", 0755);
    mkdir(dir, 0755);
    chdir(dir);
    setenv("HOME", dir, 1);
    setenv("XDG_STATE_HOME", dir, 1);

    qv::ScriptRun run;
    run.seed = seed;
    run.out = out.file();
    run.err = err.file();
    qv::WebPlatform platform(true);
    const int status = qv::run_key_script(platform, script, run);
    qv_page_script_done(index, status, out.text().c_str(), err.text().c_str());
}

void run_scripts(int count) {
    const int given = qv_page_script_seed();
    const uint32_t seed =
        given >= 0 ? static_cast<uint32_t>(given) : static_cast<uint32_t>(std::time(nullptr));
    std::vector<char> tokens(1 << 16);
    for (int i = 0; i < count; ++i) {
        size_t length = qv_page_script_tokens(i, tokens.data(), tokens.size());
        if (length >= tokens.size()) {
            tokens.resize(length + 1);
            length = qv_page_script_tokens(i, tokens.data(), tokens.size());
        }
        run_script(i, std::string(tokens.data(), length), seed);
    }
    qv_page_scripts_finished();
}

qv::MainWindow* g_calculator = nullptr;  // the page's calculator, while it runs
// The page's calculator lives on after main() returns, driven by the page.
std::unique_ptr<qv::WebPlatform> g_platform;
std::unique_ptr<qv::MainWindow> g_window;

// The keep-state box: the same state text as the desktop's state file,
// kept in the browser's local storage. After every event the state is
// saved when it changed (the page saves nothing while the box is off); at
// start a saved text is read back, and one that is damaged or newer is
// left unused (the calculator starts from zero, as on the desktop).
CalcState g_saved_state;
bool g_state_saved = false;

void keep_state(void* window) {
    const CalcState& now = static_cast<qv::MainWindow*>(window)->calculator().state();
    if (g_state_saved && same_state(g_saved_state, now)) return;
    char text[kStateTextSize];
    state_to_text(now, text);
    qv_web_save_state(text);
    g_saved_state = now;
    g_state_saved = true;
}

void restore_state(qv::MainWindow& window) {
    std::vector<char> text(kStateTextSize + 1);
    const size_t length = qv_web_saved_state(text.data(), text.size());
    if (length == 0 || length >= text.size()) return;
    CalcState kept;
    const char* why = "";
    if (state_from_text(text.data(), length, kept, &why) != StateTextResult::Ok) {
        std::fprintf(stderr, "quorvel: the kept state in this browser is not used (%s)\n", why);
        return;
    }
    window.restore_state(kept);
    g_saved_state = kept;
    g_state_saved = true;
}

// The page's own bindings: the desktop's defaults, changed by the lines
// kept in the browser's local storage ("quorvel-keys", lines as in
// quorvel.conf); then the page is told which bindings it cannot take
// because the browser keeps their keystrokes.
void read_page_bindings(qv::MainWindow& window) {
    std::vector<char> text(64 * 1024);
    const size_t length = qv_web_key_config(text.data(), text.size());
    if (length > 0 && length < text.size())
        window.keymap().apply_config(text.data(), "localStorage quorvel-keys", stderr);
    std::string notes;
    for (qv::KeyStroke kept : qv::kBrowserKeptStrokes) {
        for (int registers = 0; registers < 2; ++registers) {
            const qv::KeyTarget target = window.keymap().lookup(kept, registers != 0);
            if (target == qv::kNoTarget || (registers && !window.keymap().after_store(target)))
                continue;
            char stroke[32];
            qv::key_stroke_text(kept, stroke, sizeof stroke);
            notes += std::string(qv::key_target_name(target)) + " (" + stroke + ")\n";
        }
    }
    qv_web_show_key_notes(notes.c_str());
}

void calculator_closed(void*) {
    g_calculator = nullptr;
    qv_web_status("closed", "Quorvel has closed. Reload the page to start it again.");
}

void run_calculator() {
    chdir("/");  // journals go here and are offered as downloads
    g_platform = std::make_unique<qv::WebPlatform>(false);
    qv::WebPlatform& platform = *g_platform;
    g_window = std::make_unique<qv::MainWindow>(platform);
    qv::MainWindow* window = g_window.get();
    char error[512] = {};
    if (!window->load(error, sizeof error)) {
        qv::report_startup_error(platform, "quorvel", error);
        return;
    }
    // The please-wait cue plays its length in silence before the first
    // gesture; the page tells how long it took besides.
    const qv::DecodedCue* please_wait = platform.find_cue("RC_plswait");
    EM_ASM({ document.body.setAttribute('data-wait-ms', $0); },
           please_wait ? please_wait->duration_ms : 0);
    window->start(static_cast<uint32_t>(std::time(nullptr)));
    restore_state(*window);  // drawn at the first paint
    read_page_bindings(*window);
    platform.set_after_event(&keep_state, window);
    platform.set_on_closed(&calculator_closed, nullptr);
    g_calculator = window;
    platform.run(*window);  // returns at once: the page's loop goes on
}

}  // namespace

// What quorvel-keys would print for the page's calculator as it stands (for
// the browser checks); "" when none runs. Safe between turns of the loop.
extern "C" EMSCRIPTEN_KEEPALIVE const char* qv_web_state_text() {
    static std::string text;
    text.clear();
    if (g_calculator) {
        MemoryStream out;
        qv::print_calculator_state(g_calculator->calculator(), out.file());
        text = out.text();
    }
    return text.c_str();
}

// X as Ctrl+C would copy it ("1024"), for the page's spoken announcements;
// "" when no calculator runs. Safe between turns of the loop.
extern "C" EMSCRIPTEN_KEEPALIVE const char* qv_web_x_text() {
    static char text[qv::kCopyTextSize];
    text[0] = '\0';
    if (g_calculator) qv::copy_text_of_x(g_calculator->calculator(), text, sizeof text);
    return text;
}

// What a keystroke going down would do in the page's calculator: a key's
// number, a command's (from the key count on), or -1 (the browser keeps
// the keystroke's default action).
extern "C" EMSCRIPTEN_KEEPALIVE int qv_web_key_target(int stroke) {
    return g_calculator ? g_calculator->key_target_of(stroke) : -1;
}

int main() {
    const int scripts = qv_page_script_count();
    if (scripts > 0)
        run_scripts(scripts);
    else
        run_calculator();
    return 0;
}
