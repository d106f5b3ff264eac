// The status keys on a headless window: the display test, the fixed-point
// view of X, the colour swatches with the label recolour, and the pointer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/bcd.h"
#include "shell/key_script.h"
#include "shell/main_window.h"
#include "shell/platform/headless_platform.h"

namespace {

constexpr int kLineLeft = 77;
constexpr int kLineTops[4] = {251, 223, 195, 167};  // X, Y, Z, T
constexpr uint32_t kSeed = 12345u;

// The headless backend, also keeping every wait of the window (each time it
// arms its busy timer) and, at each 100 ms wait, the four stack lines as
// they stand on the canvas.
class RecordingPlatform : public qv::HeadlessPlatform {
  public:
    std::vector<int> waits;
    std::vector<std::vector<uint32_t>> flashes;  // per 100 ms wait: X, Y, Z, T rows

    void set_timer(int id, int ms, bool enabled) override {
        HeadlessPlatform::set_timer(id, ms, enabled);
        if (id != qv::kBusyTimer || !enabled) return;
        waits.push_back(ms);
        if (ms == 100) {
            std::vector<uint32_t> rows;
            for (int level = 0; level < 4; ++level)
                for (int y = 0; y < qv::kLineHeight; ++y)
                    for (int x = 0; x < qv::kLineWidth; ++x)
                        rows.push_back(canvas().at(kLineLeft + x, kLineTops[level] + y));
            flashes.push_back(std::move(rows));
        }
    }
};

class StatusKeysTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = std::make_unique<qv::MainWindow>(platform_);
        char error[512] = {};
        ASSERT_TRUE(window_->load(error, sizeof error)) << error;
        window_->start(kSeed);
        platform_.advance(qv::kStartupTimerMs, *window_);
    }

    void press(const char* name, int button = 0) {
        const qv::Hotspot* h = qv::find_hotspot(name);
        ASSERT_NE(h, nullptr) << name;
        window_->on_mouse_press(h->x + h->w / 2, h->y + h->h / 2, button);
    }
    void release(const char* name, int button = 0) {
        const qv::Hotspot* h = qv::find_hotspot(name);
        ASSERT_NE(h, nullptr) << name;
        window_->on_mouse_release(h->x + h->w / 2, h->y + h->h / 2, button);
    }
    void click(const char* name, int button = 0) {
        press(name, button);
        release(name, button);
    }
    // Types a number on the keypad, as the key scripts do.
    void type(const char* number) {
        qv::KeyAction actions[64];
        int count = 0;
        ASSERT_TRUE(qv::parse_key_token(number, actions, 64, count)) << number;
        qv::play_key_actions(*window_, actions, count);
    }

    const qv::Bitmap& canvas() { return platform_.canvas(); }
    const qv::Skin& skin() { return window_->skin(); }
    Calculator& calc() { return window_->calculator(); }

    // A 640 x 28 line: `base` (or black) with `text` drawn cell by cell in
    // font `colour`, text positions 58 and 59 left out when `skip_guard`.
    qv::Bitmap compose(const char* base, const std::string& text, int colour, bool skip_guard) {
        qv::Bitmap line;
        line.resize(qv::kLineWidth, qv::kLineHeight);
        if (base)
            qv::copy_rect(skin().image(base), 0, 0, qv::kLineWidth, qv::kLineHeight, line, 0, 0);
        const qv::Bitmap& font = skin().font(colour);
        int cell = 0;
        for (size_t p = 0; p < text.size(); ++p) {
            if (skip_guard && (p == 58 || p == 59)) continue;
            const int glyph = static_cast<int>(std::string(qv::kGlyphOrder).find(text[p]));
            qv::copy_rect(font, 10 * glyph, 0, 10, qv::kLineHeight, line, 10 * cell++, 0);
        }
        return line;
    }
    // The stack line of a value as the display shows it: rounded, 64 cells.
    qv::Bitmap stack_line(const BcdNumber& value, int colour) {
        char text[kNumberTextLength + 1];
        char shown[kNumberTextLength + 8];
        bcd_to_number_text(text, value);
        round_display_text(text, shown);
        return compose(nullptr, shown, colour, true);
    }
    bool x_line_is(const qv::Bitmap& line) {
        return qv::same_pixels(canvas(), kLineLeft, kLineTops[0], line, 0, 0, qv::kLineWidth,
                               qv::kLineHeight);
    }
    qv::Bitmap x_line_now() {
        qv::Bitmap out;
        out.resize(qv::kLineWidth, qv::kLineHeight);
        qv::copy_rect(canvas(), kLineLeft, kLineTops[0], qv::kLineWidth, qv::kLineHeight, out, 0,
                      0);
        return out;
    }
    // Everything outside `except` equals `before`.
    bool unchanged_except(const qv::Bitmap& before, const qv::Hotspot& except) {
        for (int y = 0; y < qv::kWindowHeight; ++y)
            for (int x = 0; x < qv::kWindowWidth; ++x) {
                const bool inside = x >= except.x && x < except.x + except.w && y >= except.y &&
                                    y < except.y + except.h;
                if (!inside && canvas().at(x, y) != before.at(x, y)) return false;
            }
        return true;
    }

    RecordingPlatform platform_;
    std::unique_ptr<qv::MainWindow> window_;
};

