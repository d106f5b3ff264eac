/*
 * Reads the keep-state switch from the configuration file, and loads and saves the calculator's
 * state as text. load_kept_state reads the file into one bounded buffer; when state_from_text
 * refuses it, the file is moved to the first free .bad name. save_kept_state writes a temporary
 * file beside the target, syncs it and renames it over the target. SessionKeeper sits between the
 * platform and MainWindow: it passes events on, but its own timer calls save_if_changed, which
 * compares against the last saved copy before writing.
 */
#include "shell/kept_state.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "calc/state_text.h"
#include "shell/xdg_dirs.h"

namespace qv {

namespace {

// "  key = value  " -> key and value, spaces trimmed; false for a line of
// another shape.
bool split_setting(char* line, char*& key, char*& value) {
    // Only the first '=' splits the line, so a value may contain '='. The line is cut in place, so
    // key and value point into the caller's buffer.
    char* eq = std::strchr(line, '=');
    if (eq == nullptr) return false;
    *eq = '\0';
    auto trim = [](char* s) {
        while (*s == ' ' || *s == '\t') ++s;
        // Trailing blanks and the newline kept by fgets are stripped, so "keep-state = true\n"
        // yields exactly "true".
        char* e = s + std::strlen(s);
        while (e > s && (e[-1] == ' ' || e[-1] == '\t' || e[-1] == '\n' || e[-1] == '\r')) --e;
        *e = '\0';
        return s;
    };
    key = trim(line);
    value = trim(eq + 1);
    return true;
}

// The first of state.bad, state.bad.1, state.bad.2, ... that does not exist.
bool free_bad_name(const char* path, char* out, size_t size) {
    for (int n = 0; n < 10000; ++n) {
        const int len = n == 0 ? std::snprintf(out, size, "%s.bad", path)
                               : std::snprintf(out, size, "%s.bad.%d", path, n);
        // A name too long for out ends the search with false, as do 10000 taken names.
        if (len <= 0 || size_t(len) >= size) return false;
        struct stat st;
        // Only a confirmed ENOENT counts as free; any other lstat failure moves on to the next
        // number.
        if (::lstat(out, &st) != 0 && errno == ENOENT) return true;
    }
    return false;
}

}  // namespace

bool config_keeps_state(const char* path, std::FILE* err) {
    std::FILE* f = std::fopen(path, "r");
    if (f == nullptr) return false;
    bool keep = false;
    char line[512];
    // Lines are numbered from 1 for the messages. A line longer than 511 characters is read in
    // pieces, each counted as a line.
    for (int number = 1; std::fgets(line, sizeof line, f); ++number) {
        char* key = nullptr;
        char* value = nullptr;
        char* start = line;
        while (*start == ' ' || *start == '\t') ++start;
        if (*start == '#' || *start == '\n' || *start == '\0') continue;
        if (!split_setting(line, key, value)) {
            std::fprintf(err, "quorvel: %s:%d: not a setting, ignored\n", path, number);
            continue;
        }
        if (std::strcmp(key, "keep-state") != 0) continue;  // a setting of another version
        // Each valid keep-state line overrides the one before it, so the last valid line wins; an
        // invalid value leaves the earlier setting.
        if (std::strcmp(value, "true") == 0)
            keep = true;
        else if (std::strcmp(value, "false") == 0)
            keep = false;
        else
            std::fprintf(err, "quorvel: %s:%d: keep-state is true or false, ignored\n", path,
                         number);
    }
    std::fclose(f);
    return keep;
}

KeptStateLoad load_kept_state(const char* path, CalcState& out, const char* program,
                              std::FILE* err) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing file is silent; any other open error is reported and the file stays where
        // it is.
        if (errno == ENOENT) return KeptStateLoad::Missing;
        std::fprintf(err, "%s: cannot read the kept state %s: %s\n", program, path,
                     std::strerror(errno));
        return KeptStateLoad::Unreadable;
    }
    // One byte more than any state text: a longer file is not one.
    static char text[kStateTextSize + 1];
    size_t size = 0;
    for (;;) {
        const ssize_t n = ::read(fd, text + size, sizeof text - size);
        // A read interrupted by a signal is retried; reading stops at end of file, on an error, or
        // when the buffer is full.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        size += size_t(n);
        if (size == sizeof text) break;
    }
    ::close(fd);
    // Filling all kStateTextSize + 1 bytes means the file is longer than any state text, so it is
    // not parsed and counts as damaged, with this reason.
    const char* why = "too long";
    const StateTextResult r =
        size < sizeof text ? state_from_text(text, size, out, &why) : StateTextResult::Damaged;
    if (r == StateTextResult::Ok) return KeptStateLoad::Loaded;
    char bad[4200];
    // If no free .bad name fits or the rename fails, the file stays in place and the second
    // message says so.
    if (free_bad_name(path, bad, sizeof bad) && std::rename(path, bad) == 0)
        std::fprintf(err, "%s: kept state %s (%s): starting from zero; the file is now %s\n",
                     program, r == StateTextResult::Newer ? "of a newer version" : "damaged",
                     why ? why : "unreadable", bad);
    else
        std::fprintf(err, "%s: kept state %s (%s): starting from zero; it stays at %s\n",
                     program, r == StateTextResult::Newer ? "of a newer version" : "damaged",
                     why ? why : "unreadable", path);
    return KeptStateLoad::SetAside;
}

bool save_kept_state(const char* path, const CalcState& state) {
    static char text[kStateTextSize];
    const int length = state_to_text(state, text);
    char temp[4200];
    // The process id in the temporary name keeps two running programs from sharing a temporary;
    // the last rename wins.
    const int n = std::snprintf(temp, sizeof temp, "%s.%ld.tmp", path, long(::getpid()));
    if (n <= 0 || size_t(n) >= sizeof temp) return false;
    std::FILE* f = std::fopen(temp, "w");
    if (f == nullptr) return false;
    // Data is flushed and synced before the rename, so path only changes to a complete text. A
    // failure at any step removes the temporary and leaves path as it was.
    const bool written = std::fwrite(text, 1, size_t(length), f) == size_t(length) &&
                         std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed || std::rename(temp, path) != 0) {
        std::remove(temp);
        return false;
    }
    return true;
}

bool kept_state_path(char* out, size_t size) {
    char dir[4096];
    if (!state_directory(dir, sizeof dir)) return false;
    const int n = std::snprintf(out, size, "%s/state", dir);
    return n > 0 && size_t(n) < size;
}

SessionKeeper::SessionKeeper(MainWindow& window, const char* path)
    : window_(window), saved_(window.calculator().state()) {
    std::snprintf(path_, sizeof path_, "%s", path);
}

void SessionKeeper::start() { window_.platform().set_timer(kSaveTimer, kSaveIntervalMs, true); }

bool SessionKeeper::save_if_changed() {
    const CalcState& now = window_.calculator().state();
    // An unchanged state counts as saved, so idle ticks touch no file.
    if (same_state(saved_, now)) return true;
    if (!save_kept_state(path_, now)) {
        // Only the first failure is printed, with errno as save_kept_state left it.
        if (!failure_reported_)
            std::fprintf(stderr, "quorvel: cannot save the kept state to %s: %s\n", path_,
                         std::strerror(errno));
        failure_reported_ = true;
        return false;
    }
    // saved_ moves on only after a successful write, so a failed save is tried again on the next
    // tick.
    saved_ = now;
    return true;
}

void SessionKeeper::on_timer(int id) {
    // Timer ids other than kSaveTimer belong to the window and are passed on.
    if (id == kSaveTimer)
        save_if_changed();
    else
        window_.on_timer(id);
}

}  // namespace qv
