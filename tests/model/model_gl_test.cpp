// Model drawing and textures on a real GL context (Mesa, under Xvfb when no display is set).
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "fifo.h"
#include "message_box_dismisser.h"
#include "model/model.h"
#include "model/texture.h"
#include "ms3d_builder.h"
#include "platform/gl_context.h"
#include "temp_dir.h"

namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 40;

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255},
    kCyan{0, 255, 255}, kBlack{0, 0, 0};

// A 3 x 2 picture whose top row is red, green, blue: 9-byte rows, not a multiple of 4.
BmpPicture threeByTwo() {
    BmpPicture picture;
    picture.storedRows = {{kWhite, kCyan, kBlack}, {kRed, kGreen, kBlue}};  // bottom row first
    return picture;
}

// A square over the whole view, x and y in -1..1, with MilkShape's texture coordinates:
// t = 0 along the picture's top edge.
Ms3dFile squareModel(const std::string& textureName) {
    Ms3dFile file;
    file.vertices = {{-1, -1, 0, 0}, {1, -1, 0, 0}, {1, 1, 0, 0}, {-1, 1, 0, 0}};
    FileTriangle lower;  // corners 0, 1, 2
    lower.vertexIndices[0] = 0;
    lower.vertexIndices[1] = 1;
    lower.vertexIndices[2] = 2;
    const float lowerS[3] = {0, 1, 1}, lowerT[3] = {1, 1, 0};
    FileTriangle upper;  // corners 0, 2, 3
    upper.vertexIndices[0] = 0;
    upper.vertexIndices[1] = 2;
    upper.vertexIndices[2] = 3;
    const float upperS[3] = {0, 1, 0}, upperT[3] = {1, 0, 0};
    for (int k = 0; k < 3; ++k) {
        lower.s[k] = lowerS[k];
        lower.t[k] = lowerT[k];
        upper.s[k] = upperS[k];
        upper.t[k] = upperT[k];
    }
    file.triangles = {lower, upper};
    file.groups = {{{0, 1}, 0}};
    FileMaterial material;
    material.textureName = textureName;
    file.materials = {material};
    return file;
}

std::unique_ptr<Model> parsed(const Ms3dFile& file) {
    auto model = std::make_unique<Ms3dModel>();
    const std::vector<uint8_t> bytes = file.bytes();
    if (!parseMs3d(bytes.data(), bytes.size(), nullptr, *model)) return nullptr;
    return model;
}

Rgb pixelAt(int x, int y) {
    uint8_t rgba[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2]};
}

::testing::AssertionResult near(Rgb actual, Rgb expected, int tolerance) {
    const int d = std::abs(actual.r - expected.r) + std::abs(actual.g - expected.g) +
                  std::abs(actual.b - expected.b);
    if (d <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << +actual.r << ", " << +actual.g << ", " << +actual.b << "), expected ("
           << +expected.r << ", " << +expected.g << ", " << +expected.b << ")";
}

// Runs first, before any window exists: a texture pass without a context makes nothing.
TEST(TexturePasses, APassWithoutAContextMakesNoTextureAndOneWithAContextDoes) {
    TempDir dir;
    std::filesystem::create_directory(dir / "data");
    writeFile((dir / "data" / "picture.bmp").string(), writeBmp(threeByTwo()));
    writeFile((dir / "data" / "square.ms3d").string(), squareModel("Picture.BMP").bytes());
    const TextureLoader loader = textureLoaderFor((dir / "data").string());

    ASSERT_FALSE(glContextIsCurrent());
    Ms3dModel model;
    ASSERT_TRUE(model.load((dir / "data" / "square.ms3d").string(), nullptr));
    EXPECT_EQ(model.materials[0].textureId, 0u) << "loading makes no texture";
    model.loadTextures(loader);
    EXPECT_EQ(model.materials[0].textureId, 0u) << "no context yet: no texture";

    HiddenGlWindow window(kWidth, kHeight);
    ASSERT_TRUE(window.ok()) << window.error();
    ASSERT_TRUE(glContextIsCurrent());
    model.loadTextures(loader);
    const uint32_t texture = model.materials[0].textureId;
    ASSERT_NE(texture, 0u);
    EXPECT_TRUE(glIsTexture(texture));
    GLint width = 0;
    GLint height = 0;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
}

// One hidden window for the rest, GL state reset before each test.
class ModelGl : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window = new HiddenGlWindow(kWidth, kHeight); }
    static void TearDownTestSuite() {
        delete window;
        window = nullptr;
    }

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
        glColor4f(1, 1, 1, 1);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override { EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)); }

    static uint32_t someTexture() {
        const uint8_t texel[3] = {200, 100, 50};
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, 3, 1, 1, 0, GL_RGB, GL_UNSIGNED_BYTE, texel);
        return texture;
    }

    static HiddenGlWindow* window;
    TempDir dir;
};