// The C library generator as the calculator seeds it: one draw discarded.
struct Lcg {
    uint32_t s;
    explicit Lcg(uint32_t seed) : s(seed) { next(); }
    int next() {
        s = s * 22695477u + 1u;
        return int((s >> 16) & 0x7FFF);
    }
};

const BcdNumber* const kFlashConstants[25] = {
    &kZero,       &kOne,       &kTwo,        &kThree, &kE,       &kHalfPi,    &kMinusOne,
    &kHalf,       &kThird,     &kPi,         &kTwoPi, &kE,       &kPiOver180, &k180OverPi,
    &kPiOver200,  &k200OverPi, &kLn2,        &kLn10,  &kLn10Max, &kMaxPos,    &kSqrt2,
    &kGammaLimit, &kSqrt5,     &kEulerGamma, &kPhi};

}  // namespace

TEST_F(StatusKeysTest, DisplayTestFlashesSixtyConstantsThenZeroLinesAndItsCue) {
    type("7");
    click("enterkey");
    type("-2.5");
    click("k_pi");
    click("fcolr3");  // aqua, then Y recoloured
    click("y_lbl");
    platform_.waits.clear();
    const int cues_before = platform_.cue_count();

    press("diagnolbl");
    // 60 flashes: line n := rand() % 4 shows constant rand() % 25 in colour
    // rand() % 7; nothing else on the four lines changes meanwhile.
    Lcg rng(kSeed);
    ASSERT_EQ(platform_.flashes.size(), 60u);
    std::vector<uint32_t> shown = platform_.flashes[0];  // rows as the previous flash left them
    for (int i = 0; i < 60; ++i) {
        const int n = rng.next() % 4;
        const int k = rng.next() % 25;
        const int c = rng.next() % 7;
        const qv::Bitmap want = stack_line(*kFlashConstants[k], c);
        const size_t line_px = size_t(qv::kLineWidth) * qv::kLineHeight;
        for (size_t p = 0; p < line_px; ++p) shown[n * line_px + p] = want.pixels[p];
        if (i == 0) {  // the other lines still hold what the stack showed
            for (int level = 0; level < 4; ++level)
                if (level != n)
                    for (size_t p = 0; p < line_px; ++p)
                        shown[level * line_px + p] = platform_.flashes[0][level * line_px + p];
        }
        ASSERT_EQ(platform_.flashes[i], shown)
            << "flash " << i << ": line " << n << " constant " << k << " colour " << c;
    }
    // Then the zero lines appear X, Y, Z, T 400 ms apart, and the cue plays
    // to its end.
    std::vector<int> want_waits(60, 100);
    want_waits.insert(want_waits.end(), {400, 400, 400});
    want_waits.push_back(platform_.find_cue("RC_diagno")->duration_ms);
    EXPECT_EQ(platform_.waits, want_waits);
    ASSERT_EQ(platform_.cue_count(), cues_before + 1);
    EXPECT_STREQ(platform_.cue(cues_before), "RC_diagno");
    EXPECT_FALSE(window_->busy());

    const qv::Bitmap& orange_zero = skin().image("RC_bcdorz");
    for (int level = 0; level < 4; ++level) {
        EXPECT_TRUE(qv::same_pixels(canvas(), kLineLeft, kLineTops[level], orange_zero, 0, 0,
                                    qv::kLineWidth, qv::kLineHeight))
            << level;
        EXPECT_STREQ(calc().stack_text(level), kZeroText) << level;
        EXPECT_EQ(calc().level(level).colour_index, 0);
        EXPECT_EQ(std::memcmp(&calc().level(level).number, &kZero, sizeof kZero), 0) << level;
    }
    release("diagnolbl");
    // The generator went on from where the test left it.
    EXPECT_EQ(calc().draw_random(), rng.next());
}

