// The session journal file (see journal.h).
#include "shell/journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kJournalNumbers = 10000;  // four digits

// Writes all of buf, retrying interrupted and partial writes.
int write_all(int fd, const char* buf, size_t len) {
    while (len > 0) {
        ssize_t n = ::write(fd, buf, len);
        if (n < 0) {
            if (errno == EINTR) continue;
            return kJournalWriteFailed;
        }
        buf += n;
        len -= size_t(n);
    }
    return kJournalOk;
}

bool matches_pattern(const char* name) {
    size_t len = std::strlen(name);
    return len >= 9 && std::strncmp(name, "tovm", 4) == 0 &&
           std::strcmp(name + len - 5, ".jrnl") == 0;
}

// The journal number a name yields: the digits from its fifth character on
// (within its first 15 characters) plus one, printed "%04d" and cut to four
// characters. 0 .. 9999.
int number_after(const char* name) {
    long long n = 0;
    for (int i = 4; i < 15 && name[i] >= '0' && name[i] <= '9'; ++i) n = n * 10 + (name[i] - '0');
    char digits[24];
    std::snprintf(digits, sizeof digits, "%04lld", n + 1);
    digits[4] = '\0';
    return std::atoi(digits);
}

void format_name(int number, char name[14]) {
    std::snprintf(name, 14, "tovm%04u.jrnl", unsigned(number) % unsigned(kJournalNumbers));
}

// The number the next journal in dir would take; -1 if dir cannot be read.
int next_number(const char* dir, int& number) {
    number = 0;
    int fd = ::open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    // Directory entries come in no particular order here; the last match of
    // a listing in ascending name order is the greatest matching name.
    char last[256] = {};
    auto consider = [&last](const char* name) {
        if (matches_pattern(name) && std::strcmp(name, last) > 0)
            std::snprintf(last, sizeof last, "%s", name);
    };
#if defined(__EMSCRIPTEN__)
    // No getdents64 there: the portable listing.
    ::close(fd);
    DIR* listing = ::opendir(dir);
    if (!listing) return -1;
    while (const struct dirent* e = ::readdir(listing)) consider(e->d_name);
    ::closedir(listing);
    fd = -1;
#else
    alignas(8) char buf[4096];
    for (;;) {
        ssize_t n = getdents64(fd, buf, sizeof buf);
        if (n <= 0) break;
        for (ssize_t off = 0; off < n;) {
            const auto* e = reinterpret_cast<const struct dirent64*>(buf + off);
            consider(e->d_name);
            off += e->d_reclen;
        }
    }
#endif
    if (fd >= 0) ::close(fd);
    if (last[0] != '\0') number = number_after(last);
    return 0;
}

// mkdir -p with mode 0700 for each missing level.
bool make_directories(char* path) {
    for (char* p = path + 1; *p; ++p) {
        if (*p != '/') continue;
        *p = '\0';
        bool ok = ::mkdir(path, 0700) == 0 || errno == EEXIST;
        *p = '/';
        if (!ok) return false;
    }
    return ::mkdir(path, 0700) == 0 || errno == EEXIST;
}

// The fallback directory: $XDG_STATE_HOME/quorvel, or ~/.local/state/quorvel.
bool state_directory(char* out, size_t size) {
    const char* xdg = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    int n;
    if (xdg && xdg[0] == '/')
        n = std::snprintf(out, size, "%s/quorvel", xdg);
    else if (home && home[0] == '/')
        n = std::snprintf(out, size, "%s/.local/state/quorvel", home);
    else
        return false;
    return n > 0 && size_t(n) < size - 14 && make_directories(out);
}

// Creates a new journal in dir, trying every number once from the computed
// one on. The descriptor and the path, or -1 when dir takes no new file.
int create_in(const char* dir, char* path) {
    int number;
    next_number(dir, number);
    for (int i = 0; i < kJournalNumbers; ++i) {
        char name[14];
        format_name(number + i, name);
        int n = std::snprintf(path, kJournalPathMax, "%s/%s", dir, name);
        if (n < 0 || n >= kJournalPathMax) break;  // a path that long cannot be opened
        int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) return fd;
        if (errno != EEXIST) break;  // not writable: no use trying other names
    }
    path[0] = '\0';
    return -1;
}

const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

int journal_next_name(const char* dir, char name[14]) {
    int number;
    int code = next_number(dir, number);
    format_name(number, name);
    return code;
}

int journal_write_header(int fd, const JournalTime& date) {
    // The date in the preprocessor's __DATE__ form: "Aug  7 2021".
    const char* month = (date.month >= 1 && date.month <= 12) ? kMonths[date.month - 1] : "???";
    char buf[160];
    int n = std::snprintf(buf, sizeof buf,
                          "\nKESTRALON VARDO CALCULATOR (REAL NUMBER VERSION)\n"
                          "SESSION   %s %2d %04d\n\n",
                          month, date.day, date.year);
    return write_all(fd, buf, size_t(n));
}

int journal_write_snapshot(int fd, const JournalSnapshot& s, const JournalTime& time) {
    static const char kLevels[4] = {'T', 'Z', 'Y', 'X'};
    char buf[4096];
    size_t len = 0;
    auto append = [&](auto... format_and_args) {
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wformat-security"  // every caller passes a literal
#endif
        int n = std::snprintf(buf + len, sizeof buf - len, format_and_args...);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
        if (n > 0) len += size_t(n);
    };
    append("TIME: %02d:%02d:%02d\n", time.hour, time.minute, time.second);
    for (int i = 0; i < 4; ++i) append("%c: %.80s\n", kLevels[i], s.stack[i] ? s.stack[i] : "");
    append("\n");
    bool any = false;
    for (int r = 0; r < 16; ++r) {
        if (!s.registers[r]) continue;
        append("R%02d: %.80s\n", r, s.registers[r]);
        any = true;
    }
    if (!any) append("NO TEMPORARY REGISTERS IN USE\n");
    append("\n");
    return write_all(fd, buf, len);
}

int Journal::create() {
    fd_ = create_in(".", path_);
    in_state_directory_ = false;
    if (fd_ < 0) {
        char dir[kJournalPathMax];
        if (state_directory(dir, sizeof dir)) fd_ = create_in(dir, path_);
        in_state_directory_ = fd_ >= 0;
    }
    return fd_ >= 0 ? kJournalOk : kJournalNoFile;
}

int Journal::record(const JournalSnapshot& snapshot) {
    JournalTime now = clock_();
    if (fd_ < 0 && create() != kJournalOk) return kJournalNoFile;
    if (!header_written_) {
        if (journal_write_header(fd_, now) != kJournalOk) return kJournalWriteFailed;
        header_written_ = true;
    }
    return journal_write_snapshot(fd_, snapshot, now);
}

void Journal::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    header_written_ = false;
    in_state_directory_ = false;
    path_[0] = '\0';
}
