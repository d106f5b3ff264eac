/*
 * Loads a two-style label glyph atlas from embedded resources and blends UTF-8 text with it. load
 * parses fonts/labels.txt into one Glyph row per style and character, decodes each style's PNG
 * strip, and checks that every glyph fits in its strip. lay_out turns a text into pens in layout_
 * and a box; draw combines each glyph's coverage into coverage_, then blends the colour onto the
 * bitmap. Each call overwrites layout_ and coverage_.
 */
#include "shell/platform/text.h"

#include <cstdio>
#include <cstring>

#include "shell/platform/resources.h"

namespace qv {

namespace {

// The only pixel size the atlas is drawn at; load refuses any other.
constexpr int kAtlasPixels = 11;
const char* const kStyleNames[2] = {"regular", "oblique"};

// The next code point of UTF-8 text; a malformed byte counts as one
// character (it is drawn as '?' anyway).
uint32_t next_code_point(const char*& p) {
    const auto* s = reinterpret_cast<const unsigned char*>(p);
    int extra = 0;
    uint32_t c = s[0];
    // Lead bytes 0xF0-0xF7 take three continuation bytes, 0xE0-0xEF two and 0xC0-0xDF one;
    // 0xF8-0xFF is masked and takes none, and ASCII or stray continuation bytes pass as
    // themselves. E.g. E2 82 AC: 0x02, then 0x82, then 0x20AC.
    if (c >= 0xF0 && c < 0xF8) {
        extra = 3;
        c &= 0x07;
    } else if (c >= 0xE0) {
        extra = c < 0xF0 ? 2 : 0;
        c &= 0x0F;
    } else if (c >= 0xC0) {
        extra = 1;
        c &= 0x1F;
    }
    int i = 1;
    // Stops at the first byte that is not 10xxxxxx, the terminating NUL included, so it never
    // reads past the string's end.
    for (; i <= extra && (s[i] & 0xC0) == 0x80; ++i) c = (c << 6) | (s[i] & 0x3F);
    // A sequence cut short consumes only the bytes read, so the next call starts at the offending
    // byte; lay_out draws 0xFFFD as '?'.
    if (i <= extra) c = 0xFFFD;  // cut short
    p += i;
    return c;
}

}  // namespace

bool TextRenderer::load(int pixel_size, char* error, size_t error_size) {
    if (pixel_size != kAtlasPixels) {
        std::snprintf(error, error_size, "the label glyph atlas is drawn at %d pixels, not %d",
                      kAtlasPixels, pixel_size);
        return false;
    }
    ResourceBytes table;
    if (!find_asset("fonts/labels.txt", table)) {
        std::snprintf(error, error_size, "resource \"fonts/labels.txt\" not found");
        return false;
    }
    // Records which style and code pairs a row has set, so that a missing row is caught once the
    // strips are loaded.
    bool seen[2][kCharCount] = {};
    // One row a glyph; the comment line starts with '#'.
    const char* p = reinterpret_cast<const char*>(table.data);
    const char* end = p + table.size;
    while (p < end) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', end - p));
        if (!eol) eol = end;
        char line[128];
        // Lines longer than 127 bytes are truncated to fit line.
        const size_t length = static_cast<size_t>(eol - p) < sizeof line - 1
                                  ? static_cast<size_t>(eol - p)
                                  : sizeof line - 1;
        std::memcpy(line, p, length);
        line[length] = '\0';
        p = eol + 1;
        // An empty table sets no glyphs and then fails the check below.
        if (line[0] == '#' || line[0] == '\0') continue;
        char style[16];
        int code = 0;
        Glyph g;
        if (std::sscanf(line, "%15s %d %d %d %d %d %d %d", style, &code, &g.x, &g.width,
                        &g.height, &g.min_x, &g.max_x, &g.advance) != 8 ||
            code < kFirstChar || code >= kFirstChar + kCharCount || g.width < 0 ||
            g.height < 0 || g.x < 0) {
            std::snprintf(error, error_size, "resource \"fonts/labels.txt\" is damaged: \"%s\"",
                          line);
            return false;
        }
        // Any style name other than "oblique" counts as regular; a repeated row overwrites the
        // earlier one.
        const int s = std::strcmp(style, kStyleNames[1]) == 0 ? 1 : 0;
        faces_[s].glyphs[code - kFirstChar] = g;
        seen[s][code - kFirstChar] = true;
    }
    for (int s = 0; s < 2; ++s) {
        char name[32];
        std::snprintf(name, sizeof name, "labels_%s", kStyleNames[s]);
        ResourceBytes png;
        if (!find_named_asset("fonts", name, ".png", png)) {
            std::snprintf(error, error_size, "resource \"fonts/%s.png\" not found", name);
            return false;
        }
        if (!decode_skin_png(name, png, faces_[s].strip, error, error_size)) return false;
        for (int i = 0; i < kCharCount; ++i) {
            const Glyph& g = faces_[s].glyphs[i];
            // Every glyph must have a row and lie within its style's strip; min_x, max_x and
            // advance are not checked.
            if (!seen[s][i] || g.x + g.width > faces_[s].strip.width ||
                g.height > faces_[s].strip.height) {
                std::snprintf(error, error_size,
                              "resource \"fonts/labels.txt\" is damaged: no glyph %d (%s)",
                              i + kFirstChar, kStyleNames[s]);
                return false;
            }
        }
    }
    return true;
}

