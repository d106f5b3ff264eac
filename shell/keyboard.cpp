#include "shell/keyboard.h"

namespace qv {

const Hotspot* key_hotspot(KeyInput key) {
    for (int i = 0; i < kKeyBindingCount; ++i) {
        if (kKeyBindings[i].input == key) return &hotspot_of(kKeyBindings[i].key);
    }
    return nullptr;
}

}  // namespace qv