HiddenGlWindow* ModelGl::window = nullptr;

TEST_F(ModelGl, ATexturedSquareShowsItsBmpUpright) {
    std::filesystem::create_directory(dir / "data");
    writeFile((dir / "data" / "Picture.bmp").string(), writeBmp(threeByTwo()));
    writeFile((dir / "data" / "square.ms3d").string(), squareModel("Picture.bmp").bytes());
    Ms3dModel model;
    ASSERT_TRUE(model.load((dir / "data" / "square.ms3d").string(), nullptr));
    model.loadTextures(textureLoaderFor((dir / "data").string()));
    ASSERT_NE(model.materials[0].textureId, 0u);
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    EXPECT_EQ(alignment, 4) << "the upload puts the unpack alignment back";

    model.draw();
    // Texel centres of the 3 x 2 picture: x 10, 30, 50 and y 10 (bottom), 30 (top).
    const struct {
        int x, y;
        Rgb colour;
    } expected[] = {{10, 30, kRed},   {30, 30, kGreen}, {50, 30, kBlue},
                    {10, 10, kWhite}, {30, 10, kCyan},  {50, 10, kBlack}};
    for (const auto& e : expected) {
        EXPECT_TRUE(near(pixelAt(e.x, e.y), e.colour, 24)) << "at " << e.x << ", " << e.y;
    }
}

// The game's data folder is found from its executable, not the current directory: textures
// come from the folder handed over, wherever the program was started.
TEST_F(ModelGl, TexturesComeFromTheDataFolderGivenWhateverTheCurrentDirectory) {
    std::filesystem::create_directories(dir / "game" / "data");
    std::filesystem::create_directories(dir / "elsewhere" / "data");
    writeFile((dir / "game" / "data" / "Picture.bmp").string(), writeBmp(threeByTwo()));
    WorkingDirectory inside(dir / "elsewhere");
    const std::string game = (dir / "game" / "data").string();
    EXPECT_EQ(loadTexture("data", "Picture.bmp"), 0u) << "not in the current directory's data/";
    EXPECT_EQ(textureLoaderFor("data")("Picture.bmp"), 0u) << "nor through a loader for it";
    EXPECT_NE(loadTexture(game, "Picture.bmp"), 0u);
    EXPECT_NE(textureLoaderFor(game)("Picture.bmp"), 0u);
}