Rect TextRenderer::lay_out(const char* text, const Face& face) {
    layout_.clear();
    int pen = 0;
    int left = 0;
    int right = 0;
    int height = 0;
    // Pens start at 0 and grow by each advance; left and right follow the ink, which may lie left
    // of the first pen. E.g. a first glyph with min_x -1: left becomes -1, so every pen shifts
    // right by 1 and the width is right + 1.
    for (const char* p = text; *p;) {
        uint32_t c = next_code_point(p);
        if (c < kFirstChar || c >= kFirstChar + kCharCount) c = '?';
        const Glyph& g = face.glyphs[c - kFirstChar];
        layout_.push_back(Placed{&g, pen});
        if (pen + g.min_x < left) left = pen + g.min_x;
        if (pen + g.max_x > right) right = pen + g.max_x;
        if (g.height > height) height = g.height;
        pen += g.advance;
    }
    // The width covers at least the final pen, so a trailing advance such as a space counts.
    if (pen > right) right = pen;
    // Pens are kept from the box's left edge.
    for (Placed& placed : layout_) placed.pen -= left;
    // An empty text gives a zero box; the height is the tallest glyph's, all glyphs top-aligned at
    // row 0.
    return Rect{0, 0, layout_.empty() ? 0 : right - left, layout_.empty() ? 0 : height};
}

Rect TextRenderer::measure(int x, int y, const char* text, FontStyle style) {
    const Rect box = lay_out(text, faces_[style == FontStyle::Oblique ? 1 : 0]);
    return Rect{x, y, box.w, box.h};
}

Rect TextRenderer::draw(Bitmap& dst, int x, int y, const char* text, FontStyle style,
                        uint32_t rgb) {
    const Face& face = faces_[style == FontStyle::Oblique ? 1 : 0];
    const Rect box = lay_out(text, face);
    // Without a strip (load not run, or failed) or with an empty text, nothing is drawn and the
    // position is still returned.
    if (box.w == 0 || face.strip.width == 0) return Rect{x, y, 0, 0};
    coverage_.assign(static_cast<size_t>(box.w) * box.h, 0);
    for (const Placed& placed : layout_) {
        const Glyph& g = *placed.glyph;
        // A glyph's own image starts at min(0, min_x) from its pen.
        const int x0 = placed.pen - (g.min_x < 0 ? -g.min_x : 0);
        for (int row = 0; row < g.height; ++row) {
            const uint32_t* src = face.strip.pixels.data() +
                                  static_cast<size_t>(row) * face.strip.width + g.x;
            // row stays below g.height, which is at most box.h because the box takes the tallest
            // glyph's height, so rows need no clipping here.
            uint8_t* out = coverage_.data() + static_cast<size_t>(row) * box.w;
            for (int col = 0; col < g.width; ++col) {
                const int tx = x0 + col;
                // The strip is grey, so its low byte serves as coverage; columns outside the box
                // are dropped.
                if (tx >= 0 && tx < box.w) out[tx] |= static_cast<uint8_t>(src[col] & 0xFF);
            }
        }
    }
    for (int row = 0; row < box.h; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= dst.height) continue;
        for (int col = 0; col < box.w; ++col) {
            const int tx = x + col;
            const uint32_t a = coverage_[static_cast<size_t>(row) * box.w + col];
            if (a == 0 || tx < 0 || tx >= dst.width) continue;
            uint32_t& d = dst.pixels[static_cast<size_t>(ty) * dst.width + tx];
            uint32_t out = 0;
            for (int shift = 0; shift <= 16; shift += 8) {
                const uint32_t sc = (rgb >> shift) & 0xFF;
                const uint32_t dc = (d >> shift) & 0xFF;
                // Per channel, a rounded blend: colour 255 over 0 at a = 128 gives (32640 + 127) /
                // 255 = 128. Only shifts 0, 8 and 16 are set, so d's top byte is cleared.
                out |= ((sc * a + dc * (255 - a) + 127) / 255) << shift;
            }
            d = out;
        }
    }
    // The whole box is marked, even where clipping left pixels unchanged.
    dst.mark_changed(x, y, x + box.w, y + box.h);
    return Rect{x, y, box.w, box.h};
}

}  // namespace qv
