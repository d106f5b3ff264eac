#include "shell/faces.h"

namespace qv {

namespace {

// A 60 x 24 key face at stride 64 from a pressed/released strip pair.
FaceSource key_cell(const char* hi, const char* md, bool pressed, int index) {
    return FaceSource{pressed ? hi : md, 64 * index, 0, 60, 24};
}

// The released (left) or pressed (right) half of a two-state image.
FaceSource half(const char* image, int half_width, int height, bool pressed) {
    return FaceSource{image, pressed ? half_width : 0, 0, half_width, height};
}

}  // namespace

bool face_source(Family family, int tag, bool pressed, FaceSource& out) {
    switch (family) {
        case Family::Keypad:
            out = tag < 12 ? key_cell("RC_numkhi", "RC_numkmd", pressed, tag)
                           : key_cell("RC_editkhi", "RC_editkmd", pressed, tag - 12);
            return true;
        case Family::Enter:
            out = key_cell("RC_editkhi", "RC_editkmd", pressed, 2);
            return true;
        case Family::Arithmetic:
            out = key_cell("RC_mathhi", "RC_mathmd", pressed, tag);
            return true;
        case Family::StackMove:
            out = key_cell("RC_stkophi", "RC_stkopmd", pressed, tag);
            return true;
        case Family::Constant:
            out = key_cell("RC_konsthi", "RC_konstmd", pressed, tag);
            return true;
        case Family::Sign:
            out = key_cell("RC_negchhi", "RC_negchmd", pressed, tag);
            return true;
        case Family::Circular:
            out = tag < 6 ? key_cell("RC_trighi", "RC_trigmd", pressed, tag)
                          : key_cell("RC_atrighi", "RC_atrigmd", pressed, tag - 6);
            return true;
        case Family::Hyperbolic:
            out = tag < 6 ? key_cell("RC_hyphi", "RC_hypmd", pressed, tag)
                          : key_cell("RC_ahyphi", "RC_ahypmd", pressed, tag - 6);
            return true;
        case Family::IntegerPart:
            out = key_cell("RC_ifrachi", "RC_ifracmd", pressed, tag);
            return true;
        case Family::LogExp:
            out = key_cell("RC_logexphi", "RC_logexpmd", pressed, tag);
            return true;
        case Family::PowerRoot:
            out = key_cell("RC_pwrrthi", "RC_pwrrtmd", pressed, tag);
            return true;
        case Family::Factorial:
            out = key_cell("RC_fibgmhi", "RC_fibgmmd", pressed, tag);
            return true;
        case Family::Polar:
            out = key_cell("RC_r2phi", "RC_r2pmd", pressed, tag);
            return true;
        case Family::Exchange:
            out = FaceSource{pressed ? "RC_stkwh" : "RC_stkbl", 64 * tag, 0, 60, 26};
            return true;
        case Family::StackLabel:
            out = FaceSource{pressed ? "RC_stklblwh" : "RC_stklblbk", 32 * tag, 0, 32, 30};
            return true;
        case Family::AngleMode:
            out = FaceSource{"RC_ang_mode", 32 * tag, 0, 32, 20};
            return true;
        case Family::Register:
            out = FaceSource{pressed ? "RC_reghi" : "RC_reglo", 44 * tag, 0, 44, 24};
            return true;
        case Family::Colour:
            out = FaceSource{pressed ? "RC_fcolhi" : "RC_fcollo", 32 * tag, 0, 32, 12};
            return true;
        case Family::Store:
            out = half("RC_storlbl", 33, 20, pressed);
            return true;
        case Family::Recall:
            out = half("RC_recallbl", 38, 20, pressed);
            return true;
        case Family::Random:
            out = half("RC_rand", 58, 18, pressed);
            return true;
        case Family::Journal:
            out = half("RC_jrnllbl", 47, 18, pressed);
            return true;
        case Family::Diagnostics:
            out = half("RC_diaglbl", 65, 18, pressed);
            return true;
        case Family::FixedPoint:
            out = half("RC_fix", 56, 18, pressed);
            return true;
        case Family::Cursor:
            out = half("RC_cursorlbl", 41, 18, pressed);
            return true;
        case Family::Close:
            out = half("RC_offlbl", 32, 42, pressed);
            return true;
        case Family::Minimise:
            out = half("RC_minico", 25, 29, pressed);
            return true;
        case Family::AngleConversion:
        case Family::Speaker:
            return false;
    }
    return false;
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
