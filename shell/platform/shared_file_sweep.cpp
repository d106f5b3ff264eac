/*
 * Removes the prefixed files that appear in a folder between two listings, limited to those named
 * in /proc/self/maps when it can be read. The constructor stores a sorted listing in before_.
 * remove_new lists the folder again, unlinks each new name that passes the mapping test, and then
 * takes a fresh listing as the next baseline.
 */
#include "shell/platform/shared_file_sweep.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace qv {

namespace {

// The paths of the files this process maps; false when that cannot be read.
bool mapped_paths(std::vector<std::string>& out) {
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return false;
    char line[PATH_MAX + 128];
    while (std::fgets(line, sizeof line, maps)) {
        // address perms offset device inode path
        const char* path = std::strchr(line, '/');
        if (!path) continue;
        std::string p(path);
        while (!p.empty() && (p.back() == '\n' || p.back() == '\r')) p.pop_back();
        out.push_back(p);
    }
    std::fclose(maps);
    return true;
}

}  // namespace

SharedFileSweep::SharedFileSweep(const char* folder, const char* prefix)
    : prefix_(prefix ? prefix : "") {
    if (folder && *folder) {
        // The maps name files by their real path.
        char real[PATH_MAX];
        // When realpath fails, the folder is kept as given; its paths may then never match the
        // maps, and nothing new is removed.
        folder_ = realpath(folder, real) ? real : folder;
    }
    before_ = list();
}

std::vector<std::string> SharedFileSweep::list() const {
    std::vector<std::string> names;
    if (folder_.empty() || prefix_.empty()) return names;
    DIR* dir = opendir(folder_.c_str());
    if (!dir) return names;
    while (const dirent* entry = readdir(dir)) {
        if (std::strncmp(entry->d_name, prefix_.c_str(), prefix_.size()) == 0)
            names.emplace_back(entry->d_name);
    }
    closedir(dir);
    // Sorted so that remove_new can binary_search before_.
    std::sort(names.begin(), names.end());
    return names;
}

int SharedFileSweep::remove_new() {
    const std::vector<std::string> after = list();
    std::vector<std::string> mapped;
    const bool know_mapped = mapped_paths(mapped);
    int removed = 0;
    for (const std::string& name : after) {
        // Names already present at the last listing are left alone.
        if (std::binary_search(before_.begin(), before_.end(), name)) continue;
        const std::string path = folder_ + "/" + name;
        // When the maps cannot be read, every new name is removed.
        if (know_mapped && std::find(mapped.begin(), mapped.end(), path) == mapped.end())
            continue;  // another program's
        if (unlink(path.c_str()) == 0) ++removed;
    }
    // Relisting makes the next remove_new consider only files that appear after this call.
    before_ = list();
    return removed;
}

}  // namespace qv
