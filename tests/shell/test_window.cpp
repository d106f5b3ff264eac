// The window on the headless backend: start-up stages, help panels, the
// close, minimise and speaker keys, the labels and the timers, busy periods
// and the close requests of the window system.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "headless_window.h"
#include "shell/faces.h"
#include "shell/line_render.h"

namespace {

// The canvas equals the background everywhere outside the logo and labels.
void expect_background_outside_logo_and_labels(HeadlessWindow& w) {
    // Checks all 600 rows of the 800-pixel-wide canvas; only the block from column 72 to 599 in
    // rows 8 to 109 goes unchecked, since the logo and the labels are drawn there.
    for (int y = 0; y < 600; ++y) {
        if (y >= 8 && y < 110) {  // logo (72, 8, 100 x 80) and the labels at y 90..110
            EXPECT_TRUE(shows_background(w, 0, y, 72, 1)) << y;
            EXPECT_TRUE(shows_background(w, 600, y, 200, 1)) << y;
            continue;
        }
        EXPECT_TRUE(shows_background(w, 0, y, 800, 1)) << "row " << y;
    }
}

}  // namespace

// Built with false, so the test sees the start-up sequence itself: exactly two cues, and the clock
// standing at the please-wait cue's length, which shows that the ready cue added no waiting time.
TEST(Startup, ReachesTheReadyStateInOrder) {
    HeadlessWindow w(false);
    // Please-wait to its end (the virtual clock ran through it), then the
    // ready cue without waiting.
    ASSERT_EQ(w.platform.cue_count(), 2);
    EXPECT_STREQ(w.platform.cue(0), "RC_plswait");
    EXPECT_STREQ(w.platform.cue(1), "RC_qv_ready");
    EXPECT_EQ(w.platform.now_ms(), uint64_t(w.platform.find_cue("RC_plswait")->duration_ms));
    EXPECT_FALSE(w.window->busy());
    EXPECT_FALSE(w.platform.pointer_visible());
    EXPECT_TRUE(w.window->startup_cue_pending());

    // The pointer appears exactly 1500 ms after that point. At 1499 ms it is still hidden; one
    // more millisecond shows it, clears the pending cue, raises stop_count to one and leaves
    // kTimer1 disabled.
    w.platform.advance(1499, *w.window);
    EXPECT_FALSE(w.platform.pointer_visible());
    w.platform.advance(1, *w.window);
    EXPECT_TRUE(w.platform.pointer_visible());
    EXPECT_FALSE(w.window->startup_cue_pending());
    EXPECT_EQ(w.platform.stop_count(), 1);
    EXPECT_FALSE(w.platform.timer(qv::kTimer1).enabled);
    // No further cue, however long the window stays up.
    w.platform.advance(60000, *w.window);
    EXPECT_EQ(w.platform.cue_count(), 2);
}

// The four lines are compared with the 640 x 28 RC_bcdorz image at x 77, with tops 28 pixels apart
// (167, 195, 223, 251), so the zero lines sit edge to edge.
TEST(Startup, CanvasIsTheBackgroundWithFourOrangeZeroLines) {
    HeadlessWindow w;
    expect_background_outside_logo_and_labels(w);
    const qv::Bitmap& zero = w.window->skin().image("RC_bcdorz");
    for (int top : {167, 195, 223, 251})
        EXPECT_TRUE(qv::same_pixels(w.canvas(), 77, top, zero, 0, 0, 640, 28)) << top;
    // The registers start as aqua zeros.
    EXPECT_EQ(w.window->calculator().memory_register(6).colour_index, 2);
    EXPECT_STREQ(w.window->calculator().memory_register(6).text, kZeroText);
}

// 11 is the length of "EarthDate: ". The click at (410, 95) falls in the label band, and the time
// part must appear within 900 ms of the release.
TEST(Startup, DateLabelShowsTheTimeAfterAClick) {
    HeadlessWindow w;
    EXPECT_EQ(std::strncmp(w.window->date_label().text(), "EarthDate: ", 11), 0);
    EXPECT_EQ(std::strstr(w.window->date_label().text(), ", Time: "), nullptr);
    w.window->on_mouse_press(410, 95, 0);
    w.window->on_mouse_release(410, 95, 0);
    w.platform.advance(900, *w.window);
    EXPECT_NE(std::strstr(w.window->date_label().text(), ", Time: "), nullptr);
}

