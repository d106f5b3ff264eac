// Lookups in the key catalogue.
#include <strings.h>

#include "calc/key_family.h"

// Catalogue order decides: the first key that matches any of its three names, ignoring case, is
// returned.
const KeyInfo* find_key(const char* name) {
    for (const KeyInfo& k : kKeyCatalogue) {
        if (strcasecmp(k.name, name) == 0 || (k.alias && strcasecmp(k.alias, name) == 0) ||
            strcasecmp(k.control, name) == 0)
            return &k;
    }
    return nullptr;
}

const KeyInfo* find_keypad_key(char c) {
    // Without this, '\0' would return the first key whose keypad field is '\0'.
    if (c == '\0') return nullptr;
    for (const KeyInfo& k : kKeyCatalogue)
        if (k.keypad == c) return &k;
    return nullptr;
}
