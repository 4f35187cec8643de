// The .ms3d reader on files written by the tests: what it keeps, what it rejects.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "fifo.h"
#include "model/model.h"
#include "ms3d_builder.h"
#include "temp_dir.h"

namespace {

// Passes the whole vector to parseMs3d. A null textureOverride keeps each material's own texture
// name; the override tests pass a name here instead.
bool parse(const std::vector<uint8_t>& bytes, Model& model, const char* textureOverride = nullptr) {
    return parseMs3d(bytes.data(), bytes.size(), textureOverride, model);
}

// This is the state a rejected file must leave: zero counts and null arrays for all four parts.
// The tests check it after every failed parse.
void expectEmpty(const Model& model) {
    EXPECT_EQ(model.meshCount, 0);
    EXPECT_EQ(model.meshes, nullptr);
    EXPECT_EQ(model.materialCount, 0);
    EXPECT_EQ(model.materials, nullptr);
    EXPECT_EQ(model.triangleCount, 0);
    EXPECT_EQ(model.triangles, nullptr);
    EXPECT_EQ(model.vertexCount, 0);
    EXPECT_EQ(model.vertices, nullptr);
}

// Everything the reader keeps, field by field: equal models draw the same.
void expectSameModel(const Model& a, const Model& b) {
    // Each count is asserted, not just expected, before its array is walked, so a mismatch ends
    // the comparison instead of indexing past the end of the shorter array.
    ASSERT_EQ(a.vertexCount, b.vertexCount);
    for (int i = 0; i < a.vertexCount; ++i) {
        EXPECT_EQ(a.vertices[i].boneId, b.vertices[i].boneId);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(a.vertices[i].position[k], b.vertices[i].position[k]);
    }
    ASSERT_EQ(a.triangleCount, b.triangleCount);
    for (int i = 0; i < a.triangleCount; ++i) {
        const Triangle& x = a.triangles[i];
        const Triangle& y = b.triangles[i];
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(x.vertexIndices[k], y.vertexIndices[k]);
            EXPECT_EQ(x.s[k], y.s[k]);
            EXPECT_EQ(x.t[k], y.t[k]);
            for (int j = 0; j < 3; ++j) EXPECT_EQ(x.normals[k][j], y.normals[k][j]);
        }
    }
    // Meshes are compared by material index and by the triangle indices they list. Each mesh's
    // triangle count is asserted first, for the same reason as the counts above.
    ASSERT_EQ(a.meshCount, b.meshCount);
    for (int i = 0; i < a.meshCount; ++i) {
        EXPECT_EQ(a.meshes[i].materialIndex, b.meshes[i].materialIndex);
        ASSERT_EQ(a.meshes[i].triangleCount, b.meshes[i].triangleCount);
        for (int k = 0; k < a.meshes[i].triangleCount; ++k) {
            EXPECT_EQ(a.meshes[i].triangleIndices[k], b.meshes[i].triangleIndices[k]);
        }
    }
    ASSERT_EQ(a.materialCount, b.materialCount);
    for (int i = 0; i < a.materialCount; ++i) {
        EXPECT_EQ(a.materials[i].textureName, b.materials[i].textureName);
        EXPECT_EQ(a.materials[i].shininess, b.materials[i].shininess);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(a.materials[i].diffuse[k], b.materials[i].diffuse[k]);
    }
}

