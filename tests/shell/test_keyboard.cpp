// The keyboard: SDL keys to calculator keys, and key events driven through
// the SDL window backend on the dummy video driver into the real window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "headless_window.h"
#include "shell/keyboard.h"
#include "shell/main_window.h"
#include "shell/platform/display_scale.h"
#include "shell/platform/sdl_display.h"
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

    // Queues a key-down, the text it types and the key-up (or only the
    // down or the up) of `key`. A printable key types its own character
    // unless `typed` says otherwise; a Ctrl chord types nothing.
    static void key(SDL_Keycode key, Uint16 mod = KMOD_NONE, bool down = true, bool up = true,
                    Uint8 repeat = 0, const char* typed = nullptr) {
        SDL_Event e{};
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        char own[2] = {static_cast<char>(key), '\0'};
        if (!typed && key > ' ' && key < 127 && !(mod & KMOD_CTRL)) typed = own;
        if (down) {
            e.type = SDL_KEYDOWN;
            e.key.state = SDL_PRESSED;
            SDL_PushEvent(&e);
            if (typed) {
                SDL_Event t{};
                t.type = SDL_TEXTINPUT;
                std::snprintf(t.text.text, sizeof t.text.text, "%s", typed);
                SDL_PushEvent(&t);
            }
        }
        if (up) {
            e.type = SDL_KEYUP;
            e.key.state = SDL_RELEASED;
            e.key.repeat = 0;
            SDL_PushEvent(&e);
        }
    }

    // Runs the event loop over everything queued, then a quit request,
    // answered once a busy period the keys began has run its course.
    void run() {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        QuitWhenIdle events(*window);
        platform->run(events);
    }

    // Forwards everything to the window, holding a quit request back while
    // the window is busy.
    struct QuitWhenIdle : qv::PlatformEvents {
        explicit QuitWhenIdle(qv::MainWindow& w) : window(w) {}
        void on_mouse_press(int x, int y, int b) override { window.on_mouse_press(x, y, b); }
        void on_mouse_release(int x, int y, int b) override { window.on_mouse_release(x, y, b); }
        void on_mouse_motion(int x, int y) override { window.on_mouse_motion(x, y); }
        void on_key(KeyInput key, bool down) override { window.on_key(key, down); }
        void on_timer(int id) override {
            window.on_timer(id);
            if (quit_asked && !window.busy()) window.on_quit_request();
        }
        void on_quit_request() override {
            quit_asked = true;
            if (!window.busy()) window.on_quit_request();
        }
        qv::MainWindow& window;
        bool quit_asked = false;
    };

    const char* x() { return window->calculator().stack_text(0); }
    const char* y() { return window->calculator().stack_text(1); }
};

}  // namespace

// Keyboard events as SDL delivers them, in order: a key's down, the text it
// types, its up.
struct Ev {
    enum Kind { Down, Repeat, Up, Text } kind;
    SDL_Scancode code;
    SDL_Keycode sym;
    Uint16 mod;
    const char* text;
};
Ev down(SDL_Scancode c, SDL_Keycode k, Uint16 mod = KMOD_NONE) { return {Ev::Down, c, k, mod, ""}; }
Ev repeat(SDL_Scancode c, SDL_Keycode k) { return {Ev::Repeat, c, k, KMOD_NONE, ""}; }
Ev up(SDL_Scancode c, SDL_Keycode k) { return {Ev::Up, c, k, KMOD_NONE, ""}; }
Ev text(const char* t) { return {Ev::Text, SDL_SCANCODE_UNKNOWN, 0, KMOD_NONE, t}; }

SDL_Event sdl_event(const Ev& ev) {
    SDL_Event e{};
    if (ev.kind == Ev::Text) {
        e.type = SDL_TEXTINPUT;
        std::snprintf(e.text.text, sizeof e.text.text, "%s", ev.text);
        return e;
    }
    e.type = ev.kind == Ev::Up ? SDL_KEYUP : SDL_KEYDOWN;
    e.key.state = ev.kind == Ev::Up ? SDL_RELEASED : SDL_PRESSED;
    e.key.repeat = ev.kind == Ev::Repeat;
    e.key.keysym.scancode = ev.code;
    e.key.keysym.sym = ev.sym;
    e.key.keysym.mod = ev.mod;
    return e;
}

// "+6 -6": the calculator keys' downs (+) and ups (-) in order, by the
// bound keys' readable names.
std::string edges_of(const std::vector<Ev>& events) {
    qv::KeyReader reader;
    std::string out;
    for (const Ev& ev : events) {
        qv::KeyEdge edges[qv::KeyReader::kMaxEdges];
        const int n = reader.read(sdl_event(ev), edges);
        for (int i = 0; i < n; ++i) {
            if (!out.empty()) out += ' ';
            out += edges[i].down ? '+' : '-';
            out += qv::kKeyInputNames[static_cast<int>(edges[i].key)];
        }
    }
    return out;
}

