// A calculator window on the headless backend, started as the program starts
// it, for the shell tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "shell/main_window.h"
#include "shell/platform/headless_platform.h"

// `Platform` is the headless backend or a test's variant of it.
template <class Platform>
struct HeadlessWindowOn {
    Platform platform;
    std::unique_ptr<qv::MainWindow> window;

    // Loads every resource and runs start-up up to the first paint (the
    // virtual clock runs through the please-wait cue); with `ready`, also
    // lets the 1500 ms start-up timer fire.
    explicit HeadlessWindowOn(bool ready = true) {
        window = std::make_unique<qv::MainWindow>(platform);
        char error[512] = {};
        const bool loaded = window->load(error, sizeof error);
        EXPECT_TRUE(loaded) << error;
        if (!loaded) return;
        window->start(12345u);
        if (ready) platform.advance(qv::kStartupTimerMs, *window);
    }

    // Press and release with `button` in the middle of the named control.
    void click(const char* name, int button = 0) {
        press(name, button);
        release(name, button);
    }
    void press(const char* name, int button = 0) {
        const qv::Hotspot* h = qv::find_hotspot(name);
        ASSERT_NE(h, nullptr) << name;
        window->on_mouse_press(h->x + h->w / 2, h->y + h->h / 2, button);
    }
    void release(const char* name, int button = 0) {
        const qv::Hotspot* h = qv::find_hotspot(name);
        ASSERT_NE(h, nullptr) << name;
        window->on_mouse_release(h->x + h->w / 2, h->y + h->h / 2, button);
    }

    const qv::Bitmap& canvas() { return platform.canvas(); }
    const qv::Bitmap& background() { return window->skin().background(); }
};

using HeadlessWindow = HeadlessWindowOn<qv::HeadlessPlatform>;

// True when the canvas equals the background in (x, y, w, h).
inline bool shows_background(HeadlessWindow& w, int x, int y, int width, int height) {
    return qv::same_pixels(w.canvas(), x, y, w.background(), x, y, width, height);
}