// The expectations trace the sample's values through the reader. Most are kept as stored, texture
// t is changed, and a group's material byte becomes a signed index.
TEST(Ms3dReader, KeepsEveryFieldOfTheSample) {
    Ms3dModel model;
    ASSERT_TRUE(parse(sampleMs3d().bytes(), model));

    ASSERT_EQ(model.vertexCount, 4);
    EXPECT_EQ(model.vertices[3].position[2], 0.5f);
    // Vertex 2 shows that a bone id of -1 is kept as is, alongside the non-negative ids of
    // vertices 0 and 3.
    EXPECT_EQ(model.vertices[3].boneId, 3);
    EXPECT_EQ(model.vertices[0].boneId, 0);
    EXPECT_EQ(model.vertices[2].boneId, -1);

    ASSERT_EQ(model.triangleCount, 2);
    const Triangle& first = model.triangles[0];
    // The reader keeps 1 - t, so the stored 0.25 becomes 0.75 and the stored 1 becomes 0. s gets
    // no such change.
    EXPECT_EQ(first.s[0], 0.125f) << "s is kept as stored";
    EXPECT_EQ(first.t[0], 0.75f) << "a stored t of 0.25 is flipped to 0.75";
    EXPECT_EQ(first.t[2], 0.0f) << "a stored t of 1 becomes 0";
    const Triangle& second = model.triangles[1];
    EXPECT_EQ(second.vertexIndices[0], 0);
    EXPECT_EQ(second.vertexIndices[1], 2);
    EXPECT_EQ(second.vertexIndices[2], 3);
    EXPECT_EQ(second.normals[2][0], 0.6f);
    EXPECT_EQ(second.normals[2][2], 0.8f);

    ASSERT_EQ(model.meshCount, 2);
    EXPECT_EQ(model.meshes[0].materialIndex, 0);
    ASSERT_EQ(model.meshes[0].triangleCount, 2);
    EXPECT_EQ(model.meshes[0].triangleIndices[1], 1);
    // The group's material byte is read as signed, so 0xFF gives -1. In the index cases below,
    // 0xFE gives -2 and is accepted as no material too.
    EXPECT_EQ(model.meshes[1].materialIndex, -1) << "a material byte of 0xFF means none";

    ASSERT_EQ(model.materialCount, 1);
    const Material& material = model.materials[0];
    EXPECT_EQ(material.diffuse[3], 0.5f);
    EXPECT_EQ(material.emissive[0], 0.25f);
    EXPECT_EQ(material.ambient[0], 0.2f);
    EXPECT_EQ(material.shininess, 12.5f);
    EXPECT_EQ(material.textureName, "Lane.bmp");
}

// One header variant: the magic and version written in place of the sample's, whether the reader
// must accept them, and the message printed when it does not behave so.
struct HeaderCase {
    const char* magic;
    int32_t version;
    bool accepted;
    const char* why;
};

TEST(Ms3dReader, AcceptsOnlyTheMagicAndVersionsThreeAndFour) {
    const HeaderCase cases[] = {
        {"MS3D000000", 3, true, "version 3 reads like 4"},
        {"MS3D000000", 4, true, "the usual version"},
        {"MS3D000000", 2, false, "too old"},
        {"MS3D000000", 5, false, "too new"},
        {"MS3D000000", -4, false, "a negative version"},
        {"MS3D000001", 4, false, "the last magic character differs"},
        {"ms3d000000", 4, false, "the magic in lower case"},
    };
    // Each case starts from a fresh sample, so only its own magic and version differ from a file
    // the reader accepts. A rejected case must also leave the model empty.
    for (const HeaderCase& c : cases) {
        Ms3dFile file = sampleMs3d();
        file.magic = c.magic;
        file.version = c.version;
        Ms3dModel model;
        EXPECT_EQ(parse(file.bytes(), model), c.accepted) << c.why;
        if (!c.accepted) expectEmpty(model);
    }
}

// The two files differ only in the version field, so both must give equal models field by field.
TEST(Ms3dReader, VersionsThreeAndFourGiveTheSameModel) {
    Ms3dFile file = sampleMs3d();
    file.version = 3;
    Ms3dModel three;
    Ms3dModel four;
    ASSERT_TRUE(parse(file.bytes(), three));
    ASSERT_TRUE(parse(sampleMs3d().bytes(), four));
    expectSameModel(three, four);
}

// Acceptance here means a default Ms3dFile carries an accepted header. The result still meets
// expectEmpty, the same state a rejected file leaves.
TEST(Ms3dReader, AFileWithNothingInItIsAnEmptyModel) {
    Ms3dModel model;
    EXPECT_TRUE(parse(Ms3dFile{}.bytes(), model));
    expectEmpty(model);
}

// The 5000 bytes of 0xAB would change the model if the reader went on reading after the materials.
// Equality with the plain sample shows they are skipped.
TEST(Ms3dReader, IgnoresWhatFollowsTheMaterials) {
    Ms3dFile file = sampleMs3d();
    file.trailing = std::vector<uint8_t>(5000, 0xAB);
    Ms3dModel withTrailing;
    Ms3dModel without;
    ASSERT_TRUE(parse(file.bytes(), withTrailing));
    ASSERT_TRUE(parse(sampleMs3d().bytes(), without));
    expectSameModel(withTrailing, without);
}

