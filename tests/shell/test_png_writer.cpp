// quorvel-keys --png: a written picture decodes to the very pixels drawn,
// and a file that cannot be written is reported, not left half-made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "shell/platform/png_image.h"
#include "shell/platform/png_writer.h"

namespace {

// Reads the whole file as binary; a file that cannot be opened gives an empty string, which the
// last test relies on.
std::string read_all(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The process id in the name keeps test runs going at the same moment from sharing a file.
std::string scratch_path(const char* name) {
    return ::testing::TempDir() + name + std::to_string(::getpid()) + ".png";
}

TEST(PngWriter, RoundTripsEveryPixel) {
    // Odd sizes and random colours: every channel value and row length.
    std::mt19937 random(7);
    // 1 × 1 is the smallest image, 3 × 5 has odd-length rows, 800 × 600 is a large one.
    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{3, 5}, std::pair{800, 600}}) {
        qv::Bitmap image;
        image.resize(w, h);
        // Alpha is cleared because the RGB decoder gives pixels back without it.
        for (uint32_t& p : image.pixels) p = random() & 0x00FFFFFFu;
        const std::string path = scratch_path("round_trip");
        char why[128] = {};
        ASSERT_TRUE(qv::save_png(image, path.c_str(), why, sizeof why)) << why;
        const std::string bytes = read_all(path);
        // The file is removed before the asserts below, so a failure leaves nothing behind.
        std::remove(path.c_str());
        qv::Bitmap decoded;
        const qv::ResourceBytes resource{reinterpret_cast<const unsigned char*>(bytes.data()),
                                         bytes.size()};
        ASSERT_TRUE(qv::decode_png_rgb(resource, decoded, why, sizeof why)) << why;
        ASSERT_EQ(decoded.width, w);
        ASSERT_EQ(decoded.height, h);
        EXPECT_TRUE(qv::same_pixels(image, 0, 0, decoded, 0, 0, w, h)) << w << "x" << h;
    }
}

TEST(PngWriter, SamePixelsGiveSameBytes) {
    qv::Bitmap image;
    image.resize(40, 30);
    for (size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFFu;
    const std::string a = scratch_path("same_a");
    const std::string b = scratch_path("same_b");
    char why[128] = {};
    ASSERT_TRUE(qv::save_png(image, a.c_str(), why, sizeof why)) << why;
    ASSERT_TRUE(qv::save_png(image, b.c_str(), why, sizeof why)) << why;
    EXPECT_EQ(read_all(a), read_all(b));
    std::remove(a.c_str());
    std::remove(b.c_str());
}

TEST(PngWriter, ReportsAFileThatCannotBeWritten) {
    qv::Bitmap image;
    image.resize(4, 4);
    char why[128] = {};
    EXPECT_FALSE(qv::save_png(image, "/nonexistent-folder/picture.png", why, sizeof why));
    // The reason is the system's message for the failed open.
    EXPECT_STREQ(why, "No such file or directory");
    const qv::Bitmap empty;
    const std::string path = scratch_path("empty");
    EXPECT_FALSE(qv::save_png(empty, path.c_str(), why, sizeof why));
    EXPECT_STREQ(why, "the image is empty");
    // An empty image is refused before any file is made, so reading the path back gives nothing.
    EXPECT_TRUE(read_all(path).empty());
}

}  // namespace
