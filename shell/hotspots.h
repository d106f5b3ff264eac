// The window's hotspots: every key's control name, family, Tag and
// rectangle, generated with the rest of the key catalogue from the skin's
// layout (shell/key_geometry_table.cpp). The catalogue says which keys go
// to the Calculator; the rest (status keys, swatches, speaker, minimise,
// close) stay in the shell.
#pragma once

#include "calc/key_family.h"

namespace qv {

using Family = KeyFamily;

struct Hotspot {
    const char* name;  // control name, e.g. "mathadd"
    Family family;
    const char* family_control;  // the family's first control, e.g. "mathdiv"
    int tag;
    int x, y, w, h;
    KeyId id;
};

// Indexed by KeyId.
extern const Hotspot kHotspots[kKeyCount];
constexpr int kHotspotCount = kKeyCount;

// The hotspot of a key.
inline const Hotspot& hotspot_of(KeyId id) { return kHotspots[static_cast<int>(id)]; }

// The hotspot under window point (x, y), or null; where two overlap, the
// one later in the table.
const Hotspot* hotspot_at(int x, int y);
// The hotspot of `family` with `tag`, or null.
const Hotspot* find_hotspot(Family family, int tag);
// The hotspot with control name `name` (exact case), or null.
const Hotspot* find_hotspot(const char* name);

}  // namespace qv
