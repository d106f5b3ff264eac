// Per-family rules of the operation cycle that the key rows do not carry
// themselves (each row has its family's entry rule and alert style). The
// rules are the layout's (tools/skin/layout.py FAMILIES), generated into the
// catalogue's kFamilyRules.
#pragma once

#include "calc/key_family.h"

// The arithmetic and integer-part families draw the pressed face after the
// computation, and not at all when it fails.
bool family_face_after_compute(KeyFamily family);

// The circular and hyperbolic families show X again after their help.
bool family_redraws_x_after_help(KeyFamily family);
