// The session journal: file naming, header and snapshot lines, never
// replacing a file, the fallback directory and failure reports.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "shell/journal.h"

namespace fs = std::filesystem;

namespace {

// The clock the tests hand the journal: whatever `now` holds.
JournalTime now;
JournalTime test_clock() { return now; }

const char* const kZero = "+0.000000000000000000000000000000000000000000000000000000000E+0000";
const char* const kTwo = "+2.000000000000000000000000000000000000000000000000000000000E+0000";
const char* const kFive = "+5.000000000000000000000000000000000000000000000000000000000E+0000";

JournalSnapshot snapshot(const char* x) { return JournalSnapshot{{kZero, kZero, kZero, x}, {}}; }

std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Each test runs in a fresh temporary working directory, with HOME inside it
// and XDG_STATE_HOME unset; everything is restored afterwards.
class JournalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/qv-journal-XXXXXX";
        root_ = mkdtemp(tmpl);
        work_ = root_ / "work";
        old_cwd_ = fs::current_path();
        fs::create_directory(work_);
        fs::current_path(work_);
        save_env("HOME", old_home_);
        save_env("XDG_STATE_HOME", old_xdg_);
        setenv("HOME", (root_ / "home").c_str(), 1);
        unsetenv("XDG_STATE_HOME");
        now = {2021, 8, 7, 9, 5, 3};
    }
    void TearDown() override {
        fs::current_path(old_cwd_);
        restore_env("HOME", old_home_);
        restore_env("XDG_STATE_HOME", old_xdg_);
        fs::remove_all(root_);
    }
    static void save_env(const char* name, std::string& out) {
        const char* v = std::getenv(name);
        out = v ? std::string("=") + v : "";
    }
    static void restore_env(const char* name, const std::string& saved) {
        if (saved.empty())
            unsetenv(name);
        else
            setenv(name, saved.c_str() + 1, 1);
    }
    // The working directory vanishes: nothing can be created in it any more,
    // whatever the user's privileges.
    void lose_working_directory() { fs::remove_all(work_); }

    fs::path root_, work_, old_cwd_;
    std::string old_home_, old_xdg_;
};

}  // namespace

TEST_F(JournalTest, HeaderOnceThenOneSnapshotPerPress) {
    Journal j(test_clock);
    JournalSnapshot s = snapshot(kTwo);
    s.registers[3] = kFive;
    ASSERT_EQ(j.record(s), kJournalOk);
    EXPECT_STREQ(j.path(), "./tovm0000.jrnl");
    EXPECT_FALSE(j.in_state_directory());
    std::string want = std::string("\n") +
                       "KESTRALON VARDO CALCULATOR (REAL NUMBER VERSION)\n"
                       "SESSION   Aug  7 2021\n"
                       "\n"
                       "TIME: 09:05:03\n"
                       "T: " +
                       kZero + "\nZ: " + kZero + "\nY: " + kZero + "\nX: " + kTwo +
                       "\n\nR03: " + kFive + "\n\n";
    EXPECT_EQ(read_file("tovm0000.jrnl"), want);

    // The second press appends a snapshot only, at its own time; X typed in
    // the middle of an entry is written as typed.
    now = {2024, 12, 25, 23, 59, 58};
    ASSERT_EQ(j.record(snapshot("12.5E-3")), kJournalOk);
    want += std::string("TIME: 23:59:58\n") + "T: " + kZero + "\nZ: " + kZero + "\nY: " + kZero +
            "\nX: 12.5E-3\n\nNO TEMPORARY REGISTERS IN USE\n\n";
    EXPECT_EQ(read_file("tovm0000.jrnl"), want);

    // Registers in ascending order, two-digit numbers; a new month's date.
    j.close();
    now = {2022, 1, 31, 0, 0, 0};
    s = snapshot(kTwo);
    s.registers[15] = kFive;
    s.registers[0] = kZero;
    ASSERT_EQ(j.record(s), kJournalOk);
    EXPECT_STREQ(j.path(), "./tovm0001.jrnl");
    std::string second = read_file("tovm0001.jrnl");
    EXPECT_NE(second.find("SESSION   Jan 31 2022\n"), std::string::npos);
    EXPECT_NE(second.find(std::string("\n\nR00: ") + kZero + "\nR15: " + kFive + "\n\n"),
              std::string::npos);
}

