// Uploading and drawing models on a real GL context (Mesa, under Xvfb when no display is set).
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "model/model.h"
#include "model/texture.h"
#include "model/uploaded_scene.h"
#include "ms3d_builder.h"
#include "platform/gl_context.h"
#include "platform/headless_gl.h"
#include "temp_dir.h"

namespace {

// A 3 x 2 texture stretched over this 60 x 40 view gives each texel a 20 x 20 block, centred at x
// 10, 30, 50 and y 10, 30.
constexpr int kWidth = 60;
constexpr int kHeight = 40;

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255},
    kCyan{0, 255, 255}, kBlack{0, 0, 0};

// A 3 x 2 picture whose top row is red, green, blue: 9-byte rows, not a multiple of 4.
BmpPicture threeByTwo() {
    BmpPicture picture;
    // In listing order the picture's top row is red, green, blue.
    picture.storedRows = {{kWhite, kCyan, kBlack}, {kRed, kGreen, kBlue}};  // bottom row first
    return picture;
}

// A square over the whole view, x and y in -1..1, with MilkShape's texture coordinates:
// t = 0 along the picture's top edge.
Ms3dFile squareModel(const std::string& textureName) {
    Ms3dFile file;
    // The corners run counter-clockwise from the bottom left.
    file.vertices = {{-1, -1, 0, 0}, {1, -1, 0, 0}, {1, 1, 0, 0}, {-1, 1, 0, 0}};
    FileTriangle lower;  // corners 0, 1, 2
    lower.vertexIndices[0] = 0;
    lower.vertexIndices[1] = 1;
    lower.vertexIndices[2] = 2;
    // t is 1 at the bottom corners and 0 at the top right, so t runs the opposite way to the
    // window's y.
    const float lowerS[3] = {0, 1, 1}, lowerT[3] = {1, 1, 0};
    FileTriangle upper;  // corners 0, 2, 3
    upper.vertexIndices[0] = 0;
    upper.vertexIndices[1] = 2;
    upper.vertexIndices[2] = 3;
    // Corners 0 and 2 get the same s, t here as in the lower triangle, so the two triangles'
    // shared corners are alike.
    const float upperS[3] = {0, 1, 0}, upperT[3] = {1, 0, 0};
    for (int k = 0; k < 3; ++k) {
        lower.s[k] = lowerS[k];
        lower.t[k] = lowerT[k];
        upper.s[k] = upperS[k];
        upper.t[k] = upperT[k];
    }
    file.triangles = {lower, upper};
    // One group holding triangles 0 and 1, with material index 0.
    file.groups = {{{0, 1}, 0}};
    FileMaterial material;
    material.textureName = textureName;
    // Tests that pass an empty name supply the texture id to GlModel directly.
    file.materials = {material};
    return file;
}

std::unique_ptr<Model> parsed(const Ms3dFile& file) {
    auto model = std::make_unique<Ms3dModel>();
    const std::vector<uint8_t> bytes = file.bytes();
    // A failed parse yields nullptr, and each caller checks for it before use.
    if (!parseMs3d(bytes.data(), bytes.size(), nullptr, *model)) return nullptr;
    return model;
}

Rgb pixelAt(int x, int y) {
    uint8_t rgba[4] = {};
    // Reads one pixel of the current framebuffer as RGBA in window coordinates, with y = 0 at the
    // bottom row; alpha is dropped.
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
}

::testing::AssertionResult near(Rgb actual, Rgb expected, int tolerance) {
    // The distance is the sum of the three channel differences, so a tolerance of 24 allows, for
    // example, 8 in each channel or 24 in one.
    const int d = std::abs(actual.r - expected.r) + std::abs(actual.g - expected.g) +
                  std::abs(actual.b - expected.b);
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << +actual.r << ", " << +actual.g << ", " << +actual.b << "), expected ("
           << +expected.r << ", " << +expected.g << ", " << +expected.b << ")";
}

// threeByTwo() over the whole view, upright: its texel centres at x 10, 30, 50 and y 10
// (bottom), 30 (top).
void expectThreeByTwoPicture() {
    const struct {
        int x, y;
        Rgb colour;
    } expected[] = {{10, 30, kRed},   {30, 30, kGreen}, {50, 30, kBlue},
                    {10, 10, kWhite}, {30, 10, kCyan},  {50, 10, kBlack}};
    // Red, green, blue found at y 30 means the picture's top row is at the top of the view, so the
    // bottom-up rows and t = 0 at the top together leave it upright.
    for (const auto& e : expected) {
        EXPECT_TRUE(near(pixelAt(e.x, e.y), e.colour, 24)) << "at " << e.x << ", " << e.y;
    }
}

