// The generated models and images: each loads with the game's reader, faces outward, and
// lies where the simulation puts the things it stands for.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "assets.h"
#include "model/bmp_decoder.h"
#include "model/model.h"
#include "scene_geometry.h"
#include "sim/lane_geometry.h"
#include "sim/world.h"
#include "temp_dir.h"

namespace {

using Point = std::array<double, 3>;
constexpr double kNoHit = std::numeric_limits<double>::infinity();

Point position(const Model& m, int vertex) {
    const float* p = m.vertices[vertex].position;
    return {p[0], p[1], p[2]};
}

Point minus(const Point& a, const Point& b) { return {a[0] - b[0], a[1] - b[1], a[2] - b[2]}; }
double dotp(const Point& a, const Point& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Point crossp(const Point& a, const Point& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Distance along the unit direction `dir` from `from` to the model's nearest triangle.
double firstHit(const Model& m, const Point& from, const Point& dir) {
    double best = kNoHit;
    for (int i = 0; i < m.triangleCount; ++i) {
        const Triangle& t = m.triangles[i];
        Point a = position(m, t.vertexIndices[0]);
        Point e1 = minus(position(m, t.vertexIndices[1]), a),
              e2 = minus(position(m, t.vertexIndices[2]), a);
        Point p = crossp(dir, e2);
        double det = dotp(e1, p);
        if (std::fabs(det) < 1e-12) continue;
        Point s = minus(from, a);
        double u = dotp(s, p) / det;
        Point q = crossp(s, e1);
        double v = dotp(dir, q) / det;
        double d = dotp(e2, q) / det;
        if (u >= -1e-9 && v >= -1e-9 && u + v <= 1 + 1e-9 && d > 0 && d < best) best = d;
    }
    return best;
}

struct Range {
    double lo = kNoHit, hi = -kNoHit;
    void add(double v) { lo = std::fmin(lo, v), hi = std::fmax(hi, v); }
};

class GeneratedAssets : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempDir;
        written_ = writeAllAssets(folder_->path(), writeError_);
    }
    static void TearDownTestSuite() { delete folder_; }
    void SetUp() override { ASSERT_TRUE(written_) << writeError_; }

    static std::string path(const std::string& file) { return folder_->path() + "/" + file; }
    static std::unique_ptr<Model> load(const std::string& file) {
        auto model = std::make_unique<Ms3dModel>();
        EXPECT_TRUE(model->load(path(file), nullptr)) << file;
        return model;
    }

    static TempDir* folder_;
    static bool written_;
    static std::string writeError_;
};

TempDir* GeneratedAssets::folder_ = nullptr;
bool GeneratedAssets::written_ = false;
std::string GeneratedAssets::writeError_;

const char* const kModelFiles[] = {
    "Pin.ms3d",  "PinShadow.ms3d", "CollisionSphere.ms3d", "CollisionSphere_small.ms3d",
    "Ball.ms3d", "BallShine.ms3d", "BallShadow.ms3d",      "GutterShadow.ms3d",
    "Lane.ms3d"};

// Culling drops back faces: a triangle wound against its normals would vanish or show its
// inside. Every image a material names must be there and decode.
TEST_F(GeneratedAssets, EveryModelLoadsFacesItsNormalsAndHasItsImages) {
    for (const char* file : kModelFiles) {
        SCOPED_TRACE(file);
        std::unique_ptr<Model> m = load(file);
        ASSERT_GT(m->triangleCount, 0);
        for (int i = 0; i < m->triangleCount; ++i) {
            const Triangle& t = m->triangles[i];
            Point a = position(*m, t.vertexIndices[0]);
            Point face = crossp(minus(position(*m, t.vertexIndices[1]), a),
                                minus(position(*m, t.vertexIndices[2]), a));
            for (const float* n : t.normals) {
                ASSERT_NEAR(std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]), 1.0, 1e-4)
                    << "triangle " << i;
                ASSERT_GT(dotp(face, {n[0], n[1], n[2]}), 0.0)
                    << "triangle " << i << " winds against its normal";
            }
        }
        for (int i = 0; i < m->materialCount; ++i) {
            const std::string& name = m->materials[i].textureName;
            if (name.empty()) continue;
            std::optional<RgbImage> image = readBmpFile(path(name)).image;
            ASSERT_TRUE(image.has_value()) << name;
            EXPECT_GT(image->width, 0);
            EXPECT_EQ(image->pixels.size(), static_cast<size_t>(image->width) * image->height * 3);
        }
    }
}

