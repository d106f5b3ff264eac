#include "shell/panels.h"

#include <cstdio>

namespace qv {

void Panels::load(const char* resource) {
    const Bitmap* source = skin_.panel_resource(resource);
    if (!source) {
        std::fprintf(stderr, "quorvel: no panel \"%s\"\n", resource);
        return;
    }
    assign_bitmap(*source, skin_.panel());  // fits the capacity reserved at start-up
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