TEST_F(ModelGl, DrawingLeavesTexturingAsItFoundIt) {
    const uint32_t texture = someTexture();
    Ms3dFile lastWithout = squareModel("");
    lastWithout.groups = {{{0}, 0}, {{1}, 0xFF}};  // the last mesh turns texturing off
    const Ms3dFile textured = squareModel("");
    const Ms3dFile untextured = squareModel("");
    const struct {
        const char* why;
        const Ms3dFile& file;
        uint32_t textureId;
    } models[] = {{"textured, last mesh without a material", lastWithout, texture},
                  {"textured throughout", textured, texture},
                  {"an untextured material", untextured, 0}};
    for (const auto& m : models) {
        std::unique_ptr<Model> model = parsed(m.file);
        ASSERT_NE(model, nullptr);
        model->materials[0].textureId = m.textureId;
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
                    glBlendFunc(GL_ONE, GL_ZERO);
                    if (additive)
                        model->drawAdditive();
                    else
                        model->draw();
                    const std::string what = std::string(m.why) + (additive ? ", additive" : "") +
                                             (texturedBefore ? ", textured before" : "") +
                                             (blendBefore ? ", blending before" : "");
                    EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), texturedBefore ? GL_TRUE : GL_FALSE)
                        << what;
                    EXPECT_EQ(glIsEnabled(GL_BLEND), !additive && blendBefore ? GL_TRUE : GL_FALSE)
                        << what;
                    GLint source = 0, destination = 0;
                    glGetIntegerv(GL_BLEND_SRC, &source);
                    glGetIntegerv(GL_BLEND_DST, &destination);
                    EXPECT_EQ(source, additive ? GL_SRC_ALPHA : GL_ONE) << what;
                    EXPECT_EQ(destination, additive ? GL_ONE : GL_ZERO) << what;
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
    file.groups[0].materialByte = 0xFF;
    file.materials.clear();
    std::unique_ptr<Model> without = parsed(file);
    ASSERT_TRUE(withMaterial && without);

    const GLfloat before[4] = {0.5f, 0.25f, 0.75f, 0.5f};
    glMaterialfv(GL_FRONT, GL_DIFFUSE, before);
    glEnable(GL_TEXTURE_2D);
    GLfloat after[4] = {};
    without->draw();
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, after);
    EXPECT_EQ(std::vector<GLfloat>(after, after + 4), std::vector<GLfloat>(before, before + 4));

    withMaterial->draw();
    glGetMaterialfv(GL_FRONT, GL_DIFFUSE, after);
    EXPECT_EQ(after[0], 0.125f);
    GLfloat shininess = 0;
    glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
    EXPECT_EQ(shininess, 7.0f);
}

TEST_F(ModelGl, AdditiveDrawingAddsTheLitColourWeightedByDiffuseAlpha) {
    Ms3dFile file = squareModel("");
    file.materials[0].ambient[0] = file.materials[0].ambient[1] = file.materials[0].ambient[2] = 0;
    file.materials[0].diffuse[3] = 0.5f;
    file.materials[0].emissive[0] = 0.4f;  // lit by emission alone: no light is on
    std::unique_ptr<Model> model = parsed(file);
    ASSERT_NE(model, nullptr);
    const GLfloat noAmbient[4] = {0, 0, 0, 1};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, noAmbient);
    glEnable(GL_LIGHTING);
    glDisable(GL_LIGHT0);

    glClearColor(0.2f, 0.2f, 0.2f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    model->drawAdditive();
    EXPECT_TRUE(near(pixelAt(30, 20), {102, 51, 51}, 4)) << "0.2 grey + 0.4 red x 0.5";

    glClear(GL_COLOR_BUFFER_BIT);
    model->draw();
    EXPECT_TRUE(near(pixelAt(30, 20), {102, 0, 0}, 4)) << "drawn over, not added";
}