// The pin is drawn raised by its standing height and tips about the point that far below its
// origin: its base must be there, and its shape a regulation pin's scaled to 15 tall.
TEST_F(GeneratedAssets, PinStandsOnItsBaseWithARegulationProfile) {
    struct Case {
        double aboveBase, radius;
        const char* what;
    };
    const Case cases[] = {
        {0.0, 1.016, "base"}, {4.5, 2.383, "widest"}, {10.0, 0.899, "neck"}, {13.5, 1.274, "head"}};
    const double origin = lane::kPinStandingHeight;  // above the base, midway up the pin
    for (const char* file : {"Pin.ms3d", "PinShadow.ms3d"}) {
        SCOPED_TRACE(file);
        std::unique_ptr<Model> m = load(file);
        Range height, widest;
        for (int v = 0; v < m->vertexCount; ++v) {
            Point p = position(*m, v);
            height.add(p[1]);
            widest.add(std::hypot(p[0], p[2]));
        }
        EXPECT_NEAR(height.lo, -origin, 1e-5);
        EXPECT_NEAR(height.hi, geo::kPinHeight - origin, 1e-5);
        EXPECT_NEAR(widest.hi, 2.383, 0.01);
        for (const Case& c : cases) {
            // Across the outline at this height: a ray from the axis outward.
            double r = firstHit(*m, {0, c.aboveBase - origin + 1e-4, 0}, {1, 0, 0});
            EXPECT_NEAR(r, c.radius, 0.04) << c.what;
        }
    }
}

