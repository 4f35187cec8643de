// The .ms3d reader on files written by MilkShape 3D and other tools (tests/model/fixtures).
#include <gtest/gtest.h>

#include <string>

#include "model/model.h"

namespace {

// LANEBROOK_MODEL_FIXTURES is a folder path defined at build time; each name is joined to it with
// a slash.
std::string fixture(const std::string& name) {
    return std::string(LANEBROOK_MODEL_FIXTURES) + "/" + name;
}

// The counts each fixture's file declares, which the reader must reproduce exactly.
struct RealFile {
    const char* name;
    int vertices;
    int triangles;
    int meshes;
    int materials;
};

TEST(Ms3dRealFiles, LoadWithTheCountsTheirToolsWrote) {
    const RealFile files[] = {
        {"assimp_jeep1.ms3d", 1190, 2032, 7, 1},
        {"assimp_twospheres_withmats.ms3d", 124, 240, 2, 2},
        {"glscene_Box.ms3d", 8, 12, 2, 0},
        {"glscene_Chair.ms3d", 612, 1052, 11, 1},
        {"terra_dwarf.ms3d", 859, 1664, 1, 1},
        {"terra_jeep.ms3d", 1190, 2032, 7, 1},
    };
    // The ASSERT on load ends the test at the first file that fails, before any counts are read
    // from an empty model.
    for (const RealFile& f : files) {
        Ms3dModel model;
        ASSERT_TRUE(model.load(fixture(f.name), nullptr)) << f.name;
        EXPECT_EQ(model.vertexCount, f.vertices) << f.name;
        EXPECT_EQ(model.triangleCount, f.triangles) << f.name;
        EXPECT_EQ(model.meshCount, f.meshes) << f.name;
        EXPECT_EQ(model.materialCount, f.materials) << f.name;
        // Summing each mesh's triangle count must give the file's triangle count, so the groups
        // together list as many triangles as the file holds.
        int groupedTriangles = 0;
        for (int i = 0; i < model.meshCount; ++i) groupedTriangles += model.meshes[i].triangleCount;
        EXPECT_EQ(groupedTriangles, f.triangles) << f.name << ": each triangle in one group";
    }
}

TEST(Ms3dRealFiles, KeepTheirMaterialsAndTextureNames) {
    Ms3dModel jeep;
    ASSERT_TRUE(jeep.load(fixture("assimp_jeep1.ms3d"), nullptr));
    // The name is kept byte for byte as the tool wrote it, leading dot and backslash included, and
    // is not turned into a path.
    EXPECT_EQ(jeep.materials[0].textureName, ".\\jeep1.jpg");

    Ms3dModel chair;
    ASSERT_TRUE(chair.load(fixture("glscene_Chair.ms3d"), nullptr));
    EXPECT_EQ(chair.materials[0].textureName, "Chair.tga");
    bool withMaterial = false;
    bool without = false;
    // Both flags must end true: at least one group uses material 0, and at least one has the 0xFF
    // byte read as -1.
    for (int i = 0; i < chair.meshCount; ++i) {
        withMaterial |= chair.meshes[i].materialIndex == 0;
        without |= chair.meshes[i].materialIndex == -1;
    }
    EXPECT_TRUE(withMaterial && without) << "the chair's groups mix material 0 and none";

    Ms3dModel box;
    ASSERT_TRUE(box.load(fixture("glscene_Box.ms3d"), nullptr));
    EXPECT_EQ(box.meshes[0].materialIndex, -1);
    EXPECT_EQ(box.meshes[1].materialIndex, -1);

    Ms3dModel spheres;
    ASSERT_TRUE(spheres.load(fixture("assimp_twospheres_withmats.ms3d"), nullptr));
    // Both materials exist but name no texture, so their names read as empty.
    EXPECT_EQ(spheres.materials[0].textureName, "");
    EXPECT_EQ(spheres.materials[1].textureName, "");
}

// Only positions, corner indices and t are compared. Both files go through the same 1 - t change,
// so equal values mean equal stored t.
TEST(Ms3dRealFiles, TheJeepResavedByANewerMilkShapeHasTheSameGeometry) {
    Ms3dModel older;
    Ms3dModel newer;
    ASSERT_TRUE(older.load(fixture("assimp_jeep1.ms3d"), nullptr));
    ASSERT_TRUE(newer.load(fixture("terra_jeep.ms3d"), nullptr));
    ASSERT_EQ(older.vertexCount, newer.vertexCount);
    for (int i = 0; i < older.vertexCount; ++i) {
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(older.vertices[i].position[k], newer.vertices[i].position[k]) << i;
        }
    }
    ASSERT_EQ(older.triangleCount, newer.triangleCount);
    for (int i = 0; i < older.triangleCount; ++i) {
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(older.triangles[i].vertexIndices[k], newer.triangles[i].vertexIndices[k]);
            ASSERT_EQ(older.triangles[i].t[k], newer.triangles[i].t[k]);
        }
    }
}

TEST(Ms3dRealFiles, TheDamagedFileIsRejected) {
    Ms3dModel model;
    // The damaged fixture must fail and leave no vertices or meshes behind.
    EXPECT_FALSE(model.load(fixture("bad_assimp_Wuson_crlf-stripped_a8a1ca9.ms3d"), nullptr));
    EXPECT_EQ(model.vertexCount, 0);
    EXPECT_EQ(model.vertices, nullptr);
    EXPECT_EQ(model.meshCount, 0);
}

}  // namespace
