// Lookups in the key catalogue.
#include <strings.h>

#include "calc/key_family.h"

// By the catalogue's table of each family's keys: no search.
const KeyInfo* find_key(KeyFamily family, int tag) {
    if (tag < 0 || tag >= kMaxFamilyTags) return nullptr;
    const int index = kFamilyKeys[static_cast<int>(family)][tag];
    return index < 0 ? nullptr : &kKeyCatalogue[index];
}

const KeyInfo* find_key(const char* name) {
    for (const KeyInfo& k : kKeyCatalogue) {
        if (strcasecmp(k.name, name) == 0 || (k.alias && strcasecmp(k.alias, name) == 0) ||
            strcasecmp(k.control, name) == 0)
            return &k;
    }
    return nullptr;
}
