// The session journal: snapshots of the stack and the used memory registers,
// appended to a numbered text file "tovmNNNN.jrnl".
//
// The journal writes only the texts it is given; it knows nothing of the
// window or the calculator, and it reads the time only through the clock the
// shell hands it. The first snapshot of a run picks a free name, creates the
// file (never replacing an existing one) and writes the header; every
// snapshot is flushed to the kernel line by line. It allocates no heap memory.
#pragma once

// Broken-down local time as the shell's clock reports it.
struct JournalTime {
    int year;    // e.g. 2021
    int month;   // 1 .. 12
    int day;     // 1 .. 31
    int hour;    // 0 .. 23
    int minute;  // 0 .. 59
    int second;  // 0 .. 60
};

// Called once per snapshot (and once for the file's date); must not block.
using JournalClock = JournalTime (*)();

// What one snapshot shows: the texts of T, Z, Y and X, and for each memory
// register R00 .. R15 its text when it is in use, else nullptr.
struct JournalSnapshot {
    const char* stack[4];       // T, Z, Y, X
    const char* registers[16];  // nullptr: not in use
};

// Results of Journal::record and of the writers below.
constexpr int kJournalOk = 0;
constexpr int kJournalNoFile = 1;       // no directory would take a new journal
constexpr int kJournalWriteFailed = 2;  // a write reported an error

constexpr int kJournalPathMax = 4096;

class Journal {
  public:
    explicit Journal(JournalClock clock) : clock_(clock) {}
    ~Journal() { close(); }
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Writes one snapshot. The first call (or the first after a failed
    // creation) creates the file in the working directory, or when that is
    // not writable in $XDG_STATE_HOME/quorvel/ (default ~/.local/state/quorvel/),
    // and writes the header first. kJournalOk, or a code the caller shows as
    // the journal alert; a failed write leaves the file open for the next try.
    int record(const JournalSnapshot& snapshot);

    bool is_open() const { return fd_ >= 0; }
    // True when the open journal is in the state directory because the
    // working directory would not take it.
    bool in_state_directory() const { return fd_ >= 0 && in_state_directory_; }
    // The path of the open journal ("" before the first snapshot).
    const char* path() const { return path_; }
    // Closes the file; the next snapshot starts a new journal.
    void close();

  private:
    int create();

    JournalClock clock_;
    int fd_ = -1;
    bool header_written_ = false;
    bool in_state_directory_ = false;
    char path_[kJournalPathMax] = {};
};

// The name the journal in dir would take: "tovm" plus four digits, one more
// than the number in the name of the last "tovm*.jrnl" entry in name order
// (the number read from the fifth character on, printed "%04d", first four
// characters kept). "tovm0000.jrnl" when there is none. 0, or -1 when the
// directory cannot be read (then the name is "tovm0000.jrnl" too).
int journal_next_name(const char* dir, char name[14]);

// Writers on an open descriptor, each line written and checked in full.
// kJournalOk or kJournalWriteFailed.
int journal_write_header(int fd, const JournalTime& date);
int journal_write_snapshot(int fd, const JournalSnapshot& snapshot, const JournalTime& time);
