// Help and alert screens: loaded by name into the one panel image, drawn on
// the canvas, and erased by copying the background back over the panel
// image's current size.
#pragma once

#include "shell/platform/platform.h"
#include "shell/skin.h"

namespace qv {

// The window point where help and alert screens are drawn.
constexpr int kPanelAnchorX = 90;
constexpr int kPanelAnchorY = 284;

class Panels {
  public:
    Panels(Skin& skin, Platform& platform) : skin_(skin), platform_(platform) {}

    // Loads the named screen into the panel image (replacing what it held)
    // without drawing it. An unknown name leaves the panel image unchanged; a
    // screen that cannot be decoded leaves it empty. Either is reported on
    // standard error.
    void load(const char* resource);
    // Draws the panel image as it stands with its top-left corner at (x, y).
    void draw(int x, int y);
    // load + draw: the help screens and held alerts.
    void show(int x, int y, const char* resource);
    // Copies the background over (x, y, panel width, panel height).
    void erase(int x, int y);

  private:
    Skin& skin_;
    Platform& platform_;
};

}  // namespace qv
