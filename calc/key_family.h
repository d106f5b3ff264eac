// The calculator's key families and mouse buttons.
//
// Every key of the window belongs to one family of the key catalogue
// (calc/key_catalogue.h, generated from the skin's layout); keys of a family
// share a press and a release handler, which read what sets a key apart from
// its row. The shell hands a key's id to Calculator::press / release, or
// handles the key itself when the catalogue says so.
#pragma once

#include "calc/key_catalogue.h"

// Mouse buttons: the left and middle buttons operate a key, the right one
// shows its help.
enum class Button { Left, Right, Middle };

// The buttons as the family handlers receive them.
constexpr int kButtonLeft = static_cast<int>(Button::Left);
constexpr int kButtonRight = static_cast<int>(Button::Right);
constexpr int kButtonMiddle = static_cast<int>(Button::Middle);

// The catalogue's entry of a key.
inline const KeyInfo& key_info(KeyId id) { return kKeyCatalogue[static_cast<int>(id)]; }

// The key with readable name, second readable name or control name `name`
// (any case), or null. "sqrt", "SQRT" and "sqrt_x" all give the square root.
const KeyInfo* find_key(const char* name);

// The keypad key that types `c` ("0".."9", "E", ".", "-" the sign, "/"
// backspace), or null.
const KeyInfo* find_keypad_key(char c);

// The family's name, e.g. "PowerRoot".
inline const char* family_name(KeyFamily family) {
    return kKeyFamilyNames[static_cast<int>(family)];
}
