#include "shell/hotspots.h"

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

const Hotspot* find_hotspot(const char* name) {
    const KeyInfo* key = find_key(name);
    return key ? &hotspot_of(key->id) : nullptr;
}

}  // namespace qv
