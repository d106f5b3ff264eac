/*
 * Turns an XDG variable, or HOME plus a fallback subpath, into a quorvel directory path;
 * state_directory also creates that path level by level with mode 0700, while config_file_path
 * only formats a file name under the config directory.
 */
#include "shell/xdg_dirs.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace qv {

namespace {

// $variable/quorvel, else $HOME/fallback/quorvel.
bool user_directory(const char* variable, const char* fallback, char* out, size_t size) {
    const char* xdg = std::getenv(variable);
    const char* home = std::getenv("HOME");
    int n;
    if (xdg && xdg[0] == '/')
        n = std::snprintf(out, size, "%s/quorvel", xdg);
    else if (home && home[0] == '/')
        n = std::snprintf(out, size, "%s/%s/quorvel", home, fallback);
    else
        return false;
    // snprintf returns the full length it needed, so a value not below size means the path was cut
    // short and is refused.
    return n > 0 && size_t(n) < size;
}

}  // namespace

bool make_directories(char* path) {
    for (char* p = path + 1; *p; ++p) {
        if (*p != '/') continue;
        *p = '\0';
        // Each prefix is ended at this slash for the call; a level that already exists (EEXIST)
        // counts as made.
        bool ok = ::mkdir(path, 0700) == 0 || errno == EEXIST;
        *p = '/';
        if (!ok) return false;
    }
    return ::mkdir(path, 0700) == 0 || errno == EEXIST;
}

bool state_directory(char* out, size_t size) {
    // Room is left for the longest name kept there ("tovm0000.jrnl", "state.bad.9999").
    return size > 20 && user_directory("XDG_STATE_HOME", ".local/state", out, size - 20) &&
           make_directories(out);
}

bool config_file_path(char* out, size_t size) {
    char dir[4096];
    if (!user_directory("XDG_CONFIG_HOME", ".config", dir, sizeof dir)) return false;
    const int n = std::snprintf(out, size, "%s/quorvel.conf", dir);
    return n > 0 && size_t(n) < size;
}

}  // namespace qv
