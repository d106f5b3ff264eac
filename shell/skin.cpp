#include "shell/skin.h"

#include <strings.h>

#include <cstdio>

#include "shell/platform/resources.h"
#include "shell/platform/sdl_image_util.h"

namespace qv {

const SkinResource kStartupImages[] = {
    {"RC_ornums", 160, 28},   {"RC_rdnums", 160, 28},   {"RC_whnums", 160, 28},
    {"RC_blnums", 160, 28},   {"RC_tnnums", 160, 28},   {"RC_aqnums", 160, 28},
    {"RC_grnums", 160, 28},   {"RC_ahyphi", 384, 24},   {"RC_ahypmd", 384, 24},
    {"RC_atrighi", 384, 24},  {"RC_atrigmd", 384, 24},  {"RC_editkmd", 192, 24},
    {"RC_editkhi", 192, 24},  {"RC_fcolhi", 224, 12},   {"RC_fcolmd", 224, 12},
    {"RC_fcollo", 224, 12},   {"RC_fibgmmd", 384, 24},  {"RC_fibgmhi", 384, 24},
    {"RC_hyphi", 384, 24},    {"RC_hypmd", 384, 24},    {"RC_ifracmd", 384, 24},
    {"RC_ifrachi", 384, 24},  {"RC_konstmd", 256, 24},  {"RC_konsthi", 256, 24},
    {"RC_logexpmd", 512, 24}, {"RC_logexphi", 512, 24}, {"RC_mathhi", 320, 24},
    {"RC_mathmd", 320, 24},   {"RC_negchmd", 256, 24},  {"RC_negchhi", 256, 24},
    {"RC_numkmd", 768, 24},   {"RC_numkhi", 768, 24},   {"RC_r2pmd", 256, 24},
    {"RC_r2phi", 256, 24},    {"RC_pwrrtmd", 384, 24},  {"RC_pwrrthi", 384, 24},
    {"RC_stkwh", 256, 26},    {"RC_stkbl", 256, 26},    {"RC_stklblwh", 128, 30},
    {"RC_stklblbk", 128, 30}, {"RC_stkopmd", 320, 24},  {"RC_stkophi", 320, 24},
    {"RC_spkron", 42, 42},    {"RC_spkroff", 42, 42},   {"RC_trighi", 384, 24},
    {"RC_trigmd", 384, 24},   {"RC_bcdblnk", 640, 28},  {"RC_ang_mode", 96, 20},
    {"RC_cursorlbl", 82, 18}, {"RC_diaglbl", 130, 18},  {"RC_offlbl", 64, 42},
    {"RC_minico", 50, 29},    {"RC_speakrlbl", 0, 0},   {"RC_jrnllbl", 94, 18},
    {"RC_alertlbl", 0, 0},    {"RC_storlbl", 66, 20},   {"RC_recallbl", 76, 20},
    {"RC_reglo", 704, 24},    {"RC_reghi", 704, 24},    {"RC_rand", 116, 18},
    {"RC_fix", 112, 18},
};
const int kStartupImageCount = static_cast<int>(sizeof kStartupImages / sizeof kStartupImages[0]);

const SkinResource kLineResources[] = {
    {"RC_bcdorz", 640, 28}, {"RC_bcdwhz", 640, 28}, {"RC_bcdaqz", 640, 28}};
const int kLineResourceCount = 3;

const SkinResource kPanelResources[] = {
    {"RC_keypadh", 360, 180}, {"RC_consth", 364, 200}, {"RC_percenth", 360, 180},
    {"RC_signh", 364, 224},   {"RC_stkoph", 364, 224}, {"RC_trigh", 364, 224},
    {"RC_hyph", 364, 224},    {"RC_factgh", 364, 224}, {"RC_rfacth", 364, 200},
    {"RC_ffacth", 364, 200},  {"RC_fibh", 364, 224},   {"RC_inth", 364, 180},
    {"RC_frach", 364, 246},   {"RC_reciph", 364, 200}, {"RC_ceilfh", 364, 224},
    {"RC_logexph", 364, 198}, {"RC_pwrth", 364, 224},  {"RC_rpconvh", 364, 246},
    {"RC_xchgh", 364, 200},   {"RC_colh", 364, 204},   {"RC_convh", 364, 224},
    {"RC_regh", 360, 180},    {"RC_jrnlh", 360, 180},  {"RC_diagh", 364, 180},
    {"RC_crsrh", 364, 200},   {"RC_fixh", 364, 256},   {"RC_randh", 364, 237},
    {"RC_amodeh", 364, 180},  {"RC_divze", 364, 180},  {"RC_domain", 364, 202},
    {"RC_nonint", 364, 248},  {"RC_fibint", 364, 224}, {"RC_jrnlerr", 0, 0},
    {"RC_notnum", 0, 0},      {"RC_jrnlnote", 0, 0},
};
const int kPanelResourceCount =
    static_cast<int>(sizeof kPanelResources / sizeof kPanelResources[0]);

static_assert(sizeof kStartupImages / sizeof kStartupImages[0] == 61);
static_assert(sizeof kPanelResources / sizeof kPanelResources[0] <= 40);

bool Skin::load_one(const SkinResource& resource, Bitmap& out, char* error, size_t error_size) {
    if (lookup_) {
        ResourceBytes bytes;
        if (!lookup_(resource.name, bytes)) {
            std::snprintf(error, error_size, "resource \"%s\" not found", resource.name);
            return false;
        }
        if (!decode_png_rgb(bytes, out)) {
            std::snprintf(error, error_size, "resource \"%s\" cannot be decoded: %s", resource.name,
                          image_error());
            return false;
        }
    } else if (!load_skin_bitmap(resource.name, out, error, error_size)) {
        return false;
    }
    // The layout copies fixed rectangles out of every image: one of another
    // size would draw wrong faces and glyphs, so it is refused here.
    if (resource.width != 0 && (out.width != resource.width || out.height != resource.height)) {
        std::snprintf(error, error_size, "resource \"%s\" is %d x %d, expected %d x %d",
                      resource.name, out.width, out.height, resource.width, resource.height);
        return false;
    }
    if (out.width <= 0 || out.height <= 0) {
        std::snprintf(error, error_size, "resource \"%s\" is empty", resource.name);
        return false;
    }
    return true;
}

bool Skin::load(char* error, size_t error_size, SkinLookup lookup) {
    lookup_ = lookup;
    if (!load_one(SkinResource{"RC_qvcalcbg", 800, 600}, background_, error, error_size))
        return false;
    for (int i = 0; i < kStartupImageCount; ++i) {
        if (!load_one(kStartupImages[i], startup_[i], error, error_size)) return false;
    }
    for (int i = 0; i < kLineResourceCount; ++i) {
        if (!load_one(kLineResources[i], line_sources_[i], error, error_size)) return false;
    }
    int widest = 0;
    int tallest = 0;
    for (int i = 0; i < kPanelResourceCount; ++i) {
        if (!load_one(kPanelResources[i], panels_[i], error, error_size)) return false;
        widest = panels_[i].width > widest ? panels_[i].width : widest;
        tallest = panels_[i].height > tallest ? panels_[i].height : tallest;
    }
    for (int c = 0; c < kFontCount; ++c) fonts_[c] = &image(kFontNames[c]);
    for (int s = 0; s < kLineSlotCount; ++s) {
        colour_lines_[s].resize(kLineWidth, kLineHeight);
        white_lines_[s].resize(kLineWidth, kLineHeight);
    }
    // The panel image holds any screen without growing later; it starts empty.
    panel_.resize(widest, tallest);
    panel_.width = 0;
    panel_.height = 0;
    return true;
}

const Bitmap& Skin::image(const char* name) const {
    for (int i = 0; i < kStartupImageCount; ++i) {
        if (strcasecmp(kStartupImages[i].name, name) == 0) return startup_[i];
    }
    for (int i = 0; i < kLineResourceCount; ++i) {
        if (strcasecmp(kLineResources[i].name, name) == 0) return line_sources_[i];
    }
    return empty_;
}

const Bitmap* Skin::panel_resource(const char* name) const {
    for (int i = 0; i < kPanelResourceCount; ++i) {
        if (strcasecmp(kPanelResources[i].name, name) == 0) return &panels_[i];
    }
    return nullptr;
}

void Skin::detach_readers(int slot) {
    for (int s = 0; s < kLineSlotCount; ++s) {
        if (line_source_[s] != slot) continue;
        assign_bitmap(colour_lines_[slot], colour_lines_[s]);
        assign_bitmap(white_lines_[slot], white_lines_[s]);
        line_source_[s] = -1;
    }
}

void Skin::own_lines(int slot) {
    const int source = line_source_[slot];
    if (source >= 0) {
        assign_bitmap(colour_lines_[source], colour_lines_[slot]);
        assign_bitmap(white_lines_[source], white_lines_[slot]);
        line_source_[slot] = -1;
    }
    detach_readers(slot);
}

void Skin::copy_lines(int from, int to) {
    const int source = source_of(from);
    if (source == source_of(to)) return;  // already the same pixels
    detach_readers(to);
    line_source_[to] = source == to ? -1 : source;
}

void Skin::begin_line_overwrite(int slot) {
    detach_readers(slot);
    line_source_[slot] = -1;
}

}  // namespace qv
