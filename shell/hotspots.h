// The window's hotspots: every key's id and rectangle, generated with the
// rest of the key catalogue from the skin's layout
// (shell/key_geometry_table.cpp). Everything else about a key (its names,
// family, help, computation) is its catalogue row, key_info(id). The
// catalogue says which keys go to the Calculator; the rest (status keys,
// speaker, minimise, close) stay in the shell.
#pragma once

#include "calc/key_family.h"

namespace qv {

using Family = KeyFamily;

struct Hotspot {
    KeyId id;
    int x, y, w, h;
};

// Indexed by KeyId.
extern const Hotspot kHotspots[kKeyCount];
constexpr int kHotspotCount = kKeyCount;

// The hotspot of a key.
inline const Hotspot& hotspot_of(KeyId id) { return kHotspots[static_cast<int>(id)]; }

// The hotspot under window point (x, y), or null; where two overlap, the
// one later in the table.
const Hotspot* hotspot_at(int x, int y);
// The hotspot of the key with readable or control name `name` (any case),
// or null.
const Hotspot* find_hotspot(const char* name);

}  // namespace qv
