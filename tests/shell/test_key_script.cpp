// Key-script tokens: numbers typed on the keypad as a user types them, and
// readable and control names with their button prefixes.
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
        out += key_info(actions[i].hotspot->id).control;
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

TEST(KeyScript, EveryHotspotIsReachableByBothNames) {
    for (int i = 0; i < qv::kHotspotCount; ++i) {
        const KeyInfo& k = key_info(qv::kHotspots[i].id);
        EXPECT_EQ(actions_of(kKeyCatalogue[i].control), kKeyCatalogue[i].control);
        // Digits typed by name are numbers, typed on the same keypad key.
        EXPECT_EQ(actions_of(k.name), kKeyCatalogue[i].control) << k.name;
        if (k.alias) {
            EXPECT_EQ(actions_of(k.alias), kKeyCatalogue[i].control) << k.alias;
        }
    }
}

TEST(KeyScript, ReadableNamesOfTheKeys) {
    const char* const cases[][2] = {
        {"eex", "PaintBox11"},
        {"chs", "PaintBox13"},
        {"bksp", "PaintBox14"},
        {"enter", "enterkey"},
        {"clr", "clr"},
        {"/", "mathdiv"},
        {"*", "mathmul"},
        {"-", "mathsub"},
        {"+", "mathadd"},
        {"div", "mathdiv"},
        {"mul", "mathmul"},
        {"sub", "mathsub"},
        {"add", "mathadd"},
        {"pi", "k_pi"},
        {"const-e", "k_e"},
        {"phi", "k_phi"},
        {"const-gamma", "k_eulg"},
        {"-abs", "math_neg"},
        {"+/-", "math_chs"},
        {"abs", "math_abs"},
        {"%", "math_percent"},
        {"rollup", "rollup"},
        {"rolldown", "rolldn"},
        {"sin", "sine"},
        {"cos", "cosine"},
        {"tan", "tang"},
        {"acot", "acot"},
        {"acoth", "acoth"},
        {"n!", "bang_op"},
        {"risefact", "risefact"},
        {"fallfact", "fallfact"},
        {"gamma", "gamma"},
        {"lngamma", "lngamma"},
        {"fib", "fibgam"},
        {"int", "math_int"},
        {"frac", "fracpm"},
        {"+frac", "fracp"},
        {"1/x", "x_inv"},
        {"ceil", "ceil"},
        {"floor", "e"},
        {"2^x", "logexp"},
        {"e^x", "e2x"},
        {"10^x", "ten2x"},
        {"y^x", "y2x"},
        {"log2", "log2"},
        {"ln", "loge"},
        {"log10", "log10"},
        {"logy", "logy"},
        {"x^2", "pow_rt"},
        {"x^3", "cubex"},
        {"x^y", "x2y"},
        {"sqrt", "sqrt_x"},
        {"cbrt", "crtx"},
        {"yroot", "ythrt_x"},
        {"to-polar", "rectpol"},
        {"to-rect", "p2r"},
        {"r", "hyp"},
        {"theta", "theta"},
        {"t<>x", "stk_t"},
        {"z<>x", "stk_z"},
        {"x<>y", "stk_y"},
        {"clrstk", "clr_stk"},
        {"label-t", "t_lbl"},
        {"label-x", "x_lbl"},
        {"colour1", "fcolr1"},
        {"colour7", "fcolr7"},
        {"deg-rad", "dtor"},
        {"rad-deg", "rtod"},
        {"deg-grad", "dtog"},
        {"grad-deg", "gtod"},
        {"rad-grad", "rtog"},
        {"r15", "r15"},
        {"sto", "stor"},
        {"rcl", "recal"},
        {"journal", "jrnl"},
        {"diagnose", "diagnolbl"},
        {"fixed", "fixpt"},
        {"cursor", "crsrlbl"},
        {"random", "rndm"},
        {"angle", "angle"},
        {"speaker", "spkr"},
        {"minimise", "minim"},
        {"close", "closelbl"},
        {"SQRT", "sqrt_x"},
    };
    for (const auto& c : cases) EXPECT_EQ(actions_of(c[0]), c[1]) << c[0];
    EXPECT_EQ(actions_of("right:sin"), "sine/1du");
    EXPECT_EQ(actions_of("down:y^x"), "y2x/0d");
}

TEST(KeyScript, UnknownTokensAreRefused) {
    for (const char* bad : {"sine2", "right:", "left:sine", "1E", "1.2.3", "--", "E5", "++", ""}) {
        bool ok = true;
        actions_of(bad, &ok);
        EXPECT_FALSE(ok) << bad;
    }
}
