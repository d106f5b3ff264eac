// The status keys the shell handles itself: JOURNAL, DIAGNOSTICS, FIXED PT
// and CURSOR. Each shows its help screen while held with the right button;
// the other buttons operate the key. The display test and the journal's
// alert and notice take time: press and release return the pause they need
// and resume() goes on once it has passed (the window is busy meanwhile).
#pragma once

#include "calc/calculator.h"
#include "shell/display_painter.h"
#include "shell/hotspots.h"
#include "shell/journal.h"
#include "shell/panels.h"
#include "shell/platform/platform.h"
#include "shell/skin.h"

namespace qv {

// The wall clock as the journal reads it: local date and time.
JournalTime local_time();

class StatusKeys {
  public:
    StatusKeys(Skin& skin, Platform& platform, Panels& panels, DisplayPainter& painter,
               Calculator& calc)
        : skin_(skin),
          platform_(platform),
          panels_(panels),
          painter_(painter),
          calc_(calc),
          journal_(local_time) {}

    Pause press(KeyId key, int button);
    Pause release(KeyId key, int button);
    // The next step after a pause: the display test's next flash or line, or
    // the journal's panel taken down. Returns the step's own pause.
    Pause resume();
    // The window closes during a pause: what the step in progress would still
    // change in the calculator happens now, without drawing or waiting (the
    // display test's remaining draws and the cleared stack).
    void finish();

    // Which pointer image slot 3 holds: the animated one at start-up.
    bool default_cursor_active() const { return default_cursor_active_; }

    // Closes the journal file (the window is closing); the next JOURNAL
    // release would start a new one.
    void close_journal() { journal_.close(); }

  private:
    // The display test: 60 flashes of stored constants in random colours,
    // 100 ms apart, then four zero lines in orange 400 ms apart, then the
    // test's cue to its end.
    Pause flash(bool draw);
    Pause reveal_line();
    // X in fixed point with 38 decimals in white over the X line, when X's
    // exponent is within -27 .. +20.
    void show_fixed_point();
    // One snapshot into the journal; the "RC_jrnlerr" alert when it fails,
    // and the "RC_jrnlnote" notice the first time in a run that the journal
    // is in the state directory.
    Pause write_journal();

    enum class Step { None, Flashing, Revealing, Panel };

    Skin& skin_;
    Platform& platform_;
    Panels& panels_;
    DisplayPainter& painter_;
    Calculator& calc_;
    bool default_cursor_active_ = true;
    bool state_directory_noted_ = false;
    Journal journal_;
    Step step_ = Step::None;
    int step_index_ = 0;  // flashes drawn, or lines revealed
};

// The help screen of a shell status key.
const char* status_help_screen(KeyId key);

}  // namespace qv
