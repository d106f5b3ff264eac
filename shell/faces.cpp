#include "shell/faces.h"

namespace qv {

bool face_source(Family family, int tag, bool pressed, FaceSource& out) {
    // The angle-mode key's Tag is the mode whose cell it shows.
    const bool mode = family == Family::AngleMode;
    const KeyInfo* key = find_key(family, mode ? 0 : tag);
    if (!key) return false;
    const KeyFace& face = kKeyFaces[static_cast<int>(key->id)];
    if (!face.pressed) return false;
    if (mode)
        out = FaceSource{face.pressed, face.w * tag, 0, face.w, face.h};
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

void draw_key_face(const Skin& skin, Family family, int tag, bool pressed, Bitmap& canvas) {
    FaceSource face;
    const Hotspot* h = find_hotspot(family, family == Family::AngleMode ? 0 : tag);
    if (!h || !face_source(family, tag, pressed, face)) return;
    draw_face(skin, face, *h, canvas);
}

}  // namespace qv
