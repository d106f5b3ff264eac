// What the window must show, as the calculator core publishes it: the four
// stack lines, the overlay (a key's help, a held or pending alert), the lit
// keys and the angle mode, the register pop-up line, and the ordered list of
// the parts a command changed.
//
// The core writes this model and knows nothing of pixels, images, resource
// names or time; the shell reads it after each command and draws the parts
// listed in `changes`, in that order, from the model. Alerts and notices that
// stay for a time are never part of the standing state: they appear in the
// change list by what they are, and the shell decides how long each shows,
// times it and takes it down. Example: 1, ENTER, 0, / pressed leaves a
// pending "divide by zero" alert; its release lists a timed alert, then
// line X.
#pragma once

#include <cstdint>

#include "calc/key_catalogue.h"
#include "calc/stack_register.h"

// The alerts and notices by meaning, Alert, are the catalogue's
// (calc/key_catalogue.h).

// How a line's text is shown.
enum class LineForm {
    Number,  // a NumberText, rounded for display
    Typed,   // the entry as typed, cell by cell, blank after the text
};

struct DisplayLine {
    LineForm form = LineForm::Number;
    char text[kTextSize]{};
    int colour = 0;            // digit font 0..6 (0 orange, 2 aqua, 5 white)
    bool highlighted = false;  // shown in white (an exchange key is held)
    // What the white highlight shows: the last NumberText shown on this line
    // in number form (a typed entry does not change it).
    char white_text[kTextSize]{};
};

enum class OverlayKind {
    None,
    Help,          // a key's help screen, while the right button holds the key
    HeldAlert,     // an alert while the refused key is held
    PendingAlert,  // an alert prepared at press, shown for a time at release
    TimedAlert,    // an alert shown for a while (the shell's choice), then taken down
    TimedNotice,   // a notice shown for a while (the shell's choice), then taken down
};

struct Overlay {
    OverlayKind kind = OverlayKind::None;
    HelpScreen help = HelpScreen::None;
    Alert alert = Alert::Domain;
};

// A register's value on the pop-up line while its key is held with the right
// button.
struct RegisterPopup {
    bool shown = false;
    char text[kTextSize]{};
    int colour = 0;
};

enum class DisplayPart {
    Line,           // `index` is the level: 0 X, 1 Y, 2 Z, 3 T
    Face,           // `index` is the KeyId
    OverlayShown,   // `overlay` went up (a timed one also comes down)
    OverlayHidden,  // `overlay` came down
    Popup,          // the pop-up line was shown or taken down
};

struct DisplayChange {
    DisplayPart part = DisplayPart::Line;
    int index = 0;
    Overlay overlay;
};

// No command changes more than about a dozen parts; the rest would be lost.
constexpr int kMaxDisplayChanges = 64;

struct Display {
    DisplayLine lines[kLevelCount];  // 0 X, 1 Y, 2 Z, 3 T
    Overlay overlay;
    bool lit[kKeyCount]{};  // faces shown pressed, lit or armed
    int angle_mode = 0;     // the face of the angle-mode key: 0 RAD, 1 DEG, 2 GRAD
    RegisterPopup popup;
    // The parts the last command changed, in order.
    DisplayChange changes[kMaxDisplayChanges];
    int change_count = 0;
};

// The core's writer of the model: every change is recorded in order.
class DisplayWriter {
  public:
    const Display& display() const { return d_; }

    // Starts a command's change list.
    void begin() { d_.change_count = 0; }
    // Line `level` shows `text` as a number in `colour`.
    void show_number(int level, const char* text, int colour);
    // Line X shows the entry as typed in `colour`.
    void show_typed(const char* text, int colour);
    // Line `level` shows its white highlight.
    void highlight(int level);
    // The face of `key` pressed (lit) or released.
    void set_face(KeyId key, bool lit);
    // The angle-mode key shows `mode`.
    void show_angle_mode(int mode);
    // Puts up `overlay`; a timed one is recorded and leaves no standing state.
    void show_overlay(const Overlay& overlay);
    // Takes down the overlay on show (or, if none, the one a handler names).
    void hide_overlay();
    void hide_overlay(const Overlay& what);
    void show_popup(const char* text, int colour);
    void hide_popup();

  private:
    void record(DisplayPart part, int index, const Overlay& overlay = Overlay{});
    Display d_;
};

// Shorthands for the overlays.
Overlay help_overlay(HelpScreen help);
Overlay alert_overlay(OverlayKind kind, Alert alert);
