// stb_image and stb_image_write (Debian's libstb-dev) as this program uses
// them: PNG only, from and to memory. Every file that calls stb includes
// this header, so that all of them see the same settings; png_stb.cpp holds
// the implementation.
#pragma once

#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 16384  // far beyond any skin image
#define STBI_WRITE_NO_STDIO

#include <stb_image.h>
#include <stb_image_write.h>
