// Per-family rules of the operation cycle: when a pending entry ends, which
// help screen a right press shows, when the pressed face is drawn.
#pragma once

#include "calc/key_family.h"

// When a family's press ends a pending entry.
enum class EntryEnd {
    Never,         // keypad (it feeds the entry), stack labels, angle mode, STORE, RECALL
    BeforeButton,  // every button, before the button is looked at
    LeftOnly,      // only for the operating buttons, after the right-button test
};

EntryEnd family_entry_end(KeyFamily family);

// The help screen a right press shows for key `tag`, or nullptr when the
// family has none (ENTER and the arithmetic keys operate on either button;
// the register keys show their value instead).
const char* family_help_screen(KeyFamily family, int tag);

// The arithmetic and integer-part families draw the pressed face after the
// computation, and not at all when it fails.
bool family_face_after_compute(KeyFamily family);

// The circular and hyperbolic families redraw X after erasing their help.
bool family_redraws_x_after_help(KeyFamily family);

// The arithmetic family shows its alert at release (loaded at press, drawn
// for 4000 ms); every other checking family shows it while the key is held.
bool family_alerts_at_release(KeyFamily family);
