// Draws what the calculator core publishes: after each command, the parts of
// the display it changed, in order, on the platform canvas. It owns the
// geometry of the display (where the lines, the panels and the pop-up sit),
// the resources of the alerts and help screens, and how long the timed
// alerts and notices stay (the window is busy meanwhile). It changes nothing
// in the core.
#pragma once

#include "calc/display.h"
#include "shell/overlay_times.h"
#include "shell/panels.h"
#include "shell/platform/platform.h"
#include "shell/skin.h"

namespace qv {

// Where the stack lines sit: X, Y, Z, T share the left edge.
constexpr int kLineLeft = 77;
constexpr int kLineTops[kLevelCount] = {251, 223, 195, 167};
// The register pop-up line.
constexpr int kPopupX = 110;
constexpr int kPopupY = 300;
// The angle-mode help and the arithmetic alert sit 2 pixels right and down
// of the panel anchor.
constexpr int kShiftedPanelX = kPanelAnchorX + 2;
constexpr int kShiftedPanelY = kPanelAnchorY + 2;

// The resource of an alert or notice.
const char* alert_resource(Alert alert);

class DisplayPainter {
  public:
    DisplayPainter(Skin& skin, Platform& platform, Panels& panels);

    // Draws the changes of the last command from `display`, in order. A timed
    // alert or notice is shown and the drawing stops there, returning how
    // long it stays; resume() then takes it down and draws the rest (with
    // the same `display`, which cannot change while the window is busy).
    Pause paint_changes(const Display& display);
    Pause resume(const Display& display);
    // Draws change `index` of the last command's list.
    void paint_change(const Display& display, int index);
    // Draws stack line `level` as `display` shows it.
    void paint_line(const Display& display, int level);
    // Draws a NumberText rounded for display in font `colour_index` at
    // (left, top), 64 cells wide.
    void paint_number(const char* text, int colour_index, int left, int top);

  private:
    void paint_typed(const char* text, int colour_index, int left, int top);
    void paint_face(const Display& display, KeyId key);
    void paint_popup(const Display& display);
    Pause paint_from(const Display& display);
    // Draws `overlay`; returns how long a timed one stays (0 for the others).
    int show_overlay(const Overlay& overlay);
    void hide_overlay(const Overlay& overlay);

    Skin& skin_;
    Platform& platform_;
    Panels& panels_;
    Bitmap line_;          // one line's cells before they go to the canvas
    int next_change_ = 0;  // the change drawn next
    Overlay on_show_;      // the timed overlay on show while paused
};

}  // namespace qv
