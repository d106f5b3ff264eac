/*
 * Starts SDL's video subsystem on a driver that opens real windows. open_display lets
 * SDL_VIDEODRIVER decide when it is set; otherwise it walks SDL's driver list and builds a
 * comma-separated hint of only x11 and wayland, each kept when its environment variables suggest a
 * server. When nothing can be tried or started, the error line comes from no_display_message.
 */
#include "shell/platform/sdl_display.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qv {

namespace {

// An empty value counts as unset, so DISPLAY= with nothing after it never makes X11 tried.
const char* set_or_null(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

}  // namespace

void no_display_message(const char* display, const char* wayland_display, char* out,
                        size_t size) {
    // Longer values are cut by snprintf to fit these 96 bytes.
    char tried_x[96];
    char tried_wayland[96];
    if (display && *display)
        std::snprintf(tried_x, sizeof tried_x, "DISPLAY=%s", display);
    else
        std::snprintf(tried_x, sizeof tried_x, "DISPLAY, not set");
    if (wayland_display && *wayland_display)
        std::snprintf(tried_wayland, sizeof tried_wayland, "WAYLAND_DISPLAY=%s", wayland_display);
    else
        std::snprintf(tried_wayland, sizeof tried_wayland, "WAYLAND_DISPLAY, not set");
    std::snprintf(out, size, "no display could be opened (tried %s; %s)", tried_x, tried_wayland);
}

bool open_display(char* error, size_t error_size) {
    // The named driver is tried alone, and its failure carries SDL's reason instead of the
    // tried-variables line.
    if (const char* named = set_or_null("SDL_VIDEODRIVER")) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
        std::snprintf(error, error_size, "no display could be opened with SDL_VIDEODRIVER=%s: %s",
                      named, SDL_GetError());
        return false;
    }
    const char* display = set_or_null("DISPLAY");
    const char* wayland_display = set_or_null("WAYLAND_DISPLAY");
    // Wayland's library falls back to "wayland-0" in XDG_RUNTIME_DIR when
    // WAYLAND_DISPLAY is not set; without either there is nothing to try
    // (and it would only complain on stderr).
    const bool try_x = display != nullptr;
    const bool try_wayland = wayland_display != nullptr || set_or_null("XDG_RUNTIME_DIR");
    char drivers[64] = "";
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* name = SDL_GetVideoDriver(i);
        const bool wanted = (try_x && std::strcmp(name, "x11") == 0) ||
                            (try_wayland && std::strcmp(name, "wayland") == 0);
        if (!wanted) continue;
        // A comma goes only between names: both wanted gives "x11,wayland", well within the 64
        // bytes.
        if (*drivers) std::strncat(drivers, ",", sizeof drivers - std::strlen(drivers) - 1);
        std::strncat(drivers, name, sizeof drivers - std::strlen(drivers) - 1);
    }
    // With no driver wanted, video is not started at all.
    if (*drivers) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);  // tried in this order
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    }
    no_display_message(display, wayland_display, error, error_size);
    return false;
}

}  // namespace qv