// Runs first, before any window exists: reading the pictures needs no context; the upload
// makes one texture for the one file that two spellings of its name lead to and no display
// list (the models draw from memory), and deleting the textures leaves none behind.
TEST(TextureUpload, PicturesAreReadWithoutAContextAndUploadedOnceThenDeleted) {
    TempDir dir;
    std::filesystem::create_directory(dir / "data");
    writeFile((dir / "data" / "picture.bmp").string(), writeBmp(threeByTwo()));
    Ms3dFile file = squareModel("Picture.BMP");
    file.materials.push_back(file.materials[0]);
    file.materials[1].textureName = "PICTURE.bmp";
    writeFile((dir / "data" / "square.ms3d").string(), file.bytes());

    ASSERT_FALSE(glContextIsCurrent());
    Ms3dModel model;
    ASSERT_TRUE(model.load((dir / "data" / "square.ms3d").string(), nullptr));
    TexturePictures pictures;
    pictures.readAll((dir / "data").string(), model);
    // The file is picture.bmp, and the two material names differ from it only in case; both lead
    // to the one picture.
    ASSERT_EQ(pictures.pictures().size(), 1u) << "one file, read once";
    ASSERT_TRUE(pictures.pictures()[0].image.has_value());

    // The context is made only now, after the reading, and GlTextures needs it.
    HeadlessGlContext window(kWidth, kHeight);
    ASSERT_TRUE(window.ok()) << window.error();
    std::vector<uint32_t> textures;
    {
        std::vector<std::string> messages;
        const GlTextures uploaded(pictures, messages);
        EXPECT_TRUE(messages.empty());
        // The names are copied out so the texture can still be checked after `uploaded` has been
        // destroyed.
        textures = uploaded.names();
        ASSERT_EQ(textures.size(), 1u);
        const uint32_t texture = textures[0];
        EXPECT_TRUE(glIsTexture(texture));
        EXPECT_EQ(uploaded.forName("Picture.BMP"), texture);
        EXPECT_EQ(uploaded.forName("PICTURE.bmp"), texture);
        GLint width = 0;
        GLint height = 0;
        glBindTexture(GL_TEXTURE_2D, texture);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
        EXPECT_EQ(width, 3);
        EXPECT_EQ(height, 2);

        // One texture id per material; both materials share it.
        const GlModel drawn(model, {texture, texture});
        EXPECT_EQ(drawn.texture(1), texture);
        EXPECT_EQ(drawn.cornerCount(), 6);
        EXPECT_FALSE(glIsList(1)) << "the first list name GL would give is unused";
    }
    // GlTextures was destroyed at the end of the block, so its texture name must no longer be a
    // texture.
    EXPECT_FALSE(glIsTexture(textures[0])) << "deleted with the upload";
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// One headless context for the rest, GL state reset before each test.
class ModelGl : public ::testing::Test {
protected:
    // One context serves the whole suite: it is made before the first test and deleted after the
    // last.
    static void SetUpTestSuite() { window = new HeadlessGlContext(kWidth, kHeight); }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }

    // ASSERT stops the test if the context failed. Identity matrices make the square's -1..1
    // corners fill the view, and the remaining calls give every test the same GL state whatever
    // the previous one left.
    void SetUp() override {
        ASSERT_TRUE(window->ok()) << window->error();
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_LIGHTING);
        glDisable(GL_BLEND);
        glDisable(GL_TEXTURE_2D);
        glColor4f(1, 1, 1, 1);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Any GL error raised during the test and not read by it fails the test here.
    void TearDown() override { EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); }

    // A 1 x 1 RGB texture, left bound, for tests where the texture's contents don't matter. Its
    // single 3-byte row is unaffected by the unpack alignment.
    static uint32_t someTexture() {
        const uint8_t texel[3] = {200, 100, 50};
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, 3, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, texel);
        return texture;
    }

    static HeadlessGlContext* window;
    TempDir dir;
};

HeadlessGlContext* ModelGl::window = nullptr;

TEST_F(ModelGl, ATexturedSquareShowsItsBmpUpright) {
    std::filesystem::create_directory(dir / "data");
    writeFile((dir / "data" / "Picture.bmp").string(), writeBmp(threeByTwo()));
    writeFile((dir / "data" / "square.ms3d").string(), squareModel("Picture.bmp").bytes());
    Ms3dModel model;
    ASSERT_TRUE(model.load((dir / "data" / "square.ms3d").string(), nullptr));
    TexturePictures pictures;
    pictures.readAll((dir / "data").string(), model);
    std::vector<std::string> messages;
    const GlTextures textures(pictures, messages);
    ASSERT_NE(textures.forName("Picture.bmp"), 0u);
    // The 3-pixel rows are 9 bytes, not a multiple of 4. GL's default unpack alignment is 4, and
    // the test expects that value back after the upload.
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 4) << "the upload puts the unpack alignment back";

    // A temporary GlModel with one texture id per material, drawn with texturing off beforehand.
    GlModel(model, {textures.forName("Picture.bmp")}).draw(false);
    expectThreeByTwoPicture();
}

