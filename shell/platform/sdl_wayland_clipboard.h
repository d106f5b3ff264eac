// The clipboard's copy on Wayland, beside SDL's.
//
// SDL 2.26 offers a copy with the serial of the last pointer press or of the
// last key that typed text. After another program has copied, a Ctrl+C
// alone carries an older serial than that program's: the compositor ignores
// the offer (wl-paste still shows the other program's text) while SDL
// answers the window's own Ctrl+V with the copy nobody else sees. Here the
// copy is offered on the same connection with the serial of the latest key
// or button event; the window's own paste reads it from memory while it is
// the selection.
//
// Other programs' text is read here too, without blocking: SDL 2.26 gives a
// sender 14 ms to write it, and a paste then sometimes found no text. The
// offer's text comes through a pipe the event loop polls, for up to 2 s.
//
// The same connection's pointer events give the serial of the latest button
// press, with which the window asks to be moved by its background.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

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
    // Starts reading the current selection's text; false when there is
    // none (no selection, or none as text).
    virtual bool start_read(uint64_t now_ms) = 0;
    // Reads what has come meanwhile: the text once it is whole, with
    // `complete` true, or `complete` false when the sender failed or 2 s
    // passed since start_read. Null while it is still coming.
    virtual const std::string* poll_read(uint64_t now_ms, bool& complete) = 0;
    // Asks the compositor to move the window with the pointer, for the
    // latest button press; it refuses once that button is up, and ends the
    // move at its release.
    virtual void start_move() = 0;
};

}  // namespace qv
