// The kept session on disk: saved and read back, damaged, cut-short and
// newer files set aside under a state.bad name that never overwrites an
// earlier one, and the keep-state setting of quorvel.conf.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "calc/state_text.h"
#include "shell/kept_state.h"

namespace {

// Each test gets a fresh directory under /tmp with the kept file at dir/state. TearDown removes
// the whole directory, set-aside files included.
struct KeptStateTest : ::testing::Test {
    std::string dir;
    std::string path;
    void SetUp() override {
        char templ[] = "/tmp/qv-kept-XXXXXX";
        ASSERT_NE(::mkdtemp(templ), nullptr);
        dir = templ;
        path = dir + "/state";
    }
    void TearDown() override {
        std::string cmd = "rm -rf '" + dir + "'";
        EXPECT_EQ(std::system(cmd.c_str()), 0);
    }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(dir + "/" + name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(dir + "/" + name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool exists(const std::string& name) const {
        struct stat st;
        return ::stat((dir + "/" + name).c_str(), &st) == 0;
    }
    // Loads with the reports captured.
    qv::KeptStateLoad load(CalcState& out, std::string& report) const {
        // Reports go to an anonymous temporary file. After the load it is rewound and only its
        // first line, at most 511 characters, is kept. An empty report means nothing was written.
        std::FILE* err = std::tmpfile();
        const qv::KeptStateLoad r = qv::load_kept_state(path.c_str(), out, "quorvel", err);
        std::rewind(err);
        char buf[512] = {};
        report = std::fgets(buf, sizeof buf, err) ? buf : "";
        std::fclose(err);
        return r;
    }
};

// Differs from initial_state in angle mode, selected colour and register 9. A round trip or an
// untouched `out` can therefore be told apart from a fresh start.
CalcState some_state() {
    CalcState s = initial_state();
    s.angle_mode = AngleMode::Grads;
    s.selected_colour = 5;
    s.register_in_use[9] = true;
    s.registers[9].colour_index = 4;
    return s;
}

TEST_F(KeptStateTest, SavedStateReadsBackAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(qv::save_kept_state(path.c_str(), some_state()));
    CalcState back = initial_state();
    std::string report;
    EXPECT_EQ(load(back, report), qv::KeptStateLoad::Loaded);
    EXPECT_TRUE(same_state(back, some_state()));
    EXPECT_EQ(report, "");
    // Exactly one entry must remain in the directory after a save: the state file itself.
    EXPECT_EQ(std::system(("test $(ls '" + dir + "' | wc -l) -eq 1").c_str()), 0);
}

TEST_F(KeptStateTest, NoFileStartsFromZeroSilently) {
    CalcState out = some_state();
    std::string report;
    // Missing leaves `out` exactly as it was passed in and writes no report.
    EXPECT_EQ(load(out, report), qv::KeptStateLoad::Missing);
    EXPECT_TRUE(same_state(out, some_state()));
    EXPECT_EQ(report, "");
}

TEST_F(KeptStateTest, DamagedCutShortAndNewerFilesAreSetAsideInTurn) {
    char good[kStateTextSize];
    // state_to_text fills `good` and returns the length used, which sizes the string.
    const std::string text(good, state_to_text(some_state(), good));
    // There are four kinds of bad file: foreign text, a valid file cut to a third, a version-99
    // header, and text longer than kStateTextSize.
    const std::string bad[] = {
        "not a state\n",
        text.substr(0, text.size() / 3),
        "quorvel state 99\nanything a later version writes\n",
        std::string(kStateTextSize + 10, 'x'),
    };
    // Each earlier set-aside file still exists when the next one is made, so the name moves to the
    // next free suffix in turn.
    const char* const kept_as[] = {"state.bad", "state.bad.1", "state.bad.2", "state.bad.3"};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        write("state", bad[i]);
        CalcState out = initial_state();
        std::string report;
        EXPECT_EQ(load(out, report), qv::KeptStateLoad::SetAside);
        EXPECT_TRUE(same_state(out, initial_state()));
        EXPECT_FALSE(exists("state"));
        EXPECT_EQ(read(kept_as[i]), bad[i]);  // nothing lost, nothing overwritten
        EXPECT_NE(report.find("starting from zero"), std::string::npos) << report;
        EXPECT_NE(report.find(kept_as[i]), std::string::npos) << report;
        // Only the version-99 file (i == 2) is reported as coming from a newer version; the other
        // three are reported as damaged.
        EXPECT_NE(report.find(i == 2 ? "newer version" : "damaged"), std::string::npos) << report;
        EXPECT_EQ(report.back(), '\n');
    }
    // After all four rounds, the first set-aside file still holds the first bad text.
    EXPECT_EQ(read("state.bad"), bad[0]);
}

TEST_F(KeptStateTest, ConfigurationTurnsItOnOnlyWhenAsked) {
    struct Case {
        const char* text;
        bool keep;
        bool reported;
    };
    // The last keep-state line wins. Spaces and comment lines are ignored. A value other than
    // true, or a missing "=", turns keeping off and is reported. An unknown key is neither used
    // nor reported.
    const Case cases[] = {
        {"", false, false},
        {"keep-state = true\n", true, false},
        {"# a comment\n  keep-state=true  \n", true, false},
        {"keep-state = true\nkeep-state = false\n", false, false},
        {"keep-state = yes\n", false, true},
        {"keep-state\n", false, true},
        {"colour-scheme = dark\n", false, false},  // another version's setting
    };
    for (const Case& c : cases) {
        write("quorvel.conf", c.text);
        std::FILE* err = std::tmpfile();
        EXPECT_EQ(qv::config_keeps_state((dir + "/quorvel.conf").c_str(), err), c.keep) << c.text;
        // A positive ftell means something was written to err.
        EXPECT_EQ(std::ftell(err) > 0, c.reported) << c.text;
        std::fclose(err);
    }
    // A missing configuration file means keeping stays off.
    EXPECT_FALSE(qv::config_keeps_state((dir + "/missing.conf").c_str(), stderr));
}

}  // namespace