TEST_F(ModelGl, TexturesThatCannotBeFoundAreZeroWithoutAMessage) {
    std::filesystem::create_directory(dir / "data");
    writeFile((dir / "outside.bmp").string(), writeBmp(threeByTwo()));
    WorkingDirectory inside(dir.path());
    testing::internal::CaptureStderr();
    EXPECT_EQ(loadTexture("data", "missing.bmp"), 0u);
    EXPECT_EQ(loadTexture("data", "..\\outside.bmp"), 0u) << "outside data/: refused";
    EXPECT_EQ(loadTexture("data", ""), 0u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// Links in data/ are followed while they stay inside it; only a regular file of a sane size
// becomes a texture. Each refusal is a line on stderr, never a message box.
TEST_F(ModelGl, TexturesOpenOnlyRegularFilesThatStayInsideData) {
    namespace fs = std::filesystem;
    fs::create_directories(dir / "data" / "sub");
    fs::create_directories(dir / "data" / "Folder.bmp");
    fs::create_directories(dir / "elsewhere");
    const std::vector<uint8_t> bmp = writeBmp(threeByTwo());
    for (const char* name :
         {"data/Picture.bmp", "data/Huge.bmp", "elsewhere/Secret.bmp", "Secret.bmp"}) {
        writeFile((dir / name).string(), bmp);
    }
    fs::resize_file(dir / "data" / "Huge.bmp", kMaxTextureBytes + 1);
    fs::create_symlink("Picture.bmp", dir / "data" / "Inside.bmp");
    fs::create_symlink("../Picture.bmp", dir / "data" / "sub" / "Up.bmp");
    fs::create_symlink("../Secret.bmp", dir / "data" / "Out.bmp");
    fs::create_symlink(dir / "Secret.bmp", dir / "data" / "Absolute.bmp");
    fs::create_symlink("../elsewhere", dir / "data" / "Away");
    FifoWithWriter fifo((dir / "data" / "Fifo.bmp").string());
    WorkingDirectory inside(dir.path());

    struct Case {
        const char* name;
        const char* refusal;  // nullptr: a texture is made
    };
    const std::string huge = "too large: " + std::to_string(kMaxTextureBytes + 1) +
                             " bytes, more than the " + std::to_string(kMaxTextureBytes) +
                             " allowed";
    const Case cases[] = {
        {"Picture.bmp", nullptr},
        {"inside.bmp", nullptr},
        {"sub\\Up.bmp", nullptr},
        {"Out.bmp", "leads outside data"},
        {"Absolute.bmp", "leads outside data"},
        {"Away\\Secret.bmp", "leads outside data"},
        {"Fifo.bmp", "not a regular file"},
        {"Folder.bmp", "not a regular file"},
        {"Huge.bmp", huge.c_str()},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        const uint32_t texture = loadTexture("data", c.name);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(texture != 0, c.refusal == nullptr) << c.name;
        if (c.refusal) {
            std::string path = std::string("data/") + c.name;
            std::replace(path.begin(), path.end(), '\\', '/');
            EXPECT_EQ(err, "Cannot read " + path + ": " + c.refusal + "\n") << c.name;
        } else {
            EXPECT_EQ(err, "") << c.name;
        }
    }
}

// One row of `width` pixels.
BmpPicture oneRow(int width) {
    BmpPicture picture;
    picture.storedRows.assign(1, std::vector<Rgb>(static_cast<size_t>(width), kGreen));
    return picture;
}

// GL cannot take a texture wider than GL_MAX_TEXTURE_SIZE: such a picture is refused from its
// header with the decoder's box, not uploaded into a GL error and an empty texture.
TEST_F(ModelGl, ATextureIsAsWideAsGlTakesAndNoWider) {
    GLint maxSide = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    ASSERT_GT(maxSide, 0);
    const struct {
        const char* name;
        int width;
        bool made;
    } cases[] = {{"Widest.bmp", maxSide, true}, {"TooWide.bmp", maxSide + 1, false}};
    std::filesystem::create_directory(dir / "data");
    for (const auto& c : cases) {
        writeFile((dir / "data" / c.name).string(), writeBmp(oneRow(c.width)));
    }
    WorkingDirectory inside(dir.path());
    MessageBoxDismisser boxes("Error");
    for (const auto& c : cases) {
        boxes.reset();
        testing::internal::CaptureStderr();
        const uint32_t texture = loadTexture("data", c.name);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(texture != 0, c.made) << c.name << " (" << c.width << " pixels)";
        EXPECT_EQ(err, c.made ? "" : "Error: Unknown DIB file format.\n") << c.name;
        EXPECT_EQ(boxes.dismissed() > 0, !c.made) << c.name << ": " << boxes.report();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << c.name;
    }
}

// The file checked (regular, inside data/, not too large) is the file decoded: it is read
// through that one open, not opened again by name.
TEST_F(ModelGl, ATextureFileIsOpenedOnce) {
    std::filesystem::create_directory(dir / "data");
    const std::string path = (dir / "data" / "Picture.bmp").string();
    writeFile(path, writeBmp(threeByTwo()));
    WorkingDirectory inside(dir.path());
    // The file and its folder are both watched: each open is then two events from different
    // watches, which inotify never merges as it merges two equal events in a row.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, path.c_str(), IN_OPEN), 0);
    const int folder = inotify_add_watch(watch, (dir / "data").c_str(), IN_OPEN);
    ASSERT_GE(folder, 0);
    EXPECT_NE(loadTexture("data", "Picture.bmp"), 0u);
    int opens = 0;
    alignas(inotify_event) char events[4096];
    for (ssize_t got; (got = read(watch, events, sizeof events)) > 0;) {
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            opens +=
                event->wd == folder && event->len > 0 && std::string(event->name) == "Picture.bmp";
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(watch);
    EXPECT_EQ(opens, 1);
}

}  // namespace