// (20, 120) lies on no hotspot, so both labels follow the pointer. One pixel inside the sine key,
// they keep "X: 20" and "Y: 120".
TEST(Labels, OnlyMovementOverTheBareWindowUpdatesThem) {
    HeadlessWindow w;
    w.window->on_mouse_motion(20, 120);
    EXPECT_STREQ(w.window->x_label().text(), "X: 20");
    EXPECT_STREQ(w.window->y_label().text(), "Y: 120");
    const qv::Hotspot* sine = qv::find_hotspot("sine");
    w.window->on_mouse_motion(sine->x + 1, sine->y + 1);
    EXPECT_STREQ(w.window->x_label().text(), "X: 20");
}

// key is the hotspot that is pressed, screen is the panel name the platform must record, and (x,
// y) is where that panel lands on the canvas.
struct HelpCase {
    const char* key;
    const char* screen;
    int x, y;
};

class Help : public ::testing::TestWithParam<HelpCase> {};

// Button 1 (the right button) loads exactly one panel on press. The panel must match the canvas
// pixel for pixel at (x, y), and the release must leave only the background outside the logo and
// labels.
TEST_P(Help, RightPressShowsTheScreenAndReleaseRestoresTheBackground) {
    const HelpCase& c = GetParam();
    HeadlessWindow w;
    w.press(c.key, 1);
    ASSERT_EQ(w.platform.panel_count(), 1);
    EXPECT_STREQ(w.platform.panel(0), c.screen);
    qv::Bitmap screen;
    char error[256] = {};
    ASSERT_TRUE(w.window->skin().load_panel(c.screen, screen, error, sizeof error)) << error;
    EXPECT_TRUE(qv::same_pixels(w.canvas(), c.x, c.y, screen, 0, 0, screen.width, screen.height));
    w.release(c.key, 1);
    expect_background_outside_logo_and_labels(w);
}

// Most panels land at (90, 284), but RC_amodeh lands at (92, 286). Several keys share a panel
// (sine and acsc, fcolr3 and x_lbl), and each test is named by its key, so the keys must stay
// unique.
INSTANTIATE_TEST_SUITE_P(
    Keys, Help,
    ::testing::Values(
        HelpCase{"sine", "RC_trigh", 90, 284}, HelpCase{"PaintBox14", "RC_keypadh", 90, 284},
        HelpCase{"math_percent", "RC_percenth", 90, 284}, HelpCase{"e", "RC_ceilfh", 90, 284},
        HelpCase{"angle", "RC_amodeh", 92, 286}, HelpCase{"fcolr3", "RC_colh", 90, 284},
        HelpCase{"diagnolbl", "RC_diagh", 90, 284}, HelpCase{"crsrlbl", "RC_crsrh", 90, 284},
        HelpCase{"jrnl", "RC_jrnlh", 90, 284}, HelpCase{"fixpt", "RC_fixh", 90, 284},
        HelpCase{"k_eulg", "RC_consth", 90, 284}, HelpCase{"math_abs", "RC_signh", 90, 284},
        HelpCase{"drop", "RC_stkoph", 90, 284}, HelpCase{"acoth", "RC_hyph", 90, 284},
        HelpCase{"gamma", "RC_factgh", 90, 284}, HelpCase{"risefact", "RC_rfacth", 90, 284},
        HelpCase{"fallfact", "RC_ffacth", 90, 284}, HelpCase{"lngamma", "RC_fibh", 90, 284},
        HelpCase{"math_int", "RC_inth", 90, 284}, HelpCase{"fracp", "RC_frach", 90, 284},
        HelpCase{"x_inv", "RC_reciph", 90, 284}, HelpCase{"y2x", "RC_logexph", 90, 284},
        HelpCase{"ythrt_x", "RC_pwrth", 90, 284}, HelpCase{"theta", "RC_rpconvh", 90, 284},
        HelpCase{"clr_stk", "RC_xchgh", 90, 284}, HelpCase{"x_lbl", "RC_colh", 90, 284},
        HelpCase{"rtog", "RC_convh", 90, 284}, HelpCase{"recal", "RC_regh", 90, 284},
        HelpCase{"rndm", "RC_randh", 90, 284}, HelpCase{"acsc", "RC_trigh", 90, 284}),
    [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.key); });

