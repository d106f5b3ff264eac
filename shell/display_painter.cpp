/*
 * Replays, onto the canvas, the list of display changes recorded for the last command, one at a
 * time. It keeps its place in next_change_ so drawing can stop at a timed overlay and go on later.
 * paint_changes starts at the first change. paint_from walks forward and draws lines, key faces
 * and the pop-up through paint_change; when a shown overlay returns a positive duration, it stores
 * that overlay in on_show_ and returns the pause. resume erases that overlay and continues with
 * the same Display. Lines are composed in line_ before the copy to the canvas.
 */
#include "shell/display_painter.h"

#include "shell/faces.h"
#include "shell/hotspots.h"
#include "shell/line_render.h"
#include "shell/screens.h"

namespace qv {

namespace {

// The angle-mode help and the arithmetic alert shown at release are drawn
// off the anchor; everything else at it.
bool shifted(const Overlay& o) {
    // show_overlay and hide_overlay both pick their position from this one test, so an overlay is
    // erased at the same point it was drawn.
    return (o.kind == OverlayKind::Help && o.help == HelpScreen::AngleMode) ||
           o.kind == OverlayKind::TimedAlert;
}

}  // namespace

// The table is indexed by the enum's value, so its order must follow the declaration order of
// Alert.
const char* alert_resource(Alert alert) { return kAlertResources[static_cast<int>(alert)]; }

DisplayPainter::DisplayPainter(Skin& skin, Platform& platform, Panels& panels)
    : skin_(skin), platform_(platform), panels_(panels) {
    // Sized once to one display line; every number, typed line and pop-up draw reuses it.
    line_.resize(kLineWidth, kLineHeight);
}

Pause DisplayPainter::paint_changes(const Display& display) {
    // Each command's list is drawn from its first change.
    next_change_ = 0;
    return paint_from(display);
}

Pause DisplayPainter::resume(const Display& display) {
    // Takes down the timed overlay that stopped drawing, then forgets it. next_change_ already
    // points past that overlay, so drawing picks up at the change after it.
    hide_overlay(on_show_);
    on_show_ = Overlay{};
    return paint_from(display);
}

Pause DisplayPainter::paint_from(const Display& display) {
    while (next_change_ < display.change_count) {
        const DisplayChange& c = display.changes[next_change_++];
        if (c.part == DisplayPart::OverlayShown) {
            // A positive duration means a timed alert or notice: drawing stops with it on screen
            // and its time goes to the caller. Other overlays return 0 and the loop goes on.
            const int ms = show_overlay(c.overlay);
            if (ms > 0) {
                on_show_ = c.overlay;
                return Pause{ms, nullptr};
            }
            continue;
        }
        // next_change_ was advanced when the change was read, so that change sits at next_change_
        // - 1.
        paint_change(display, next_change_ - 1);
    }
    return Pause{};
}

// Unlike paint_from, an OverlayShown change here draws the overlay but drops its duration, so
// nothing pauses.
void DisplayPainter::paint_change(const Display& display, int index) {
    const DisplayChange& c = display.changes[index];
    switch (c.part) {
        case DisplayPart::Line:
            paint_line(display, c.index);
            break;
        case DisplayPart::Face:
            // For a Face change, the change's index carries the KeyId.
            paint_face(display, static_cast<KeyId>(c.index));
            break;
        case DisplayPart::OverlayShown:
            show_overlay(c.overlay);
            break;
        case DisplayPart::OverlayHidden:
            hide_overlay(c.overlay);
            break;
        case DisplayPart::Popup:
            paint_popup(display);
            break;
    }
}

void DisplayPainter::paint_line(const Display& display, int level) {
    const DisplayLine& line = display.lines[level];
    // level indexes both display.lines and kLineTops; for example, level 1 draws at top 223.
    const int top = kLineTops[level];
    // A highlighted line is drawn from its white text in the white font, whatever its form;
    // otherwise a typed entry keeps its cells and anything else is rounded as a number.
    if (line.highlighted)
        paint_number(line.white_text, kWhiteFont, kLineLeft, top);
    else if (line.form == LineForm::Typed)
        paint_typed(line.text, line.colour, kLineLeft, top);
    else
        paint_number(line.text, line.colour, kLineLeft, top);
}

void DisplayPainter::paint_number(const char* text, int colour_index, int left, int top) {
    char display_text[kTextSize];
    round_display_text(text, display_text);  // always a whole NumberText: 64 cells
    render_line_cells(skin_, display_text, colour_index, line_, nullptr);
    copy_rect(line_, 0, 0, kLineWidth, kLineHeight, platform_.canvas(), left, top);
}

// The typed cells, then the blank line after them.
void DisplayPainter::paint_typed(const char* text, int colour_index, int left, int top) {
    const int cells = render_typed_cells(skin_, text, colour_index, line_);
    // Typed text may fill fewer cells than the line, so the rest of line_ is blanked from the
    // first unused cell: 5 typed cells blank from x = 5 * kGlyphWidth to the right edge.
    const int x = cells * kGlyphWidth;
    copy_rect(skin_.image("RC_bcdblnk"), x, 0, kLineWidth - x, kLineHeight, line_, x, 0);
    copy_rect(line_, 0, 0, kLineWidth, kLineHeight, platform_.canvas(), left, top);
}

void DisplayPainter::paint_face(const Display& display, KeyId key) {
    // The angle-mode key shows the mode's cell, lit or not.
    draw_key_face(skin_, key, display.lit[static_cast<int>(key)], platform_.canvas(),
                  display.angle_mode);
}

void DisplayPainter::paint_popup(const Display& display) {
    // A hidden pop-up is wiped by copying back the background's rectangle at the same place, one
    // line wide and high.
    if (display.popup.shown)
        paint_number(display.popup.text, display.popup.colour, kPopupX, kPopupY);
    else
        copy_rect(skin_.background(), kPopupX, kPopupY, kLineWidth, kLineHeight, platform_.canvas(),
                  kPopupX, kPopupY);
}

int DisplayPainter::show_overlay(const Overlay& o) {
    const int x = shifted(o) ? kShiftedPanelX : kPanelAnchorX;
    const int y = shifted(o) ? kShiftedPanelY : kPanelAnchorY;
    switch (o.kind) {
        case OverlayKind::None:
            return 0;
        case OverlayKind::Help:
            panels_.show(x, y, help_resource(o.help));
            return 0;
        case OverlayKind::HeldAlert:
            panels_.show(x, y, alert_resource(o.alert));
            return 0;
        // PendingAlert only loads the panel and TimedAlert draws whatever was loaded, so the
        // pending alert must come before its timed one.
        case OverlayKind::PendingAlert:
            panels_.load(alert_resource(o.alert));  // shown at the key's release
            return 0;
        case OverlayKind::TimedAlert:
            panels_.draw(x, y);  // the alert prepared at the press
            // Only the two timed kinds return a duration, which paint_from turns into a pause.
            return overlay_duration_ms(o);
        case OverlayKind::TimedNotice:
            panels_.show(x, y, alert_resource(o.alert));
            return overlay_duration_ms(o);
    }
    return 0;
}

void DisplayPainter::hide_overlay(const Overlay& o) {
    panels_.erase(shifted(o) ? kShiftedPanelX : kPanelAnchorX,
                  shifted(o) ? kShiftedPanelY : kPanelAnchorY);
}

}  // namespace qv
