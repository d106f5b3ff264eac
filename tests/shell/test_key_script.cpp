// Key-script tokens: numbers typed on the keypad as a user types them, and
// control names with their button prefixes.
#include <gtest/gtest.h>

#include <string>

#include "shell/key_script.h"

namespace {

// The actions of one token as text: "PaintBox1 PaintBox11 ..." with a
// button/press/release suffix for anything but a left click.
std::string actions_of(const char* token, bool* ok = nullptr) {
    qv::KeyAction actions[128];
    int count = 0;
    const bool parsed = qv::parse_key_token(token, actions, 128, count);
    if (ok) *ok = parsed;
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (!out.empty()) out += ' ';
        out += actions[i].hotspot->name;
        const qv::KeyAction& a = actions[i];
        if (a.button != 0 || !a.press || !a.release)
            out += "/" + std::to_string(a.button) + (a.press ? "d" : "") + (a.release ? "u" : "");
    }
    return out;
}

}  // namespace

TEST(KeyScript, NumbersAreTypedKeyByKey) {
    // Keypad Tags: digit n is Tag n (PaintBox10 is 0), E PaintBox11, point PaintBox12, sign
    // PaintBox13.
    EXPECT_EQ(actions_of("12.5"), "PaintBox1 PaintBox2 PaintBox12 PaintBox5");
    EXPECT_EQ(actions_of("-3"), "PaintBox3 PaintBox13");
    EXPECT_EQ(actions_of(".5"), "PaintBox12 PaintBox5");
    EXPECT_EQ(actions_of("6.02E23"),
              "PaintBox6 PaintBox12 PaintBox10 PaintBox2 PaintBox11 PaintBox2 PaintBox3");
    EXPECT_EQ(actions_of("1E-5"), "PaintBox1 PaintBox11 PaintBox13 PaintBox5");
    EXPECT_EQ(actions_of("-9e+2"), "keypad PaintBox13 PaintBox11 PaintBox2");
}

TEST(KeyScript, ControlNamesAndButtonPrefixes) {
    EXPECT_EQ(actions_of("mathadd"), "mathadd");
    EXPECT_EQ(actions_of("right:sine"), "sine/1du");
    EXPECT_EQ(actions_of("middle:enterkey"), "enterkey/2du");
    EXPECT_EQ(actions_of("down:r03"), "r03/0d");
    EXPECT_EQ(actions_of("up:r03"), "r03/0u");
    EXPECT_EQ(actions_of("rdown:stor"), "stor/1d");
    EXPECT_EQ(actions_of("rup:stor"), "stor/1u");
    EXPECT_EQ(actions_of("e"), "e");  // the floor key, not a number
}

TEST(KeyScript, EveryHotspotIsReachable) {
    for (int i = 0; i < qv::kHotspotCount; ++i)
        EXPECT_EQ(actions_of(qv::kHotspots[i].name), qv::kHotspots[i].name);
}

TEST(KeyScript, UnknownTokensAreRefused) {
    for (const char* bad : {"sin", "right:", "left:sine", "1E", "1.2.3", "--", "E5", "+", ""}) {
        bool ok = true;
        actions_of(bad, &ok);
        EXPECT_FALSE(ok) << bad;
    }
}
