#include "shell/status_keys.h"

#include "calc/key_family.h"
#include "engine/bcd.h"
#include "shell/faces.h"

namespace qv {

const char* status_help_screen(Family family) {
  switch (family) {
    case Family::Journal: return "RC_jrnlh";
    case Family::Diagnostics: return "RC_diagh";
    case Family::FixedPoint: return "RC_fixh";
    case Family::Cursor: return "RC_crsrh";
    case Family::Colour: return "RC_colh";
    default: return nullptr;
  }
}

void StatusKeys::draw_swatches(bool bright) {
  for (int k = 0; k < 7; ++k) draw_key_face(skin_, Family::Colour, k, bright, platform_.canvas());
}

void StatusKeys::press(Family family, int tag, int button) {
  if (button == kButtonRight) {
    // The colour keys first put X's text back to its number's form.
    if (family == Family::Colour) bcd_to_number_text(calc_.x.text, calc_.x.number);
    panels_.show(kPanelAnchorX, kPanelAnchorY, status_help_screen(family));
    return;
  }
  if (family == Family::Colour) {
    draw_swatches(false);
    draw_key_face(skin_, Family::Colour, tag, true, platform_.canvas());
    calc_.selected_colour = tag;
    return;
  }
  draw_key_face(skin_, family, tag, true, platform_.canvas());
}

void StatusKeys::release(Family family, int tag, int button) {
  if (button == kButtonRight) {
    panels_.erase(kPanelAnchorX, kPanelAnchorY);
    return;
  }
  if (family == Family::Colour) {
    draw_swatches(true);
    return;
  }
  draw_key_face(skin_, family, tag, false, platform_.canvas());
  if (family == Family::Cursor) {
    platform_.set_pointer(default_cursor_active_ ? PointerImage::Blue : PointerImage::Animated);
    default_cursor_active_ = !default_cursor_active_;
  }
}

}  // namespace qv
