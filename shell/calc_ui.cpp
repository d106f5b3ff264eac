/*
 * Carries out the calculator core's CalcUi drawing and timing calls with the skin, the panels and
 * the platform. Key families from the core are translated into the face drawer's Family before a
 * face is drawn. Line calls work on a per-slot pair of colour and white images kept by the skin,
 * and those that draw text update both the slot's colour image and the canvas so that a later
 * show_line_image of the slot matches what was drawn. Panel, wait and cue calls pass straight
 * through to Panels and Platform.
 */
#include "shell/calc_ui.h"

#include "shell/faces.h"
#include "shell/hotspots.h"
#include "shell/line_render.h"

namespace qv {

namespace {

// Each core family maps to the shell family of the same name; the return after the switch covers a
// value outside the listed enumerators.
Family shell_family(KeyFamily f) {
    switch (f) {
        case KeyFamily::Keypad:
            return Family::Keypad;
        case KeyFamily::Enter:
            return Family::Enter;
        case KeyFamily::Arithmetic:
            return Family::Arithmetic;
        case KeyFamily::StackMove:
            return Family::StackMove;
        case KeyFamily::Exchange:
            return Family::Exchange;
        case KeyFamily::StackLabel:
            return Family::StackLabel;
        case KeyFamily::Constant:
            return Family::Constant;
        case KeyFamily::Sign:
            return Family::Sign;
        case KeyFamily::Circular:
            return Family::Circular;
        case KeyFamily::Hyperbolic:
            return Family::Hyperbolic;
        case KeyFamily::IntegerPart:
            return Family::IntegerPart;
        case KeyFamily::LogExp:
            return Family::LogExp;
        case KeyFamily::PowerRoot:
            return Family::PowerRoot;
        case KeyFamily::Factorial:
            return Family::Factorial;
        case KeyFamily::Polar:
            return Family::Polar;
        case KeyFamily::AngleConversion:
            return Family::AngleConversion;
        case KeyFamily::AngleMode:
            return Family::AngleMode;
        case KeyFamily::Register:
            return Family::Register;
        case KeyFamily::Store:
            return Family::Store;
        case KeyFamily::Recall:
            return Family::Recall;
        case KeyFamily::Random:
            return Family::Random;
    }
    return Family::Keypad;
}

}  // namespace

void ShellUi::draw_key_face(KeyFamily family, int tag, bool pressed) {
    qv::draw_key_face(skin_, shell_family(family), tag, pressed, platform_.canvas());
}

void ShellUi::draw_stack_line(const StackRegister& r) {
    // The drawn text is also left in display_text_, which is own_scratch_ until
    // set_display_scratch points it elsewhere.
    qv::draw_stack_line(skin_, platform_.canvas(), r.text, r.colour_index, r.line_slot, r.left,
                        r.top, display_text_);
}

void ShellUi::draw_entry_text(int slot, int colour_index, const char* text, int left, int top) {
    Bitmap& colour = skin_.colour_line(slot);
    // render_line_cells draws the text into the slot's colour image and returns the cells it used;
    // the rest of the line, from cells * kGlyphWidth on, is refilled from RC_bcdblnk, so a shorter
    // entry leaves no glyphs of a longer one behind.
    const int cells = render_line_cells(skin_, text, colour_index, colour, nullptr);
    const int x = cells * kGlyphWidth;
    copy_rect(skin_.image("RC_bcdblnk"), x, 0, kLineWidth - x, kLineHeight, colour, x, 0);
    // The whole finished line is then copied to the canvas in one step.
    copy_rect(colour, 0, 0, kLineWidth, kLineHeight, platform_.canvas(), left, top);
}

void ShellUi::blank_line(int slot, int left, int top) {
    const Bitmap& blank = skin_.image("RC_bcdblnk");
    // The slot's colour image is blanked as well as the canvas, so showing that slot's colour
    // image later gives a blank line; its white image is not touched.
    copy_rect(blank, 0, 0, kLineWidth, kLineHeight, platform_.canvas(), left, top);
    copy_rect(blank, 0, 0, kLineWidth, kLineHeight, skin_.colour_line(slot), 0, 0);
}

void ShellUi::copy_line_images(int from_slot, int to_slot) {
    // Copying a slot onto itself is skipped before it reaches the skin.
    if (from_slot == to_slot) return;
    skin_.copy_lines(from_slot, to_slot);
}

void ShellUi::load_line_images(int slot, const char* colour_resource, const char* white_resource) {
    skin_.load_line_images(slot, colour_resource, white_resource);
}

void ShellUi::show_line_image(int slot, bool white, int left, int top) {
    // The images are read through a const reference, so only the skin's const accessors are used.
    const Skin& skin = skin_;
    const Bitmap& image = white ? skin.white_line(slot) : skin.colour_line(slot);
    copy_rect(image, 0, 0, kLineWidth, kLineHeight, platform_.canvas(), left, top);
}

void ShellUi::restore_background(int x, int y, int w, int h) {
    // The background and the canvas share coordinates, so the same rectangle is copied to the same
    // place.
    copy_rect(skin_.background(), x, y, w, h, platform_.canvas(), x, y);
}

// The panel calls hand their arguments on to Panels unchanged.
void ShellUi::show_panel(int x, int y, const char* resource) { panels_.show(x, y, resource); }
void ShellUi::load_panel(const char* resource) { panels_.load(resource); }
void ShellUi::draw_panel(int x, int y) { panels_.draw(x, y); }
void ShellUi::erase_panel(int x, int y) { panels_.erase(x, y); }

void ShellUi::wait_ms(int ms) { platform_.wait_ms(ms); }

// Whether the cue waits is passed on as given; the platform decides what synchronous means.
void ShellUi::play_cue(const char* resource, bool synchronous) {
    platform_.play_cue(resource, synchronous);
}

}  // namespace qv