TEST_F(ModelGl, DrawingLeavesTexturingAsItFoundIt) {
    const uint32_t texture = someTexture();
    Ms3dFile lastWithout = squareModel("");
    // Triangle 0 has material 0 and triangle 1 has none (0xFF), so the draw ends on a mesh without
    // a material.
    lastWithout.groups = {{{0}, 0}, {{1}, 0xFF}};  // the last mesh turns texturing off
    const Ms3dFile textured = squareModel("");
    // textured and untextured are the same file; they differ only in the texture id given to
    // GlModel, where 0 means none.
    const Ms3dFile untextured = squareModel("");
    const struct {
        const char* why;
        const Ms3dFile& file;
        uint32_t textureId;
    } models[] = {{"textured, last mesh without a material", lastWithout, texture},
                  {"textured throughout", textured, texture},
                  {"an untextured material", untextured, 0}};
    for (const auto& m : models) {
        const std::unique_ptr<Model> loaded = parsed(m.file);
        ASSERT_NE(loaded, nullptr);
        const GlModel model(*loaded, {m.textureId});
        // Each model is drawn in all 8 combinations of additive or plain drawing, texturing on or
        // off before, and blending on or off before.
        for (bool additive : {false, true}) {
            for (bool texturedBefore : {false, true}) {
                for (bool blendBefore : {false, true}) {
                    if (texturedBefore)
                        glEnable(GL_TEXTURE_2D);
                    else
                        glDisable(GL_TEXTURE_2D);
                    if (blendBefore)
                        glEnable(GL_BLEND);
                    else
                        glDisable(GL_BLEND);
                    // The blend function is reset to ONE, ZERO before every draw so that the
                    // checks see only what the draw itself left.
                    glBlendFunc(GL_ONE, GL_ZERO);
                    if (additive)
                        model.drawAdditive(texturedBefore);
                    else
                        model.draw(texturedBefore);
                    const std::string what = std::string(m.why) + (additive ? ", additive" : "") +
                                             (texturedBefore ? ", textured before" : "") +
                                             (blendBefore ? ", blending before" : "");
                    EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), texturedBefore ? GL_TRUE : GL_FALSE)
                        << what;
                    // A plain draw leaves blending as it found it. An additive draw leaves
                    // blending off even if it was on, and leaves the blend function at SRC_ALPHA,
                    // ONE.
                    EXPECT_EQ(glIsEnabled(GL_BLEND), !additive && blendBefore ? GL_TRUE : GL_FALSE)
                        << what;
                    GLint source = 0, destination = 0;
                    glGetIntegerv(GL_BLEND_SRC, &source);
                    glGetIntegerv(GL_BLEND_DST, &destination);
                    EXPECT_EQ(source, additive ? GL_SRC_ALPHA : GL_ONE) << what;
                    EXPECT_EQ(destination, additive ? GL_ONE : GL_ZERO) << what;
                    // No client array may stay enabled after either kind of draw.
                    for (GLenum array : {GL_VERTEX_ARRAY, GL_NORMAL_ARRAY, GL_TEXTURE_COORD_ARRAY})
                        EXPECT_FALSE(glIsEnabled(array))
                            << what << ": array 0x" << std::hex << array;
                }
            }
        }
    }
}

TEST_F(ModelGl, AMeshWithoutAMaterialKeepsTheOneGlHad) {
    Ms3dFile file = squareModel("");
    file.materials[0].diffuse[0] = 0.125f;
    file.materials[0].shininess = 7.0f;
    std::unique_ptr<Model> withMaterial = parsed(file);
    // 0xFF in the material byte means the group has no material, and clearing the list leaves the
    // model with no materials at all.
    file.groups[0].materialByte = 0xFF;
    file.materials.clear();
    std::unique_ptr<Model> without = parsed(file);
    ASSERT_TRUE(withMaterial && without);

    // A diffuse colour that no model here sets, so any overwrite shows.
    const GLfloat before[4] = {0.5f, 0.25f, 0.75f, 0.5f};
    glMaterialfv(GL_FRONT, GL_DIFFUSE, before);
    // Texturing is on, and draw(true) is told so.
    glEnable(GL_TEXTURE_2D);
    GLfloat after[4] = {};
    GlModel(*without, {}).draw(true);
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, after);
    EXPECT_EQ(std::vector<GLfloat>(after, after + 4), std::vector<GLfloat>(before, before + 4));

    // With material 0, the test expects the front material to carry its values: diffuse red 0.125
    // and shininess 7.
    GlModel(*withMaterial, {0}).draw(true);
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, after);
    EXPECT_EQ(after[0], 0.125f);
    GLfloat shininess = 0;
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    EXPECT_EQ(shininess, 7.0f);
}

