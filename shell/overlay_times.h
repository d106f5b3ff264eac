// How long the shell shows what the core reports for a while: the core says
// what happened (a timed alert, a timed notice), the shell how long it stays.
// The window ignores input meanwhile.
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

}  // namespace qv