// The cases show the field is 128 bytes long. A 127-character name fits with its NUL. A
// 128-character name fills the field with no NUL, so the reader must stop at the field's end.
TEST(Ms3dReader, ReadsTheTextureFieldUpToItsFirstNul) {
    struct Case {
        std::string field;
        std::string expected;
        const char* why;
    };
    const Case cases[] = {
        {"", "", "a field that starts with NUL: no texture"},
        {"wood.bmp", "wood.bmp", "the usual short name"},
        {std::string(127, 'a'), std::string(127, 'a'), "the longest name with its NUL"},
        {std::string(128, 'b'), std::string(128, 'b'), "no NUL at all: the whole field"},
        {std::string("a\0b", 3), "a", "stops at the first NUL"},
    };
    for (const Case& c : cases) {
        Ms3dFile file = sampleMs3d();
        file.materials[0].textureName = c.field;
        Ms3dModel model;
        ASSERT_TRUE(parse(file.bytes(), model)) << c.why;
        EXPECT_EQ(model.materials[0].textureName, c.expected) << c.why;
    }
}

// The second material's empty name shows the override also applies to a material that named no
// texture. Every material ends up with the same name.
TEST(Ms3dReader, ATextureOverrideReplacesEveryMaterialsName) {
    Ms3dFile file = sampleMs3d();
    file.materials.push_back(file.materials[0]);
    file.materials[1].textureName = "";
    Ms3dModel model;
    ASSERT_TRUE(parse(file.bytes(), model, "Override.bmp"));
    ASSERT_EQ(model.materialCount, 2);
    EXPECT_EQ(model.materials[0].textureName, "Override.bmp");
    EXPECT_EQ(model.materials[1].textureName, "Override.bmp");
}

TEST(Ms3dReader, RejectsAFileCutShortAnywhere) {
    Ms3dFile file = sampleMs3d();
    file.groups.push_back({{}, 0});  // a group of no triangles: its 36 bytes still count
    const std::vector<uint8_t> whole = file.bytes();
    Ms3dModel model;
    // The whole file is parsed once first, so the model holds a loaded sample when the cut copies
    // arrive. Each rejection must then empty it, not merely leave it untouched.
    ASSERT_TRUE(parse(whole, model));
    // Every byte up to the end of the last alpha-map field is needed.
    for (size_t length = 0; length < whole.size(); ++length) {
        // Lengths run from 0 to one short of the whole, so every prefix is tried, including the
        // empty input and cuts in the middle of a field.
        const std::vector<uint8_t> cut(whole.begin(), whole.begin() + length);
        EXPECT_FALSE(parse(cut, model)) << "cut to " << length << " of " << whole.size();
        expectEmpty(model);
    }
}

// Each index is checked against the size of the array it names. The sample has 4 vertices, 2
// triangles and 1 material. The cases pair an index one past the end, which is rejected, with the
// last valid index, which is accepted.
TEST(Ms3dReader, RejectsIndicesOutsideTheirArrays) {
    struct Case {
        void (*change)(Ms3dFile&);
        bool accepted;
        const char* why;
    };
    const Case cases[] = {
        {[](Ms3dFile& f) { f.triangles[1].vertexIndices[2] = 4; }, false,
         "a corner naming vertex 4 of 4"},
        {[](Ms3dFile& f) { f.triangles[0].vertexIndices[0] = 0xFFFF; }, false,
         "a corner naming vertex 65535"},
        {[](Ms3dFile& f) { f.triangles[1].vertexIndices[2] = 3; }, true, "the last vertex"},
        {[](Ms3dFile& f) { f.groups[0].triangleIndices[1] = 2; }, false,
         "a group naming triangle 2 of 2"},
        {[](Ms3dFile& f) { f.groups[1].triangleIndices[0] = 1; }, true, "the last triangle"},
        {[](Ms3dFile& f) { f.groups[0].materialByte = 1; }, false,
         "a group naming material 1 of 1"},
        {[](Ms3dFile& f) { f.groups[0].materialByte = 127; }, false, "material 127 of 1"},
        {[](Ms3dFile& f) { f.materials.clear(); }, false,
         "a group naming material 0 when there are none"},
        {[](Ms3dFile& f) { f.groups[0].materialByte = 0xFE; }, true,
         "-2 is negative: no material, like -1"},
    };
    for (const Case& c : cases) {
        Ms3dFile file = sampleMs3d();
        c.change(file);
        Ms3dModel model;
        EXPECT_EQ(parse(file.bytes(), model), c.accepted) << c.why;
        if (!c.accepted) expectEmpty(model);
    }
}