// While held, the close key shows the 32 x 42 part of RC_offlbl that starts at x 32. The window
// closes only on release, after RC_qv_now_dis has played for its full length, and the speaker ends
// up off.
TEST(CloseKey, ReleasePlaysTheClosingCueThenCloses) {
    HeadlessWindow w;
    const int cues = w.platform.cue_count();
    w.press("closelbl");
    const qv::Hotspot* h = qv::find_hotspot("closelbl");
    EXPECT_TRUE(qv::same_pixels(w.canvas(), h->x, h->y, w.window->skin().image("RC_offlbl"), 32, 0,
                                32, 42));
    EXPECT_FALSE(w.platform.closed());
    const uint64_t released = w.platform.now_ms();
    w.release("closelbl");
    EXPECT_TRUE(w.platform.closed());
    ASSERT_EQ(w.platform.cue_count(), cues + 1);
    EXPECT_STREQ(w.platform.cue(cues), "RC_qv_now_dis");
    // It closed when the cue had played to its end.
    EXPECT_EQ(w.platform.now_ms() - released,
              uint64_t(w.platform.find_cue("RC_qv_now_dis")->duration_ms));
    EXPECT_FALSE(w.window->speaker_on());
}

// The right click on sine leaves the panel image the size of the help screen. The stale copy goes
// straight onto the platform canvas without passing through the window, so only the close key's
// right press can clear the 364 x 224 area at (90, 284).
TEST(CloseKey, RightButtonErasesThePanelAreaAndStillCloses) {
    HeadlessWindow w;
    w.click("sine", 1);  // the panel image now has the help screen's size
    qv::Bitmap help;
    char error[256] = {};
    ASSERT_TRUE(w.window->skin().load_panel("RC_trigh", help, error, sizeof error)) << error;
    copy_rect(help, 0, 0, help.width, help.height, w.platform.canvas(), 90,
              284);  // something stale
    w.press("closelbl", 1);
    EXPECT_TRUE(shows_background(w, 90, 284, 364, 224));
    w.release("closelbl", 1);
    EXPECT_TRUE(w.platform.closed());
}

// A left click turns the speaker off and shows RC_spkroff, while a right click leaves it as it is.
// With the speaker off, minimise and close add no cue, yet both still act.
TEST(Speaker, OffSilencesMinimiseAndCloseAndTwoClicksRestoreIt) {
    HeadlessWindow w;
    const qv::Hotspot* spkr = qv::find_hotspot("spkr");
    w.click("spkr");
    EXPECT_FALSE(w.window->speaker_on());
    EXPECT_TRUE(qv::same_pixels(w.canvas(), spkr->x, spkr->y, w.window->skin().image("RC_spkroff"),
                                0, 0, 42, 42));
    w.click("spkr", 1);  // no other button toggles it
    EXPECT_FALSE(w.window->speaker_on());
    const int cues = w.platform.cue_count();
    w.click("minim");
    EXPECT_TRUE(w.platform.is_minimised());
    w.click("closelbl");
    EXPECT_EQ(w.platform.cue_count(), cues);
    EXPECT_TRUE(w.platform.closed());

    // A fresh window is needed because the first one is closed; two left clicks bring the speaker
    // back on, and the key shows RC_spkron.
    HeadlessWindow v;
    v.click("spkr");
    v.click("spkr");
    EXPECT_TRUE(v.window->speaker_on());
    EXPECT_TRUE(qv::same_pixels(v.canvas(), spkr->x, spkr->y, v.window->skin().image("RC_spkron"),
                                0, 0, 42, 42));
}

// The press plays RC_minim at once, but the window minimises only on release. After the release,
// the 25 x 29 area at (734, 5) shows the background again.
TEST(MinimiseKey, PressPlaysItsCueBeforeThePressedFace) {
    HeadlessWindow w;
    const int cues = w.platform.cue_count();
    w.press("minim");
    ASSERT_EQ(w.platform.cue_count(), cues + 1);
    EXPECT_STREQ(w.platform.cue(cues), "RC_minim");
    EXPECT_FALSE(w.platform.is_minimised());
    w.release("minim");
    EXPECT_TRUE(w.platform.is_minimised());
    EXPECT_TRUE(shows_background(w, 734, 5, 25, 29));
}

// The right press on sine opens its help panel. The release at (700, 590) must still reach sine,
// because otherwise the panel would stay and the background check would fail.
TEST(Dispatch, ReleaseGoesToTheKeyThatGotThePress) {
    HeadlessWindow w;
    const qv::Hotspot* sine = qv::find_hotspot("sine");
    w.window->on_mouse_press(sine->x + 5, sine->y + 5, 1);
    w.window->on_mouse_release(700, 590, 1);  // released far away
    expect_background_outside_logo_and_labels(w);
}

