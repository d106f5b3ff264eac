// Files a library leaves behind in a folder. SDL's Wayland colour pointers
// are drawn in files it creates in $XDG_RUNTIME_DIR ("sdl-shared-*") and
// never removes; the pointers only need the files' mappings, which stay
// valid once the names are gone. The folder is listed before the library
// works and again after: the names that appeared meanwhile and that this
// process maps are removed, so that nothing is left whatever way the
// program ends later.
#pragma once

#include <string>
#include <vector>

namespace qv {

class SharedFileSweep {
  public:
    // Lists the files of `folder` (none when null or unreadable) whose
    // names begin with `prefix`.
    SharedFileSweep(const char* folder, const char* prefix);
    // Removes the files with the prefix that appeared since, among them
    // only those this process maps (where /proc/self/maps can be read);
    // returns how many were removed.
    int remove_new();

  private:
    std::vector<std::string> list() const;

    std::string folder_;
    std::string prefix_;
    std::vector<std::string> before_;
};

}  // namespace qv