TEST_F(StatusKeysTest, FixedPointShowsXWithin38DecimalsOnlyInItsRange) {
    const qv::Hotspot& fixpt = *qv::find_hotspot("fixpt");
    click("k_pi");
    const qv::Bitmap normal = x_line_now();
    press("fixpt");
    EXPECT_TRUE(x_line_is(
        compose("RC_bcdblnk", "+3.14159265358979323846264338327950288420", qv::kWhiteFont, false)));
    release("fixpt");
    EXPECT_TRUE(x_line_is(normal));

    // Exponents -27 .. +20 show; beyond them only the key's face changes.
    const std::string e20 = "+1" + std::string(20, '0') + "." + std::string(38, '0');
    const std::string e_27 = "+0." + std::string(26, '0') + "1" + std::string(11, '0');
    struct Case {
        const char* typed;
        const std::string* fixed;  // nullptr: no view
    } cases[] = {
        {"1E20", &e20},    {"1E-27", &e_27},   {"1E21", nullptr},   {"1E-28", nullptr},
        {"1E30", nullptr}, {"1E-30", nullptr}, {"-1E128", nullptr},
    };
    for (const Case& c : cases) {
        type(c.typed);
        click("enterkey");
        qv::Bitmap before;
        qv::assign_bitmap(canvas(), before);
        press("fixpt");
        if (c.fixed)
            EXPECT_TRUE(x_line_is(compose("RC_bcdblnk", *c.fixed, qv::kWhiteFont, false)))
                << c.typed;
        else
            EXPECT_TRUE(unchanged_except(before, fixpt)) << c.typed;
        release("fixpt");
        EXPECT_TRUE(qv::same_pixels(canvas(), 0, 0, before, 0, 0, 800, 600)) << c.typed;
    }
}

TEST_F(StatusKeysTest, FixedPointDuringAnEntryShowsXsNumberThenTheEntryAgain) {
    type("2");
    click("enterkey");
    type("-5.5");  // typing: X's number is still 2
    ASSERT_TRUE(calc().entry_active());
    const qv::Bitmap entry_line = x_line_now();
    press("fixpt");
    EXPECT_TRUE(x_line_is(
        compose("RC_bcdblnk", "+2.00000000000000000000000000000000000000", qv::kWhiteFont, false)));
    release("fixpt");
    EXPECT_TRUE(x_line_is(entry_line));
    EXPECT_TRUE(calc().entry_active());          // the entry goes on
    EXPECT_STREQ(calc().stack_text(0), "-5.5");  // the typed text is kept
}

TEST_F(StatusKeysTest, SwatchPicksTheLabelColourAndRestsBright) {
    const qv::Bitmap& bright = skin().image("RC_fcolhi");
    const qv::Bitmap& dim = skin().image("RC_fcollo");
    auto swatch_is = [&](int k, const qv::Bitmap& strip) {
        const qv::Hotspot& h = *qv::find_hotspot(("colour" + std::to_string(k + 1)).c_str());
        return qv::same_pixels(canvas(), h.x, h.y, strip, 32 * k, 0, 32, 12);
    };
    // At rest the window shows them bright, as the background has them.
    for (int k = 0; k < 7; ++k) EXPECT_TRUE(swatch_is(k, bright)) << k;
    type("3");
    click("enterkey");
    press("fcolr6");
    for (int k = 0; k < 7; ++k) EXPECT_TRUE(swatch_is(k, k == 5 ? bright : dim)) << k;
    release("fcolr6");
    EXPECT_EQ(calc().selected_colour(), 5);
    for (int k = 0; k < 7; ++k) EXPECT_TRUE(swatch_is(k, bright)) << k;
    const qv::Hotspot& first = *qv::find_hotspot("colour1");
    EXPECT_TRUE(qv::same_pixels(canvas(), first.x, first.y, skin().background(), first.x, first.y,
                                7 * 34, 12));

    BcdNumber three{};
    text_to_bcd("3", three);
    click("x_lbl");
    EXPECT_TRUE(x_line_is(stack_line(three, qv::kWhiteFont)));
    EXPECT_EQ(calc().level(0).colour_index, qv::kWhiteFont);
    EXPECT_EQ(calc().selected_colour(), 5);  // the label reads it, keeps it

    // The right button shows the help and puts X's text back from its number.
    type("8");
    ASSERT_TRUE(calc().entry_active());
    const int panels = platform_.panel_count();
    press("fcolr2", 1);
    ASSERT_EQ(platform_.panel_count(), panels + 1);
    EXPECT_STREQ(platform_.panel(panels), "RC_colh");
    EXPECT_EQ(calc().selected_colour(), 5);
    char text[kNumberTextLength + 1];
    bcd_to_number_text(text, calc().level(0).number);
    EXPECT_STREQ(calc().level(0).text, text);
    release("fcolr2", 1);
}

TEST_F(StatusKeysTest, CursorAlternatesThePointerOnEachLeftRelease) {
    EXPECT_EQ(platform_.pointer(), qv::PointerImage::Animated);
    click("crsrlbl", 1);  // help only
    EXPECT_EQ(platform_.pointer(), qv::PointerImage::Animated);
    press("crsrlbl");
    EXPECT_EQ(platform_.pointer(), qv::PointerImage::Animated);  // the release switches
    release("crsrlbl");
    EXPECT_EQ(platform_.pointer(), qv::PointerImage::Blue);
    click("crsrlbl", 2);
    EXPECT_EQ(platform_.pointer(), qv::PointerImage::Animated);
}
