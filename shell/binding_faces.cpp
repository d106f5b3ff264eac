/*
 * Draws the binding chips over the canvas and later puts back what they covered. show copies the
 * whole canvas into kept_, paints one chip for each key that has at least one keystroke, and
 * records each chip's rectangle in chips_. hide copies only those rectangles back from kept_.
 * Because shown_ makes a second show or hide do nothing, show must be followed by hide before the
 * chips can be drawn again for a changed keymap.
 */
#include "shell/binding_faces.h"

#include <cstdio>

#include "shell/hotspots.h"
#include "shell/platform/key_stroke.h"

namespace qv {

namespace {

constexpr uint32_t kChipBody = 0x1b1f26;  // the body's graphite, a shade darker
constexpr uint32_t kChipRim = 0xd8962e;   // the arithmetic keys' amber
constexpr uint32_t kChipText = 0xf2efe6;  // the labels' warm white

// Both ends are clipped to the bitmap: negative starts begin at 0, and ends past the width or
// height stop there, so a chip overhanging the canvas edge writes only inside it.
void fill(Bitmap& dst, int x0, int y0, int x1, int y1, uint32_t rgb) {
    for (int y = y0 < 0 ? 0 : y0; y < y1 && y < dst.height; ++y)
        for (int x = x0 < 0 ? 0 : x0; x < x1 && x < dst.width; ++x)
            dst.pixels[static_cast<size_t>(y) * dst.width + x] = rgb;
}

// A chip with rounded corners: the rim, then the body inside it.
void draw_chip(Bitmap& dst, const Rect& r) {
    // The two rim rectangles are each one pixel short on one axis, so the four corner pixels are
    // left unpainted and the corners look rounded; the body, inset by one pixel on every side,
    // leaves a one-pixel rim.
    const int x1 = r.x + r.w, y1 = r.y + r.h;
    fill(dst, r.x + 1, r.y, x1 - 1, y1, kChipRim);
    fill(dst, r.x, r.y + 1, x1, y1 - 1, kChipRim);
    fill(dst, r.x + 1, r.y + 1, x1 - 1, y1 - 1, kChipBody);
    dst.mark_changed(r.x, r.y, x1, y1);
}

}  // namespace

void face_stroke_text(KeyStroke stroke, char* out, size_t size) {
    char key[24];
    // The modifiers are stripped before the key is named, then written as prefixes, Ctrl before
    // Shift, so Ctrl+Shift+F2 gives "C-S-F2".
    key_stroke_text(stroke & ~(kStrokeCtrl | kStrokeShift), key, sizeof key);
    std::snprintf(out, size, "%s%s%s", (stroke & kStrokeCtrl) ? "C-" : "",
                  (stroke & kStrokeShift) ? "S-" : "", key);
}

void BindingFaces::show(const Keymap& keymap, TextRenderer& text, Bitmap& canvas) {
    if (shown_) return;
    assign_bitmap(canvas, kept_);
    chip_count_ = 0;
    for (int i = 0; i < kKeyCount; ++i) {
        KeyStroke stroke = 0;
        // Only the first keystroke is asked for; an unbound key gets no chip and no entry in
        // chips_, so chip_count_ never exceeds kKeyCount.
        if (keymap.strokes_of(i, &stroke, 1) == 0) continue;
        const Hotspot& h = kHotspots[i];
        char label[32];
        face_stroke_text(stroke, label, sizeof label);
        const Rect ink = text.measure(0, 0, label, FontStyle::Regular);
        // As large as the face, and large enough for the text, centred on it.
        const int w = ink.w + 6 > h.w ? ink.w + 6 : h.w;
        const int hh = ink.h + 2 > h.h ? ink.h + 2 : h.h;
        Rect chip{h.x + (h.w - w) / 2, h.y + (h.h - hh) / 2, w, hh};
        draw_chip(canvas, chip);
        // Subtracting ink.x and ink.y centres the measured ink box rather than the pen origin.
        text.draw(canvas, chip.x + (chip.w - ink.w) / 2 - ink.x,
                  chip.y + (chip.h - ink.h) / 2 - ink.y, label, FontStyle::Regular, kChipText);
        chips_[chip_count_++] = chip;
    }
    shown_ = true;
}

void BindingFaces::hide(Bitmap& canvas) {
    if (!shown_) return;
    for (int i = 0; i < chip_count_; ++i) {
        const Rect& r = chips_[i];
        // Only the chip rectangles are copied back, so drawing elsewhere since show stays; drawing
        // under a chip since show is replaced by the snapshot.
        copy_rect(kept_, r.x, r.y, r.w, r.h, canvas, r.x, r.y);
    }
    shown_ = false;
}

}  // namespace qv
