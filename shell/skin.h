// The skin catalogue: every bitmap the window draws from, decoded once at
// start-up, plus the line images of the 22 display records and the shared
// panel image. Lookups never allocate; drawing is rectangle copies from here.
#pragma once

#include <cstddef>

#include "shell/platform/bitmap.h"
#include "shell/platform/resources.h"

namespace qv {

// A named bitmap resource and the size the layout relies on (0 x 0: free).
struct SkinResource {
    const char* name;
    int width;
    int height;
};

// The images loaded at start-up after the background, in loading order.
extern const SkinResource kStartupImages[];
extern const int kStartupImageCount;  // 61
// The whole-line zero images that fill the line images.
extern const SkinResource kLineResources[];
extern const int kLineResourceCount;
// Help and alert screens, shown on demand in the panel image.
extern const SkinResource kPanelResources[];
extern const int kPanelResourceCount;

constexpr int kLineSlotCount = 22;  // X, Y, Z, T, scratch, swap, R00..R15
constexpr int kLineWidth = 640;
constexpr int kLineHeight = 28;
constexpr int kGlyphWidth = 10;
constexpr int kFontCount = 7;
constexpr int kWhiteFont = 5;
inline constexpr char kGlyphOrder[] = "0123456789E+-. ";
inline constexpr const char* kFontNames[kFontCount] = {
    "RC_ornums", "RC_blnums", "RC_aqnums", "RC_tnnums", "RC_grnums", "RC_whnums", "RC_rdnums"};

// Finds the encoded image of a skin resource by name; false when missing.
using SkinLookup = bool (*)(const char* name, ResourceBytes& out);

class Skin {
  public:
    // Decodes the background and every other resource, from the embedded
    // files or through `lookup`. A resource that is missing, cannot be decoded
    // or is not of its catalogue size stops the load: false, with a message
    // naming it. Allocates: start-up only.
    bool load(char* error, size_t error_size, SkinLookup lookup = nullptr);

    const Bitmap& background() const { return background_; }
    // A start-up image or zero line by name (any case); an empty bitmap when
    // the name is not in the catalogue.
    const Bitmap& image(const char* name) const;
    // A help or alert screen by name (any case), or null.
    const Bitmap* panel_resource(const char* name) const;
    // The digit font of colour index 0..6.
    const Bitmap& font(int colour_index) const { return *fonts_[colour_index]; }

    // The two line images of a display record. Reading follows a pending
    // copy; the writable forms first give the slot pixels of its own.
    const Bitmap& colour_line(int slot) const { return colour_lines_[source_of(slot)]; }
    const Bitmap& white_line(int slot) const { return white_lines_[source_of(slot)]; }
    Bitmap& colour_line(int slot) { return own_lines(slot), colour_lines_[slot]; }
    Bitmap& white_line(int slot) { return own_lines(slot), white_lines_[slot]; }

    // Makes slot `to` show the line images of slot `from`. The pixels are not
    // moved: `to` reads from `from` until either of them is written, which in
    // a stack move is usually a redraw of the whole line. A drop or a lift
    // therefore costs no image copies.
    void copy_lines(int from, int to);
    // Prepares `slot` for a redraw of every pixel of both its images: pending
    // copies from it are completed, a pending copy into it is dropped.
    void begin_line_overwrite(int slot);
    // The one panel image every help and alert screen is loaded into.
    Bitmap& panel() { return panel_; }

  private:
    bool load_one(const SkinResource& resource, Bitmap& out, char* error, size_t error_size);
    int source_of(int slot) const { return line_source_[slot] < 0 ? slot : line_source_[slot]; }
    // Gives every slot that reads from `slot` a copy of its pixels.
    void detach_readers(int slot);
    // Gives `slot` its own pixels and detaches its readers.
    void own_lines(int slot);

    SkinLookup lookup_ = nullptr;
    Bitmap background_;
    Bitmap startup_[64];
    Bitmap line_sources_[4];
    Bitmap panels_[40];
    const Bitmap* fonts_[kFontCount] = {};
    Bitmap colour_lines_[kLineSlotCount];
    Bitmap white_lines_[kLineSlotCount];
    // For each slot, the slot whose images it shows (a slot that owns its
    // pixels), or -1 when it shows its own.
    int line_source_[kLineSlotCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    Bitmap panel_;
    Bitmap empty_;
};

}  // namespace qv
