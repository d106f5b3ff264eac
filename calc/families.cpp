// Per-family rules of the operation cycle, as the catalogue's rows give them.
#include "calc/families.h"

namespace {

const FamilyRules& rules(KeyFamily family) { return kFamilyRules[static_cast<int>(family)]; }

}  // namespace

bool family_face_after_compute(KeyFamily family) { return rules(family).face_after_compute; }

bool family_redraws_x_after_help(KeyFamily family) { return rules(family).redraws_x_after_help; }