TEST_F(ModelGl, AdditiveDrawingAddsTheLitColourWeightedByDiffuseAlpha) {
    Ms3dFile file = squareModel("");
    // With zero ambient in the material and in the light model, and light 0 off, lighting gives
    // the emission alone, while diffuse alpha 0.5 is the weight.
    file.materials[0].ambient[0] = file.materials[0].ambient[1] = file.materials[0].ambient[2] = 0;
    file.materials[0].diffuse[3] = 0.5f;
    file.materials[0].emissive[0] = 0.4f;  // lit by emission alone: no light is on
    const std::unique_ptr<Model> loaded = parsed(file);
    ASSERT_NE(loaded, nullptr);
    const GlModel model(*loaded, {0});
    const GLfloat noAmbient[4] = {0, 0, 0, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, noAmbient);
    glEnable(GL_LIGHTING);
    glDisable(GL_LIGHT0);

    glClearColor(0.2f, 0.2f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    model.drawAdditive(false);
    // Pixel 30, 20 is the view's centre. With SRC_ALPHA, ONE, red becomes 0.2 + 0.4 x 0.5 = 0.4,
    // about 102 of 255, while green and blue stay at 0.2, which is 51.
    EXPECT_TRUE(near(pixelAt(30, 20), {102, 51, 51}, 4)) << "0.2 grey + 0.4 red x 0.5";

    glClear(GL_COLOR_BUFFER_BIT);
    model.draw(false);
    // Without blending, the square replaces the grey: red 0.4 gives 102, and green and blue are 0.
    EXPECT_TRUE(near(pixelAt(30, 20), {102, 0, 0}, 4)) << "drawn over, not added";
}

::testing::AssertionResult sameCorner(const DrawnCorner& c, const Model& model,
                                      const Triangle& triangle, int k) {
    // Floats are compared exactly because the drawn values are expected to be the model's own. The
    // position comes from the vertex the triangle names; the normal and s, t come from the
    // triangle's corner k.
    const float* p = model.vertices[triangle.vertexIndices[k]].position;
    const float* n = triangle.normals[k];
    const bool same = c.position[0] == p[0] && c.position[1] == p[1] && c.position[2] == p[2] &&
                      c.normal[0] == n[0] && c.normal[1] == n[1] && c.normal[2] == n[2] &&
                      c.texCoord[0] == triangle.s[k] && c.texCoord[1] == triangle.t[k];
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "not the triangle's corner " << k;
}

// The arrays hold what immediate mode sent: mesh after mesh in the model's order, each of its
// triangles in the mesh's order, corner by corner, with the corner's own normal and s, t.
// Corners alike in every value are one vertex.
TEST_F(ModelGl, CornersAreLaidOutMeshByMeshInTheOrderTheTrianglesAreSent) {
    Ms3dFile file = squareModel("");
    // Corner 2 of triangle 1 is vertex 3, which no other triangle uses. Its changed normal
    // therefore adds no distinct vertex, but sameCorner must still find it.
    file.triangles[1].normals[2][1] = 1.0f;
    // Mesh 0 lists triangle 1 before triangle 0, mesh 1 is empty and has no material, and mesh 2
    // repeats triangle 1.
    file.groups = {{{1, 0}, 0}, {{}, 0xFF}, {{1}, 0}};  // reversed, empty, shared
    const std::unique_ptr<Model> model = parsed(file);
    ASSERT_NE(model, nullptr);
    const GlModel drawn(*model, {0});
    const struct {
        int32_t first, count;
        std::vector<int32_t> triangles;
    } meshes[] = {{0, 6, {1, 0}}, {6, 0, {}}, {6, 3, {1}}};
    ASSERT_EQ(drawn.meshCorners().size(), 3u);
    ASSERT_EQ(drawn.cornerCount(), 9);
    // Nine corners are expected to make four vertices: the two triangles share corners 0 and 2,
    // and mesh 2 repeats corners already drawn for mesh 0.
    EXPECT_EQ(drawn.vertexCount(), 4u) << "the square's four corners";
    for (size_t m = 0; m < 3; ++m) {
        EXPECT_EQ(drawn.meshCorners()[m].first, meshes[m].first) << "mesh " << m;
        EXPECT_EQ(drawn.meshCorners()[m].count, meshes[m].count) << "mesh " << m;
        // `at` walks the drawn corners, three per listed triangle, starting from the mesh's first.
        int32_t at = meshes[m].first;
        for (int32_t t : meshes[m].triangles) {
            for (int k = 0; k < 3; ++k, ++at) {
                EXPECT_TRUE(sameCorner(drawn.corner(at), *model, model->triangles[t], k))
                    << "corner " << at;
            }
        }
    }
}

// Up to 65,536 distinct corners are drawn by 16-bit index; one more, and the model is drawn from
// its corners themselves. Either way the square shows. The rest are triangles of no area, each
// corner with its own s.
TEST_F(ModelGl, AModelTooLargeToIndexIsDrawnFromItsCorners) {
    std::filesystem::create_directory(dir / "data");
    writeFile((dir / "data" / "Picture.bmp").string(), writeBmp(threeByTwo()));
    const struct {
        int flatTriangles;
        size_t vertices;
    } sizes[] = {{21844, 65536}, {21845, 65541}};  // the square's 4 distinct corners and the rest
    for (const auto& size : sizes) {
        Ms3dFile file = squareModel("Picture.bmp");
        for (int i = 0; i < size.flatTriangles; ++i) {
            FileTriangle flat;
            // All three corners sit at vertex 0, so the triangle has no area and draws nothing
            // over the square.
            flat.vertexIndices[0] = flat.vertexIndices[1] = flat.vertexIndices[2] = 0;
            for (int k = 0; k < 3; ++k) flat.s[k] = static_cast<float>(3 * i + k + 2);
            file.triangles.push_back(flat);
            // The indices start at 2, after the square's two triangles, and stay within uint16_t
            // (at most 21846).
            file.groups[0].triangleIndices.push_back(static_cast<uint16_t>(i + 2));
        }
        writeFile((dir / "data" / "large.ms3d").string(), file.bytes());
        Ms3dModel model;
        ASSERT_TRUE(model.load((dir / "data" / "large.ms3d").string(), nullptr));
        TexturePictures pictures;
        pictures.readAll((dir / "data").string(), model);
        std::vector<std::string> messages;
        const GlTextures textures(pictures, messages);

        const GlModel drawn(model, {textures.forName("Picture.bmp")});
        // Three corners per triangle, the square's two included.
        const int32_t corners = 3 * model.triangleCount;
        ASSERT_EQ(drawn.cornerCount(), corners);
        EXPECT_EQ(drawn.vertexCount(), size.vertices) << corners << " corners";
        EXPECT_TRUE(sameCorner(drawn.corner(corners - 1), model,
                               model.triangles[model.triangleCount - 1], 2))
            << corners << " corners";
        // Cleared before each size so that the picture check sees only this draw.
        glClear(GL_COLOR_BUFFER_BIT);
        drawn.draw(false);
        expectThreeByTwoPicture();
    }
}

// One row of `width` pixels.
BmpPicture oneRow(int width) {
    BmpPicture picture;
    picture.storedRows.assign(1, std::vector<Rgb>(static_cast<size_t>(width), kGreen));
    return picture;
}

// GL cannot take a texture wider than GL_MAX_TEXTURE_SIZE: such a picture gives the decoder's
// message for a picture too large, not a GL error and an empty texture.
TEST_F(ModelGl, ATextureIsAsWideAsGlTakesAndNoWider) {
    GLint maxSide = 0;
    // GL's own largest texture side, queried from the context.
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    ASSERT_GT(maxSide, 0);
    std::filesystem::create_directory(dir / "data");
    writeFile((dir / "data" / "Widest.bmp").string(), writeBmp(oneRow(maxSide)));
    writeFile((dir / "data" / "TooWide.bmp").string(), writeBmp(oneRow(maxSide + 1)));
    TexturePictures pictures;
    // Both pictures are read before the upload; the too-wide one must end up with no texture and
    // be the only source of a message.
    pictures.read((dir / "data").string(), "TooWide.bmp");
    pictures.read((dir / "data").string(), "Widest.bmp");
    std::vector<std::string> messages;
    const GlTextures textures(pictures, messages);
    EXPECT_EQ(textures.forName("TooWide.bmp"), 0u) << maxSide + 1 << " pixels";
    EXPECT_NE(textures.forName("Widest.bmp"), 0u) << maxSide << " pixels";
    EXPECT_EQ(messages, std::vector<std::string>{kBmpUnknownFormat});
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
