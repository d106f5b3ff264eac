// The clipboard's copy on Wayland, beside SDL's.
//
// SDL 2.26 offers a copy with the serial of the last pointer press or of the
// last key that typed text. After another program has copied, a Ctrl+C
// alone carries an older serial than that program's: the compositor ignores
// the offer (wl-paste still shows the other program's text) while SDL
// answers the window's own Ctrl+V with the copy nobody else sees. Here the
// copy is offered on the same connection with the serial of the latest key
// or button event; the window's own paste reads it from memory while it is
// the selection, and other text through SDL.
//
// The same connection's pointer events give the serial of the latest button
// press, with which the window asks to be moved by its background.
#pragma once

#include <SDL.h>

#include <memory>

namespace qv {

class WaylandClipboard {
  public:
    // Null when the window is not on Wayland or the compositor offers no
    // clipboard.
    static std::unique_ptr<WaylandClipboard> open(SDL_Window* window);
    virtual ~WaylandClipboard() = default;
    // Answers what came in meanwhile (serials, requests for the text).
    virtual void dispatch() = 0;
    // Offers `text` as the selection; false when that could not be done.
    virtual bool set_text(const char* text) = 0;
    // The text copied here while it is still the selection; null otherwise.
    virtual const char* own_text() const = 0;
    // Asks the compositor to move the window with the pointer, for the
    // latest button press; it refuses once that button is up, and ends the
    // move at its release.
    virtual void start_move() = 0;
};

}  // namespace qv
