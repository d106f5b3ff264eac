/*
 * Loads the skin's images: the background is decoded at once, while the other images are only
 * found, size-checked and kept as bytes, then decoded on their first image_at; panels stay as
 * bytes and load_panel decodes one into the caller's bitmap. It also keeps the line slots: each
 * slot either reads another slot (line_source_), shows a loaded image by index (shared_colour_ and
 * shared_white_, -1 when not), or shows bitmaps of its own. copy_lines only points one slot at
 * another, and own_lines or begin_line_overwrite must give a slot pixels of its own before it is
 * written.
 */
#include "shell/skin.h"

#include <strings.h>

#include <cstdio>

#include "shell/platform/resources.h"

namespace qv {

// The images loaded at start-up after the key faces' images (generated with
// the catalogue, kKeyFaceImages).
const SkinResource kStartupImages[] = {
    {"RC_ornums", 160, 28}, {"RC_rdnums", 160, 28}, {"RC_whnums", 160, 28},
    {"RC_blnums", 160, 28}, {"RC_tnnums", 160, 28}, {"RC_aqnums", 160, 28},
    {"RC_grnums", 160, 28}, {"RC_fcolmd", 224, 12}, {"RC_spkron", 42, 42},
    {"RC_spkroff", 42, 42}, {"RC_bcdblnk", 640, 28}, {"RC_speakrlbl", 0, 0},
    {"RC_alertlbl", 0, 0},
};
const int kStartupImageCount = static_cast<int>(sizeof kStartupImages / sizeof kStartupImages[0]);

const SkinResource kLineResources[] = {
    {"RC_bcdorz", 640, 28}, {"RC_bcdwhz", 640, 28}, {"RC_bcdaqz", 640, 28}};
const int kLineResourceCount = 3;

// kPanelResources, every help, alert and notice panel at its size, is
// generated from the layout (shell/key_geometry_table.cpp).
static_assert(sizeof kStartupImages / sizeof kStartupImages[0] +
                  sizeof kLineResources / sizeof kLineResources[0] <=
              Skin::kMaxImages);

bool Skin::find_checked(const SkinResource& resource, ResourceBytes& bytes, int& width, int& height,
                        char* error, size_t error_size) const {
    // A lookup given to load takes the place of the skin assets; check_skin_png compares the
    // expected size and reports the actual one through width and height.
    const bool found = lookup_ ? lookup_(resource.name, bytes)
                               : find_named_asset("skin", resource.name, ".png", bytes);
    if (!found) {
        std::snprintf(error, error_size, "resource \"%s\" not found (skin/%s.png)", resource.name,
                      resource.name);
        return false;
    }
    return check_skin_png(resource.name, bytes, resource.width, resource.height, width, height,
                          error, error_size);
}

bool Skin::load(char* error, size_t error_size, SkinLookup lookup) {
    lookup_ = lookup;
    ResourceBytes bytes;
    int width = 0;
    int height = 0;
    const SkinResource background{"RC_qvcalcbg", 800, 600};
    if (!find_checked(background, bytes, width, height, error, error_size) ||
        !decode_skin_png(background.name, bytes, background_, error, error_size))
        return false;
    image_count_ = 0;
    // The key-face count comes from the catalogue, so it is checked here at run time; the
    // static_assert covers only the other two tables.
    if (kKeyFaceImageCount + kStartupImageCount + kLineResourceCount > kMaxImages) {
        std::snprintf(error, error_size, "%d key-face images: more than the skin holds",
                      kKeyFaceImageCount);
        return false;
    }
    auto check_image = [&](const SkinResource& resource) {
        LazyImage& image = images_[image_count_++];
        image.resource = &resource;
        image.decoded = false;
        return find_checked(resource, image.bytes, width, height, error, error_size);
    };
    // images_ is filled in this order (key faces, start-up images, lines), and find_image returns
    // the first match by name, ignoring case.
    for (int i = 0; i < kKeyFaceImageCount; ++i) {
        if (!check_image(kKeyFaceImages[i])) return false;
    }
    for (int i = 0; i < kStartupImageCount; ++i) {
        if (!check_image(kStartupImages[i])) return false;
    }
    for (int i = 0; i < kLineResourceCount; ++i) {
        if (!check_image(kLineResources[i])) return false;
    }
    if (kPanelResourceCount > kMaxPanels) {
        std::snprintf(error, error_size, "%d panels: more than the skin holds", kPanelResourceCount);
        return false;
    }
    // Width and height are maxima taken separately: panels of 300 x 100 and 200 x 250 reserve 300
    // x 250 pixels.
    int widest = 0;
    int tallest = 0;
    for (int i = 0; i < kPanelResourceCount; ++i) {
        if (!find_checked(kPanelResources[i], panel_bytes_[i], width, height, error, error_size))
            return false;
        widest = width > widest ? width : widest;
        tallest = height > tallest ? height : tallest;
    }
    // A font missing from images_ gets index -1, which image_at turns into the empty bitmap.
    for (int c = 0; c < kFontCount; ++c) font_index_[c] = find_image(kFontNames[c]);
    // The panel image holds any screen without growing later; it starts
    // empty, its storage reserved but not yet touched.
    panel_.pixels.reserve(static_cast<size_t>(widest) * tallest);
    panel_.width = 0;
    panel_.height = 0;
    return true;
}

int Skin::find_image(const char* name) const {
    for (int i = 0; i < image_count_; ++i) {
        if (strcasecmp(images_[i].resource->name, name) == 0) return i;
    }
    return -1;
}

const Bitmap& Skin::image_at(int index) const {
    // Any negative index, such as find_image's -1, yields the shared empty bitmap.
    if (index < 0) return empty_;
    LazyImage& image = images_[index];
    if (!image.decoded) {
        image.decoded = true;  // a failure is reported once; the image stays empty
        char error[256];
        if (!decode_skin_png(image.resource->name, image.bytes, image.bitmap, error, sizeof error))
            std::fprintf(stderr, "quorvel: %s\n", error);
    }
    return image.bitmap;
}

const Bitmap& Skin::image(const char* name) const { return image_at(find_image(name)); }

bool Skin::load_panel(const char* name, Bitmap& out, char* error, size_t error_size) const {
    for (int i = 0; i < kPanelResourceCount; ++i) {
        if (strcasecmp(kPanelResources[i].name, name) == 0)
            return decode_skin_png(kPanelResources[i].name, panel_bytes_[i], out, error,
                                   error_size);
    }
    std::snprintf(error, error_size, "no panel \"%s\"", name);
    return false;
}

const Bitmap& Skin::colour_line(int slot) const {
    const int source = source_of(slot);
    // A reader slot resolves to its source first; the source's loaded image is used when it has
    // one, otherwise its own bitmap.
    return shared_colour_[source] >= 0 ? image_at(shared_colour_[source]) : colour_lines_[source];
}

const Bitmap& Skin::white_line(int slot) const {
    const int source = source_of(slot);
    return shared_white_[source] >= 0 ? image_at(shared_white_[source]) : white_lines_[source];
}

void Skin::reserve_lines(int slot) {
    // Allocates only a slot with no bitmap yet, so existing pixels are kept.
    if (colour_lines_[slot].width == 0) colour_lines_[slot].resize(kLineWidth, kLineHeight);
    if (white_lines_[slot].width == 0) white_lines_[slot].resize(kLineWidth, kLineHeight);
}

// Before `slot` changes, every slot reading it takes over what it shows now: the same image
// indices, or copies of its bitmaps where it has no image.
void Skin::detach_readers(int slot) {
    for (int s = 0; s < kLineSlotCount; ++s) {
        if (line_source_[s] != slot) continue;
        line_source_[s] = -1;
        shared_colour_[s] = shared_colour_[slot];
        shared_white_[s] = shared_white_[slot];
        if (shared_colour_[slot] < 0) assign_bitmap(colour_lines_[slot], colour_lines_[s]);
        if (shared_white_[slot] < 0) assign_bitmap(white_lines_[slot], white_lines_[s]);
    }
}

void Skin::own_lines(int slot) {
    // The order matters: the slot first takes over its source's picture, then its own readers copy
    // that picture, and only then are shared images copied into its own bitmaps.
    const int source = line_source_[slot];
    if (source >= 0) {
        // Take over what the source shows, then become a slot of its own.
        line_source_[slot] = -1;
        shared_colour_[slot] = shared_colour_[source];
        shared_white_[slot] = shared_white_[source];
        if (shared_colour_[slot] < 0) assign_bitmap(colour_lines_[source], colour_lines_[slot]);
        if (shared_white_[slot] < 0) assign_bitmap(white_lines_[source], white_lines_[slot]);
    }
    detach_readers(slot);
    // Pixels of its own from a shared zero line.
    if (shared_colour_[slot] >= 0) {
        assign_bitmap(image_at(shared_colour_[slot]), colour_lines_[slot]);
        shared_colour_[slot] = -1;
    }
    if (shared_white_[slot] >= 0) {
        assign_bitmap(image_at(shared_white_[slot]), white_lines_[slot]);
        shared_white_[slot] = -1;
    }
    reserve_lines(slot);
}

void Skin::copy_lines(int from, int to) {
    const int source = source_of(from);
    // No pixels are copied: `to` becomes a reader of `from`'s source, after its own readers have
    // kept its old picture; a slot never reads itself.
    if (source == source_of(to)) return;  // already the same pixels
    detach_readers(to);
    line_source_[to] = source == to ? -1 : source;
}

void Skin::begin_line_overwrite(int slot) {
    // Readers keep the old picture, but the slot's own bitmaps are not refilled: they hold
    // whatever they last held, for the caller to overwrite.
    detach_readers(slot);
    line_source_[slot] = -1;
    shared_colour_[slot] = -1;
    shared_white_[slot] = -1;
    reserve_lines(slot);
}

void Skin::load_line_images(int slot, const char* colour_resource, const char* white_resource) {
    detach_readers(slot);
    line_source_[slot] = -1;
    // Only indices are stored, decoded on first read; a name not found gives -1, so the slot's own
    // bitmap is shown instead.
    shared_colour_[slot] = find_image(colour_resource);
    shared_white_[slot] = find_image(white_resource);
}

}  // namespace qv
