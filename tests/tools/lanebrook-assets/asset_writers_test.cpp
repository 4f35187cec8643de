// The .ms3d and BMP writers of lanebrook-assets, read back by the game's own reader and decoder.
#include <gtest/gtest.h>

#include <string>

#include "assets.h"
#include "image.h"
#include "model/bmp_decoder.h"
#include "model/model.h"
#include "ms3d_writer.h"
#include "temp_dir.h"

namespace {

// One textured triangle in a group with a material, and an empty group with none.
AssetModel oneTriangle() {
    AssetModel m;
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0.5f}};
    AssetMaterial mat;
    mat.name = "Red";
    mat.diffuse = {0.8f, 0.1f, 0.1f, 0.6f};
    mat.shininess = 12.0f;
    mat.texture = "Red.bmp";
    int red = m.addMaterial(mat);
    int group = m.addGroup("Face", red);
    m.addGroup("Nothing", -1);
    AssetTriangle t{};
    t.vertex = {0, 1, 2};
    t.normal = {Vec3{0, 0, 1}, Vec3{0, 0, 1}, Vec3{0, 0, 1}};
    t.s = {0.1f, 0.2f, 0.3f};
    t.t = {0.25f, 0.5f, 1.0f};
    t.group = static_cast<uint8_t>(group);
    m.triangles.push_back(t);
    m.groups[group].triangles.push_back(0);
    return m;
}

TEST(Ms3dWriter, TheReaderGetsBackWhatWasWritten) {
    std::string error;
    std::vector<uint8_t> bytes = encodeMs3d(oneTriangle(), error);
    ASSERT_TRUE(error.empty()) << error;
    // Packed with no padding: header, 3 vertices, 1 triangle, 2 groups (1 and 0 indices),
    // 1 material, and the animation header with no joints.
    EXPECT_EQ(bytes.size(), 14u + 2 + 3 * 15 + 2 + 70 + 2 + (36 + 2) + 36 + 2 + 361 + 14);

    Ms3dModel m;
    ASSERT_TRUE(parseMs3d(bytes.data(), bytes.size(), nullptr, m));
    ASSERT_EQ(m.vertexCount, 3);
    EXPECT_FLOAT_EQ(m.vertices[2].position[2], 0.5f);
    ASSERT_EQ(m.triangleCount, 1);
    EXPECT_FLOAT_EQ(m.triangles[0].s[1], 0.2f);
    EXPECT_FLOAT_EQ(m.triangles[0].t[0], 0.75f);  // the reader flips t for GL
    EXPECT_FLOAT_EQ(m.triangles[0].t[2], 0.0f);
    EXPECT_FLOAT_EQ(m.triangles[0].normals[1][2], 1.0f);
    EXPECT_EQ(m.triangles[0].vertexIndices[2], 2);
    ASSERT_EQ(m.meshCount, 2);
    EXPECT_EQ(m.meshes[0].materialIndex, 0);
    EXPECT_EQ(m.meshes[0].triangleCount, 1);
    EXPECT_EQ(m.meshes[1].materialIndex, -1);
    EXPECT_EQ(m.meshes[1].triangleCount, 0);
    ASSERT_EQ(m.materialCount, 1);
    EXPECT_EQ(m.materials[0].textureName, "Red.bmp");
    EXPECT_FLOAT_EQ(m.materials[0].diffuse[3], 0.6f);
    EXPECT_FLOAT_EQ(m.materials[0].shininess, 12.0f);
}

TEST(Ms3dWriter, RefusesWhatTheFormatCannotHold) {
    struct Case {
        const char* why;
        void (*spoil)(AssetModel&);
    };
    const Case cases[] = {
        {"group name fills its 32 bytes, leaving no NUL",
         [](AssetModel& m) { m.groups[0].name = std::string(32, 'g'); }},
        {"texture name fills its 128 bytes",
         [](AssetModel& m) { m.materials[0].texture = std::string(128, 't'); }},
        {"more vertices than a 16-bit count",
         [](AssetModel& m) {
             m.vertices.resize(65536, Vec3{0, 0, 0});
         }},
        {"a corner past the vertices", [](AssetModel& m) { m.triangles[0].vertex[1] = 3; }},
        {"a group naming a missing material", [](AssetModel& m) { m.groups[1].material = 1; }},
    };
    for (const Case& c : cases) {
        AssetModel m = oneTriangle();
        c.spoil(m);
        std::string error;
        EXPECT_TRUE(encodeMs3d(m, error).empty()) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
    }
}

// 3 pixels a row make 9 bytes, padded to 12 in the file; rows are stored bottom-up, which
// the decoder hands back in stored order.
TEST(BmpWriter, StoresRowsBottomUpWithTheirPadding) {
    Image img(3, 2, {0, 0, 0});
    img.at(0, 0) = {1, 0, 0};  // top row
    img.at(2, 0) = {0, 1, 0};
    img.at(0, 1) = {0, 0, 1};  // bottom row
    img.at(2, 1) = {1, 1, 1};
    TempDir folder;
    const std::string path = folder.path() + "/small.bmp";
    std::string error;
    ASSERT_TRUE(writeBmp(path, img, error)) << error;
    std::optional<RgbImage> back = readBmpFile(path).image;
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    const std::vector<uint8_t> expected = {0,   0, 255, 0, 0, 0, 255, 255, 255,  // bottom row first
                                           255, 0, 0,   0, 0, 0, 0,   255, 0};
    EXPECT_EQ(back->pixels, expected);
}

TEST(AssetWriters, ReportAFileThatCannotBeCreated) {
    std::string error;
    EXPECT_FALSE(writeMs3d("/nonexistent-folder/x.ms3d", oneTriangle(), error));
    EXPECT_NE(error.find("/nonexistent-folder/x.ms3d"), std::string::npos) << error;
    EXPECT_FALSE(writeAllAssets("/nonexistent-folder", error));
}

}  // namespace
