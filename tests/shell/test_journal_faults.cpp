// The JOURNAL key when the file system refuses: nowhere to create the file,
// names already taken by files and directories, a disk that fills up. The
// user sees "RC_jrnlerr" for 4000 ms and no existing file changes. A journal
// that has to go to the state directory is told once with "RC_jrnlnote".
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "headless_window.h"

namespace fs = std::filesystem;

namespace {

struct FileState {
    bool directory;
    std::string bytes;
    timespec mtime;
};

// Every entry of dir with its kind, contents and modification time.
std::map<std::string, FileState> snapshot_dir(const fs::path& dir) {
    std::map<std::string, FileState> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        struct stat st {};
        EXPECT_EQ(::lstat(e.path().c_str(), &st), 0);
        FileState s{S_ISDIR(st.st_mode), "", st.st_mtim};
        if (!s.directory) {
            std::ifstream in(e.path(), std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            s.bytes = bytes.str();
        }
        out[e.path().filename().string()] = s;
    }
    return out;
}

void expect_unchanged(const std::map<std::string, FileState>& before,
                      const std::map<std::string, FileState>& after) {
    for (const auto& [name, b] : before) {
        auto it = after.find(name);
        ASSERT_NE(it, after.end()) << name;
        EXPECT_EQ(it->second.directory, b.directory) << name;
        EXPECT_EQ(it->second.bytes, b.bytes) << name;
        EXPECT_EQ(it->second.mtime.tv_sec, b.mtime.tv_sec) << name;
        EXPECT_EQ(it->second.mtime.tv_nsec, b.mtime.tv_nsec) << name;
    }
}

// A file (or directory) with an old modification time, so that any write
// would show.
void make_old(const fs::path& p, bool directory) {
    if (directory)
        fs::create_directory(p);
    else
        std::ofstream(p) << "an older journal: " << p.filename().string() << "\n";
    const timespec times[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, p.c_str(), times, 0), 0);
}

class JournalFaultsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/qv-jfaults-XXXXXX";
        root_ = mkdtemp(tmpl);
        work_ = root_ / "work";
        fs::create_directory(work_);
        old_cwd_ = fs::current_path();
        fs::current_path(work_);
        for (const char* name : {"HOME", "XDG_STATE_HOME"}) {
            const char* v = std::getenv(name);
            saved_[name] = v ? std::string("=") + v : "";
        }
        setenv("HOME", (root_ / "home").c_str(), 1);
        unsetenv("XDG_STATE_HOME");
    }
    void TearDown() override {
        fs::current_path(old_cwd_);
        for (const auto& [name, v] : saved_) {
            if (v.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), v.c_str() + 1, 1);
        }
        fs::remove_all(root_);
    }

    // One left click on JOURNAL; true when the journal alert was shown for
    // 4000 ms and erased again.
    bool journal_click_alerts(HeadlessWindow& w) {
        const int panels = w.platform.panel_count();
        const uint64_t start = w.platform.now_ms();
        w.click("jrnl");
        const bool alerted = w.platform.panel_count() == panels + 1 &&
                             std::string(w.platform.panel(panels)) == "RC_jrnlerr";
        if (alerted) {
            EXPECT_GE(w.platform.now_ms() - start, 4000u);
            const qv::Bitmap& alert = w.window->skin().panel();  // as it was last shown
            EXPECT_GT(alert.width, 0);
            EXPECT_TRUE(shows_background(w, qv::kPanelAnchorX, qv::kPanelAnchorY, alert.width,
                                         alert.height));
        } else {
            EXPECT_EQ(w.platform.panel_count(), panels) << "no other panel";
        }
        return alerted;
    }

    fs::path root_, work_, old_cwd_;
    std::map<std::string, std::string> saved_;
};

}  // namespace

TEST_F(JournalFaultsTest, NowhereToCreateTheFileIsShownAndTouchesNothing) {
    // The working directory is gone, and the fallback's parent is a regular
    // file: no privilege lets a file be created in either place.
    make_old(root_ / "state", false);
    setenv("XDG_STATE_HOME", (root_ / "state").c_str(), 1);
    fs::remove_all(work_);
    const auto before = snapshot_dir(root_);
    HeadlessWindow w;
    EXPECT_TRUE(journal_click_alerts(w));
    EXPECT_TRUE(journal_click_alerts(w)) << "each press tries again and says so";
    expect_unchanged(before, snapshot_dir(root_));
    EXPECT_EQ(snapshot_dir(root_).size(), before.size());
    EXPECT_EQ(w.window->calculator().stack_text(0), std::string(kZeroText));
}

