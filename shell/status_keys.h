// The status keys the shell handles itself: JOURNAL, DIAGNOSTICS, FIXED PT,
// CURSOR and the seven colour swatches. Each shows its help screen while held
// with the right button; the other buttons operate the key.
#pragma once

#include "calc/calculator.h"
#include "shell/hotspots.h"
#include "shell/panels.h"
#include "shell/platform/platform.h"
#include "shell/skin.h"

namespace qv {

class StatusKeys {
public:
  StatusKeys(Skin& skin, Platform& platform, Panels& panels, Calculator& calc)
      : skin_(skin), platform_(platform), panels_(panels), calc_(calc) {}

  void press(Family family, int tag, int button);
  void release(Family family, int tag, int button);

  // Which pointer image slot 3 holds: the animated one at start-up.
  bool default_cursor_active() const { return default_cursor_active_; }

private:
  void draw_swatches(bool bright);

  Skin& skin_;
  Platform& platform_;
  Panels& panels_;
  Calculator& calc_;
  bool default_cursor_active_ = true;
};

// The help screen of a shell status key.
const char* status_help_screen(Family family);

}  // namespace qv
