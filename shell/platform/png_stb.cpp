// The one compilation of stb's PNG decoder and encoder, PNG only, from and
// to memory. Its headers come in as system headers (shell/CMakeLists.txt),
// so their own warnings stay out of this project's -Wall -Wextra.
#include "shell/platform/png_stb.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 16384  // far beyond any skin image
#include <stb_image.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace qv {

unsigned char* stb_decode_png(const unsigned char* bytes, int size, int& width, int& height,
                              int& channels, const char*& why) {
    unsigned char* pixels = stbi_load_from_memory(bytes, size, &width, &height, &channels, 0);
    why = pixels ? "" : stbi_failure_reason();
    return pixels;
}

void stb_free(void* pixels) { stbi_image_free(pixels); }

bool stb_encode_png(void (*write)(void* context, void* data, int size), void* context, int width,
                    int height, const unsigned char* rgb) {
    return stbi_write_png_to_func(write, context, width, height, 3, rgb, width * 3) != 0;
}

}  // namespace qv
