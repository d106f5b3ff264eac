// The keyboard: SDL keys to calculator keys, and key events driven through
// the SDL window backend on the dummy video driver into the real window.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "headless_window.h"
#include "shell/keyboard.h"
#include "shell/main_window.h"
#include "shell/platform/display_scale.h"
#include "shell/platform/key_stroke.h"
#include "shell/platform/sdl_display.h"
#include "shell/platform/sdl_keys.h"
#include "shell/platform/sdl_platform.h"

namespace {

using qv::KeyStroke;

// The SDL window on the dummy driver, started up to its first paint (the
// synchronous please-wait cue of the showing stage is skipped).
struct DummyWindow {
    // Owns the SDL platform. It stays null when make_sdl_platform fails, and then window is never
    // made, so each test checks window before it uses it.
    std::unique_ptr<qv::Platform> platform;
    std::unique_ptr<qv::MainWindow> window;

    // The order matters: the driver variables must be set before make_sdl_platform opens SDL, and
    // the window needs the platform before load, form_create and first_paint can run on it. On
    // failure the error text goes into the test's failure message and the constructor returns with
    // window null.
    DummyWindow() {
        // Overwrite is 1, so the dummy drivers are used even when a real display or sound device
        // is configured, and no window ever opens on screen.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Zero-filled, so the failure message reads as empty text when the failing call writes
        // nothing into it.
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
        // One zeroed event is built once and pushed for the down and again for the up; only type,
        // state and repeat change between the two pushes.
        SDL_Event e{};
        e.key.keysym.sym = key;
        // The scancode comes from the keycode as SDL maps it, so the physical key the reader sees
        // matches the keycode. For SDLK_q it is SDL's scancode for Q.
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        e.key.keysym.mod = mod;
        e.key.repeat = repeat;
        // A one-character string made of the keycode itself. It only means something for printable
        // ASCII keycodes: SDLK_2 is '2', so a plain press of 2 types "2".
        char own[2] = {static_cast<char>(key), '\0'};
        // Space (32) and DEL (127) fall outside the range, and so do Return (13) and the keypad
        // keycodes, which lie far above 127. Such keys type nothing unless typed is passed in, as
        // the keypad * test does with "*". Any Ctrl modifier also suppresses the text.
        if (!typed && key > ' ' && key < 127 && !(mod & KMOD_CTRL)) typed = own;
        if (down) {
            e.type = SDL_KEYDOWN;
            e.key.state = SDL_PRESSED;
            SDL_PushEvent(&e);
            // The text event is queued right after its key-down, the order SDL delivers them in.
            // The reader relies on that order to pair a key with the text it types.
            if (typed) {
                SDL_Event t{};
                t.type = SDL_TEXTINPUT;
                // snprintf cuts a long typed string to SDL's fixed text buffer and always ends it
                // with a NUL.
                std::snprintf(t.text.text, sizeof t.text.text, "%s", typed);
                SDL_PushEvent(&t);
            }
        }
        if (up) {
            e.type = SDL_KEYUP;
            e.key.state = SDL_RELEASED;
            // The key-up never carries the repeat flag, even when the down it ends was queued as
            // an auto-repeat.
            e.key.repeat = 0;
            SDL_PushEvent(&e);
        }
    }

    // Runs the event loop over everything queued, then a quit request,
    // answered once a busy period the keys began has run its course.
    void run() {
        // SDL's queue is first in, first out, so the quit request pushed here is read only after
        // every key queued before run was called.
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        // The forwarder lives only as long as this call, and it holds a reference to the window
        // that the DummyWindow owns.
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
        void on_key(KeyStroke key, bool down) override { window.on_key(key, down); }
        // Timers are how a quit held back by on_quit_request gets delivered. After each timer is
        // forwarded, the quit goes to the window as soon as the window is no longer busy, so a key
        // that started a wait (such as the paste notice) lets that wait finish first.
        void on_timer(int id) override {
            window.on_timer(id);
            if (quit_asked && !window.busy()) window.on_quit_request();
        }
        // Records the request and passes it on at once when the window is idle. Otherwise it waits
        // for a later timer tick to find the window idle.
        void on_quit_request() override {
            quit_asked = true;
            if (!window.busy()) window.on_quit_request();
        }
        qv::MainWindow& window;
        bool quit_asked = false;
    };

    // X and Y are stack levels 0 and 1 as the calculator's text. These dereference window, so they
    // need a successful construction.
    const char* x() { return window->calculator().stack_text(0); }
    const char* y() { return window->calculator().stack_text(1); }
};

}  // namespace

// Keyboard events as SDL delivers them, in order: a key's down, the text it
// types, its up.
struct Ev {
    // Repeat is a key-down with SDL's repeat flag set. Text is a text-input event and has no key
    // behind it.
    enum Kind { Down, Repeat, Up, Text } kind;
    SDL_Scancode code;
    SDL_Keycode sym;
    Uint16 mod;
    const char* text;
};
// down, repeat and up carry empty text. Only down takes modifiers, while repeat and up always send
// none, as in the "released after Shift" case.
Ev down(SDL_Scancode c, SDL_Keycode k, Uint16 mod = KMOD_NONE) { return {Ev::Down, c, k, mod, ""}; }
Ev repeat(SDL_Scancode c, SDL_Keycode k) { return {Ev::Repeat, c, k, KMOD_NONE, ""}; }
Ev up(SDL_Scancode c, SDL_Keycode k) { return {Ev::Up, c, k, KMOD_NONE, ""}; }
// Text events get SDL_SCANCODE_UNKNOWN and keycode 0, because sdl_event reads only their text.
Ev text(const char* t) { return {Ev::Text, SDL_SCANCODE_UNKNOWN, 0, KMOD_NONE, t}; }

