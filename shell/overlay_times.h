// How long the shell shows what the core reports for a while: the core says
// what happened (a timed alert, a timed notice), the shell how long it stays.
// The window is busy meanwhile: it ignores input, and a timer ends the wait.
#pragma once

#include "calc/display.h"

namespace qv {

// The arithmetic alert shown at a key's release (divide by zero).
constexpr int kArithmeticAlertMs = 4000;
// A notice, such as the Fibonacci key's on a non-integer.
constexpr int kNoticeMs = 2000;

// Milliseconds a timed overlay stays on show; 0 for the others.
constexpr int overlay_duration_ms(const Overlay& o) {
    return o.kind == OverlayKind::TimedAlert    ? kArithmeticAlertMs
           : o.kind == OverlayKind::TimedNotice ? kNoticeMs
                                                : 0;
}

// What a drawing step that must let time pass asks of the window: to go on
// after `ms` milliseconds, or once the cue `cue` has played to its end. The
// window keeps itself busy that long and then calls the step's resume().
// Neither: nothing to wait for, the step is done.
struct Pause {
    int ms = 0;
    const char* cue = nullptr;
    bool pending() const { return ms > 0 || cue != nullptr; }
};

}  // namespace qv