// Every float the drawing uses must be a number: a NaN or infinite one makes GL draw nothing
// (or anything) there, so the file is rejected like any other malformed one.
TEST(Ms3dReader, RejectsNonFiniteValuesInAnyFloatItKeeps) {
    // kMax, -0 and denorm_min are finite extremes that must still pass. The check rejects only NaN
    // and the infinities, not large, signed or tiny values.
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr float kTiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        void (*change)(Ms3dFile&);
        bool accepted;
        const char* why;
    };
    const Case cases[] = {
        {[](Ms3dFile& f) { f.vertices[0].x = kNaN; }, false, "a vertex x of NaN"},
        {[](Ms3dFile& f) { f.vertices[3].z = -kInf; }, false, "the last vertex z of -inf"},
        {[](Ms3dFile& f) { f.triangles[1].normals[2][1] = kInf; }, false, "a normal of +inf"},
        {[](Ms3dFile& f) { f.triangles[0].s[1] = kNaN; }, false, "a texture s of NaN"},
        {[](Ms3dFile& f) { f.triangles[0].t[2] = kInf; }, false, "a texture t of +inf"},
        {[](Ms3dFile& f) { f.materials[0].ambient[0] = kNaN; }, false, "an ambient NaN"},
        {[](Ms3dFile& f) { f.materials[0].diffuse[3] = kInf; }, false, "a diffuse alpha of inf"},
        {[](Ms3dFile& f) { f.materials[0].specular[1] = -kInf; }, false, "a specular -inf"},
        {[](Ms3dFile& f) { f.materials[0].emissive[2] = kNaN; }, false, "an emissive NaN"},
        {[](Ms3dFile& f) { f.materials[0].shininess = kNaN; }, false, "a shininess of NaN"},
        {[](Ms3dFile& f) { f.vertices[1].y = kMax; }, true, "the largest float is a number"},
        {[](Ms3dFile& f) { f.triangles[1].normals[0][0] = -0.0f; }, true, "so is -0"},
        {[](Ms3dFile& f) { f.triangles[1].s[0] = kTiny; }, true, "and a denormal"},
    };
    for (const Case& c : cases) {
        Ms3dFile file = sampleMs3d();
        c.change(file);
        Ms3dModel model;
        EXPECT_EQ(parse(file.bytes(), model), c.accepted) << c.why;
        if (!c.accepted) expectEmpty(model);
    }
}

// A failed parse into a model that already holds the sample must clear it to the expectEmpty
// state, not keep the earlier contents.
TEST(Ms3dReader, AFailedParseEmptiesAModelThatWasLoaded) {
    Ms3dModel model;
    ASSERT_TRUE(parse(sampleMs3d().bytes(), model));
    Ms3dFile bad = sampleMs3d();
    bad.version = 5;
    EXPECT_FALSE(parse(bad.bytes(), model));
    expectEmpty(model);
}

// load() on files in a fresh folder.
class Ms3dLoad : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so every test gets its own folder and file names
    // can repeat across tests.
    TempDir dir;
};

// The models are read before any GL context exists: a material keeps the name of its texture,
// which is read later, apart.
TEST_F(Ms3dLoad, ReadsTheFileKeepingEachMaterialsTextureName) {
    // The three materials cover a stored name, an empty one and a second name; each must come back
    // unchanged and apart from the others.
    Ms3dFile file = sampleMs3d();
    file.materials.push_back(file.materials[0]);
    file.materials[1].textureName = "";  // no texture
    file.materials.push_back(file.materials[0]);
    file.materials[2].textureName = "Second.bmp";
    writeFile(dir / "model.ms3d", file.bytes());

    Ms3dModel model;
    // With a null override, load() keeps each material's stored name; the textures themselves are
    // not read here.
    ASSERT_TRUE(model.load((dir / "model.ms3d").string(), nullptr));
    ASSERT_EQ(model.materialCount, 3);
    EXPECT_EQ(model.materials[0].textureName, "Lane.bmp");
    EXPECT_EQ(model.materials[1].textureName, "");
    EXPECT_EQ(model.materials[2].textureName, "Second.bmp");
}