TEST_F(JournalTest, NamesFollowTheLastJournalAndNeverReplaceOne) {
    struct Case {
        std::initializer_list<const char*> present;
        const char* created;
    } cases[] = {
        {{}, "tovm0000.jrnl"},
        {{"tovm0000.jrnl", "tovm0001.jrnl", "tovm0002.jrnl", "tovm0003.jrnl", "tovm0004.jrnl"},
         "tovm0005.jrnl"},
        {{"tovm0003.jrnl", "tovm0001.jrnl", "other.txt", "tovm0009.txt"}, "tovm0004.jrnl"},
        {{"tovm.jrnl"}, "tovm0001.jrnl"},                       // no number reads as 0
        {{"tovm0041x.jrnl"}, "tovm0042.jrnl"},                  // digits up to the first other
        {{"tovm9999.jrnl"}, "tovm1000.jrnl"},                   // 10000 cut to four characters
        {{"tovm9999.jrnl", "tovm1000.jrnl"}, "tovm1001.jrnl"},  // 1000 taken: next free
        {{"tovm0001.jrnl", "tovm0002.jrnl", "tovmzz.jrnl"}, "tovm0003.jrnl"},
        {{"tovm123456789012.jrnl"}, "tovm1234.jrnl"},  // a long number cut as well
    };
    for (const Case& c : cases) {
        for (const char* name : c.present) std::ofstream(work_ / name) << "keep " << name;
        char next[14];
        EXPECT_EQ(journal_next_name(".", next), 0);
        Journal j(test_clock);
        ASSERT_EQ(j.record(snapshot(kTwo)), kJournalOk) << c.created;
        EXPECT_EQ(std::string(j.path()), std::string("./") + c.created);
        for (const char* name : c.present)
            EXPECT_EQ(read_file(work_ / name), std::string("keep ") + name) << name;
        j.close();
        fs::remove_all(work_);
        fs::create_directory(work_);
        fs::current_path(work_);
    }
    // A directory of a matching name counts like a file and is left alone.
    fs::create_directory(work_ / "tovm0005.jrnl");
    char next[14];
    journal_next_name(".", next);
    EXPECT_STREQ(next, "tovm0006.jrnl");
}

TEST_F(JournalTest, EveryNameTakenIsNoFile) {
    for (int n = 0; n < 10000; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "tovm%04d.jrnl", n);
        ::close(::open((work_ / name).c_str(), O_WRONLY | O_CREAT, 0644));
    }
    setenv("XDG_STATE_HOME", "relative/is/ignored", 1);
    unsetenv("HOME");
    Journal j(test_clock);
    EXPECT_EQ(j.record(snapshot(kTwo)), kJournalNoFile);
    EXPECT_FALSE(j.is_open());
    EXPECT_EQ(fs::file_size(work_ / "tovm0000.jrnl"), 0u);
}

TEST_F(JournalTest, UnwritableWorkingDirectoryFallsBackToStateDirectory) {
    lose_working_directory();
    {
        setenv("XDG_STATE_HOME", (root_ / "state").c_str(), 1);
        Journal j(test_clock);
        ASSERT_EQ(j.record(snapshot(kTwo)), kJournalOk);
        EXPECT_EQ(std::string(j.path()), (root_ / "state/quorvel/tovm0000.jrnl").string());
        EXPECT_TRUE(j.in_state_directory());
        j.close();
        EXPECT_FALSE(j.in_state_directory());
        ASSERT_EQ(j.record(snapshot(kTwo)), kJournalOk);
        EXPECT_NE(read_file(j.path()).find("X: " + std::string(kTwo)), std::string::npos);
    }
    {
        unsetenv("XDG_STATE_HOME");  // default under HOME, created as needed
        Journal j(test_clock);
        ASSERT_EQ(j.record(snapshot(kTwo)), kJournalOk);
        EXPECT_EQ(std::string(j.path()),
                  (root_ / "home/.local/state/quorvel/tovm0000.jrnl").string());
        Journal k(test_clock);  // the next run numbers on in the same place
        ASSERT_EQ(k.record(snapshot(kTwo)), kJournalOk);
        EXPECT_EQ(std::string(k.path()),
                  (root_ / "home/.local/state/quorvel/tovm0001.jrnl").string());
    }
}

TEST_F(JournalTest, NowhereWritableIsReportedAndRetried) {
    lose_working_directory();
    std::ofstream(root_ / "plain") << "a file, not a directory";
    setenv("XDG_STATE_HOME", (root_ / "plain").c_str(), 1);
    Journal j(test_clock);
    EXPECT_EQ(j.record(snapshot(kTwo)), kJournalNoFile);
    EXPECT_FALSE(j.is_open());
    // Once a directory becomes writable, the next press creates the journal.
    setenv("XDG_STATE_HOME", (root_ / "state").c_str(), 1);
    EXPECT_EQ(j.record(snapshot(kTwo)), kJournalOk);
    EXPECT_EQ(read_file(j.path()).rfind("\nKESTRALON", 0), 0u);
}

TEST_F(JournalTest, FailedWritesAreReported) {
    int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    EXPECT_EQ(journal_write_header(full, now), kJournalWriteFailed);
    EXPECT_EQ(journal_write_snapshot(full, snapshot(kTwo), now), kJournalWriteFailed);
    ::close(full);

    // A file size limit stops the first snapshot part way: reported, and the
    // next press reports again instead of writing on silently.
    rlimit old;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Journal j(test_clock);
    int first = j.record(snapshot(kTwo));
    int second = j.record(snapshot(kTwo));
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, old_handler);
    EXPECT_EQ(first, kJournalWriteFailed);
    EXPECT_EQ(second, kJournalWriteFailed);
    EXPECT_EQ(fs::file_size("tovm0000.jrnl"), 200u);
}
