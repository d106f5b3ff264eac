/*
 * Picks which rectangle of which skin image a key shows, then copies it into the key's hotspot on
 * a canvas, clipped to the hotspot. face_source chooses the rectangle and draw_face copies it.
 */
#include "shell/faces.h"

namespace qv {

bool face_source(KeyId key, bool pressed, FaceSource& out, int mode) {
    const KeyFace& face = kKeyFaces[static_cast<int>(key)];
    if (!face.pressed) return false;
    // The angle-mode cells sit side by side in the pressed image: mode 2 with cell width w starts
    // at x = 2w.
    if (key_info(key).family == Family::AngleMode)
        out = FaceSource{face.pressed, face.w * mode, 0, face.w, face.h};
    else if (pressed)
        out = FaceSource{face.pressed, face.pressed_x, 0, face.w, face.h};
    else
        out = FaceSource{face.released, face.released_x, 0, face.w, face.h};
    return true;
}

void draw_face(const Skin& skin, const FaceSource& face, const Hotspot& h, Bitmap& canvas) {
    copy_rect_clipped(skin.image(face.image), face.x, face.y, face.w, face.h, canvas, h.x, h.y,
                      Rect{h.x, h.y, h.w, h.h});
}

void draw_key_face(const Skin& skin, KeyId key, bool pressed, Bitmap& canvas, int mode) {
    FaceSource face;
    if (!face_source(key, pressed, face, mode)) return;
    draw_face(skin, face, hotspot_of(key), canvas);
}

}  // namespace qv