// Four ways to fail: a file that does not exist, a version the reader rejects, a zero-byte file,
// and a directory with a model's name. Each must return false and leave the model empty.
TEST_F(Ms3dLoad, FailsAndStaysEmptyOnAFileItCannotUse) {
    Ms3dFile badVersion = sampleMs3d();
    badVersion.version = 2;
    writeFile(dir / "old.ms3d", badVersion.bytes());
    writeFile(dir / "empty.ms3d", {});
    std::filesystem::create_directory(dir / "folder.ms3d");

    for (const char* name : {"missing.ms3d", "old.ms3d", "empty.ms3d", "folder.ms3d"}) {
        Ms3dModel model;
        EXPECT_FALSE(model.load((dir / name).string(), nullptr)) << name;
        expectEmpty(model);
    }
}

// A valid model followed by a tail of holes (no bytes written) up to `size`, a FIFO, nothing
// at all or an empty file: only a regular file within the limit is read; stderr says why not.
TEST_F(Ms3dLoad, ReadsOnlyARegularFileWithinTheSizeLimit) {
    struct Case {
        const char* name;
        uint64_t size;       // 0: the model alone
        const char* reason;  // empty: loaded
    };
    // These messages are built before the case table because the table keeps c_str() pointers into
    // them, so they must outlive the loop.
    const std::string tooLarge = "too large: ";
    const std::string overLimit = tooLarge + std::to_string(kMaxMs3dBytes + 1) +
                                  " bytes, more than the " + std::to_string(kMaxMs3dBytes) +
                                  " allowed";
    // 2 << 30 is 2147483648, the byte count this message names. resize_file grows the file to that
    // size without writing the bytes.
    const std::string twoGigabytes =
        tooLarge + "2147483648 bytes, more than the " + std::to_string(kMaxMs3dBytes) + " allowed";
    const Case cases[] = {
        {"model.ms3d", 0, ""},
        {"at-limit.ms3d", kMaxMs3dBytes, ""},
        {"over-limit.ms3d", kMaxMs3dBytes + 1, overLimit.c_str()},
        {"sparse-2gb.ms3d", uint64_t{2} << 30, twoGigabytes.c_str()},
        {"fifo.ms3d", 0, "not a regular file"},
        {"missing.ms3d", 0, "No such file or directory"},
        {"empty.ms3d", 0, "not a MilkShape 3D model it can use"},
    };
    for (const Case& c : cases) {
        const std::string path = (dir / c.name).string();
        // The optional keeps the FIFO and its writer alive for the rest of the iteration, while
        // load() looks at the path.
        std::optional<FifoWithWriter> fifo;
        if (std::string(c.name) == "fifo.ms3d") {
            fifo.emplace(path);
        } else if (std::string(c.name) == "empty.ms3d") {
            writeFile(path, {});
        } else if (std::string(c.name) != "missing.ms3d") {
            writeFile(path, sampleMs3d().bytes());
            // resize_file pads the valid sample with zeros up to the case's size. The at-limit
            // file is still accepted because the reader ignores what follows the materials, so
            // only the size decides these cases.
            if (c.size > 0) std::filesystem::resize_file(path, c.size);
        }
        Ms3dModel model;
        // stderr is captured around load() alone, so the text checked below is exactly what load()
        // writes.
        testing::internal::CaptureStderr();
        // An empty reason marks a case that must load and print nothing. Any other case must fail,
        // leave the model empty, and print "Cannot read <path>: <reason>" followed by one newline.
        EXPECT_EQ(model.load(path, nullptr), *c.reason == '\0') << c.name;
        const std::string err = testing::internal::GetCapturedStderr();
        if (*c.reason == '\0') {
            EXPECT_EQ(err, "") << c.name;
        } else {
            expectEmpty(model);
            EXPECT_EQ(err, "Cannot read " + path + ": " + c.reason + "\n") << c.name;
        }
    }
}

// The name given to load() reaches the material unchanged, in place of the stored "Lane.bmp".
TEST_F(Ms3dLoad, TheOverrideNamesEveryMaterialsTexture) {
    writeFile(dir / "model.ms3d", sampleMs3d().bytes());
    Ms3dModel model;
    ASSERT_TRUE(model.load((dir / "model.ms3d").string(), "Other.bmp"));
    ASSERT_EQ(model.materialCount, 1);
    EXPECT_EQ(model.materials[0].textureName, "Other.bmp");
}

}  // namespace