TEST(KeyReader, KeyboardEventsToCalculatorKeys) {
    using S = SDL_Scancode;
    const S kShift = SDL_SCANCODE_LSHIFT;
    const S kCtrl = SDL_SCANCODE_LCTRL;
    struct Case {
        const char* what;
        std::vector<Ev> events;
        const char* edges;
    };
    const Case kCases[] = {
        {"US 6", {down(SDL_SCANCODE_6, '6'), text("6"), up(SDL_SCANCODE_6, '6')}, "+6 -6"},
        {"German * is Shift with the + key, released after Shift",
         {down(kShift, SDLK_LSHIFT), down(SDL_SCANCODE_RIGHTBRACKET, '+', KMOD_LSHIFT), text("*"),
          up(kShift, SDLK_LSHIFT), up(SDL_SCANCODE_RIGHTBRACKET, '+')},
         "+* -*"},
        {"German + unshifted", {down(SDL_SCANCODE_RIGHTBRACKET, '+'), text("+"),
                                up(SDL_SCANCODE_RIGHTBRACKET, '+')}, "++ -+"},
        {"French 6 is Shift with the - key",
         {down(SDL_SCANCODE_6, '-', KMOD_LSHIFT), text("6"), up(SDL_SCANCODE_6, '-')}, "+6 -6"},
        {"French unshifted 4 key types an apostrophe",
         {down(SDL_SCANCODE_4, '\'', KMOD_NONE), text("'"), up(SDL_SCANCODE_4, '\'')}, ""},
        {"a comma is the decimal point",
         {down(SDL_SCANCODE_COMMA, ','), text(","), up(SDL_SCANCODE_COMMA, ',')}, "+point -point"},
        {"keypad 4 and its text count once",
         {down(SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NUM), text("4"), up(SDL_SCANCODE_KP_4, SDLK_KP_4)},
         "+4 -4"},
        {"German keypad decimal types a comma, once",
         {down(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM), text(","),
          up(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD)},
         "+point -point"},
        {"keypad * /", {down(SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY), text("*"),
                        up(SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY),
                        down(SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE), text("/"),
                        up(SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE)}, "+* -* +/ -/"},
        {"e, Shift+E, n",
         {down(SDL_SCANCODE_E, 'e'), text("e"), up(SDL_SCANCODE_E, 'e'),
          down(SDL_SCANCODE_E, 'e', KMOD_RSHIFT), text("E"), up(SDL_SCANCODE_E, 'e'),
          down(SDL_SCANCODE_N, 'n'), text("n"), up(SDL_SCANCODE_N, 'n')},
         "+eex -eex +eex -eex +chs -chs"},
        {"Return, BackSpace, Escape by symbol",
         {down(SDL_SCANCODE_RETURN, SDLK_RETURN), up(SDL_SCANCODE_RETURN, SDLK_RETURN),
          down(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), up(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER),
          down(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), up(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE),
          down(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), up(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)},
         "+enter -enter +enter -enter +bksp -bksp +clr -clr"},
        {"Ctrl+C, Ctrl+V, Ctrl+Z, Ctrl+Y",
         {down(kCtrl, SDLK_LCTRL), down(SDL_SCANCODE_C, 'c', KMOD_LCTRL), up(SDL_SCANCODE_C, 'c'),
          down(SDL_SCANCODE_V, 'v', KMOD_LCTRL), up(SDL_SCANCODE_V, 'v'),
          down(SDL_SCANCODE_Z, 'z', KMOD_LCTRL), up(SDL_SCANCODE_Z, 'z'),
          down(SDL_SCANCODE_Y, 'y', KMOD_LCTRL), up(SDL_SCANCODE_Y, 'y'), up(kCtrl, SDLK_LCTRL)},
         "+copy -copy +paste -paste +undo -undo +redo -redo"},
        {"Ctrl+Shift+Z redoes; Ctrl+Shift+C does nothing",
         {down(SDL_SCANCODE_Z, 'z', KMOD_LCTRL | KMOD_LSHIFT), up(SDL_SCANCODE_Z, 'z'),
          down(SDL_SCANCODE_C, 'c', KMOD_LCTRL | KMOD_LSHIFT), up(SDL_SCANCODE_C, 'c')},
         "+redo -redo"},
        {"German Ctrl+Z: the key that types z, where US has Y",
         {down(SDL_SCANCODE_Y, 'z', KMOD_LCTRL), up(SDL_SCANCODE_Y, 'z')}, "+undo -undo"},
        {"Cyrillic Ctrl+C and Ctrl+V by the physical key",
         {down(SDL_SCANCODE_C, 0x0441, KMOD_RCTRL), up(SDL_SCANCODE_C, 0x0441),
          down(SDL_SCANCODE_V, 0x043C, KMOD_RCTRL), up(SDL_SCANCODE_V, 0x043C)},
         "+copy -copy +paste -paste"},
        {"Ctrl with a digit, Alt with a digit: nothing",
         {down(SDL_SCANCODE_2, '2', KMOD_LCTRL), up(SDL_SCANCODE_2, '2'),
          down(SDL_SCANCODE_2, '2', KMOD_LALT), text("2"), up(SDL_SCANCODE_2, '2')},
         ""},
        {"AltGr typing counts",
         {down(SDL_SCANCODE_8, '8', KMOD_RALT), text("/"), up(SDL_SCANCODE_8, '8')}, "+/ -/"},
        {"auto-repeat is dropped, text included",
         {down(SDL_SCANCODE_6, '6'), text("6"), repeat(SDL_SCANCODE_6, '6'), text("6"),
          repeat(SDL_SCANCODE_6, '6'), text("6"), up(SDL_SCANCODE_6, '6')},
         "+6 -6"},
        {"letters and other signs are ignored",
         {down(SDL_SCANCODE_A, 'a'), text("a"), up(SDL_SCANCODE_A, 'a'),
          down(SDL_SCANCODE_EQUALS, '='), text("="), up(SDL_SCANCODE_EQUALS, '='),
          down(SDL_SCANCODE_SPACE, ' '), text(" "), up(SDL_SCANCODE_SPACE, ' ')},
         ""},
        {"two keys overlapping: each up ends its own down",
         {down(SDL_SCANCODE_4, '4'), text("4"), down(SDL_SCANCODE_5, '5'), text("5"),
          up(SDL_SCANCODE_4, '4'), up(SDL_SCANCODE_5, '5')},
         "+4 +5 -4 -5"},
        {"text with no key behind it presses and releases",
         {text("7"), text("12")}, "+7 -7 +1 -1 +2 -2"},
        {"an up without its down does nothing", {up(SDL_SCANCODE_6, '6')}, ""},
    };
    for (const Case& c : kCases) EXPECT_EQ(edges_of(c.events), c.edges) << c.what;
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
        EXPECT_STREQ(key_info(h->id).control, c.control);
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

TEST(DisplayScale, CompositorScaleFirstThenTheProgramsOwn) {
    struct Case {
        int compositor;
        const char* forced;
        float dpi;
        int window, pixels;
    };
    const Case kCases[] = {
        {1, nullptr, 96, 1, 1},  {1, "2", 96, 2, 2},   {1, nullptr, 200, 2, 2},
        {2, nullptr, 96, 1, 2},  {2, "2", 96, 1, 2},   {2, "1", 200, 1, 2},
        {3, nullptr, 300, 1, 3},
    };
    for (const Case& c : kCases) {
        const qv::WindowScale s = qv::choose_window_scale(c.compositor, c.forced, c.dpi, 3840, 2160);
        EXPECT_EQ(s.window, c.window) << c.compositor << " " << (c.forced ? c.forced : "-");
        EXPECT_EQ(s.pixels, c.pixels) << c.compositor << " " << (c.forced ? c.forced : "-");
    }
}

TEST(NoDisplay, OneLineNamingTheVariablesTried) {
    char line[256];
    qv::no_display_message(nullptr, "", line, sizeof line);
    EXPECT_STREQ(line,
                 "no display could be opened (tried DISPLAY, not set; WAYLAND_DISPLAY, not set)");
    qv::no_display_message(":5", "wayland-1", line, sizeof line);
    EXPECT_STREQ(line, "no display could be opened (tried DISPLAY=:5; WAYLAND_DISPLAY=wayland-1)");
}

TEST(SdlKeyboard, TwoEnterThreeTimesGivesSixWithTheKeypadTextTakenOnce) {
    DummyWindow w;
    ASSERT_TRUE(w.window);
    w.key(SDLK_2);
    w.key(SDLK_RETURN);
    w.key(SDLK_3);
    w.key(SDLK_KP_MULTIPLY, KMOD_NUM, true, true, 0, "*");  // twice would give 0
    w.run();
    EXPECT_STREQ(w.x(), "+6.000000000000000000000000000000000000000000000000000000000E+0000");
    EXPECT_STREQ(w.y(), kZeroText);
}

TEST(SdlKeyboard, RepeatsAreIgnoredAndAKeyUpEndsWhatItsKeyDownStarted) {
    DummyWindow w;
    ASSERT_TRUE(w.window);
    w.key(SDLK_4, KMOD_NONE, true, false);
    w.key(SDLK_4, KMOD_NONE, true, false, 1);  // auto-repeat
    w.key(SDLK_5, KMOD_NONE, true, true);      // a second key while 4 is held
    w.key(SDLK_4, KMOD_NONE, false, true);
    w.key(SDLK_8, KMOD_LSHIFT, true, false, 0, "*");  // "*" ...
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
    for (SDL_Keycode k : {SDLK_2, SDLK_COMMA, SDLK_5, SDLK_e, SDLK_n, SDLK_3, SDLK_RETURN})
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
        const char* name = key_info(qv::key_hotspot(key)->id).control;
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
