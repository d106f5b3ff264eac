// Moving the window by its bare background with the left button.
//
// A left press where the window may be dragged only arms a drag: the window
// follows the pointer once motion comes while that button is still held, and
// the drag ends with the button's release, however soon it comes. A click
// with no motion between press and release (a fast tap, `xdotool click`)
// therefore never moves the window, and motion that finds the button up (a
// release the window never saw) ends the drag as well.
#pragma once

namespace qv {

class WindowDrag {
  public:
    // What a motion event asks of the window.
    enum class Step {
        None,    // nothing: no drag, or only armed
        Start,   // the first motion of a drag: the window starts to follow
        Follow,  // a later motion of the same drag
    };

    // A press of `button` (0 left, 1 right, 2 middle); `drag_area` tells
    // whether the point pressed is bare background.
    void press(int button, bool drag_area) {
        if (button == kLeft) state_ = drag_area ? State::Armed : State::Idle;
    }
    // The pointer moved; `left_held` is the left button's state with it.
    Step motion(bool left_held) {
        if (!left_held) {
            state_ = State::Idle;
            return Step::None;
        }
        switch (state_) {
            case State::Armed:
                state_ = State::Following;
                return Step::Start;
            case State::Following:
                return Step::Follow;
            case State::Idle:
                break;
        }
        return Step::None;
    }
    void release(int button) {
        if (button == kLeft) state_ = State::Idle;
    }
    // Ends a drag that the window system has taken over (it sees the
    // release itself).
    void cancel() { state_ = State::Idle; }
    bool following() const { return state_ == State::Following; }

  private:
    static constexpr int kLeft = 0;
    enum class State { Idle, Armed, Following };
    State state_ = State::Idle;
};

}  // namespace qv
