// Key faces: which rectangle of which strip a key shows pressed or released,
// and drawing it into the key's hotspot, clipped to the hotspot.
#pragma once

#include "shell/hotspots.h"
#include "shell/platform/bitmap.h"
#include "shell/skin.h"

namespace qv {

// A face: the rectangle (x, y, w, h) of the bitmap resource `image`.
struct FaceSource {
    const char* image = nullptr;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};

// A key's two faces as the catalogue gives them: the rectangle (x, 0, w, h)
// of image `pressed` or `released`; a null `pressed` for keys without faces.
// The angle-mode key shows the cell of the mode, `w` apart.
struct KeyFace {
    const char* pressed;
    int pressed_x;
    const char* released;
    int released_x;
    int w;
    int h;
};

// Indexed by KeyId (shell/key_geometry_table.cpp).
extern const KeyFace kKeyFaces[kKeyCount];

// The face of `key`, pressed (bright, lit) or released. The angle-mode key
// shows the cell of `mode` (0 RAD, 1 DEG, 2 GRAD) and ignores `pressed`.
// Returns false for keys without faces (angle conversions, the speaker,
// whose two images are drawn whole).
bool face_source(KeyId key, bool pressed, FaceSource& out, int mode = 0);

// Copies `face` to the top-left corner of hotspot `h` on the canvas; the part
// outside the hotspot is clipped away.
void draw_face(const Skin& skin, const FaceSource& face, const Hotspot& h, Bitmap& canvas);

// face_source + draw_face for `key`; does nothing when the key has no face.
void draw_key_face(const Skin& skin, KeyId key, bool pressed, Bitmap& canvas, int mode = 0);

}  // namespace qv
