// The keyboard: SDL keys to calculator keys, and key events driven through
// the SDL window backend on the dummy video driver into the real window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "headless_window.h"
#include "shell/keyboard.h"
#include "shell/main_window.h"
#include "shell/platform/display_scale.h"
#include "shell/platform/sdl_keys.h"
#include "shell/platform/sdl_platform.h"

namespace {

using qv::KeyInput;

// The SDL window on the dummy driver, started up to its first paint (the
// synchronous please-wait cue of the showing stage is skipped).
struct DummyWindow {
    std::unique_ptr<qv::Platform> platform;
    std::unique_ptr<qv::MainWindow> window;

    DummyWindow() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        char error[512] = {};
        platform = qv::make_sdl_platform(error, sizeof error);
        if (!platform) ADD_FAILURE() << error;
        if (!platform) return;
        window = std::make_unique<qv::MainWindow>(*platform);
        EXPECT_TRUE(window->load(error, sizeof error)) << error;
        window->form_create(7u);
        window->first_paint();
    }

    // Queues a key-down and key-up (or only one of them) of `key`.
    static void key(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool down = true, bool up = true,
                    Uint8 repeat = 0) {
        SDL_Event e{};
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        if (down) {
            e.type = SDL_KEYDOWN;
            e.key.state = SDL_PRESSED;
            SDL_PushEvent(&e);
        }
        if (up) {
            e.type = SDL_KEYUP;
            e.key.state = SDL_RELEASED;
            e.key.repeat = 0;
            SDL_PushEvent(&e);
        }
    }

    // Runs the event loop over everything queued, then a quit request.
    void run() {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        platform->run(*window);
    }

    const char* x() { return window->calculator().stack_text(0); }
    const char* y() { return window->calculator().stack_text(1); }
};

}  // namespace

TEST(KeyMap, SdlKeysToCalculatorKeys) {
    struct Case {
        SDL_Keycode key;
        Uint16 mod;
        int expected;  // a KeyInput, or -1: ignored
    };
    auto k = [](KeyInput key) { return static_cast<int>(key); };
    const Case kCases[] = {
        {SDLK_0, KMOD_NONE, k(KeyInput::Digit0)},
        {SDLK_9, KMOD_NONE, k(KeyInput::Digit9)},
        {SDLK_KP_0, KMOD_NUM, k(KeyInput::Digit0)},
        {SDLK_KP_1, KMOD_NONE, k(KeyInput::Digit1)},
        {SDLK_KP_9, KMOD_NONE, k(KeyInput::Digit9)},
        {SDLK_PERIOD, KMOD_NONE, k(KeyInput::Point)},
        {SDLK_KP_PERIOD, KMOD_NONE, k(KeyInput::Point)},
        {SDLK_e, KMOD_NONE, k(KeyInput::Exponent)},
        {SDLK_e, KMOD_LSHIFT, k(KeyInput::Exponent)},
        {SDLK_n, KMOD_NONE, k(KeyInput::Sign)},
        {SDLK_BACKSPACE, KMOD_NONE, k(KeyInput::Backspace)},
        {SDLK_RETURN, KMOD_NONE, k(KeyInput::Enter)},
        {SDLK_KP_ENTER, KMOD_NONE, k(KeyInput::Enter)},
        {SDLK_PLUS, KMOD_NONE, k(KeyInput::Add)},
        {SDLK_EQUALS, KMOD_RSHIFT, k(KeyInput::Add)},
        {SDLK_KP_PLUS, KMOD_NONE, k(KeyInput::Add)},
        {SDLK_MINUS, KMOD_NONE, k(KeyInput::Subtract)},
        {SDLK_KP_MINUS, KMOD_NONE, k(KeyInput::Subtract)},
        {SDLK_ASTERISK, KMOD_NONE, k(KeyInput::Multiply)},
        {SDLK_8, KMOD_LSHIFT, k(KeyInput::Multiply)},
        {SDLK_KP_MULTIPLY, KMOD_NONE, k(KeyInput::Multiply)},
        {SDLK_SLASH, KMOD_NONE, k(KeyInput::Divide)},
        {SDLK_KP_DIVIDE, KMOD_NONE, k(KeyInput::Divide)},
        {SDLK_ESCAPE, KMOD_NONE, k(KeyInput::Clear)},
        {SDLK_c, KMOD_LCTRL, k(KeyInput::Copy)},
        {SDLK_v, KMOD_RCTRL, k(KeyInput::Paste)},
        {SDLK_z, KMOD_LCTRL, k(KeyInput::Undo)},
        {SDLK_z, KMOD_LCTRL | KMOD_LSHIFT, k(KeyInput::Redo)},
        {SDLK_y, KMOD_RCTRL, k(KeyInput::Redo)},
        // ignored
        {SDLK_c, KMOD_NONE, -1},
        {SDLK_EQUALS, KMOD_NONE, -1},
        {SDLK_1, KMOD_LSHIFT, -1},
        {SDLK_SLASH, KMOD_LSHIFT, -1},
        {SDLK_MINUS, KMOD_LSHIFT, -1},
        {SDLK_2, KMOD_LCTRL, -1},
        {SDLK_v, KMOD_LCTRL | KMOD_LSHIFT, -1},
        {SDLK_y, KMOD_LCTRL | KMOD_LSHIFT, -1},
        {SDLK_z, KMOD_NONE, -1},
        {SDLK_2, KMOD_LALT, -1},
        {SDLK_e, KMOD_LGUI, -1},
        {SDLK_a, KMOD_NONE, -1},
        {SDLK_SPACE, KMOD_NONE, -1},
    };
    for (const Case& c : kCases) {
        KeyInput got = KeyInput::Paste;
        const bool mapped = qv::map_sdl_key(c.key, c.mod, got);
        EXPECT_EQ(mapped ? static_cast<int>(got) : -1, c.expected)
            << SDL_GetKeyName(c.key) << " mod " << c.mod;
    }
}

