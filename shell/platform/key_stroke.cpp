/*
 * Converts between keystroke text and KeyStroke values. parse_key_stroke peels off modifier
 * prefixes, then matches a key name or a single typed character. key_stroke_text writes the
 * modifiers and the key back, always in Ctrl, Shift order.
 */
#include "shell/platform/key_stroke.h"

#include <strings.h>

#include <cctype>
#include <cstdio>
#include <cstring>

namespace qv {

bool parse_key_stroke(const char* text, KeyStroke& out) {
    int bits = 0;
    const char* key = text;
    // Modifiers: a name and "+" before something more ("+" alone, or "Ctrl++",
    // ends in the character "+").
    for (;;) {
        const char* plus = std::strchr(key, '+');
        // Example: "Ctrl+Shift+Z" takes two modifiers and leaves "Z". In "Ctrl++", the loop stops
        // at the second plus because it is first in what remains, leaving "+".
        if (plus == nullptr || plus[1] == '\0' || plus == key) break;
        const size_t length = static_cast<size_t>(plus - key);
        if (length == 4 && strncasecmp(key, "ctrl", 4) == 0)
            bits |= kStrokeCtrl;
        else if (length == 5 && strncasecmp(key, "shift", 5) == 0)
            bits |= kStrokeShift;
        else
            return false;
        key = plus + 1;
    }
    for (int n = 0; n < kKeyNameCount; ++n) {
        if (strcasecmp(key, kKeyNameTexts[n]) == 0) {
            out = named_stroke(static_cast<KeyName>(n)) | bits;
            return true;
        }
    }
    // Anything longer than one character that is not a key name, and any space or control
    // character, is refused.
    if (key[0] == '\0' || key[1] != '\0' || typed_stroke(key[0]) == 0) return false;
    char c = key[0];
    if (bits & kStrokeCtrl) {
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
        // Ctrl chords are stored with the capital letter, so "ctrl+d" and "Ctrl+D" give the same
        // stroke.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    } else if (bits & kStrokeShift) {
        return false;  // the character Shift types is the binding
    }
    out = c | bits;
    return true;
}

void key_stroke_text(KeyStroke stroke, char* out, size_t size) {
    if (size == 0) return;
    const int key = stroke & kStrokeKeyMask;
    char name[16];
    // A key value that is neither named nor printable is written as "?".
    if (key >= kStrokeNamed && key < kStrokeNamed + kKeyNameCount)
        std::snprintf(name, sizeof name, "%s", kKeyNameTexts[key - kStrokeNamed]);
    else
        std::snprintf(name, sizeof name, "%c", typed_stroke(static_cast<char>(key)) ? key : '?');
    std::snprintf(out, size, "%s%s%s", (stroke & kStrokeCtrl) ? "Ctrl+" : "",
                  (stroke & kStrokeShift) ? "Shift+" : "", name);
}

}  // namespace qv
