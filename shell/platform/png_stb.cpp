// The one compilation of stb's PNG decoder and encoder. Its headers come in
// as system headers (shell/CMakeLists.txt), so their own warnings stay out
// of this project's -Wall -Wextra.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "shell/platform/png_stb.h"
