/*
 * Writes a bitmap to a PNG file with stb_image_write. save_png packs the pixels into RGB bytes,
 * and stb streams the encoded pieces to write_piece. write_piece writes them through a shared Sink
 * that keeps the first error. Any failure removes the file.
 */
#include "shell/platform/png_writer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "shell/platform/png_stb.h"

namespace qv {
namespace {

// A nonzero `error` is the failure flag. Once it is set, later pieces are skipped.
struct Sink {
    std::FILE* file;
    int error;  // errno of the first failed write, or 0
};

// stb hands over the encoded file in pieces; the first failure is kept.
void write_piece(void* context, void* data, int size) {
    auto* sink = static_cast<Sink*>(context);
    if (sink->error != 0 || size <= 0) return;
    // A short write may leave errno at 0, so EIO stands in to keep the flag nonzero.
    if (std::fwrite(data, 1, static_cast<size_t>(size), sink->file) != static_cast<size_t>(size))
        sink->error = errno ? errno : EIO;
}

}  // namespace

bool save_png(const Bitmap& bitmap, const char* file, char* why, size_t why_size) {
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        std::snprintf(why, why_size, "the image is empty");
        return false;
    }
    // 0x00RRGGBB pixels as R, G, B bytes.
    std::vector<unsigned char> rgb(bitmap.pixels.size() * 3);
    unsigned char* p = rgb.data();
    for (const uint32_t c : bitmap.pixels) {
        *p++ = static_cast<unsigned char>(c >> 16);
        *p++ = static_cast<unsigned char>(c >> 8);
        *p++ = static_cast<unsigned char>(c);
    }
    Sink sink{std::fopen(file, "wb"), 0};
    if (!sink.file) {
        std::snprintf(why, why_size, "%s", std::strerror(errno));
        return false;
    }
    bool ok = stb_encode_png(write_piece, &sink, bitmap.width, bitmap.height, rgb.data());
    if (!ok) std::snprintf(why, why_size, "out of memory");  // stb's only failure
    if (ok && sink.error != 0) {
        std::snprintf(why, why_size, "%s", std::strerror(sink.error));
        ok = false;
    }
    // The file is always closed. A close error is reported only when nothing failed before it.
    if (std::fclose(sink.file) != 0 && ok) {
        std::snprintf(why, why_size, "%s", std::strerror(errno));
        ok = false;
    }
    if (!ok) std::remove(file);
    return ok;
}

}  // namespace qv
