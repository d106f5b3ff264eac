// The status keys the shell handles itself: JOURNAL, DIAGNOSTICS, FIXED PT
// and CURSOR. Each shows its help screen while held with the right button;
// the other buttons operate the key.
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

    void press(KeyId key, int button);
    void release(KeyId key, int button);

    // Which pointer image slot 3 holds: the animated one at start-up.
    bool default_cursor_active() const { return default_cursor_active_; }

    // Closes the journal file (the window is closing); the next JOURNAL
    // release would start a new one.
    void close_journal() { journal_.close(); }

  private:
    // The display test: 60 flashes of stored constants in random colours,
    // then four zero lines in orange and the test's cue.
    void display_test();
    // X in fixed point with 38 decimals in white over the X line, when X's
    // exponent is within -27 .. +20.
    void show_fixed_point();
    // One snapshot into the journal; the "RC_jrnlerr" alert when it fails,
    // and the "RC_jrnlnote" notice the first time in a run that the journal
    // is in the state directory.
    void write_journal();

    Skin& skin_;
    Platform& platform_;
    Panels& panels_;
    DisplayPainter& painter_;
    Calculator& calc_;
    bool default_cursor_active_ = true;
    bool state_directory_noted_ = false;
    Journal journal_;
};

// The help screen of a shell status key.
const char* status_help_screen(KeyId key);

}  // namespace qv
