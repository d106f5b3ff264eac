// Key-script tokens: numbers typed on the keypad as a user types them, and
// readable and control names with their button prefixes; and the runner
// that plays them as quorvel-keys and the page do.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "headless_window.h"
#include "shell/key_script.h"
#include "shell/platform/headless_platform.h"
#include "shell/script_runner.h"

namespace {

// The actions of one token as text: "PaintBox1 PaintBox11 ..." with a
// button/press/release suffix for anything but a left click.
std::string actions_of(const char* token, bool* ok = nullptr) {
    // Parses one token into at most 128 actions and names each action by its hotspot's control. A
    // left click with both press and release prints bare; anything else gets the button number and
    // d and/or u. For example, right:sine gives "sine/1du".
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
    // The sign key comes after the digits, as a user types a number and then changes its sign.
    EXPECT_EQ(actions_of("-3"), "PaintBox3 PaintBox13");
    EXPECT_EQ(actions_of(".5"), "PaintBox12 PaintBox5");
    // Traced: 6, point, 0, 2, then E, 2, 3. Digit 0 is PaintBox10 and E is PaintBox11.
    EXPECT_EQ(actions_of("6.02E23"),
              "PaintBox6 PaintBox12 PaintBox10 PaintBox2 PaintBox11 PaintBox2 PaintBox3");
    // A minus after E becomes a sign key pressed after E, before the exponent's digits.
    EXPECT_EQ(actions_of("1E-5"), "PaintBox1 PaintBox11 PaintBox13 PaintBox5");
    // Lower-case e marks the exponent as E does, and the plus after it presses no key.
    EXPECT_EQ(actions_of("-9e+2"), "keypad PaintBox13 PaintBox11 PaintBox2");
}

TEST(KeyScript, ControlNamesAndButtonPrefixes) {
    EXPECT_EQ(actions_of("mathadd"), "mathadd");
    EXPECT_EQ(actions_of("right:sine"), "sine/1du");
    EXPECT_EQ(actions_of("middle:enterkey"), "enterkey/2du");
    // down: is a left press with no release, so the action shows button 0 and only d. up: is the
    // matching release.
    EXPECT_EQ(actions_of("down:r03"), "r03/0d");
    EXPECT_EQ(actions_of("up:r03"), "r03/0u");
    // rdown and rup are the same split for the right button.
    EXPECT_EQ(actions_of("rdown:stor"), "stor/1d");
    EXPECT_EQ(actions_of("rup:stor"), "stor/1u");
    EXPECT_EQ(actions_of("e"), "e");  // the floor key, not a number
}

TEST(KeyScript, EveryHotspotIsReachableByBothNames) {
    // kHotspots and kKeyCatalogue are indexed with the same i, so the test passes only when both
    // list the keys in the same order.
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
    // Each readable name gives exactly one action. "SQRT" gives the same key as "sqrt", so that
    // name is matched without regard to case.
    for (const auto& c : cases) EXPECT_EQ(actions_of(c[0]), c[1]) << c[0];
    // Button prefixes combine with readable names as well as with control names.
    EXPECT_EQ(actions_of("right:sin"), "sine/1du");
    EXPECT_EQ(actions_of("down:y^x"), "y2x/0d");
}

TEST(KeyScript, UnknownTokensAreRefused) {
    // Refused tokens include: an unknown name, a prefix with nothing after it, left: (which is not
    // a prefix), E without exponent digits or without a mantissa, two points, lone signs, and the
    // empty token.
    for (const char* bad : {"sine2", "right:", "left:sine", "1E", "1.2.3", "--", "E5", "++", ""}) {
        bool ok = true;
        actions_of(bad, &ok);
        EXPECT_FALSE(ok) << bad;
    }
}

// --- The script runner ---------------------------------------------------------

namespace {

// What a run printed, its exit status and its window's backend.
struct Ran {
    // Starts at -1 so that a run that never finished is told apart from exit status 0 or 1.
    int status = -1;
    std::string out;
    std::string err;
    qv::HeadlessPlatform platform;
};

// Every token must be accepted. The runner's output and error streams are memory streams, and the
// fixed seed makes a random key repeatable.
void run_tokens(const std::vector<const char*>& tokens, Ran& ran,
                qv::ScriptFiles* files = nullptr) {
    qv::KeyScript script;
    for (const char* token : tokens) ASSERT_TRUE(script.add(token)) << token;
    char* out = nullptr;
    char* err = nullptr;
    size_t out_size = 0, err_size = 0;
    std::FILE* out_file = open_memstream(&out, &out_size);
    std::FILE* err_file = open_memstream(&err, &err_size);
    qv::ScriptRun run;
    run.seed = 12345u;
    run.files = files;
    run.out = out_file;
    run.err = err_file;
    ran.status = qv::run_key_script(ran.platform, script, run);
    // open_memstream updates the pointer and size only on flush or close, so both files are closed
    // before the buffers are read. The buffers are then released with free.
    std::fclose(out_file);
    std::fclose(err_file);
    ran.out.assign(out, out_size);
    ran.err.assign(err, err_size);
    std::free(out);
    std::free(err);
}

}  // namespace

TEST(ScriptRunner, BadTokenAddsNothing) {
    qv::KeyScript script;
    ASSERT_TRUE(script.add("12.5"));
    ASSERT_TRUE(script.add("sqrt"));
    const int had = script.count();
    // "12.5" is four keys and "sqrt" is one, so the count is 5.
    EXPECT_EQ(had, 5);
    for (const char* bad : {"sine2", "1.2.3", "right:", ""}) {
        EXPECT_FALSE(script.add(bad)) << bad;
        EXPECT_EQ(script.count(), had) << bad;
    }
    ASSERT_TRUE(script.add("-6.02E-23"));
    // "-6.02E-23" adds five digits, a point, E and two sign keys, which is 9 actions.
    EXPECT_EQ(script.count(), had + 9);
}

// The runner plays what a user's clicks do: the same stack, the same trace
// and the same picture, presented once at the end instead of per key.
TEST(ScriptRunner, PlaysAsClicksDoAndPresentsOnce) {
    Ran ran;
    // 2 enter 0 / divides by zero and raises a panel, then 3 + continues on the same stack.
    run_tokens({"2", "enter", "0", "/", "3", "+"}, ran);
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.err, "");
    Ran empty;
    run_tokens({}, empty);
    // A run with keys presents as often as a run with none, so the keys themselves added no
    // presents.
    EXPECT_EQ(ran.platform.presents(), empty.platform.presents()) << "presented per key";