TEST(KeyMap, EachCalculatorKeyHasItsHotspot) {
    struct Case {
        KeyInput key;
        const char* control;
    };
    const Case kCases[] = {
        {KeyInput::Digit0, "PaintBox10"},   {KeyInput::Digit1, "PaintBox1"},
        {KeyInput::Digit8, "PaintBox8"},    {KeyInput::Digit9, "keypad"},
        {KeyInput::Exponent, "PaintBox11"}, {KeyInput::Point, "PaintBox12"},
        {KeyInput::Sign, "PaintBox13"},     {KeyInput::Backspace, "PaintBox14"},
        {KeyInput::Enter, "enterkey"},      {KeyInput::Add, "mathadd"},
        {KeyInput::Subtract, "mathsub"},    {KeyInput::Multiply, "mathmul"},
        {KeyInput::Divide, "mathdiv"},      {KeyInput::Clear, "clr"},
    };
    for (const Case& c : kCases) {
        const qv::Hotspot* h = qv::key_hotspot(c.key);
        ASSERT_NE(h, nullptr) << c.control;
        EXPECT_STREQ(h->name, c.control);
    }
    EXPECT_EQ(qv::key_hotspot(KeyInput::Copy), nullptr);
    EXPECT_EQ(qv::key_hotspot(KeyInput::Paste), nullptr);
    EXPECT_EQ(qv::key_hotspot(KeyInput::Undo), nullptr);
    EXPECT_EQ(qv::key_hotspot(KeyInput::Redo), nullptr);
}

TEST(DisplayScale, DoubledOnHighDensityWhenItFits) {
    EXPECT_EQ(qv::choose_display_scale(nullptr, 96, 1920, 1080), 1);
    EXPECT_EQ(qv::choose_display_scale(nullptr, 191.9f, 3840, 2160), 1);
    EXPECT_EQ(qv::choose_display_scale(nullptr, 192, 3840, 2160), 2);
    EXPECT_EQ(qv::choose_display_scale(nullptr, 220, 1600, 1100), 1);  // would not fit
    EXPECT_EQ(qv::choose_display_scale("2", 96, 800, 600), 2);
    EXPECT_EQ(qv::choose_display_scale("1", 300, 3840, 2160), 1);
    EXPECT_EQ(qv::choose_display_scale("3", 300, 3840, 2160),
              2);  // not a choice: the display decides
    EXPECT_EQ(qv::choose_display_scale("", 96, 3840, 2160), 1);
}

TEST(SdlKeyboard, TwoEnterThreePlusGivesFive) {
    DummyWindow w;
    ASSERT_TRUE(w.window);
    w.key(SDLK_2);
    w.key(SDLK_RETURN);
    w.key(SDLK_3);
    w.key(SDLK_KP_PLUS);
    w.run();
    EXPECT_STREQ(w.x(), "+5.000000000000000000000000000000000000000000000000000000000E+0000");
    EXPECT_STREQ(w.y(), kZeroText);
}

TEST(SdlKeyboard, RepeatsAreIgnoredAndAKeyUpEndsWhatItsKeyDownStarted) {
    DummyWindow w;
    ASSERT_TRUE(w.window);
    w.key(SDLK_4, KMOD_NONE, true, false);
    w.key(SDLK_4, KMOD_NONE, true, false, 1);  // auto-repeat
    w.key(SDLK_5, KMOD_NONE, true, true);      // a second key while 4 is held
    w.key(SDLK_4, KMOD_NONE, false, true);
    w.key(SDLK_8, KMOD_LSHIFT, true, false);  // "*" ...
    w.key(SDLK_8, KMOD_NONE, false, true);    // ... released after Shift
    w.key(SDLK_6);
    w.run();
    const Calculator& c = w.window->calculator();
    EXPECT_TRUE(c.entry_active());
    EXPECT_STREQ(c.entry_text(), " 6");
    EXPECT_STREQ(w.y(),
                 "+0.000000000000000000000000000000000000000000000000000000000E+0000");  // 4 * 0
}

