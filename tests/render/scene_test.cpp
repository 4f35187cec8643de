// The scene drawing on real GL (Mesa's headless context), read back with glReadPixels: what is
// drawn and what is not, where the camera looks, where the gutter shadow lies, and that the frame
// shows the world of the view it was handed.
#include <GL/gl.h>
#include <GL/glu.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/scene_models.h"
#include "model/uploaded_scene.h"
#include "render/frame_view.h"
#include "render/scene.h"
#include "scene_harness.h"
#include "sim/lane_geometry.h"
#include "sim/world.h"
#include "temp_dir.h"

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr uint32_t kSeed = 7;

using PixelTest = std::function<bool(const uint8_t*)>;

// The collision-sphere markers are the only strongly green or cyan things in the scene.
bool isMarker(const uint8_t* p) { return p[1] > 100 && p[1] > p[0] + 60; }
// Lit pin bodies: bright and grey.
bool isPinWhite(const uint8_t* p) {
    int lo = std::min({p[0], p[1], p[2]}), hi = std::max({p[0], p[1], p[2]});
    return lo > 170 && hi - lo < 25;
}

int countWhere(const Frame& f, const PixelTest& test) {
    int n = 0;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) n += test(f.at(x, y));
    return n;
}

double meanColumn(const Frame& f, const PixelTest& test) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (test(f.at(x, y))) sum += x, ++n;
    return n ? sum / n : -1;
}

int brightness(const uint8_t* p) { return p[0] + p[1] + p[2]; }

class SceneDrawing : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempDir;
        scene_ = new SceneHarness(kWidth, kHeight);
        if (!scene_->ok()) {
            setupError_ = scene_->error();
            return;
        }
        if (!writeSceneData(folder_->path(), setupError_)) return;
        scene_->loadModels(folder_->path(), setupError_);
    }
    static void TearDownTestSuite() {
        delete scene_;
        delete folder_;
    }
    void SetUp() override {
        ASSERT_TRUE(setupError_.empty()) << setupError_;
        view = startView(kSeed);
    }

    Frame draw() const { return scene_->drawFrame(view); }

    FrameView view;  // what each test changes before it draws
    BallState& ball = view.world.ball;
    PinState* pins = view.world.pins;

    static TempDir* folder_;
    static SceneHarness* scene_;
    static std::string setupError_;
};

TempDir* SceneDrawing::folder_ = nullptr;
SceneHarness* SceneDrawing::scene_ = nullptr;
std::string SceneDrawing::setupError_;

// The spheres show only when the view asks for them.
TEST_F(SceneDrawing, CollisionSpheresShowOnlyWhenTheViewAsksForThem) {
    ball.live = flag::kOff;  // nothing but the spheres in marker colours
    view.showCollisionSpheres = false;
    EXPECT_EQ(countWhere(draw(), isMarker), 0);
    view.showCollisionSpheres = true;
    EXPECT_GT(countWhere(draw(), isMarker), 500);
}

// A pin whose active is anything but flag::kOn leaves no body, no spheres and no shadow: the
// frame is the one drawn with that pin far out of sight. Spheres are on so they would show.
TEST_F(SceneDrawing, APinThatIsNotActiveLeavesNoTrace) {
    view.showCollisionSpheres = true;
    ball.live = flag::kOff;
    // The head pin lying across the lane, so its shadow reaches well beyond its body.
    pins[0].tiltZ = 90.0f;
    quatFromEuler(pins[0].orientation, 0.0f, 0.0f, 90.0f);
    pins[0].lift = 2.5f;
    placeCollisionSpheres(view.world);
    const Frame shown = draw();
    pins[0].x = 1000.0f;
    const Frame absent = draw();
    ASSERT_FALSE(shown == absent) << "the head pin should be visible";
    pins[0].x = 0.0f;
    for (int16_t value : {flag::kOff, int16_t{2}, int16_t{-1}}) {
        pins[0].active = value;
        EXPECT_TRUE(draw() == absent) << "active " << value;
    }
}

// A ball whose live is not flag::kOn is drawn nowhere (body, shine, either shadow), whatever its
// other fields: the frame is the one with the ball buried far below the floor. The lane is
// still drawn, from a camera across from the ball's x.
TEST_F(SceneDrawing, ABallThatIsNotLiveIsNotDrawnButTheCameraFollowsIt) {
    const Frame shown = draw();
    ball.y = -1000.0f;
    const Frame absent = draw();
    ASSERT_FALSE(shown == absent) << "the ball should be visible";
    ball.y = lane::kBallRadius;
    for (int16_t value : {flag::kOff, int16_t{2}, int16_t{-1}}) {
        ball.live = value;
        EXPECT_TRUE(draw() == absent) << "live " << value;
    }
    ball.live = flag::kOff;
    ball.gutter = gutter::kPlusX;  // a ball in a gutter has its own shadow: not drawn either
    ball.gutterTilt = 40.0f;
    EXPECT_TRUE(draw() == absent);

    // The rack is symmetric about x 0: its pins sit mid-picture when the camera is at 0,
    // and move the other way when the (unseen) ball moves across.
    ball.gutter = gutter::kNone;
    double column[3];
    const float xs[3] = {-10.0f, 0.0f, 10.0f};
    for (int i = 0; i < 3; ++i) {
        ball.x = xs[i];
        const Frame f = draw();
        ASSERT_GT(countWhere(f, isPinWhite), 200);
        column[i] = meanColumn(f, isPinWhite);
    }
    EXPECT_NEAR(column[1], kWidth / 2.0, 4.0);
    EXPECT_GT(column[0], column[1] + 20);
    EXPECT_LT(column[2], column[1] - 20);
}

