// Per-family rules of the operation cycle: when a pending entry ends, when
// the pressed face is shown. The rules are the layout's (tools/skin/layout.py
// FAMILIES), generated into the catalogue's kFamilyRules.
#pragma once

#include "calc/key_family.h"

EntryEnd family_entry_end(KeyFamily family);

// The arithmetic and integer-part families draw the pressed face after the
// computation, and not at all when it fails.
bool family_face_after_compute(KeyFamily family);

// The circular and hyperbolic families show X again after their help.
bool family_redraws_x_after_help(KeyFamily family);

// The arithmetic family shows its alert at release (prepared at press, shown
// for a while by the shell); every other checking family shows it while the
// key is held.
bool family_alerts_at_release(KeyFamily family);

// The shell's own keys (journal, diagnostics, FIXED PT, cursor, speaker,
// minimise, close): the core ignores them.
bool is_shell_family(KeyFamily family);
