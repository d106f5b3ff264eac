// Drawing and timing services the calculator core needs from the shell.
//
// The core calls these from its key handlers, on the one user-interface
// thread, and never talks to the platform itself. Nothing here may call back
// into the Calculator. Positions are window pixels; resource names are the
// "RC_..." names, handed over exactly as written.
#pragma once

#include "calc/key_family.h"
#include "calc/stack_register.h"

class CalcUi {
  public:
    virtual ~CalcUi() = default;

    // Draws the face of key `tag` of `family`: pressed (bright, lit) or
    // released. The shell knows every strip, stride, size and clipping:
    // Circular and Hyperbolic take the inverse strips for Tags 6..11; Store
    // and Recall draw their lit (pressed) or unlit half; Random its pressed or
    // released half; AngleMode draws face `tag` = the angle mode (0 RAD,
    // 1 DEG, 2 GRAD) and ignores `pressed`; AngleConversion has no faces.
    virtual void draw_key_face(KeyFamily family, int tag, bool pressed) = 0;

    // Renders r.text (always a NumberText) rounded for display into both
    // images of r.line_slot in r.colour_index and the white font, then shows
    // the colour image at (r.left, r.top). Leaves r unchanged.
    virtual void draw_stack_line(const StackRegister& r) = 0;

    // Renders a typed entry text into the colour image of `slot` in font
    // `colour_index` (one 10-pixel cell per character, positions 58 and 59
    // not drawn, the cells after the text cleared from "RC_bcdblnk") and
    // shows that image at (left, top). The white image is left alone.
    virtual void draw_entry_text(int slot, int colour_index, const char* text, int left,
                                 int top) = 0;

    // Draws the empty line "RC_bcdblnk" on the window at (left, top) and into
    // the colour image of `slot`.
    virtual void blank_line(int slot, int left, int top) = 0;

    // Copies the pixels of both images of `from_slot` into those of `to_slot`.
    virtual void copy_line_images(int from_slot, int to_slot) = 0;

    // Reloads both images of `slot` from whole-line resources, e.g.
    // "RC_bcdorz" and "RC_bcdwhz". Draws nothing on the window.
    virtual void load_line_images(int slot, const char* colour_resource,
                                  const char* white_resource) = 0;

    // Copies the colour (or, when `white`, the white) image of `slot` whole
    // onto the window at (left, top), without rendering anything.
    virtual void show_line_image(int slot, bool white, int left, int top) = 0;

    // Copies the rectangle (x, y, w, h) of the background onto the window.
    virtual void restore_background(int x, int y, int w, int h) = 0;

    // Loads the named help or alert screen into the panel image and draws it
    // with its top-left corner at (x, y).
    virtual void show_panel(int x, int y, const char* resource) = 0;

    // Loads the named screen into the panel image without drawing it.
    virtual void load_panel(const char* resource) = 0;

    // Draws the panel image as last loaded at (x, y).
    virtual void draw_panel(int x, int y) = 0;

    // Restores the background under the panel image's size at (x, y).
    virtual void erase_panel(int x, int y) = 0;

    // Blocks for `ms` milliseconds. The shell keeps the window alive and
    // discards input meanwhile; the headless runner advances its virtual clock.
    virtual void wait_ms(int ms) = 0;

    // Plays the named sound cue; a synchronous cue returns when it ends.
    virtual void play_cue(const char* resource, bool synchronous) = 0;
};
