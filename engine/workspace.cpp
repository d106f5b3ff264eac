// The engine's one shared workspace.
#include "engine/workspace.h"

namespace bcd_internal {

Workspace workspace{};

}  // namespace bcd_internal
