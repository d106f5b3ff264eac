// Dragging the window by its background: which motions move it.
#include "shell/platform/window_drag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qv::WindowDrag;

// One event of a sequence: "P" left press on the background, "K" left press
// on a key, "R" right press on the background, "U" left release, "u" right
// release, "M" motion with the left button held, "m" motion without it.
// The motions' answers, in order: "-" none, "S" start, "F" follow.
struct DragCase {
    const char* name;
    const char* events;
    const char* answers;
};

std::string run(const char* events) {
    WindowDrag drag;
    std::string answers;
    for (const char* e = events; *e; ++e) {
        switch (*e) {
            case 'P': drag.press(0, true); break;
            case 'K': drag.press(0, false); break;
            case 'R': drag.press(1, true); break;
            case 'U': drag.release(0); break;
            case 'u': drag.release(1); break;
            case 'M':
            case 'm': {
                const WindowDrag::Step s = drag.motion(*e == 'M');
                answers += s == WindowDrag::Step::Start    ? 'S'
                           : s == WindowDrag::Step::Follow ? 'F'
                                                           : '-';
                break;
            }
        }
    }
    return answers;
}

TEST(WindowDrag, OnlyMotionWithTheButtonHeldMovesTheWindow) {
    const std::vector<DragCase> cases = {
        {"a drag", "PMMMU", "SFF"},
        {"a quick click, then the pointer moves", "PUmmm", "---"},
        {"a quick click, then motion reported with the button up", "PUMm", "--"},
        {"a drag, then the pointer moves freely", "PMMUmm", "SF--"},
        {"a second drag after the first", "PMUPMMU", "SSF"},
        {"a press on a key", "KMMU", "--"},
        {"the right button", "RMMu", "--"},
        {"a right release does not end a left drag", "PMuMU", "SF"},
        {"a release lost: motion finds the button up", "PMmM", "S--"},
        {"a press on a key after an armed background press", "PKMU", "-"},
    };
    for (const DragCase& c : cases) EXPECT_EQ(run(c.events), c.answers) << c.name;
}

TEST(WindowDrag, CancelHandsTheDragToTheWindowSystem) {
    WindowDrag drag;
    drag.press(0, true);
    EXPECT_EQ(drag.motion(true), WindowDrag::Step::Start);
    EXPECT_TRUE(drag.following());
    drag.cancel();
    EXPECT_FALSE(drag.following());
    EXPECT_EQ(drag.motion(true), WindowDrag::Step::None);
}

}  // namespace
