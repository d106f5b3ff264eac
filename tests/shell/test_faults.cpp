// Start-up against missing or damaged resources and missing devices: the
// skin's start-up check names the resource it cannot use, a missing audio
// device leaves the program silent, a missing display stops it with a message
// and a failure status. Nothing crashes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "shell/platform/headless_platform.h"
#include "shell/platform/png_crc.h"
#include "shell/platform/resources.h"
#include "shell/platform/sdl_platform.h"
#include "shell/skin.h"

namespace {

// The embedded skin with one resource damaged as `damage` says.
enum class Damage { Missing, Truncated, Garbage, WrongSize, Empty, FlippedByte, BadPixels };
const char* damaged_name = "";
Damage damage = Damage::Missing;
const unsigned char kGarbage[] = "not an image at all, just some bytes";
std::vector<unsigned char> damaged_copy;

uint32_t be32(const unsigned char* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}

// A copy of a PNG with the first byte of its compressed pixels (the zlib
// header) changed; with
// `fix_checksum` the chunk's CRC is recomputed, so that only decoding the
// pixels can tell.
bool damage_pixels(const qv::ResourceBytes& png, bool fix_checksum, qv::ResourceBytes& out) {
    damaged_copy.assign(png.data, png.data + png.size);
    for (size_t at = 8; at + 12 <= damaged_copy.size();) {
        unsigned char* chunk = damaged_copy.data() + at;
        const uint32_t length = be32(chunk);
        if (std::memcmp(chunk + 4, "IDAT", 4) == 0 && length > 8) {
            chunk[8] ^= 0x5A;
            if (fix_checksum) {
                const uint32_t crc = qv::png_crc32(0, chunk + 4, 4 + length);
                unsigned char* at_crc = chunk + 8 + length;
                for (int i = 0; i < 4; ++i)
                    at_crc[i] = static_cast<unsigned char>(crc >> (24 - 8 * i));
            }
            out = {damaged_copy.data(), damaged_copy.size()};
            return true;
        }
        at += 12 + length;
    }
    return false;
}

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
        case Damage::FlippedByte:
        case Damage::BadPixels: {
            qv::ResourceBytes png;
            return qv::find_named_asset("skin", name, ".png", png) &&
                   damage_pixels(png, damage == Damage::BadPixels, out);
        }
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
    // Start-up decodes only the background, but checks every resource: the
    // help and alert screens and the images decoded later fail here too.
    struct Case {
        const char* name;
        Damage how;
        const char* says;
    } cases[] = {
        {"RC_qvcalcbg", Damage::Missing, "not found"},
        {"RC_qvcalcbg", Damage::BadPixels, "cannot be decoded"},  // the one decoded
        {"RC_trighi", Damage::Missing, "not found"},
        {"RC_ornums", Damage::Truncated, "is damaged: truncated"},
        {"RC_divze", Damage::Garbage, "is damaged: not a PNG"},
        {"RC_bcdorz", Damage::Empty, "is damaged: not a PNG"},
        {"RC_trigh", Damage::FlippedByte, "is damaged: checksum mismatch in IDAT"},
        {"RC_numkhi", Damage::FlippedByte, "is damaged: checksum mismatch in IDAT"},
        {"RC_fix", Damage::WrongSize, "is 116 x 18, expected 112 x 18"},
        {"RC_fibint", Damage::WrongSize, "is 116 x 18, expected 364 x 224"},
        {"RC_jrnlerr", Damage::Missing, "not found"},  // the last one checked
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

TEST(Faults, PixelsThatPassTheCheckButCannotBeDecodedFailWhenDrawn) {
    // A resource whose checksums agree but whose compressed pixels are bad
    // is only found out when decoded: a screen when it is shown, an image
    // when it is first drawn from. Neither stops the program.
    struct Case {
        const char* name;
        bool screen;
    } cases[] = {{"RC_divze", true}, {"RC_numkhi", false}};
    for (const Case& c : cases) {
        damaged_name = c.name;
        damage = Damage::BadPixels;
        auto skin = std::make_unique<qv::Skin>();
        char error[256] = {};
        ASSERT_TRUE(skin->load(error, sizeof error, damaged_lookup)) << error;
        if (c.screen) {
            qv::Bitmap panel;
            EXPECT_FALSE(skin->load_panel(c.name, panel, error, sizeof error));
            EXPECT_NE(std::string(error).find("\"RC_divze\" cannot be decoded"), std::string::npos)
                << error;
            EXPECT_EQ(panel.width * panel.height, 0);
            EXPECT_TRUE(skin->load_panel("RC_domain", panel, error, sizeof error)) << error;
        } else {
            testing::internal::CaptureStderr();
            EXPECT_EQ(skin->image(c.name).width, 0);
            EXPECT_EQ(skin->image(c.name).width, 0);  // reported once
            const std::string said = testing::internal::GetCapturedStderr();
            EXPECT_NE(said.find("\"RC_numkhi\" cannot be decoded"), std::string::npos) << said;
            EXPECT_EQ(said.find("cannot be decoded"), said.rfind("cannot be decoded")) << said;
            EXPECT_EQ(skin->image("RC_numkmd").width, 768);
        }
    }
    damaged_name = "";
}

TEST(Faults, StartupFailureIsShownToTheUserAsWellAsOnStderr) {
    qv::HeadlessPlatform platform;
    testing::internal::CaptureStderr();
    qv::report_startup_error(platform, "quorvel", "resource \"RC_trigh\" is damaged: truncated");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "quorvel: resource \"RC_trigh\" is damaged: truncated\n");
    EXPECT_STREQ(platform.shown_error(), "resource \"RC_trigh\" is damaged: truncated");
}

TEST(Faults, NoAudioDeviceLeavesTheProgramSilentWithOneLineSayingSo) {
    // "nonexistent" never opens; "alsa" on a machine without a sound card
    // fails after the library has printed its configuration errors, which
    // must not reach stderr. Where ALSA does find a card, nothing is said.
    const char* drivers[] = {"nonexistent", "alsa"};
    for (const char* driver : drivers) {
        EnvGuard video("SDL_VIDEODRIVER", "dummy");
        EnvGuard audio("SDL_AUDIODRIVER", driver);
        char error[256] = {};
        std::unique_ptr<qv::Platform> platform = qv::make_sdl_platform(error, sizeof error);
        if (!platform) GTEST_SKIP() << "no dummy video driver in this SDL: " << error;
        testing::internal::CaptureStderr();
        const bool loaded = platform->load(error, sizeof error);
        const std::string said = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(loaded) << error;
        // Every line is the program's own; one says that sound is off.
        int sound_off = 0;
        std::istringstream lines(said);
        for (std::string line; std::getline(lines, line);) {
            EXPECT_EQ(line.rfind("quorvel: ", 0), 0u) << driver << ": " << line;
            sound_off += line.rfind("quorvel: sound is off (", 0) == 0;
        }
        if (std::string(driver) == "nonexistent")
            EXPECT_EQ(sound_off, 1) << said;
        else
            EXPECT_LE(sound_off, 1) << said;
        platform->play_cue("RC_qv_ready");
        EXPECT_GT(platform->play_cue("RC_minim"), 0);
        platform->stop_cue();
        platform->present();
    }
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
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(std::string(text, n).rfind("quorvel: no display could be opened", 0), 0u) << text;
}

TEST(Faults, DamagedBuildStopsAtStartNamingTheResource) {
    // A copy of the window program with one byte of an embedded help screen
    // changed: the start-up check finds it although the screen is not
    // decoded before it is shown. The message box is suppressed.
    char self[PATH_MAX] = {};
    ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
    const std::string dir = std::string(self).substr(0, std::string(self).rfind('/'));
    const std::string program = dir + "/../shell/quorvel";
    if (access(program.c_str(), X_OK) != 0) GTEST_SKIP() << "quorvel not built: " << program;
    auto read_all = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    std::string binary = read_all(program);
    const std::string png = read_all(QV_SOURCE_DIR "/assets/skin/rc_trigh.png");
    const size_t at = binary.find(png);
    ASSERT_NE(at, std::string::npos) << "rc_trigh.png is not embedded as it stands";
    binary[at + png.size() / 2] ^= 0x01;
    const std::string damaged = dir + "/quorvel_damaged_build";
    {
        std::ofstream out(damaged, std::ios::binary);
        out << binary;
    }
    ASSERT_EQ(chmod(damaged.c_str(), 0755), 0);

    const std::string command =
        "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
        "QUORVEL_NO_MESSAGE_BOX=1 " +
        damaged + " 2>&1";
    FILE* out = popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    char text[1024] = {};
    const size_t n = std::fread(text, 1, sizeof text - 1, out);
    const int status = pclose(out);
    std::remove(damaged.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "killed by a signal";
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(std::string(text, n).find("quorvel: resource \"RC_trigh\" is damaged: checksum "
                                        "mismatch in IDAT\n"),
              std::string::npos)
        << text;
}