// Where world point p lands in a frame drawn with the camera across from x 0 at pitch 45.
void project(double x, double y, double z, double& column, double& row) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    gluLookAt(0, 1, 75, 0, 0, 0, 0, 1, 0);
    glRotatef(45.0f, 1, 0, 0);
    GLdouble model[16], projection[16], winZ;
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glPopMatrix();
    gluProject(x, y, z, model, projection, viewport, &column, &row, &winZ);
    row = viewport[3] - row;  // frames are read top row first
}

// Held for the pin deck (a game's ball not yet counted), the camera follows the ball across
// the lane as ever but stops at the lane's edges: a ball in the gutter or the pit is seen from
// where a ball at the lane's edge would be. The ball itself is hidden, so only the camera
// tells the pictures apart.
TEST_F(SceneDrawing, HeldForThePinDeckTheCameraStopsAtTheLanesEdges) {
    ball.live = flag::kOff;
    const float edge = lane::kLaneHalfWidth - lane::kBallRadius;
    struct Case {
        float ballX;
        float seenFromX;
    };
    for (const Case c : {Case{10.0f, 10.0f}, Case{-16.0f, -16.0f}, Case{25.0f, edge},
                         Case{lane::kGutterCentre, edge}, Case{-25.0f, -edge}}) {
        view.holdPinDeckInView = false;
        ball.x = c.seenFromX;
        const Frame expected = draw();
        view.holdPinDeckInView = true;
        ball.x = c.ballX;
        EXPECT_TRUE(draw() == expected) << "ball at x " << c.ballX;
    }
    view.holdPinDeckInView = false;  // free play follows the ball into the pit
    ball.x = 25.0f;
    const Frame followed = draw();
    ball.x = edge;
    EXPECT_FALSE(draw() == followed);
}

// Gutter 1 lays the shadow in the +x gutter (x 25.5), gutter 2 in the -x one, on the floor
// 4 below the ball's y. With the ball sunk deep, a shadow drawn at the gutter path's height
// instead would be buried under the floor.
TEST_F(SceneDrawing, TheGutterShadowLiesInTheGutterOfTheBallsSide) {
    ball.x = 0.0f;  // keeps the camera midway, so both gutters are in the picture
    ball.z = 0.0f;
    ball.gutterTilt = 89.0f;
    ball.gutter = gutter::kPlusX;
    const Frame plusSide = draw();
    ball.gutter = gutter::kMinusX;
    const Frame minusSide = draw();

    // The shadow's front edge: in front of the ball's z, on the gutter's floor (about -4.9).
    for (double side : {lane::kGutterCentre, -lane::kGutterCentre}) {
        SCOPED_TRACE(side);
        double column, row;
        project(side, -4.8, 2.5, column, row);
        int darker = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                int x = static_cast<int>(column) + dx, y = static_cast<int>(row) + dy;
                const uint8_t* withShadow = (side > 0 ? plusSide : minusSide).at(x, y);
                const uint8_t* without = (side > 0 ? minusSide : plusSide).at(x, y);
                darker += brightness(withShadow) + 60 < brightness(without);
            }
        EXPECT_GE(darker, 20) << "no shadow at column " << column << ", row " << row;
    }
}

// The frame shows the world as it was when its view was taken, never the game's world
// half-way through the next tick: the view holds a copy, not a reference.
TEST_F(SceneDrawing, DrawsTheWorldOfItsViewNotTheLiveOne) {
    World live = view.world;
    const FrameView taken = frameViewOf(live, view.cameraPitch, view.showCollisionSpheres);
    const Frame published = scene_->drawFrame(taken);
    live.pins[0].active = flag::kOff;
    live.ball.x = -15.0f;
    live.ball.live = flag::kOff;
    EXPECT_TRUE(scene_->drawFrame(taken) == published);
    EXPECT_FALSE(scene_->drawFrame(frameViewOf(live, view.cameraPitch, false)) == published);
}

// The game's scene: each picture its materials name is decoded once and made one texture,
// whatever number of materials share it; every model gets its corners. Deleting the uploaded
// scene deletes every texture.
TEST_F(SceneDrawing, UploadingMakesATextureAPictureAndDeletingTheSceneDeletesThem) {
    LoadedScene loaded;
    ASSERT_TRUE(loadScene(loaded, folder_->path() + "/data"));
    std::set<std::string> named;  // as the file system here finds them: letter case aside
    for (const auto& role : sceneRoles<Model>()) {
        const Model& model = *(loaded.models.*role.first);
        for (int32_t i = 0; i < model.materialCount; ++i) {
            std::string name = model.materials[i].textureName;
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (!name.empty()) named.insert(name);
        }
    }
    ASSERT_FALSE(named.empty());
    EXPECT_EQ(loaded.textures.pictures().size(), named.size()) << "each file decoded once";

    std::vector<uint32_t> textures;
    {
        std::vector<std::string> messages;
        const UploadedScene uploaded(loaded, messages);
        EXPECT_TRUE(messages.empty());
        textures = uploaded.textures.names();
        EXPECT_EQ(textures.size(), named.size());
        EXPECT_EQ(std::set<uint32_t>(textures.begin(), textures.end()).size(), textures.size());
        for (uint32_t texture : textures) EXPECT_TRUE(glIsTexture(texture)) << texture;
        for (const auto& [model, file] : sceneRoles<GlModel>())
            EXPECT_GT((uploaded.models.*model)->cornerCount(), 0) << file;
    }
    for (uint32_t texture : textures) EXPECT_FALSE(glIsTexture(texture)) << texture;
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