    HeadlessWindow by_hand;
    // The same keys clicked by hand, presenting after each one, give the reference stack and
    // picture.
    for (const char* name : {"PaintBox2", "enterkey", "PaintBox10", "mathdiv"}) {
        by_hand.click(name);
        by_hand.platform.present();
    }
    // The runner prints each panel it shows as "panel: " followed by the panel's name.
    EXPECT_NE(ran.out.find("panel: RC_divze\n"), std::string::npos) << ran.out;
    for (const char* name : {"PaintBox3", "mathadd"}) {
        by_hand.click(name);
        by_hand.platform.present();
    }
    const Calculator& calc = by_hand.window->calculator();
    EXPECT_NE(ran.out.find(std::string("X: ") + calc.stack_text(0)), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find(std::string("Y: ") + calc.stack_text(1)), std::string::npos) << ran.out;

    // Every pixel but the date label's, which shows the day the test runs.
    const qv::Bitmap& a = ran.platform.canvas();
    const qv::Bitmap& b = by_hand.platform.canvas();
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    int differ = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            // The date label's rectangle is x 400 to 679 and y 84 to 109.
            const bool label = x >= 400 && x < 680 && y >= 84 && y < 110;
            const size_t i = static_cast<size_t>(y) * a.width + x;
            if (!label && a.pixels[i] != b.pixels[i]) ++differ;
        }
    }
    EXPECT_EQ(differ, 0);
}

// The files' hooks run around the keys: before them on the started window
// (a state put there is what the keys work on), after them on the end
// result; a failing after_keys makes the run fail.
TEST(ScriptRunner, FilesHooksRunAroundTheKeys) {
    struct Files : qv::ScriptFiles {
        std::string x_before, x_after;
        bool ok = true;
        // Presses and releases 7 and then enter at each hotspot's centre with button 0. This
        // happens before any script key, so the script's "3 +" works on 7.
        void before_keys(qv::MainWindow& window) override {
            x_before = window.calculator().stack_text(0);
            for (const char* name : {"PaintBox7", "enterkey"}) {
                const qv::Hotspot* h = qv::find_hotspot(name);
                window.on_mouse_press(h->x + h->w / 2, h->y + h->h / 2, 0);
                window.on_mouse_release(h->x + h->w / 2, h->y + h->h / 2, 0);
            }
        }
        bool after_keys(qv::MainWindow& window) override {
            x_after = window.calculator().stack_text(0);
            return ok;
        }
    };
    Files files;
    Ran ran;
    run_tokens({"3", "+"}, ran, &files);
    EXPECT_EQ(ran.status, 0);
    // x_before is read before the presses, while X still holds zero.
    EXPECT_EQ(files.x_before.rfind("+0.000", 0), 0u) << files.x_before;
    EXPECT_EQ(files.x_after.rfind("+1.0000", 0), 0u) << "7 enter 3 + gives 10: " << files.x_after;
    EXPECT_NE(ran.out.find("X: " + files.x_after), std::string::npos) << ran.out;

    Files failing;
    failing.ok = false;
    Ran failed;
    run_tokens({"3"}, failed, &failing);
    // The key itself succeeds, yet after_keys returning false alone gives status 1.
    EXPECT_EQ(failed.status, 1);
}