// Swatch fcolr6 selects colour index 5. Each swatch face is a 32 x 12 slice of its strip, so the
// sixth swatch is taken from x 160 = 5 x 32. While fcolr6 is held, fcolr1 shows its RC_fcollo
// face; after the release it shows its RC_fcolhi face.
TEST(Swatches, PressLightsOneAndSelectsItsColour) {
    HeadlessWindow w;
    w.press("fcolr6");
    EXPECT_EQ(w.window->calculator().selected_colour(), 5);
    const qv::Hotspot* a = qv::find_hotspot("fcolr1");
    const qv::Hotspot* f = qv::find_hotspot("fcolr6");
    EXPECT_TRUE(
        qv::same_pixels(w.canvas(), a->x, a->y, w.window->skin().image("RC_fcollo"), 0, 0, 32, 12));
    EXPECT_TRUE(qv::same_pixels(w.canvas(), f->x, f->y, w.window->skin().image("RC_fcolhi"), 160, 0,
                                32, 12));
    w.release("fcolr6");
    EXPECT_TRUE(
        qv::same_pixels(w.canvas(), a->x, a->y, w.window->skin().image("RC_fcolhi"), 0, 0, 32, 12));
}

// The first left click switches to the blue pointer, and the second returns to the animated one.
TEST(CursorKey, TwoLeftClicksBringBackTheAnimatedPointer) {
    HeadlessWindow w;
    w.click("crsrlbl");
    EXPECT_EQ(w.platform.pointer(), qv::PointerImage::Blue);
    w.click("crsrlbl");
    EXPECT_EQ(w.platform.pointer(), qv::PointerImage::Animated);
}

namespace {

// The headless backend with a clock that moves only when told (advance), so
// that a busy period lasts until the test lets it pass.
class HeldClockPlatform : public qv::HeadlessPlatform {
  public:
    // Does nothing, so waiting on the platform never moves the clock; only advance (through pass)
    // does.
    void settle(qv::PlatformEvents&) override {}
};

struct HeldClockWindow : HeadlessWindowOn<HeldClockPlatform> {
    // Loads and starts; with `ready`, lets the please-wait cue and the
    // start-up timer pass.
    explicit HeldClockWindow(bool ready = true) : HeadlessWindowOn(false) {
        // The please-wait cue and the start-up timer are passed in a single advance.
        if (ready) pass(platform.find_cue("RC_plswait")->duration_ms + qv::kStartupTimerMs);
    }
    void pass(int ms) { platform.advance(ms, *window); }
    // Looks through every cue played since the window was built, comparing names with strcmp.
    bool played(const char* cue) const {
        for (int i = 0; i < platform.cue_count(); ++i)
            if (std::strcmp(platform.cue(i), cue) == 0) return true;
        return false;
    }
};

// How each busy period begins: the keys clicked first, then the key pressed
// (and released, when `release`) that starts it.
struct BusyCase {
    const char* name;
    std::vector<const char*> before;
    const char* key;
    bool release;
};

const BusyCase kBusyCases[] = {
    {"PleaseWait", {}, nullptr, false},
    {"DisplayTest", {"PaintBox7"}, "diagnolbl", false},
    {"ArithmeticAlert", {"PaintBox1", "enterkey", "PaintBox10"}, "mathdiv", true},
    {"FibonacciNotice", {"PaintBox2", "PaintBox12", "PaintBox5"}, "fibgam", false},
    {"MinimiseCue", {}, "minim", false},
    {"ClosingCue", {}, "closelbl", true},
};

class BusyPeriod : public ::testing::TestWithParam<BusyCase> {};

}  // namespace

