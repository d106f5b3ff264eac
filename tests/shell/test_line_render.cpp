// Display lines rendered glyph by glyph: every cell compared with the font
// strip's cell for the character expected there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "shell/line_render.h"
#include "shell/skin.h"

namespace {

qv::Skin& skin() {
    static std::unique_ptr<qv::Skin> loaded = [] {
        auto s = std::make_unique<qv::Skin>();
        char error[512] = {};
        EXPECT_TRUE(s->load(error, sizeof error)) << error;
        return s;
    }();
    return *loaded;
}

// True when cell `column` of `line` shows character c of font `colour`.
bool cell_shows(const qv::Bitmap& line, int column, char c, int colour) {
    return qv::same_pixels(line, 10 * column, 0, skin().font(colour), 10 * qv::glyph_cell(c), 0, 10,
                           28);
}

// Checks all 64 cells of `line` against the 64 characters of `shown`.
void expect_cells(const qv::Bitmap& line, const std::string& shown, int colour) {
    ASSERT_EQ(shown.size(), 64u);
    for (int g = 0; g < 64; ++g)
        EXPECT_TRUE(cell_shows(line, g, shown[g], colour))
            << "column " << g << " '" << shown[g] << "'";
}

constexpr int kSlot = 0;
constexpr int kLeft = 77;
constexpr int kTop = 251;

}  // namespace

struct LineCase {
    const char* text;   // NumberText handed to the renderer
    const char* shown;  // the 64 characters expected on the line
    int colour;
};

class StackLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(StackLine, ShowsTheRoundedDigitsCellByCell) {
    const LineCase& c = GetParam();
    qv::Bitmap canvas;
    canvas.resize(800, 600);
    char display[80] = {};
    qv::draw_stack_line(skin(), canvas, c.text, c.colour, kSlot, kLeft, kTop, display);
    expect_cells(skin().colour_line(kSlot), c.shown, c.colour);
    expect_cells(skin().white_line(kSlot), c.shown, qv::kWhiteFont);
    // The window shows the colour image at the line's place.
    EXPECT_TRUE(qv::same_pixels(canvas, kLeft, kTop, skin().colour_line(kSlot), 0, 0, 640, 28));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StackLine,
    ::testing::Values(
        // zero: "+0." and 55 zeros, E+0000, orange
        LineCase{"+0.000000000000000000000000000000000000000000000000000000000E+0000",
                 "+0.0000000000000000000000000000000000000000000000000000000E+0000", 0},
        // the last two digits (57th, 58th) are never shown; 57th < 5 keeps d56
        LineCase{"+1.234567890123456789012345678901234567890123456789012345649E+0012",
                 "+1.2345678901234567890123456789012345678901234567890123456E+0012", 2},
        // 57th digit 5: the 56th rounds up
        LineCase{"-3.141592653589793238462643383279502884197169399375105820974E-0005",
                 "-3.1415926535897932384626433832795028841971693993751058210E-0005", 6},
        // a carry through all 56 digits raises the exponent
        LineCase{"+9.999999999999999999999999999999999999999999999999999999950E+0099",
                 "+1.0000000000000000000000000000000000000000000000000000000E+0100", 5}));

TEST(StackLineColour, RecolouringKeepsTheDigitsAndTheWhiteImage) {
    qv::Bitmap canvas;
    canvas.resize(800, 600);
    char display[80] = {};
    const char* text = "+2.718281828459045235360287471352662497757247093699959574966E+0000";
    qv::draw_stack_line(skin(), canvas, text, 0, 3, 77, 167, display);
    qv::Bitmap white_before;
    assign_bitmap(skin().white_line(3), white_before);
    qv::draw_stack_line(skin(), canvas, text, 4, 3, 77, 167, display);
    EXPECT_TRUE(qv::same_pixels(skin().white_line(3), 0, 0, white_before, 0, 0, 640, 28));
    EXPECT_TRUE(cell_shows(skin().colour_line(3), 1, '2', 4));
    EXPECT_FALSE(cell_shows(skin().colour_line(3), 1, '2', 0));
    // The display text holds the rounded digits (positions 58, 59 are not shown).
    EXPECT_EQ(std::string(display, 58),
              "+2.7182818284590452353602874713526624977572470936999595750");
    EXPECT_STREQ(display + 60, "E+0000");
}

