// quorvel-keys --png where libpng is not linked (builds without the SDL
// window): the stored-block encoder.
#include "shell/platform/png_stored.h"
#include "shell/platform/png_writer.h"

namespace qv {

bool save_png(const Bitmap& bitmap, const char* file, char* why, size_t why_size) {
    return write_png_stored(bitmap, file, why, why_size);
}

}  // namespace qv
