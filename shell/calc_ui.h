// The shell's side of the calculator core's drawing and timing services:
// faces, lines, panels, waits and cues, all drawn on the platform canvas.
#pragma once

#include "calc/ui.h"
#include "shell/panels.h"
#include "shell/platform/platform.h"
#include "shell/skin.h"

namespace qv {

class ShellUi : public CalcUi {
  public:
    ShellUi(Skin& skin, Platform& platform, Panels& panels)
        : skin_(skin), platform_(platform), panels_(panels) {}

    // Where draw_stack_line leaves the display text (the calculator's
    // scratch_line text); a private buffer until set.
    void set_display_scratch(char* text) { display_text_ = text; }

    void draw_key_face(KeyFamily family, int tag, bool pressed) override;
    void draw_stack_line(const StackRegister& r) override;
    void draw_entry_text(int slot, int colour_index, const char* text, int left, int top) override;
    void blank_line(int slot, int left, int top) override;
    void copy_line_images(int from_slot, int to_slot) override;
    void load_line_images(int slot, const char* colour_resource,
                          const char* white_resource) override;
    void show_line_image(int slot, bool white, int left, int top) override;
    void restore_background(int x, int y, int w, int h) override;
    void show_panel(int x, int y, const char* resource) override;
    void load_panel(const char* resource) override;
    void draw_panel(int x, int y) override;
    void erase_panel(int x, int y) override;
    void wait_ms(int ms) override;
    void play_cue(const char* resource, bool synchronous) override;

  private:
    Skin& skin_;
    Platform& platform_;
    Panels& panels_;
    char own_scratch_[80] = {};
    char* display_text_ = own_scratch_;
};

}  // namespace qv
