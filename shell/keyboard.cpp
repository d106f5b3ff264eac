#include "shell/keyboard.h"

namespace qv {

namespace {

// Keypad Tags beyond the digits; the arithmetic family's Tags.
constexpr int kTagExponent = 10;
constexpr int kTagPoint = 11;
constexpr int kTagSign = 12;
constexpr int kTagBackspace = 13;
constexpr int kTagDivide = 0;
constexpr int kTagMultiply = 1;
constexpr int kTagSubtract = 2;
constexpr int kTagAdd = 3;
constexpr int kTagClear = 4;

}  // namespace

const Hotspot* key_hotspot(KeyInput key) {
    switch (key) {
        case KeyInput::Digit0:
        case KeyInput::Digit1:
        case KeyInput::Digit2:
        case KeyInput::Digit3:
        case KeyInput::Digit4:
        case KeyInput::Digit5:
        case KeyInput::Digit6:
        case KeyInput::Digit7:
        case KeyInput::Digit8:
        case KeyInput::Digit9:
            return find_hotspot(Family::Keypad,
                                static_cast<int>(key) - static_cast<int>(KeyInput::Digit0));
        case KeyInput::Exponent:
            return find_hotspot(Family::Keypad, kTagExponent);
        case KeyInput::Point:
            return find_hotspot(Family::Keypad, kTagPoint);
        case KeyInput::Sign:
            return find_hotspot(Family::Keypad, kTagSign);
        case KeyInput::Backspace:
            return find_hotspot(Family::Keypad, kTagBackspace);
        case KeyInput::Enter:
            return find_hotspot(Family::Enter, 0);
        case KeyInput::Add:
            return find_hotspot(Family::Arithmetic, kTagAdd);
        case KeyInput::Subtract:
            return find_hotspot(Family::Arithmetic, kTagSubtract);
        case KeyInput::Multiply:
            return find_hotspot(Family::Arithmetic, kTagMultiply);
        case KeyInput::Divide:
            return find_hotspot(Family::Arithmetic, kTagDivide);
        case KeyInput::Clear:
            return find_hotspot(Family::Arithmetic, kTagClear);
        case KeyInput::Copy:
        case KeyInput::Paste:
            return nullptr;
    }
    return nullptr;
}

}  // namespace qv
