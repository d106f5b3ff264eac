// The hotspot table against the layout file the artwork was composed from,
// and the artwork against the table: every resource at its size, every
// key's released face printed on the background exactly where it lies.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "shell/faces.h"
#include "shell/hotspots.h"
#include "shell/platform/resources.h"
#include "shell/skin.h"

namespace {

struct TsvRow {
    std::string name, family;
    int tag, x, y, w, h;
};

// The first line must be the header. Each later line is read as seven whitespace-separated fields,
// and the family field is read but never compared.
std::vector<TsvRow> read_layout() {
    std::ifstream in(std::string(QV_SOURCE_DIR) + "/assets/layout/hotspots.tsv");
    std::vector<TsvRow> rows;
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "name\tfamily\ttag\tx\ty\tw\th");
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        TsvRow r;
        fields >> r.name >> r.family >> r.tag >> r.x >> r.y >> r.w >> r.h;
        rows.push_back(r);
    }
    return rows;
}

const qv::Skin& skin() {
    // The skin is loaded once and shared by every test. A failed load is reported, but the object
    // is still returned.
    static std::unique_ptr<qv::Skin> loaded = [] {
        auto s = std::make_unique<qv::Skin>();
        char error[512] = {};
        EXPECT_TRUE(s->load(error, sizeof error)) << error;
        return s;
    }();
    return *loaded;
}

}  // namespace

TEST(Hotspots, TableMatchesTheLayoutFileRowForRow) {
    const std::vector<TsvRow> rows = read_layout();
    // Rows are matched by position, so the table must keep the layout file's order.
    ASSERT_EQ(static_cast<int>(rows.size()), qv::kHotspotCount);
    for (int i = 0; i < qv::kHotspotCount; ++i) {
        const qv::Hotspot& h = qv::kHotspots[i];
        const KeyInfo& k = key_info(h.id);
        const TsvRow& r = rows[i];
        EXPECT_EQ(r.name, k.control);
        EXPECT_EQ(r.tag, k.tag) << k.control;
        EXPECT_EQ(r.x, h.x) << k.control;
        EXPECT_EQ(r.y, h.y) << k.control;
        EXPECT_EQ(r.w, h.w) << k.control;
        EXPECT_EQ(r.h, h.h) << k.control;
    }
}

TEST(Hotspots, EveryNameFindsItsKeyAndEveryKeyCanBeHit) {
    for (int i = 0; i < qv::kHotspotCount; ++i) {
        const qv::Hotspot& a = qv::kHotspots[i];
        const KeyInfo& k = key_info(a.id);
        // Both the control name and the key name must lead to this same table entry.
        EXPECT_EQ(qv::find_hotspot(k.control), &a);
        EXPECT_EQ(qv::find_hotspot(k.name), &a) << k.control;
        // The centre of each hotspot must hit that hotspot and no earlier overlapping one.
        EXPECT_EQ(qv::hotspot_at(a.x + a.w / 2, a.y + a.h / 2), &a) << k.control;
    }
    EXPECT_EQ(qv::hotspot_at(5, 5), nullptr);
    // Where the stack labels overlap, the lower label (later key) gets the click.
    EXPECT_EQ(qv::hotspot_at(40, 224)->id, KeyId::LabelY);
    EXPECT_EQ(qv::hotspot_at(40, 251)->id, KeyId::LabelX);
}

TEST(Hotspots, EveryCalculatorFamilyGoesToTheCoreAndTheRestStay) {
    std::string shell_keys;
    for (int i = 0; i < qv::kHotspotCount; ++i) {
        const qv::Hotspot& h = qv::kHotspots[i];
        // Table position equals the KeyId value, so a key's id can index kHotspots directly.
        EXPECT_EQ(static_cast<int>(h.id), i) << key_info(h.id).control;
        if (!key_info(h.id).calculator) shell_keys += std::string(key_info(h.id).control) + " ";
    }
    // The shell keeps its own keys; every other key goes to the core.
    EXPECT_EQ(shell_keys, "jrnl diagnolbl fixpt crsrlbl spkr minim closelbl ");
    EXPECT_TRUE(key_info(KeyId::Fibonacci).calculator);
    EXPECT_FALSE(key_info(KeyId::Close).calculator);
}

