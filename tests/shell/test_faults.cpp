// Start-up against missing or damaged resources and missing devices: the
// skin names the resource it cannot use, a missing audio device leaves the
// program silent, a missing display stops it with a message and a failure
// status. Nothing crashes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "shell/platform/resources.h"
#include "shell/platform/sdl_platform.h"
#include "shell/skin.h"

namespace {

// The embedded skin with one resource damaged as `damage` says.
enum class Damage { Missing, Truncated, Garbage, WrongSize, Empty };
const char* damaged_name = "";
Damage damage = Damage::Missing;
const unsigned char kGarbage[] = "not an image at all, just some bytes";

bool damaged_lookup(const char* name, qv::ResourceBytes& out) {
    if (std::strcmp(name, damaged_name) != 0)
        return qv::find_named_asset("skin", name, ".png", out);
    switch (damage) {
        case Damage::Missing:
            return false;
        case Damage::Truncated:
            if (!qv::find_named_asset("skin", name, ".png", out)) return false;
            out.size /= 2;
            return true;
        case Damage::Garbage:
            out = {kGarbage, sizeof kGarbage};
            return true;
        case Damage::WrongSize:
            return qv::find_named_asset("skin", "RC_rand", ".png", out);
        case Damage::Empty:
            out = {kGarbage, 0};
            return true;
    }
    return false;
}

struct EnvGuard {
    std::string name, old;
    bool had;
    EnvGuard(const char* n, const char* value) : name(n) {
        const char* v = std::getenv(n);
        had = v != nullptr;
        if (had) old = v;
        setenv(n, value, 1);
    }
    ~EnvGuard() {
        if (had)
            setenv(name.c_str(), old.c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

}  // namespace

TEST(Faults, DamagedSkinResourceStopsTheLoadNamingIt) {
    struct Case {
        const char* name;
        Damage how;
        const char* says;
    } cases[] = {
        {"RC_qvcalcbg", Damage::Missing, "not found"},
        {"RC_trighi", Damage::Missing, "not found"},
        {"RC_ornums", Damage::Truncated, "cannot be decoded"},
        {"RC_divze", Damage::Garbage, "cannot be decoded"},
        {"RC_bcdorz", Damage::Empty, "cannot be decoded"},
        {"RC_fix", Damage::WrongSize, "is 116 x 18, expected 112 x 18"},
        {"RC_jrnlerr", Damage::Missing, "not found"},  // the last one loaded
    };
    for (const Case& c : cases) {
        damaged_name = c.name;
        damage = c.how;
        auto skin = std::make_unique<qv::Skin>();
        char error[256] = {};
        EXPECT_FALSE(skin->load(error, sizeof error, damaged_lookup)) << c.name;
        const std::string message = error;
        EXPECT_NE(message.find(std::string("\"") + c.name + "\""), std::string::npos) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
    // Undamaged, the same lookup loads everything.
    damaged_name = "";
    auto skin = std::make_unique<qv::Skin>();
    char error[256] = {};
    EXPECT_TRUE(skin->load(error, sizeof error, damaged_lookup)) << error;
}

TEST(Faults, NoAudioDeviceLeavesTheProgramSilent) {
    EnvGuard video("SDL_VIDEODRIVER", "dummy");
    EnvGuard audio("SDL_AUDIODRIVER", "nonexistent");
    char error[256] = {};
    std::unique_ptr<qv::Platform> platform = qv::make_sdl_platform(error, sizeof error);
    if (!platform) GTEST_SKIP() << "no dummy video driver in this SDL: " << error;
    ASSERT_TRUE(platform->load(error, sizeof error)) << error;
    platform->play_cue("RC_qv_ready", false);
    platform->play_cue("RC_minim", true);
    platform->stop_cue();
    platform->present();
}

TEST(Faults, NoDisplayIsReportedNotCrashed) {
    EnvGuard video("SDL_VIDEODRIVER", "nonexistent");
    char error[256] = {};
    EXPECT_EQ(qv::make_sdl_platform(error, sizeof error), nullptr);
    EXPECT_NE(std::string(error).find("display"), std::string::npos) << error;

    // The program itself says so on its error stream and fails.
    char self[PATH_MAX] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const std::string program =
        std::string(self).substr(0, std::string(self).rfind('/')) + "/../shell/quorvel";
    if (access(program.c_str(), X_OK) != 0) GTEST_SKIP() << "quorvel not built: " << program;
    const std::string command = program + " 2>&1";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    char text[512] = {};
    const size_t n = std::fread(text, 1, sizeof text - 1, out);
    const int status = pclose(out);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by a signal";
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_EQ(std::string(text, n).rfind("quorvel: cannot start the display", 0), 0u) << text;
}
