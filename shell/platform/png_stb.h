// The parts of stb_image and stb_image_write (Debian's libstb-dev) this
// program uses: PNG decoding from memory and PNG encoding through a
// callback. stb itself is compiled in png_stb.cpp alone, its functions
// static there, so that what is not called here (its other formats) is left
// out of the programs.
#pragma once

namespace qv {

// Decodes a PNG in memory into 8-bit channels (the image's own: 1 gray,
// 2 gray and alpha, 3 RGB, 4 RGBA), row after row; free the result with
// stb_free. Null with stb's reason in `why` when it cannot.
unsigned char* stb_decode_png(const unsigned char* bytes, int size, int& width, int& height,
                              int& channels, const char*& why);

void stb_free(void* pixels);

// Encodes 8-bit RGB rows (3 x width bytes each) as a PNG, handing the file's
// bytes to `write`; false when memory runs out.
bool stb_encode_png(void (*write)(void* context, void* data, int size), void* context, int width,
                    int height, const unsigned char* rgb);

}  // namespace qv
