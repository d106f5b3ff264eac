// quorvel-keys --png where SDL_image is not linked: the stored-block encoder.
#include "shell/platform/png_stored.h"
#include "shell/platform/sdl_image_util.h"

namespace qv {

namespace {
char last_error[128] = "";
}

bool save_png(const Bitmap& bitmap, const char* file) {
    return write_png_stored(bitmap, file, last_error, sizeof last_error);
}

const char* image_error() { return last_error; }

}  // namespace qv
