#include "shell/hotspots.h"

#include <cstring>

namespace qv {

const Hotspot* hotspot_at(int x, int y) {
    // The stack labels overlap by a few rows (z_lbl/y_lbl, y_lbl/x_lbl): the
    // later key lies on top, as the later control does on a form.
    for (int i = kHotspotCount - 1; i >= 0; --i) {
        const Hotspot& h = kHotspots[i];
        if (x >= h.x && x < h.x + h.w && y >= h.y && y < h.y + h.h) return &h;
    }
    return nullptr;
}

const Hotspot* find_hotspot(Family family, int tag) {
    const KeyInfo* key = find_key(family, tag);
    return key ? &hotspot_of(key->id) : nullptr;
}

const Hotspot* find_hotspot(const char* name) {
    for (const Hotspot& h : kHotspots) {
        if (std::strcmp(h.name, name) == 0) return &h;
    }
    return nullptr;
}

}  // namespace qv
