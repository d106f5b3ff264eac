// The display model's writer.
#include "calc/display.h"

#include <cstring>

void DisplayWriter::record(DisplayPart part, int index, const Overlay& overlay) {
    // Once kMaxDisplayChanges entries are recorded, later changes are dropped without notice; only
    // begin() resets change_count, so each command must start with it.
    if (d_.change_count >= kMaxDisplayChanges) return;
    DisplayChange& c = d_.changes[d_.change_count++];
    c.part = part;
    c.index = index;
    c.overlay = overlay;
}

void DisplayWriter::show_number(int level, const char* text, int colour) {
    DisplayLine& line = d_.lines[level];
    line.form = LineForm::Number;
    // Copies a full kTextSize bytes, so `text` must have at least that many. white_text is set
    // only here, so a later typed entry keeps the last number for the highlight.
    std::memcpy(line.text, text, kTextSize);
    std::memcpy(line.white_text, text, kTextSize);
    line.colour = colour;
    line.highlighted = false;
    record(DisplayPart::Line, level);
}

void DisplayWriter::show_typed(const char* text, int colour) {
    DisplayLine& line = d_.lines[0];
    line.form = LineForm::Typed;
    std::memcpy(line.text, text, kTextSize);
    line.colour = colour;
    line.highlighted = false;
    record(DisplayPart::Line, 0);
}

void DisplayWriter::highlight(int level) {
    // Leaves the text as it is; the flag alone tells the shell to draw white_text.
    d_.lines[level].highlighted = true;
    record(DisplayPart::Line, level);
}

void DisplayWriter::set_face(KeyId key, bool lit) {
    d_.lit[static_cast<int>(key)] = lit;
    record(DisplayPart::Face, static_cast<int>(key));
}

void DisplayWriter::show_angle_mode(int mode) {
    d_.angle_mode = mode;
    // Recorded as a Face change under the AngleMode key's index, like a lit key.
    record(DisplayPart::Face, static_cast<int>(KeyId::AngleMode));
}

void DisplayWriter::show_overlay(const Overlay& overlay) {
    const bool timed =
        overlay.kind == OverlayKind::TimedAlert || overlay.kind == OverlayKind::TimedNotice;
    // A non-timed overlay replaces the standing one. A timed one leaves it in place, except a
    // pending alert: a TimedNotice over a Help screen keeps the Help.
    if (!timed)
        d_.overlay = overlay;
    else if (d_.overlay.kind == OverlayKind::PendingAlert)
        d_.overlay = Overlay{};  // the prepared alert is the one going up
    record(DisplayPart::OverlayShown, 0, overlay);
}

void DisplayWriter::hide_overlay() { hide_overlay(d_.overlay); }

void DisplayWriter::hide_overlay(const Overlay& what) {
    // Cleared whether or not `what` matches the standing overlay.
    d_.overlay = Overlay{};
    record(DisplayPart::OverlayHidden, 0, what);
}

void DisplayWriter::show_popup(const char* text, int colour) {
    d_.popup.shown = true;
    std::memcpy(d_.popup.text, text, kTextSize);
    d_.popup.colour = colour;
    record(DisplayPart::Popup, 0);
}

void DisplayWriter::hide_popup() {
    d_.popup.shown = false;
    record(DisplayPart::Popup, 0);
}

Overlay help_overlay(HelpScreen help) {
    Overlay o;
    o.kind = OverlayKind::Help;
    o.help = help;
    return o;
}

// The help field keeps its default, HelpScreen::None.
Overlay alert_overlay(OverlayKind kind, Alert alert) {
    Overlay o;
    o.kind = kind;
    o.alert = alert;
    return o;
}
