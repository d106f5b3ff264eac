// Removing the files a library left in a folder: only new ones this process maps.
#include "shell/platform/shared_file_sweep.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

class SweepFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        char templ[] = "/tmp/qv-sweep-XXXXXX";
        ASSERT_NE(mkdtemp(templ), nullptr);
        folder_ = templ;
    }
    void TearDown() override {
        for (auto& m : maps_) munmap(m.first, m.second);
        for (const char* name : {"sdl-shared-old", "sdl-shared-a", "sdl-shared-b",
                                 "sdl-shared-foreign", "other-mapped"})
            unlink((folder_ + "/" + name).c_str());
        rmdir(folder_.c_str());
    }
    std::string path(const char* name) const { return folder_ + "/" + name; }
    bool exists(const char* name) const { return access(path(name).c_str(), F_OK) == 0; }
    // A file of one page holding `text`; mapped (and its descriptor closed,
    // as SDL does) when `map`.
    char* make(const char* name, bool map, const char* text) {
        const int fd = open(path(name).c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
        EXPECT_GE(fd, 0) << name;
        if (fd < 0) return nullptr;
        EXPECT_EQ(ftruncate(fd, 4096), 0);
        char* data = nullptr;
        if (map) {
            void* p = mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            EXPECT_NE(p, MAP_FAILED);
            data = static_cast<char*>(p);
            std::strcpy(data, text);
            maps_.emplace_back(p, 4096);
        }
        close(fd);
        return data;
    }

    std::string folder_;
    std::vector<std::pair<void*, size_t>> maps_;
};

TEST_F(SweepFolder, RemovesOnlyNewMappedFilesWithThePrefix) {
    make("sdl-shared-old", true, "old");  // an earlier run's: not this sweep's
    qv::SharedFileSweep sweep(folder_.c_str(), "sdl-shared-");
    char* a = make("sdl-shared-a", true, "pointer a");
    make("sdl-shared-b", true, "pointer b");
    make("sdl-shared-foreign", false, "");  // another program's at the same moment
    make("other-mapped", true, "other");    // not the prefix
    EXPECT_EQ(sweep.remove_new(), 2);
    const struct {
        const char* name;
        bool kept;
    } expected[] = {{"sdl-shared-old", true},      {"sdl-shared-a", false},
                    {"sdl-shared-b", false},       {"sdl-shared-foreign", true},
                    {"other-mapped", true}};
    for (const auto& e : expected) EXPECT_EQ(exists(e.name), e.kept) << e.name;
    // The mapping outlives the name.
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a, "pointer a");
    a[0] = 'P';
    EXPECT_STREQ(a, "Pointer a");
    EXPECT_EQ(sweep.remove_new(), 0);  // nothing new since
}

TEST(SharedFileSweep, NoFolderRemovesNothing) {
    qv::SharedFileSweep none(nullptr, "sdl-shared-");
    EXPECT_EQ(none.remove_new(), 0);
    qv::SharedFileSweep missing("/nonexistent/qv-sweep", "sdl-shared-");
    EXPECT_EQ(missing.remove_new(), 0);
}

}  // namespace
