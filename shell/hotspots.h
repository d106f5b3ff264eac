// The window's hotspots: every key's name, family, Tag and rectangle.
// Keys of one family share a press and a release handler and are told apart
// by Tag. The calculator's families go to the Calculator; the rest (status
// keys, swatches, speaker, minimise, close) stay in the shell.
#pragma once

#include "calc/key_family.h"

namespace qv {

enum class Family {
    // handled by the calculator core
    Keypad,
    Enter,
    Arithmetic,
    StackMove,
    Exchange,
    StackLabel,
    Constant,
    Sign,
    Circular,
    Hyperbolic,
    IntegerPart,
    LogExp,
    PowerRoot,
    Factorial,
    Polar,
    AngleConversion,
    AngleMode,
    Register,
    Store,
    Recall,
    Random,
    // handled by the shell
    Journal,
    Diagnostics,
    FixedPoint,
    Cursor,
    Colour,
    Speaker,
    Minimise,
    Close,
};

struct Hotspot {
    const char* name;  // control name, e.g. "mathadd"
    Family family;
    const char* family_control;  // the family's first control, e.g. "mathdiv"
    int tag;
    int x, y, w, h;
};

extern const Hotspot kHotspots[];
extern const int kHotspotCount;

// True (and the calculator's family in `out`) for the families the
// calculator core handles.
bool calc_family(Family family, KeyFamily& out);

// The hotspot under window point (x, y), or null; where two overlap, the
// one later in the table.
const Hotspot* hotspot_at(int x, int y);
// The hotspot of `family` with `tag`, or null.
const Hotspot* find_hotspot(Family family, int tag);
// The hotspot with control name `name` (exact case), or null.
const Hotspot* find_hotspot(const char* name);

}  // namespace qv
