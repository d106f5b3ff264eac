// The computer keyboard's bindings: each calculator key typed on the
// keyboard acts through the hotspot a left-button click would hit, so it
// behaves exactly as the click (its face goes down on key-down and up on
// key-up). Copy and paste have no hotspot; the window handles them itself.
//
//   0-9 (and keypad)   digits            e, E        exponent key
//   . (and keypad)     decimal point     n           sign key
//   Backspace          backspace         Enter       ENTER (keypad Enter too)
//   + - * /            arithmetic keys   Escape      clr
//   Ctrl+C             copy X            Ctrl+V      paste into X
#pragma once

#include "shell/hotspots.h"
#include "shell/platform/platform.h"

namespace qv {

// The hotspot `key` stands for; null for Copy and Paste.
const Hotspot* key_hotspot(KeyInput key);

}  // namespace qv