// Turns one scripted event into the SDL_Event the reader takes from SDL. Repeat becomes
// SDL_KEYDOWN with repeat set to 1, since the bool comparison converts to 1. Up is the only kind
// that becomes SDL_KEYUP.
SDL_Event sdl_event(const Ev& ev) {
    SDL_Event e{};
    if (ev.kind == Ev::Text) {
        e.type = SDL_TEXTINPUT;
        // The text is copied and cut to SDL's text buffer, the same way the window helper does it.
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
    // One reader serves the whole sequence. Whatever it keeps between events, such as keys held
    // down or a key waiting for its text, carries from event to event, and each call to edges_of
    // starts fresh.
    qv::KeyReader reader;
    std::string out;
    for (const Ev& ev : events) {
        // Each SDL event may yield between zero and kMaxEdges edges. A text event with no key
        // behind it can give several: "12" gives +1 -1 +2 -2.
        qv::KeyEdge edges[qv::KeyReader::kMaxEdges];
        const int n = reader.read(sdl_event(ev), edges);
        for (int i = 0; i < n; ++i) {
            // Edges are joined by single spaces, so a sequence that yields nothing compares equal
            // to "".
            if (!out.empty()) out += ' ';
            out += edges[i].down ? '+' : '-';
            // Holds the readable name of the stroke, such as "Ctrl+Shift+F3" or "KP_Decimal".
            char stroke[32];
            qv::key_stroke_text(edges[i].key, stroke, sizeof stroke);
            out += stroke;
        }
    }
    return out;
}

TEST(KeyReader, KeyboardEventsToKeystrokes) {
    using S = SDL_Scancode;
    // The physical modifier keys, as separate down and up events; the keys pressed while they are
    // held carry the matching KMOD bits.
    const S kShift = SDL_SCANCODE_LSHIFT;
    const S kCtrl = SDL_SCANCODE_LCTRL;
    struct Case {
        const char* what;
        std::vector<Ev> events;
        const char* edges;
    };
    // Each case reads like a live session. The expected text is edges_of's format: for example
    // "+Ctrl+Z -Ctrl+Z" for the German Y key, where Ctrl with the key that types z counts as
    // Ctrl+Z, whatever scancode it sits on.
    const Case kCases[] = {
        {"US 6", {down(SDL_SCANCODE_6, '6'), text("6"), up(SDL_SCANCODE_6, '6')}, "+6 -6"},
        {"German * is Shift with the + key, released after Shift",
         {down(kShift, SDLK_LSHIFT), down(SDL_SCANCODE_RIGHTBRACKET, '+', KMOD_LSHIFT), text("*"),
          up(kShift, SDLK_LSHIFT), up(SDL_SCANCODE_RIGHTBRACKET, '+')},
         "+* -*"},
        {"German + unshifted",
         {down(SDL_SCANCODE_RIGHTBRACKET, '+'), text("+"), up(SDL_SCANCODE_RIGHTBRACKET, '+')},
         "++ -+"},
        {"French 6 is Shift with the - key",
         {down(SDL_SCANCODE_6, '-', KMOD_LSHIFT), text("6"), up(SDL_SCANCODE_6, '-')},
         "+6 -6"},
        {"French unshifted 4 key types an apostrophe",
         {down(SDL_SCANCODE_4, '\'', KMOD_NONE), text("'"), up(SDL_SCANCODE_4, '\'')},
         "+' -'"},
        {"a comma",
         {down(SDL_SCANCODE_COMMA, ','), text(","), up(SDL_SCANCODE_COMMA, ',')},
         "+, -,"},
        {"keypad 4 and its text count once",
         {down(SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_NUM), text("4"),
          up(SDL_SCANCODE_KP_4, SDLK_KP_4)},
         "+KP_4 -KP_4"},
        {"German keypad decimal types a comma, once",
         {down(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM), text(","),
          up(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD)},
         "+KP_Decimal -KP_Decimal"},
        {"keypad * /",
         {down(SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY), text("*"),
          up(SDL_SCANCODE_KP_MULTIPLY, SDLK_KP_MULTIPLY),
          down(SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE), text("/"),
          up(SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE)},
         "+KP_Multiply -KP_Multiply +KP_Divide -KP_Divide"},
        {"e, Shift+E, n",
         {down(SDL_SCANCODE_E, 'e'), text("e"), up(SDL_SCANCODE_E, 'e'),
          down(SDL_SCANCODE_E, 'e', KMOD_RSHIFT), text("E"), up(SDL_SCANCODE_E, 'e'),
          down(SDL_SCANCODE_N, 'n'), text("n"), up(SDL_SCANCODE_N, 'n')},
         "+e -e +E -E +n -n"},
        {"Return, BackSpace, Escape by name",
         {down(SDL_SCANCODE_RETURN, SDLK_RETURN), up(SDL_SCANCODE_RETURN, SDLK_RETURN),
          down(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER), up(SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER),
          down(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), up(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE),
          down(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), up(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)},
         "+Return -Return +KP_Enter -KP_Enter +BackSpace -BackSpace +Escape -Escape"},
        {"Ctrl+C, Ctrl+V, Ctrl+Z, Ctrl+Y",
         {down(kCtrl, SDLK_LCTRL), down(SDL_SCANCODE_C, 'c', KMOD_LCTRL), up(SDL_SCANCODE_C, 'c'),
          down(SDL_SCANCODE_V, 'v', KMOD_LCTRL), up(SDL_SCANCODE_V, 'v'),
          down(SDL_SCANCODE_Z, 'z', KMOD_LCTRL), up(SDL_SCANCODE_Z, 'z'),
          down(SDL_SCANCODE_Y, 'y', KMOD_LCTRL), up(SDL_SCANCODE_Y, 'y'), up(kCtrl, SDLK_LCTRL)},
         "+Ctrl+C -Ctrl+C +Ctrl+V -Ctrl+V +Ctrl+Z -Ctrl+Z +Ctrl+Y -Ctrl+Y"},
        {"Ctrl+Shift chords",
         {down(SDL_SCANCODE_Z, 'z', KMOD_LCTRL | KMOD_LSHIFT), up(SDL_SCANCODE_Z, 'z'),
          down(SDL_SCANCODE_C, 'c', KMOD_LCTRL | KMOD_LSHIFT), up(SDL_SCANCODE_C, 'c')},
         "+Ctrl+Shift+Z -Ctrl+Shift+Z +Ctrl+Shift+C -Ctrl+Shift+C"},
        {"German Ctrl+Z: the key that types z, where US has Y",
         {down(SDL_SCANCODE_Y, 'z', KMOD_LCTRL), up(SDL_SCANCODE_Y, 'z')},
         "+Ctrl+Z -Ctrl+Z"},
        {"Cyrillic Ctrl+C and Ctrl+V by the physical key",
         {down(SDL_SCANCODE_C, 0x0441, KMOD_RCTRL), up(SDL_SCANCODE_C, 0x0441),
          down(SDL_SCANCODE_V, 0x043C, KMOD_RCTRL), up(SDL_SCANCODE_V, 0x043C)},
         "+Ctrl+C -Ctrl+C +Ctrl+V -Ctrl+V"},
        {"Ctrl with a digit by its place (French 1 key types &); Alt with a digit: nothing",
         {down(SDL_SCANCODE_1, '&', KMOD_LCTRL), up(SDL_SCANCODE_1, '&'),
          down(SDL_SCANCODE_2, '2', KMOD_LALT), text("2"), up(SDL_SCANCODE_2, '2')},
         "+Ctrl+1 -Ctrl+1"},
        {"Cyrillic letters by their place, capitals with Shift or Caps Lock, text dropped",
         {down(SDL_SCANCODE_S, 0x044B), text("\xd1\x8b"), up(SDL_SCANCODE_S, 0x044B),
          down(SDL_SCANCODE_S, 0x044B, KMOD_LSHIFT), text("\xd0\xab"), up(SDL_SCANCODE_S, 0x044B),
          down(SDL_SCANCODE_Q, 0x0439, KMOD_CAPS), text("\xd0\x99"), up(SDL_SCANCODE_Q, 0x0439)},
         "+s -s +S -S +Q -Q"},
        {"F-keys and the editing keys by name, with Shift and Ctrl",
         {down(SDL_SCANCODE_F2, SDLK_F2), up(SDL_SCANCODE_F2, SDLK_F2),
          down(SDL_SCANCODE_F2, SDLK_F2, KMOD_LSHIFT), up(SDL_SCANCODE_F2, SDLK_F2),
          down(SDL_SCANCODE_F3, SDLK_F3, KMOD_LCTRL | KMOD_RSHIFT), up(SDL_SCANCODE_F3, SDLK_F3),
          down(SDL_SCANCODE_PAGEUP, SDLK_PAGEUP), up(SDL_SCANCODE_PAGEUP, SDLK_PAGEUP),
          down(SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_LSHIFT),
          up(SDL_SCANCODE_DELETE, SDLK_DELETE)},
         "+F2 -F2 +Shift+F2 -Shift+F2 +Ctrl+Shift+F3 -Ctrl+Shift+F3 +PageUp -PageUp "
         "+Shift+Delete -Shift+Delete"},
        {"Alt+F4 and the logo key make no keystroke",
         {down(SDL_SCANCODE_F4, SDLK_F4, KMOD_LALT), up(SDL_SCANCODE_F4, SDLK_F4),
          down(SDL_SCANCODE_F2, SDLK_F2, KMOD_LGUI), up(SDL_SCANCODE_F2, SDLK_F2)},
         ""},
        {"AltGr typing counts",
         {down(SDL_SCANCODE_8, '8', KMOD_RALT), text("/"), up(SDL_SCANCODE_8, '8')},
         "+/ -/"},
        {"auto-repeat is dropped, text included",
         {down(SDL_SCANCODE_6, '6'), text("6"), repeat(SDL_SCANCODE_6, '6'), text("6"),
          repeat(SDL_SCANCODE_6, '6'), text("6"), up(SDL_SCANCODE_6, '6')},
         "+6 -6"},
        {"letters and signs as typed; Space, Tab and the arrows make none",
         {down(SDL_SCANCODE_A, 'a'), text("a"), up(SDL_SCANCODE_A, 'a'),
          down(SDL_SCANCODE_EQUALS, '='), text("="), up(SDL_SCANCODE_EQUALS, '='),
          down(SDL_SCANCODE_SPACE, ' '), text(" "), up(SDL_SCANCODE_SPACE, ' '),
          down(SDL_SCANCODE_TAB, SDLK_TAB), text("\t"), up(SDL_SCANCODE_TAB, SDLK_TAB),
          down(SDL_SCANCODE_LEFT, SDLK_LEFT), up(SDL_SCANCODE_LEFT, SDLK_LEFT)},
         "+a -a += -="},
        {"two keys overlapping: each up ends its own down",
         {down(SDL_SCANCODE_4, '4'), text("4"), down(SDL_SCANCODE_5, '5'), text("5"),
          up(SDL_SCANCODE_4, '4'), up(SDL_SCANCODE_5, '5')},
         "+4 +5 -4 -5"},
        {"text with no key behind it presses and releases",
         {text("7"), text("12")},
         "+7 -7 +1 -1 +2 -2"},
        {"an up without its down does nothing", {up(SDL_SCANCODE_6, '6')}, ""},
    };
    // Each case runs on a new reader through edges_of, so no held key leaks into the next case.
    // The description becomes the failure message.
    for (const Case& c : kCases) EXPECT_EQ(edges_of(c.events), c.edges) << c.what;
}

namespace {

// Parses a readable stroke. Text that does not parse records a test failure and yields stroke 0,
// so the test goes on and shows every bad name it meets.
KeyStroke stroke_of(const char* text) {
    KeyStroke s = 0;
    EXPECT_TRUE(qv::parse_key_stroke(text, s)) << text;
    return s;
}

// The key name a keystroke reaches, or "-".
std::string target_of(const qv::Keymap& map, const char* stroke, bool registers = false) {
    // With registers true, the lookup uses the mode that follows STORE, where some strokes reach a
    // register instead: "0" gives r00 there but the digit 0 otherwise. kNoTarget is shown as "-".
    const qv::KeyTarget t = map.lookup(stroke_of(stroke), registers);
    return t == qv::kNoTarget ? "-" : qv::key_target_name(t);
}

// The messages a configuration text gets, and the map it leaves.
std::string configure(qv::Keymap& map, const char* text) {
    // open_memstream gathers everything apply_config writes into a buffer that grows as needed.
    // buffer and size are only final after fclose, which is why the string is built after closing.
    // The buffer comes from malloc and is released with free.
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* messages = open_memstream(&buffer, &size);
    // "quorvel.conf" is only the name shown in the messages, which read "quorvel.conf:<line>:"; no
    // file is opened.
    map.apply_config(text, "quorvel.conf", messages);
    std::fclose(messages);
    std::string out(buffer, size);
    std::free(buffer);
    return out;
}

}  // namespace

TEST(KeyStroke, TextRoundTrips) {
    // Each name must parse and print back to exactly the same text, so these spellings are the
    // printer's own.
    for (const char* text :
         {"s", "S", "%", "?", "+", "=", "F1", "Shift+F2", "Ctrl+Shift+F8", "Ctrl+D", "Ctrl+1",
          "PageUp", "KP_Enter", "Shift+Delete", "BackSpace"}) {
        char back[32];
        qv::key_stroke_text(stroke_of(text), back, sizeof back);
        EXPECT_STREQ(back, text);
    }
    KeyStroke s = 0;
    // Modifier and F-key names parse in any case, and a letter after Ctrl is taken as the capital:
    // "Ctrl+d" equals "Ctrl+D".
    EXPECT_TRUE(qv::parse_key_stroke("ctrl+shift+f2", s));
    EXPECT_EQ(s, stroke_of("Ctrl+Shift+F2"));
    EXPECT_TRUE(qv::parse_key_stroke("Ctrl+d", s));
    EXPECT_EQ(s, stroke_of("Ctrl+D"));
    // Rejected are: a shifted letter written with Shift (a capital S is written as "S"), keys with
    // no binding such as F13, Tab, Space and Left, Alt chords, Ctrl with a sign, two characters, a
    // lone modifier and non-ASCII text.
    for (const char* bad :
         {"", "Shift+s", "F13", "Tab", "Space", "Left", "Alt+F2", "Ctrl+%", "ss", "Ctrl+", "é"})
        EXPECT_FALSE(qv::parse_key_stroke(bad, s)) << bad;
}

TEST(Keymap, DefaultsReachEveryKeyButOffAndMinimise) {
    const qv::Keymap map;
    // For every key in the catalogue, its default strokes must lead back to it. Register keys are
    // looked up in the after-STORE mode, so a digit stroke shared with a register is checked where
    // it reaches the register.
    for (int i = 0; i < kKeyCount; ++i) {
        KeyStroke strokes[4];
        // Asks for up to 4 strokes; n is how many were written, 0 for a key with none.
        const int n = map.strokes_of(i, strokes, 4);
        const KeyFamily f = kKeyCatalogue[i].family;
        // Keys of the Close and Minimise families get no default stroke at all.
        if (f == KeyFamily::Close || f == KeyFamily::Minimise) {
            EXPECT_EQ(n, 0) << kKeyCatalogue[i].name;
            continue;
        }
        ASSERT_GT(n, 0) << kKeyCatalogue[i].name;
        const bool registers = map.after_store(i);
        for (int j = 0; j < n; ++j)
            EXPECT_EQ(map.lookup(strokes[j], registers), i) << kKeyCatalogue[i].name;
    }
    struct Case {
        const char* stroke;
        bool registers;
        const char* key;
    };
    // The same stroke reaches different keys depending on the mode: "f" is r15 after STORE and
    // frac otherwise, and "e" is r14 or eex. F2 goes through Shift and Ctrl to asin and sinh.
    const Case kCases[] = {
        {"0", false, "0"},
        {"KP_0", false, "0"},
        {"0", true, "r00"},
        {"f", true, "r15"},
        {"f", false, "frac"},
        {"e", true, "r14"},
        {"e", false, "eex"},
        {"s", true, "sto"},
        {"F2", false, "sin"},
        {"Shift+F2", false, "asin"},
        {"Ctrl+F2", false, "sinh"},
        {"Ctrl+Shift+F8", false, "acoth"},
        {"Return", false, "enter"},
        {"Escape", false, "clr"},
        {",", false, "point"},
        {"Ctrl+C", false, "copy"},
        {"Ctrl+Shift+Z", false, "redo"},
        {"F1", false, "help"},
        {"Ctrl+D", false, "diagnose"},
        {"d", false, "angle"},
        {"Tab", false, "-"},
        {"F12", false, "-"},
    };
    for (const Case& c : kCases) {
        KeyStroke s = 0;
        // Tab does not parse (see TextRoundTrips), so its case expects "-" without a lookup. F12
        // parses but reaches no key.
        if (!qv::parse_key_stroke(c.stroke, s)) {
            EXPECT_STREQ(c.key, "-") << c.stroke;  // no stroke at all
            continue;
        }
        EXPECT_EQ(target_of(map, c.stroke, c.registers), c.key) << c.stroke;
    }
}

TEST(Keymap, ConfigurationLinesRebindAndReportWhatTheySkip) {
    qv::Keymap map;
    const std::string messages =
        configure(map,
                  "# my keys\n"
                  "keep-state = true\n"
                  "key sin = F9\n"     // line 3: F9 was deg-rad's, which is left without it
                  "key sqrt = Q\n"     // line 4: Q was x^2's
                  "key cbrt = Q\n"     // line 5: takes Q from line 4, which is reported
                  "key nosuch = F2\n"  // line 6
                  "key cos = Alt+X\n"  // line 7
                  "key fixed = =\n"    // line 8: '=' itself
                  "key r03 = z\n"      // line 9: z chooses R03 after STORE, and is still x<>z
                  "key\n");            // line 10: no key line, skipped
    // Only three of the ten lines give a message: a stroke bound twice (reported on its first
    // line, naming the later line that wins), an unknown key name, and a stroke that does not
    // parse. Comment lines, the keep-state setting and a bare "key" line pass silently.
    EXPECT_EQ(messages,
              "quorvel: quorvel.conf:4: Q is bound to cbrt again on line 5, which wins\n"
              "quorvel: quorvel.conf:6: no key is named 'nosuch', line ignored\n"
              "quorvel: quorvel.conf:7: 'Alt+X' is no keystroke, line ignored\n");
    // A user binding replaces all of that key's defaults rather than adding to them, and the
    // stroke it takes leaves its previous key. So F9 moves to sin, F2 reaches nothing, and deg-rad
    // ends up with no stroke.
    EXPECT_EQ(target_of(map, "F9"), "sin");
    EXPECT_EQ(target_of(map, "F2"), "-");  // sin's default went with the user's line
    EXPECT_EQ(target_of(map, "Q"), "cbrt");
    EXPECT_EQ(target_of(map, "q"), "-");  // sqrt's default too
    EXPECT_EQ(target_of(map, "u"), "-");  // and cbrt's
    EXPECT_EQ(target_of(map, "F3"), "cos");
    EXPECT_EQ(target_of(map, "="), "fixed");
    // Binding z to r03 only affects the after-STORE mode, so outside it z still swaps X and Z.
    EXPECT_EQ(target_of(map, "z"), "z<>x");
    EXPECT_EQ(target_of(map, "z", true), "r03");
    EXPECT_EQ(target_of(map, "3", true), "3");  // R03's default went, the digit stays
    // Two slots are enough, since both keys must report zero strokes.
    KeyStroke left[2];
    EXPECT_EQ(map.strokes_of(qv::key_target(KeyId::DegToRad), left, 2), 0);
    EXPECT_EQ(map.strokes_of(qv::key_target(KeyId::Sqrt), left, 2), 0);
}

TEST(DisplayScale, DoubledOnHighDensityWhenItFits) {
    // The doubled scale needs at least 192 dpi (191.9 stays at 1) and a display large enough for
    // the doubled window: 220 dpi on 1600x1100 stays at 1.
    EXPECT_EQ(qv::choose_display_scale(nullptr, 96, 1920, 1080), 1);
    EXPECT_EQ(qv::choose_display_scale(nullptr, 191.9f, 3840, 2160), 1);
    EXPECT_EQ(qv::choose_display_scale(nullptr, 192, 3840, 2160), 2);
    EXPECT_EQ(qv::choose_display_scale(nullptr, 220, 1600, 1100), 1);  // would not fit
    // A forced "1" or "2" wins over the display. Any other value, such as "3", is ignored and the
    // display decides, so 300 dpi on 3840x2160 gives 2.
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
    // A compositor scale above 1 takes over: the window stays at scale 1 and its pixels use the
    // compositor's factor, whatever is forced or measured. Example: {2, "1", 200} gives window 1
    // and pixels 2. Only at compositor 1 does the program's own choice set both.
    const Case kCases[] = {
        {1, nullptr, 96, 1, 1},  {1, "2", 96, 2, 2},   {1, nullptr, 200, 2, 2},
        {2, nullptr, 96, 1, 2},  {2, "2", 96, 1, 2},   {2, "1", 200, 1, 2},
        {3, nullptr, 300, 1, 3},
    };
    for (const Case& c : kCases) {
        // All cases use a 3840x2160 screen, so the doubled window always fits.
        const qv::WindowScale s = qv::choose_window_scale(c.compositor, c.forced, c.dpi, 3840, 2160);
        EXPECT_EQ(s.window, c.window) << c.compositor << " " << (c.forced ? c.forced : "-");
        EXPECT_EQ(s.pixels, c.pixels) << c.compositor << " " << (c.forced ? c.forced : "-");
    }
}

TEST(NoDisplay, OneLineNamingTheVariablesTried) {
    char line[256];
    // A null DISPLAY and an empty WAYLAND_DISPLAY are both reported as "not set".
    qv::no_display_message(nullptr, "", line, sizeof line);
    EXPECT_STREQ(line,
                 "no display could be opened (tried DISPLAY, not set; WAYLAND_DISPLAY, not set)");
    qv::no_display_message(":5", "wayland-1", line, sizeof line);
    EXPECT_STREQ(line, "no display could be opened (tried DISPLAY=:5; WAYLAND_DISPLAY=wayland-1)");
}

TEST(SdlKeyboard, TwoEnterThreeTimesGivesSixWithTheKeypadTextTakenOnce) {
    DummyWindow w;
    ASSERT_TRUE(w.window);
    // Each key goes as a down, its text and an up into SDL's queue. Nothing is handled until run.
    w.key(SDLK_2);
    w.key(SDLK_RETURN);
    w.key(SDLK_3);
    w.key(SDLK_KP_MULTIPLY, KMOD_NUM, true, true, 0, "*");  // twice would give 0
    w.run();
    EXPECT_STREQ(w.x(), "+6.000000000000000000000000000000000000000000000000000000000E+0000");
    // The multiplication dropped the stack, so Y went back to zero.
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
    // "*" ends the entry and multiplies it by the Y left at zero, so X becomes 0. The 6 typed
    // after it starts a new entry and lifts that product into Y.
    const Calculator& c = w.window->calculator();
    EXPECT_TRUE(c.entry_active());
    EXPECT_STREQ(c.entry_text(), " 6");
    EXPECT_STREQ(w.y(),
                 "+0.000000000000000000000000000000000000000000000000000000000E+0000");  // 4 * 0
}

TEST(SdlKeyboard, LettersAndShiftedFKeysReachTheirKeys) {
    DummyWindow w;
    ASSERT_TRUE(w.window);
    w.key(SDLK_9);
    w.key(SDLK_q);  // square root: 3
    w.key(SDLK_1);
    w.key(SDLK_F3, KMOD_LSHIFT);  // arc cosine of 1: 0
    w.run();
    // The 1 typed after the root lifted 3 into Y, and the arc cosine replaced only X.
    EXPECT_STREQ(w.x(), kZeroText);
    EXPECT_STREQ(w.y(), "+3.000000000000000000000000000000000000000000000000000000000E+0000");
}

TEST(SdlKeyboard, EscapeClears) {
    DummyWindow w;
    ASSERT_TRUE(w.window);
    // Every key in the list is a full down, text and up. Return and Escape type nothing, because
    // their keycodes lie outside the printable range.
    for (SDL_Keycode k : {SDLK_1, SDLK_RETURN, SDLK_2, SDLK_RETURN, SDLK_3, SDLK_ESCAPE}) w.key(k);
    w.run();
    EXPECT_STREQ(w.x(), kZeroText);
    EXPECT_STREQ(w.y(), "+1.000000000000000000000000000000000000000000000000000000000E+0000");
}

TEST(SdlKeyboard, CtrlCCopiesX) {
    DummyWindow w;
    ASSERT_TRUE(w.window);
    // The comma types the decimal point and e starts the exponent. n makes the exponent negative,
    // giving 2.5 × 10^-3.
    for (SDL_Keycode k : {SDLK_2, SDLK_COMMA, SDLK_5, SDLK_e, SDLK_n, SDLK_3, SDLK_RETURN})
        w.key(k);
    w.key(SDLK_c, KMOD_LCTRL);
    w.run();
    // The copy goes to SDL's clipboard, which is readable on the dummy driver. The returned string
    // is SDL's to free with SDL_free.
    char* copied = SDL_GetClipboardText();
    // A point is copied even though the number was typed with a comma.
    EXPECT_STREQ(copied, "2.5E-3");
    SDL_free(copied);
}

TEST(SdlKeyboard, CtrlVLiftsTheStackAndPutsTheNumberInX) {
    DummyWindow w;
    ASSERT_TRUE(w.window);
    // Setting the clipboard must succeed, otherwise the paste has nothing to read.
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
    // The time is taken after the keys are queued but before run handles them, so the measured
    // span covers the notice's wait.
    const uint64_t before = w.platform->now_ms();
    w.run();
    EXPECT_GE(w.platform->now_ms() - before, 2000u);  // the notice's wait
    EXPECT_TRUE(w.window->calculator().entry_active());
    // The text that is no number leaves the 4 still being typed, and the stack is not lifted.
    EXPECT_STREQ(w.window->calculator().entry_text(), " 4");
    EXPECT_STREQ(w.y(), kZeroText);
}

// A key's down and up leave the window exactly as the left button's press
// and release on its hotspot do, face and lines included.
TEST(KeyboardOnWindow, KeyActsAsTheClickOnItsHotspot) {
    // Two windows from the same start: one driven by keystrokes, the other by the left button on
    // the hotspot of the key each stroke reaches.
    HeadlessWindow by_key, by_mouse;
    const char* const keys[] = {"1", ".",         "5",    "Return",    "2",     "/",
                                "n", "BackSpace", "KP_0", "KP_Divide", "Escape"};
    for (const char* text : keys) {
        const KeyStroke key = stroke_of(text);
        const qv::KeyTarget target = by_key.window->keymap().lookup(key, false);
        // The lookup must give a real key index, not kNoTarget, before it is cast to KeyId.
        ASSERT_GE(target, 0) << text;
        ASSERT_LT(target, kKeyCount) << text;
        // The key's control name is what press and release locate the hotspot by.
        const char* name = key_info(static_cast<KeyId>(target)).control;
        by_key.window->on_key(key, true);
        by_mouse.press(name);
        // The whole 800x600 canvas is compared after the down and again after the up, so a face
        // left pressed or a line drawn differently fails.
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
    // The keys include a division of zero by zero, so both windows must have raised the same
    // number of alerts.
    EXPECT_EQ(by_key.platform.panel_count(),
              by_mouse.platform.panel_count());  // 0 / 0 alerted alike
}

TEST(KeyboardOnWindow, MouseAndKeyboardDoNotInterleave) {
    HeadlessWindow w;
    w.press("PaintBox7");                      // the mouse holds 7
    w.window->on_key('3', true);               // ignored meanwhile
    w.window->on_key('3', false);
    w.release("PaintBox7");
    w.window->on_key('2', true);  // the keyboard holds 2
    w.click("keypad");            // 9, ignored meanwhile
    w.window->on_key('2', false);
    // Only 7 and 2 reached the entry: each key pressed while the other source held a key was
    // dropped, both down and up.
    EXPECT_STREQ(w.window->calculator().entry_text(), " 72");
}

namespace {

// Both windows hold the same stack, pictures and alerts.
void expect_alike(HeadlessWindow& a, HeadlessWindow& b, const std::string& what) {
    // Compares the full canvas, the four stack levels, whether an entry is in progress and how
    // many alerts were raised. A differing stack level is named in the message.
    EXPECT_TRUE(qv::same_pixels(a.canvas(), 0, 0, b.canvas(), 0, 0, 800, 600)) << what;
    for (int level = 0; level < 4; ++level)
        EXPECT_STREQ(a.window->calculator().stack_text(level),
                     b.window->calculator().stack_text(level))
            << what << ", level " << level;
    EXPECT_EQ(a.window->calculator().entry_active(), b.window->calculator().entry_active()) << what;
    EXPECT_EQ(a.platform.panel_count(), b.platform.panel_count()) << what;
}

// Runs the test in a scratch folder: the journal key writes its file there.
struct ScratchFolder {
    // mkdtemp replaces the XXXXXX in place, so path ends up holding the name of the folder it
    // made.
    char path[64] = "/tmp/qv-keys-XXXXXX";
    char old[4096] = {};
    ScratchFolder() {
        EXPECT_NE(getcwd(old, sizeof old), nullptr);
        EXPECT_NE(mkdtemp(path), nullptr);
        EXPECT_EQ(chdir(path), 0);
    }
    // Goes back to the old folder before removing the scratch one, because the scratch folder is
    // still the working directory until then.
    ~ScratchFolder() {
        EXPECT_EQ(chdir(old), 0);
        const std::string rm = std::string("rm -rf ") + path;
        EXPECT_EQ(std::system(rm.c_str()), 0);
    }
};

}  // namespace

// Every bound key of the window, one after the other: its first keystroke
// on one window, a left click on its hotspot on the other, from the same
// state (Y = 3 and X = 0.5 typed, a register after STORE); stack, picture
// and alerts must agree after the key-down and after the key-up.
TEST(KeyboardOnWindow, EveryKeyThroughItsBindingActsAsItsClick) {
    // Declared before the windows so it is destroyed after them; the files the windows write are
    // gone before the folder is removed.
    ScratchFolder scratch;
    HeadlessWindow by_key, by_mouse;
    const qv::Keymap& map = by_key.window->keymap();
    int pressed = 0;
    for (int i = 0; i < kKeyCount; ++i) {
        const KeyInfo& key = kKeyCatalogue[i];
        KeyStroke stroke = 0;
        // Only the first stroke of each key is tried. Keys with no stroke are skipped, and Close
        // and Minimise are the keys with none.
        if (map.strokes_of(i, &stroke, 1) == 0) continue;  // OFF and minimise
        char text[32];
        qv::key_stroke_text(stroke, text, sizeof text);
        const std::string what = std::string(key.name) + " by " + text;
        for (HeadlessWindow* w : {&by_key, &by_mouse}) {
            // The same setup is clicked into both windows before every key, on top of whatever the
            // previous key left, so the two stay in step.
            for (const char* setup : {"3", "enterkey", "PaintBox12", "5"}) w->click(setup);
            if (!map.after_store(i)) continue;
            // When STORE is still armed, both windows get an extra click on sto first, so they
            // reach the last click from the same state.
            if (w->window->calculator().store_armed()) w->click("sto");  // STORE stays armed
            w->click("sto");
        }
        by_key.window->on_key(stroke, true);
        by_mouse.press(key.control);
        expect_alike(by_key, by_mouse, "down " + what);
        by_key.window->on_key(stroke, false);
        by_mouse.release(key.control);
        expect_alike(by_key, by_mouse, "up " + what);
        ++pressed;
    }
    // Every key but the two without a stroke must have been tried.
    EXPECT_EQ(pressed, kKeyCount - 2);
}

// Holding the help key: the faces show the bindings; a key pressed then
// shows its help as the right button does, until it is released; letting
// go leaves the window as the right click leaves it.
TEST(KeyboardOnWindow, HelpKeyShowsBindingsAndTheNextKeysHelp) {
    HeadlessWindow by_key, by_mouse;
    const KeyStroke help = stroke_of("F1"), sine = stroke_of("F2");
    // While F1 is held, the faces show the bindings, so the sin hotspot's pixels differ from the
    // window where no help key is held.
    by_key.window->on_key(help, true);
    const qv::Hotspot& sin_key = *qv::find_hotspot("sin");
    EXPECT_FALSE(qv::same_pixels(by_key.canvas(), sin_key.x, sin_key.y, by_mouse.canvas(),
                                 sin_key.x, sin_key.y, sin_key.w, sin_key.h));  // its chip
    // With F1 held, F2 asks for sin's help, the way the right button does on the mouse window. The
    // panel counts and the 364x224 area at the panel anchor must match.
    by_key.window->on_key(sine, true);
    by_mouse.press("sin", kButtonRight);
    EXPECT_EQ(by_key.platform.panel_count(), by_mouse.platform.panel_count());
    EXPECT_TRUE(qv::same_pixels(by_key.canvas(), qv::kPanelAnchorX, qv::kPanelAnchorY,
                                by_mouse.canvas(), qv::kPanelAnchorX, qv::kPanelAnchorY, 364, 224));
    by_key.window->on_key(help, false);  // the help stays while F2 is held
    EXPECT_TRUE(qv::same_pixels(by_key.canvas(), qv::kPanelAnchorX, qv::kPanelAnchorY,
                                by_mouse.canvas(), qv::kPanelAnchorX, qv::kPanelAnchorY, 364, 224));
    // Releasing F2 together with the right button must leave both windows alike.
    by_key.window->on_key(sine, false);
    by_mouse.release("sin", kButtonRight);
    expect_alike(by_key, by_mouse, "after the help");
    // F1 is no longer held, so this press and release act as a plain left click on sin.
    by_key.window->on_key(sine, true);  // F1 is up: F2 is sin again
    by_key.window->on_key(sine, false);
    by_mouse.click("sin");
    expect_alike(by_key, by_mouse, "sin");
}

// STORE by its letter, then a register by its digit: the digit chooses the
// register only while STORE is armed.
TEST(KeyboardOnWindow, StoreThenARegisterFromTheKeyboard) {
    HeadlessWindow w;
    for (const char* k : {"7", "Return", "s", "c", "4"}) {  // 7 into R12, then 4 typed
        // Each stroke goes straight to the window as a down and then an up, without SDL.
        w.window->on_key(stroke_of(k), true);
        w.window->on_key(stroke_of(k), false);
    }
    EXPECT_STREQ(w.window->calculator().entry_text(), " 4");
    for (const char* k : {"Return", "r", "c"}) {
        w.window->on_key(stroke_of(k), true);
        w.window->on_key(stroke_of(k), false);
    }
    // r followed by c puts R12's 7 back into X, replacing the 4 that Return had entered.
    EXPECT_STREQ(w.window->calculator().stack_text(0),
                 "+7.000000000000000000000000000000000000000000000000000000000E+0000");
}