TEST_F(JournalFaultsTest, TakenNamesAreNeverReplacedOrTouched) {
    struct Case {
        std::initializer_list<const char*> files;
        std::initializer_list<const char*> directories;
        const char* created;
    } cases[] = {
        {{"tovm0000.jrnl", "tovm0001.jrnl", "tovm0002.jrnl"}, {}, "tovm0003.jrnl"},
        {{"tovm9999.jrnl", "tovm1000.jrnl", "tovm1001.jrnl"}, {}, "tovm1002.jrnl"},
        {{"tovm9999.jrnl"}, {"tovm1000.jrnl"}, "tovm1001.jrnl"},  // a directory at the name
        {{"tovm.jrnl", "tovm0002.jrnl"}, {"tovm0001.jrnl"}, "tovm0003.jrnl"},
        {{"tovm0007x.jrnl", "tovm0008.jrnl"}, {}, "tovm0009.jrnl"},
    };
    for (const Case& c : cases) {
        for (const char* f : c.files) make_old(work_ / f, false);
        for (const char* d : c.directories) make_old(work_ / d, true);
        const auto before = snapshot_dir(work_);
        {
            HeadlessWindow w;
            EXPECT_FALSE(journal_click_alerts(w)) << c.created;
            EXPECT_FALSE(journal_click_alerts(w)) << c.created;
        }
        const auto after = snapshot_dir(work_);
        expect_unchanged(before, after);
        EXPECT_EQ(after.size(), before.size() + 1) << c.created;
        ASSERT_TRUE(after.count(c.created)) << c.created;
        EXPECT_EQ(after.at(c.created).bytes.rfind("\nKESTRALON", 0), 0u) << c.created;
        fs::remove_all(work_);
        fs::create_directory(work_);
        fs::current_path(work_);
    }
}

TEST_F(JournalFaultsTest, FullDiskIsShownAndTheFileKeepsWhatItHad) {
    HeadlessWindow w;
    ASSERT_FALSE(journal_click_alerts(w));
    const fs::path journal = work_ / "tovm0000.jrnl";
    ASSERT_TRUE(fs::exists(journal));
    // The disk fills up under the open journal: its descriptor now writes to
    // /dev/full, which fails every write with ENOSPC.
    int journal_fd = -1;
    for (const auto& e : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (fs::read_symlink(e.path(), ec) == journal) journal_fd = std::stoi(e.path().filename());
    }
    ASSERT_GE(journal_fd, 0);
    const auto before = snapshot_dir(work_);
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    ASSERT_EQ(::dup2(full, journal_fd), journal_fd);
    ::close(full);
    EXPECT_TRUE(journal_click_alerts(w));
    EXPECT_TRUE(journal_click_alerts(w));
    expect_unchanged(before, snapshot_dir(work_));
    EXPECT_EQ(snapshot_dir(work_).size(), 1u);
}

TEST_F(JournalFaultsTest, JournalInTheStateDirectoryIsToldOncePerRun) {
    setenv("XDG_STATE_HOME", (root_ / "state").c_str(), 1);
    fs::remove_all(work_);
    for (int run = 0; run < 2; ++run) {
        HeadlessWindow w;
        qv::Bitmap note;
        char error[256];
        ASSERT_TRUE(w.window->skin().load_panel("RC_jrnlnote", note, error, sizeof error)) << error;
        const int panels = w.platform.panel_count();
        uint64_t start = w.platform.now_ms();
        w.click("jrnl");
        // The notice is shown for 2000 ms during the release, then erased.
        ASSERT_EQ(w.platform.panel_count(), panels + 1) << run;
        EXPECT_STREQ(w.platform.panel(panels), "RC_jrnlnote");
        EXPECT_EQ(w.platform.now_ms() - start, 2000u);
        EXPECT_TRUE(
            shows_background(w, qv::kPanelAnchorX, qv::kPanelAnchorY, note.width, note.height));
        // Later presses of the run write without a word.
        start = w.platform.now_ms();
        w.click("jrnl");
        EXPECT_EQ(w.platform.panel_count(), panels + 1);
        EXPECT_EQ(w.platform.now_ms(), start);
        char name[] = "tovm0000.jrnl";
        name[7] = char('0' + run);
        const std::string journal = (root_ / "state" / "quorvel" / name).string();
        std::ifstream in(journal);
        std::ostringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str().rfind("\nKESTRALON", 0), 0u) << journal;
        EXPECT_NE(text.str().find("TIME: ", text.str().find("TIME: ") + 1), std::string::npos)
            << "two snapshots in " << journal;
    }
}