// An entry is drawn up to its terminator, every character in its own cell
// (positions 58 and 59 as well), whatever bytes an earlier, longer text left
// behind the terminator; the line holds 64 cells.
TEST(EntryLine, DrawsEveryTypedCharacter) {
    const std::string cases[] = {
        " " + std::string(57, '2'),                  // sign and 57 digits
        " " + std::string(63, '3'),                  // a full line of digits
        " 1." + std::string(56, '4') + "E",          // ends on position 59
        " 1." + std::string(55, '5') + "E 12",       // 1.2345...E12: its E is drawn
        " 1." + std::string(56, '6') + "E-9876",     // 66 characters: 64 cells
    };
    for (const std::string& typed : cases) {
        SCOPED_TRACE(typed);
        char text[80];
        std::memset(text, '9', sizeof text);  // leftovers of a longer text
        std::memcpy(text, typed.c_str(), typed.size() + 1);
        qv::Bitmap line;
        line.resize(640, 28);
        const int cells = std::min(int(typed.size()), 64);
        EXPECT_EQ(qv::render_typed_cells(skin(), text, 0, line), cells);
        for (int g = 0; g < cells; ++g)
            EXPECT_TRUE(cell_shows(line, g, typed[g], 0)) << "column " << g;
    }
}

TEST(WhiteText, WritesStraightOntoTheWindowSkippingNothing) {
    qv::Bitmap canvas;
    canvas.resize(800, 600);
    qv::draw_white_text(skin(), canvas, "+3.14", 77, 251);
    const char* expected = "+3.14";
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(qv::same_pixels(canvas, 77 + 10 * i, 251, skin().font(qv::kWhiteFont),
                                    10 * qv::glyph_cell(expected[i]), 0, 10, 28));
    // Nothing after the text is touched.
    EXPECT_EQ(canvas.at(77 + 50, 260), 0u);
}

TEST(GlyphCells, FollowTheGlyphOrder) {
    const char* order = "0123456789E+-. ";
    for (int i = 0; order[i]; ++i) EXPECT_EQ(qv::glyph_cell(order[i]), i);
}

// Copies between line slots are deferred until one side is written; each
// slot must still end up with exactly the pixels a real copy would give.
TEST(LineImages, DeferredCopiesBehaveAsCopies) {
    qv::Skin& s = skin();
    qv::Bitmap canvas;
    canvas.resize(800, 600);
    char shown[80];
    const char* one = "+1.000000000000000000000000000000000000000000000000000000000E+0000";
    const char* two = "+2.000000000000000000000000000000000000000000000000000000000E+0000";
    const char* three = "+3.000000000000000000000000000000000000000000000000000000000E+0000";
    qv::draw_stack_line(s, canvas, one, 0, 10, kLeft, kTop, shown);
    qv::draw_stack_line(s, canvas, two, 1, 11, kLeft, kTop, shown);

    // A copy, then a redraw of the source: the target keeps the old pixels.
    s.copy_lines(10, 12);
    qv::draw_stack_line(s, canvas, three, 2, 10, kLeft, kTop, shown);
    EXPECT_TRUE(cell_shows(s.colour_line(12), 1, '1', 0));
    EXPECT_TRUE(cell_shows(s.white_line(12), 1, '1', qv::kWhiteFont));
    EXPECT_TRUE(cell_shows(s.colour_line(10), 1, '3', 2));

    // A chain of copies (a roll through a swap slot) and a partial write of a
    // slot that others read from.
    s.copy_lines(11, 13);  // swap := 11
    s.copy_lines(12, 11);  // 11 := 12 (the 1)
    s.copy_lines(13, 12);  // 12 := swap (the 2)
    EXPECT_TRUE(cell_shows(s.colour_line(11), 1, '1', 0));
    EXPECT_TRUE(cell_shows(s.colour_line(12), 1, '2', 1));
    s.copy_lines(12, 14);
    qv::Bitmap& partial = s.colour_line(12);  // writable: 14 must keep the 2
    qv::copy_rect(s.font(6), 0, 0, 10, 28, partial, 10, 0);
    EXPECT_TRUE(cell_shows(s.colour_line(12), 1, '0', 6));
    EXPECT_TRUE(cell_shows(s.colour_line(14), 1, '2', 1));
}
