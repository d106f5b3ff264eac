// The computer keyboard's bindings: each calculator key typed on the
// keyboard acts through the hotspot a left-button click would hit, so it
// behaves exactly as the click (its face goes down on key-down and up on
// key-up). Copy, paste, undo and redo have no hotspot; the window handles
// them itself.
// The bindings come with the key catalogue (shell/key_geometry_table.cpp).
//
// Characters count as the keyboard layout types them (a German "*" is
// Shift and the "+" key, French digits need Shift); see
// shell/platform/sdl_keys.h.
//
//   0-9 (and keypad)   digits            e, E        exponent key
//   . , (and keypad)   decimal point     n           sign key
//   Backspace          backspace         Enter       ENTER (keypad Enter too)
//   + - * /            arithmetic keys   Escape      clr
//   Ctrl+C             copy X            Ctrl+V      paste into X
//   Ctrl+Z             undo              Ctrl+Shift+Z, Ctrl+Y   redo
#pragma once

#include "shell/hotspots.h"
#include "shell/platform/platform.h"

namespace qv {

struct KeyBinding {
    KeyInput input;
    KeyId key;
};

extern const KeyBinding kKeyBindings[];
extern const int kKeyBindingCount;

// The hotspot `key` stands for; null for Copy, Paste, Undo and Redo.
const Hotspot* key_hotspot(KeyInput key);

}  // namespace qv
