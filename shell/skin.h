// The skin catalogue: every bitmap the window draws from, decoded once at
// start-up, plus the line images of the 22 display records and the shared
// panel image. Lookups never allocate; drawing is rectangle copies from here.
#pragma once

#include "shell/platform/bitmap.h"
#include "shell/platform/resources.h"

#include <cstddef>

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
inline constexpr const char* kFontNames[kFontCount] = {"RC_ornums", "RC_blnums", "RC_aqnums", "RC_tnnums",
                                                       "RC_grnums", "RC_whnums", "RC_rdnums"};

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

  Bitmap& colour_line(int slot) { return colour_lines_[slot]; }
  Bitmap& white_line(int slot) { return white_lines_[slot]; }
  // The one panel image every help and alert screen is loaded into.
  Bitmap& panel() { return panel_; }

private:
  bool load_one(const SkinResource& resource, Bitmap& out, char* error, size_t error_size);

  SkinLookup lookup_ = nullptr;
  Bitmap background_;
  Bitmap startup_[64];
  Bitmap line_sources_[4];
  Bitmap panels_[40];
  const Bitmap* fonts_[kFontCount] = {};
  Bitmap colour_lines_[kLineSlotCount];
  Bitmap white_lines_[kLineSlotCount];
  Bitmap panel_;
  Bitmap empty_;
};

}  // namespace qv
