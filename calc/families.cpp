// Per-family rules of the operation cycle, as the catalogue's rows give them.
#include "calc/families.h"

namespace {

const FamilyRules& rules(KeyFamily family) { return kFamilyRules[static_cast<int>(family)]; }

}  // namespace

EntryEnd family_entry_end(KeyFamily family) { return rules(family).entry_end; }

bool family_face_after_compute(KeyFamily family) { return rules(family).face_after_compute; }

bool family_redraws_x_after_help(KeyFamily family) { return rules(family).redraws_x_after_help; }

bool family_alerts_at_release(KeyFamily family) { return rules(family).alert_at_release; }

bool is_shell_family(KeyFamily family) { return !rules(family).calculator; }