// A close request of the window system ends the program at once in every
// busy state, without the closing cue; calculator input meanwhile is
// ignored.
TEST_P(BusyPeriod, CloseRequestEndsItAtOnce) {
    const BusyCase& c = GetParam();
    // The window is made ready only when the case has a key; the PleaseWait case stays in its
    // start-up cue.
    HeldClockWindow w(c.key != nullptr);
    for (const char* name : c.before) w.click(name);
    if (c.key) {
        w.press(c.key);
        if (c.release) w.release(c.key);
    }
    ASSERT_TRUE(w.window->busy());
    // After 50 ms the period must still be running, so the ignored click below really lands inside
    // it.
    w.pass(50);
    ASSERT_TRUE(w.window->busy());
    const std::string x_before = w.window->calculator().stack_text(0);
    w.click("PaintBox8");  // ignored
    EXPECT_EQ(w.window->calculator().stack_text(0), x_before);
    // Records the time and the cue count so the quit request can be shown to add neither time nor
    // a cue.
    const uint64_t asked = w.platform.now_ms();
    const int cues = w.platform.cue_count();
    w.window->on_quit_request();
    EXPECT_TRUE(w.platform.closed());
    EXPECT_FALSE(w.window->busy());
    EXPECT_EQ(w.platform.now_ms(), asked);
    EXPECT_EQ(w.platform.cue_count(), cues);  // no cue begins
    EXPECT_FALSE(w.platform.is_minimised());
    // The ClosingCue case played RC_qv_now_dis itself on release, so this check applies only to
    // the other cases.
    if (std::string(c.name) != "ClosingCue") {
        EXPECT_FALSE(w.played("RC_qv_now_dis"));
    }
}

INSTANTIATE_TEST_SUITE_P(States, BusyPeriod, ::testing::ValuesIn(kBusyCases),
                         [](const ::testing::TestParamInfo<BusyCase>& info) {
                             return std::string(info.param.name);
                         });

// At 100 ms per flash, 1000 ms is ten of the sixty flashes. Even if the quit request ends the test
// there, all four levels must hold kZeroText, and RC_diagno must never play.
TEST(BusyPeriod, CloseDuringTheDisplayTestStillLeavesTheStackCleared) {
    HeldClockWindow w;
    w.click("PaintBox7");
    w.click("enterkey");
    w.press("diagnolbl");
    w.pass(1000);  // ten of the sixty flashes
    ASSERT_TRUE(w.window->busy());
    w.window->on_quit_request();
    EXPECT_TRUE(w.platform.closed());
    for (int level = 0; level < 4; ++level)
        EXPECT_STREQ(w.window->calculator().stack_text(level), kZeroText) << level;
    EXPECT_FALSE(w.played("RC_diagno"));
}

// A release sent during the display test is held back, so the key keeps its pressed face, taken
// from x 65 of RC_diaglbl.
TEST(BusyPeriod, ReleaseDuringItIsDeliveredAfterIt) {
    HeldClockWindow w;
    const qv::Hotspot* diag = qv::find_hotspot("diagnolbl");
    const qv::Bitmap& faces = w.window->skin().image("RC_diaglbl");
    w.press("diagnolbl");
    w.pass(300);
    w.release("diagnolbl");  // held until the test ends
    EXPECT_TRUE(
        qv::same_pixels(w.platform.canvas(), diag->x, diag->y, faces, 65, 0, diag->w, diag->h));
    // Passes the whole test: sixty 100 ms flashes, three 400 ms periods and the RC_diagno cue.
    // After that the held release lands, and the face returns to x 0.
    w.pass(60 * 100 + 3 * 400 + w.platform.find_cue("RC_diagno")->duration_ms);
    EXPECT_FALSE(w.window->busy());
    EXPECT_TRUE(
        qv::same_pixels(w.platform.canvas(), diag->x, diag->y, faces, 0, 0, diag->w, diag->h));
    // The window takes keys again.
    w.click("PaintBox8");
    EXPECT_TRUE(w.window->calculator().entry_active());
}

// The window is not ready, and kTimer1 starts only after the please-wait cue ends.
TEST(BusyPeriod, TimerTicksWaitForItsEnd) {
    HeldClockWindow w(false);
    EXPECT_TRUE(w.window->busy());                        // the please-wait cue
    EXPECT_FALSE(w.platform.timer(qv::kTimer1).enabled);  // no first paint yet
    w.pass(w.platform.find_cue("RC_plswait")->duration_ms);
    EXPECT_FALSE(w.window->busy());
    EXPECT_TRUE(w.platform.timer(qv::kTimer1).enabled);
    // The start-up timer comes due while the minimise cue is still playing. Its effect (the
    // pointer shown and stop_count at one) waits until the cue ends.
    w.press("minim");  // its cue outlasts the start-up timer
    w.pass(qv::kStartupTimerMs);
    EXPECT_FALSE(w.platform.pointer_visible());
    EXPECT_EQ(w.platform.stop_count(), 0);  // the minimise cue plays on
    w.pass(w.platform.find_cue("RC_minim")->duration_ms);
    EXPECT_FALSE(w.window->busy());
    EXPECT_TRUE(w.platform.pointer_visible());
    EXPECT_EQ(w.platform.stop_count(), 1);
}
