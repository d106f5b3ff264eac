// The per-user directories Quorvel keeps files in, after the XDG base
// directory rules: $XDG_STATE_HOME/quorvel (else ~/.local/state/quorvel) for
// the kept session and journals that cannot go to the working directory,
// $XDG_CONFIG_HOME/quorvel (else ~/.config/quorvel) for quorvel.conf. A
// variable that is not an absolute path is ignored, as the rules say.
#pragma once

#include <cstddef>

namespace qv {

// mkdir -p with mode 0700 for each missing level of `path` (changed while
// it runs, restored); false when a level cannot be made.
bool make_directories(char* path);

// The state directory, made if missing; false when there is none.
bool state_directory(char* out, size_t size);

// The path of quorvel.conf (not made, not checked); false without a home.
bool config_file_path(char* out, size_t size);

}  // namespace qv