TEST(Skin, EveryResourceLoadsAtItsExactSize) {
    const qv::Skin& s = skin();
    EXPECT_EQ(s.background().width, 800);
    EXPECT_EQ(s.background().height, 600);
    auto check = [](const qv::SkinResource& r, const qv::Bitmap& b) {
        EXPECT_GT(b.width, 0) << r.name;
        // A width of 0 in the resource table leaves the size unchecked. Only a nonzero width and
        // height are compared.
        if (r.width == 0) return;
        EXPECT_EQ(b.width, r.width) << r.name;
        EXPECT_EQ(b.height, r.height) << r.name;
    };
    for (int i = 0; i < qv::kKeyFaceImageCount; ++i)
        check(qv::kKeyFaceImages[i], s.image(qv::kKeyFaceImages[i].name));
    for (int i = 0; i < qv::kStartupImageCount; ++i)
        check(qv::kStartupImages[i], s.image(qv::kStartupImages[i].name));
    for (int i = 0; i < qv::kLineResourceCount; ++i)
        check(qv::kLineResources[i], s.image(qv::kLineResources[i].name));
    char error[256] = {};
    // Panels are not kept in the skin; each one is decoded into a caller's bitmap on request.
    for (int i = 0; i < qv::kPanelResourceCount; ++i) {
        qv::Bitmap panel;
        ASSERT_TRUE(s.load_panel(qv::kPanelResources[i].name, panel, error, sizeof error)) << error;
        check(qv::kPanelResources[i], panel);
    }
    // Names are matched without regard to case.
    EXPECT_EQ(&s.image("rc_TRIGHI"), &s.image("RC_trighi"));
    qv::Bitmap divze;
    EXPECT_TRUE(s.load_panel("rc_divze", divze, error, sizeof error)) << error;
    // An unknown name gives an empty image rather than failing. load_panel does fail, and names
    // the resource in quotes.
    EXPECT_EQ(s.image("RC_nosuch").width, 0);
    EXPECT_FALSE(s.load_panel("RC_nosuch", divze, error, sizeof error));
    EXPECT_NE(std::string(error).find("\"RC_nosuch\""), std::string::npos) << error;
}

TEST(Skin, BackgroundShowsEachKeysReleasedFaceClippedToTheKey) {
    const qv::Skin& s = skin();
    for (int i = 0; i < qv::kHotspotCount; ++i) {
        const qv::Hotspot& h = qv::kHotspots[i];
        qv::FaceSource face;
        // The swatches rest bright, as every swatch release draws them.
        const bool rest_bright = key_info(h.id).family == qv::Family::Colour;
        // The key's face rectangle is drawn from an image. Keys without one are skipped.
        if (!qv::face_source(h.id, rest_bright, face)) continue;  // speaker, conversions
        // The compared area is clipped to the smaller of the face and the hotspot in each
        // direction.
        const int w = face.w < h.w ? face.w : h.w;
        const int hh = face.h < h.h ? face.h : h.h;
        EXPECT_TRUE(
            qv::same_pixels(s.background(), h.x, h.y, s.image(face.image), face.x, face.y, w, hh))
            << key_info(h.id).control;
    }
}

TEST(Skin, FaceDrawingNeverLeavesTheHotspot) {
    // The DIAGNOSTICS half is 65 wide over a 56-wide key.
    qv::Bitmap canvas;
    assign_bitmap(skin().background(), canvas);
    for (int i = 0; i < qv::kHotspotCount; ++i) {
        const qv::Hotspot& h = qv::kHotspots[i];
        // Every key is drawn onto a copy of the background.
        qv::draw_key_face(skin(), h.id, true, canvas);
    }
    const qv::Bitmap& bg = skin().background();
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            // Any pixel that differs from the background must lie inside some hotspot.
            if (canvas.at(x, y) != bg.at(x, y)) {
                ASSERT_NE(qv::hotspot_at(x, y), nullptr) << x << "," << y;
            }
        }
    }
    const qv::Hotspot* diag = qv::find_hotspot("diagnolbl");
    // The diagnostics key must show its image from column 65 on, clipped to the key's 56 by 18
    // area.
    EXPECT_TRUE(
        qv::same_pixels(canvas, diag->x, diag->y, skin().image("RC_diaglbl"), 65, 0, 56, 18));
}