TEST(SdlKeyboard, EscapeClears) {
    DummyWindow w;
    ASSERT_TRUE(w.window);
    for (SDL_Keycode k : {SDLK_1, SDLK_RETURN, SDLK_2, SDLK_RETURN, SDLK_3, SDLK_ESCAPE}) w.key(k);
    w.run();
    EXPECT_STREQ(w.x(), kZeroText);
    EXPECT_STREQ(w.y(), "+1.000000000000000000000000000000000000000000000000000000000E+0000");
}

TEST(SdlKeyboard, CtrlCCopiesX) {
    DummyWindow w;
    ASSERT_TRUE(w.window);
    for (SDL_Keycode k : {SDLK_2, SDLK_PERIOD, SDLK_5, SDLK_e, SDLK_n, SDLK_3, SDLK_RETURN})
        w.key(k);
    w.key(SDLK_c, KMOD_LCTRL);
    w.run();
    char* copied = SDL_GetClipboardText();
    EXPECT_STREQ(copied, "2.5E-3");
    SDL_free(copied);
}

TEST(SdlKeyboard, CtrlVLiftsTheStackAndPutsTheNumberInX) {
    DummyWindow w;
    ASSERT_TRUE(w.window);
    ASSERT_EQ(SDL_SetClipboardText("6.02E23"), 0) << SDL_GetError();
    w.key(SDLK_4);
    w.key(SDLK_v, KMOD_LCTRL);
    w.run();
    EXPECT_STREQ(w.x(), "+6.020000000000000000000000000000000000000000000000000000000E+0023");
    EXPECT_STREQ(w.y(), "+4.000000000000000000000000000000000000000000000000000000000E+0000");
}

TEST(SdlKeyboard, CtrlVOfTextShowsTheNoticeAndChangesNothing) {
    DummyWindow w;
    ASSERT_TRUE(w.window);
    ASSERT_EQ(SDL_SetClipboardText("hello"), 0) << SDL_GetError();
    w.key(SDLK_4);
    w.key(SDLK_v, KMOD_LCTRL);
    const uint64_t before = w.platform->now_ms();
    w.run();
    EXPECT_GE(w.platform->now_ms() - before, 2000u);  // the notice's wait
    EXPECT_TRUE(w.window->calculator().entry_active());
    EXPECT_STREQ(w.window->calculator().entry_text(), " 4");
    EXPECT_STREQ(w.y(), kZeroText);
}

// A key's down and up leave the window exactly as the left button's press
// and release on its hotspot do, face and lines included.
TEST(KeyboardOnWindow, KeyActsAsTheClickOnItsHotspot) {
    HeadlessWindow by_key, by_mouse;
    const KeyInput keys[] = {KeyInput::Digit1, KeyInput::Point,     KeyInput::Digit5,
                             KeyInput::Enter,  KeyInput::Digit2,    KeyInput::Divide,
                             KeyInput::Sign,   KeyInput::Backspace, KeyInput::Digit0,
                             KeyInput::Divide, KeyInput::Clear};
    for (KeyInput key : keys) {
        const char* name = qv::key_hotspot(key)->name;
        by_key.window->on_key(key, true);
        by_mouse.press(name);
        EXPECT_TRUE(qv::same_pixels(by_key.canvas(), 0, 0, by_mouse.canvas(), 0, 0, 800, 600))
            << "down " << name;
        by_key.window->on_key(key, false);
        by_mouse.release(name);
        EXPECT_TRUE(qv::same_pixels(by_key.canvas(), 0, 0, by_mouse.canvas(), 0, 0, 800, 600))
            << "up " << name;
        EXPECT_STREQ(by_key.window->calculator().stack_text(0),
                     by_mouse.window->calculator().stack_text(0))
            << name;
        EXPECT_STREQ(by_key.window->calculator().stack_text(1),
                     by_mouse.window->calculator().stack_text(1))
            << name;
    }
    EXPECT_EQ(by_key.platform.panel_count(),
              by_mouse.platform.panel_count());  // 0 / 0 alerted alike
}

TEST(KeyboardOnWindow, MouseAndKeyboardDoNotInterleave) {
    HeadlessWindow w;
    w.press("PaintBox7");                      // the mouse holds 7
    w.window->on_key(KeyInput::Digit3, true);  // ignored meanwhile
    w.window->on_key(KeyInput::Digit3, false);
    w.release("PaintBox7");
    w.window->on_key(KeyInput::Digit2, true);  // the keyboard holds 2
    w.click("keypad");                         // 9, ignored meanwhile
    w.window->on_key(KeyInput::Digit2, false);
    EXPECT_STREQ(w.window->calculator().entry_text(), " 72");
}