// Spheres about their origin: the collision spheres at the contact radii, the ball at its
// radius with its holes just above the shell, the shine just outside the ball.
TEST_F(GeneratedAssets, RoundModelsHaveTheirRadii) {
    struct Case {
        const char* file;
        double lo, hi;
    };
    const double body = lane::kBodySphereRadius, head = lane::kHeadSphereRadius,
                 shell = lane::kBallRadius;
    const Case cases[] = {{"CollisionSphere.ms3d", body, body},
                          {"CollisionSphere_small.ms3d", head, head},
                          {"Ball.ms3d", shell, shell + 0.03},
                          {"BallShine.ms3d", shell + 0.1, shell + 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::unique_ptr<Model> m = load(c.file);
        Range radius;
        for (int v = 0; v < m->vertexCount; ++v)
            radius.add(std::sqrt(dotp(position(*m, v), position(*m, v))));
        EXPECT_NEAR(radius.lo, c.lo, 1e-4);
        EXPECT_LE(radius.hi, c.hi + 1e-4);
    }
}

// Drawn a radius below the ball's centre: a flat disc just above the lane, within the ball's
// width.
TEST_F(GeneratedAssets, BallShadowIsAFlatDiscOnTheLane) {
    std::unique_ptr<Model> m = load("BallShadow.ms3d");
    for (int v = 0; v < m->vertexCount; ++v) {
        Point p = position(*m, v);
        EXPECT_GT(p[1], 0.0);
        EXPECT_LT(p[1], 0.05);
        EXPECT_LE(std::hypot(p[0], p[2]), lane::kBallRadius);
    }
}

// The gutter shadow is drawn on the gutters' axes and at the lane's height (a radius below a
// ball in a gutter): each of its points must lie just above the lane model's gutter floor, on
// both sides.
TEST_F(GeneratedAssets, GutterShadowLiesOnBothGutterFloors) {
    std::unique_ptr<Model> shadow = load("GutterShadow.ms3d");
    std::unique_ptr<Model> laneModel = load("Lane.ms3d");
    for (double side : {lane::kGutterCentre, -lane::kGutterCentre}) {
        for (int v = 0; v < shadow->vertexCount; ++v) {
            Point p = position(*shadow, v);
            // The lane is drawn 0.1 lower than the shadows.
            double floor = 50.0 - firstHit(*laneModel, {side + p[0], 50.0, p[2]}, {0, -1, 0}) - 0.1;
            EXPECT_GT(p[1] - floor, 0.0) << "x " << side + p[0];
            EXPECT_LT(p[1] - floor, 0.2) << "x " << side + p[0];
        }
    }
}

// A ball in a gutter is drawn along the gutter path: it must sink into the channel without
// cutting its floor, and end resting on it.
TEST_F(GeneratedAssets, GutterHoldsTheBallAlongItsPath) {
    const GutterPathTable& path = gutterPath();
    std::unique_ptr<Model> laneModel = load("Lane.ms3d");
    double restingGap = 0;
    for (int stage = 0; stage < kGutterPathStages; ++stage) {
        const Quaternion& e = path.entry[stage];
        // The ball in the +x gutter, held at the lane's edge with its centre a radius up and
        // drawn a radius lower along the path; the lane is drawn 0.1 lower than its model.
        const double radius = lane::kBallRadius;
        Point centre{lane::kLaneHalfWidth - e.x, radius + e.y - radius + 0.1, 0.0};
        double nearest = kNoHit;
        for (int degrees = 0; degrees <= 180; degrees += 10) {  // the lower half, across the lane
            double a = degrees * 3.14159265358979 / 180;
            nearest =
                std::fmin(nearest, firstHit(*laneModel, centre, {std::cos(a), -std::sin(a), 0}));
        }
        EXPECT_GE(nearest, lane::kBallRadius - 0.05)
            << "the ball cuts the gutter at stage " << stage;
        restingGap = nearest - lane::kBallRadius;
    }
    EXPECT_LT(restingGap, 0.3) << "the sunk ball floats above the gutter's floor";
}

// The lane's surface is the model's y = 0 up to the deck's edge; the pit's floor, back and
// side walls are where the ball and the pins stop.
TEST_F(GeneratedAssets, LaneAndPitMatchTheSimulation) {
    std::unique_ptr<Model> laneModel = load("Lane.ms3d");
    struct Case {
        Point from, dir;
        double distance;
        const char* what;
    };
    // Rays from y 50 down to the lane or the pit's floor, and from z -30 to the walls.
    const double toFloor = 50.0 - lane::kPitFloor, toBack = -30.0 - lane::kBackWall;
    const double edge = lane::kLaneHalfWidth, deck = lane::kDeckEdge, back = lane::kBackWall;
    const Case cases[] = {
        {{lane::kBallStartX, 50, lane::kBallStartZ},
         {0, -1, 0},
         50.0,
         "boards under the ball's start"},
        {{edge - 0.1, 50, deck + 0.1}, {0, -1, 0}, 50.0, "boards at the deck's corner"},
        {{0, 50, deck - 0.1}, {0, -1, 0}, toFloor, "pit floor just past the deck"},
        {{0, 50, back + 0.1}, {0, -1, 0}, toFloor, "pit floor at the back"},
        {{lane::kBallRestInPitX, lane::kBallCentreInPit, -30},
         {0, 0, -1},
         toBack,
         "back wall, where the ball rests"},
        {{0, 15, -30}, {0, 0, -1}, toBack, "back wall behind the pins' heads"},
        {{0, -5, -30}, {1, 0, 0}, lane::kSideWall, "side wall at +x"},
        {{0, -5, -30}, {-1, 0, 0}, lane::kSideWall, "side wall at -x"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(firstHit(*laneModel, c.from, c.dir), c.distance, 1e-4) << c.what;

    // A spot on the boards (0.01 above them) under every pin of a fresh rack.
    World world{};
    resetRack(world, lane::kPinStandingHeight, rack::kFresh);
    for (const PinState& pin : world.pins)
        EXPECT_NEAR(firstHit(*laneModel, {pin.x, 50, pin.z}, {0, -1, 0}), 50.0 - 0.01, 1e-4)
            << pin.x << ", " << pin.z;
}

}  // namespace
