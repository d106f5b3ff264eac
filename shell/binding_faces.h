// While the help key is held, every key shows its keyboard binding on its
// face: a dark chip with a thin amber rim over the face (or over the
// hotspot of a key without a face), the binding's first keystroke centred
// on it in the label font. Ctrl and Shift are written short, "C-" and "S-"
// ("C-S-F2"), to fit a 60-pixel face. The faces under the chips are kept
// and put back as they were when the key is released.
#pragma once

#include "shell/keyboard.h"
#include "shell/platform/bitmap.h"
#include "shell/platform/text.h"

namespace qv {

// The text a face shows for `stroke`.
void face_stroke_text(KeyStroke stroke, char* out, size_t size);

class BindingFaces {
  public:
    // Draws the chips of every bound key onto `canvas`, keeping what they cover.
    void show(const Keymap& keymap, TextRenderer& text, Bitmap& canvas);
    // Puts back what the chips covered.
    void hide(Bitmap& canvas);
    bool shown() const { return shown_; }

  private:
    Bitmap kept_;  // the canvas as it was before the chips
    Rect chips_[kKeyCount];
    int chip_count_ = 0;
    bool shown_ = false;
};

}  // namespace qv
