// The skin catalogue: every bitmap the window draws from, plus the line
// images of the 22 display records and the shared panel image. Start-up
// checks every resource cheaply and decodes only the background; any other
// image is decoded when it is first drawn from and then kept, a line image
// gets its own pixels when it is first written, and help and alert screens
// are decoded into the panel image each time one is shown. Drawing is
// rectangle copies from here.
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

// The images key faces are cut from, with the sizes the layout's rows give
// them (generated with the key catalogue); loaded first after the background.
extern const SkinResource kKeyFaceImages[];
extern const int kKeyFaceImageCount;
// The other images loaded at start-up, in loading order.
extern const SkinResource kStartupImages[];
extern const int kStartupImageCount;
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
    // Checks every resource (present, a whole PNG with matching checksums,
    // of its catalogue size) from the embedded files or through `lookup`, and
    // decodes the background. A resource that fails stops the load: false,
    // with a message naming it.
    bool load(char* error, size_t error_size, SkinLookup lookup = nullptr);

    const Bitmap& background() const { return background_; }
    // A start-up image or zero line by name (any case), decoded on first use;
    // an empty bitmap when the name is not in the catalogue (or, reported on
    // standard error, when its checked bytes still cannot be decoded).
    const Bitmap& image(const char* name) const;
    // Decodes the help or alert screen `name` (any case) into out, reusing
    // its storage (the panel image holds the largest screen). False with a
    // message naming it when the name is unknown or the bytes cannot be
    // decoded.
    bool load_panel(const char* name, Bitmap& out, char* error, size_t error_size) const;
    // The digit font of colour index 0..6.
    const Bitmap& font(int colour_index) const { return image_at(font_index_[colour_index]); }

    // The two line images of a display record. Reading follows a pending
    // copy or shared zero line; the writable forms first give the slot pixels
    // of its own.
    const Bitmap& colour_line(int slot) const;
    const Bitmap& white_line(int slot) const;
    Bitmap& colour_line(int slot) { return own_lines(slot), colour_lines_[slot]; }
    Bitmap& white_line(int slot) { return own_lines(slot), white_lines_[slot]; }

    // Makes `slot` show the whole-line images `colour_resource` and
    // `white_resource` (zero lines), without copying them: the slot gets
    // pixels of its own when it is first written.
    void load_line_images(int slot, const char* colour_resource, const char* white_resource);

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
    // A start-up image or zero line: its checked bytes, decoded on first use.
    struct LazyImage {
        const SkinResource* resource = nullptr;
        ResourceBytes bytes;
        Bitmap bitmap;
        bool decoded = false;
    };
  public:
    // Start-up and line images the skin holds at most.
    static constexpr int kMaxImages = 72;

  private:

    bool find_checked(const SkinResource& resource, ResourceBytes& bytes, int& width, int& height,
                      char* error, size_t error_size) const;
    int find_image(const char* name) const;
    const Bitmap& image_at(int index) const;
    int source_of(int slot) const { return line_source_[slot] < 0 ? slot : line_source_[slot]; }
    // Gives every slot that reads from `slot` its images (a copy of its
    // pixels, or the same shared zero lines).
    void detach_readers(int slot);
    // Gives `slot` its own pixels and detaches its readers.
    void own_lines(int slot);
    // Sizes the slot's own images (allocating once) without filling them.
    void reserve_lines(int slot);

    SkinLookup lookup_ = nullptr;
    Bitmap background_;
    mutable LazyImage images_[kMaxImages];  // kKeyFaceImages, kStartupImages, kLineResources
    int image_count_ = 0;
    static constexpr int kMaxPanels = 40;
    ResourceBytes panel_bytes_[kMaxPanels];  // the checked bytes of each screen
    int font_index_[kFontCount] = {};
    Bitmap colour_lines_[kLineSlotCount];
    Bitmap white_lines_[kLineSlotCount];
    // For each slot that owns its images, the zero lines (indexes into
    // images_) it still shows instead of pixels of its own, or -1.
    int shared_colour_[kLineSlotCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                          -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int shared_white_[kLineSlotCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                         -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    // For each slot, the slot whose images it shows (a slot that owns its
    // pixels), or -1 when it shows its own.
    int line_source_[kLineSlotCount] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    Bitmap panel_;
    Bitmap empty_;
};

}  // namespace qv
