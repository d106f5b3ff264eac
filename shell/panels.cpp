#include "shell/panels.h"

#include <cstdio>

namespace qv {

void Panels::load(const char* resource) {
    // Read from the resources each time; the panel image's storage, reserved
    // at start-up for the largest screen, is reused.
    char error[256];
    if (!skin_.load_panel(resource, skin_.panel(), error, sizeof error)) {
        std::fprintf(stderr, "quorvel: %s\n", error);
        return;
    }
    platform_.note_panel(resource);
}

void Panels::draw(int x, int y) {
    const Bitmap& panel = skin_.panel();
    copy_rect(panel, 0, 0, panel.width, panel.height, platform_.canvas(), x, y);
}

void Panels::show(int x, int y, const char* resource) {
    load(resource);
    draw(x, y);
}

void Panels::erase(int x, int y) {
    const Bitmap& panel = skin_.panel();
    copy_rect(skin_.background(), x, y, panel.width, panel.height, platform_.canvas(), x, y);
}

}  // namespace qv
