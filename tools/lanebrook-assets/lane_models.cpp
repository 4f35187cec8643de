// The lane with its gutters, the pit and the hall around it, and the ball's shadow on a
// gutter's floor. The lane's surface is the model's y = 0 (the drawing lowers it by 0.1).
#include <cmath>
#include <string>

#include "assets.h"
#include "lane_images.h"
#include "mesh_builder.h"
#include "scene_geometry.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// Neighbouring lanes repeat every 66 units: lane 42, two gutters of 9, a capping of 6.
constexpr float kBayWidth = 66.0f;
constexpr int kBaysEachSide = 2;
constexpr float kCappingTop = 1.0f;
constexpr float kCappingWidth = 6.0f;
constexpr float kInlayHalfWidth = 0.12f;  // a light line along the capping's middle
constexpr float kHallHalfWidth = kBaysEachSide * kBayWidth + geo::kSideWall + kCappingWidth;
constexpr float kCurtainTop = 8.0f;  // the pit curtain, then the masking panel above it
constexpr float kMaskingTop = 24.0f;
constexpr float kWallTop = 70.0f;
constexpr int kGutterStrips = 16;

// A spot on the deck under each pin of the rack.
constexpr float kPinSpotRadius = 0.75f;

struct Materials {
    int boards, spots, gutter, capping, inlay, cappingSide, curtain, masking, wall, pit;
};

AssetMaterial material(const char* name, float ambient, float diffuse, const char* texture) {
    AssetMaterial m;
    m.name = name;
    m.ambient = {ambient, ambient, ambient, 1};
    m.diffuse = {diffuse, diffuse, diffuse, 1};
    if (texture) m.texture = texture;
    return m;
}

Materials addMaterials(AssetModel& m) {
    Materials id{};
    // Lit from the camera, both lights add: the lane (facing 45 degrees away at the start-up
    // pitch) comes out near its picture's own colours.
    id.boards = m.addMaterial(material("Boards", 0.6f, 0.62f, "Lane.bmp"));
    AssetMaterial spots = material("PinSpots", 0.15f, 0.15f, nullptr);
    spots.diffuse = {0.30f, 0.14f, 0.07f, 1};
    id.spots = m.addMaterial(spots);
    // Only the boards and the masking panel carry pictures: on a software renderer every
    // textured pixel costs several plain ones, and the rest reads well from its shading.
    AssetMaterial gutter = material("Gutter", 0.3f, 0.18f, nullptr);
    gutter.specular = {0.35f, 0.35f, 0.35f, 1};
    gutter.shininess = 24.0f;
    id.gutter = m.addMaterial(gutter);
    AssetMaterial capping = material("Capping", 0.5f, 0.0f, nullptr);
    capping.diffuse = {0.11f, 0.12f, 0.17f, 1};
    id.capping = m.addMaterial(capping);
    AssetMaterial inlay = material("CappingInlay", 0.9f, 0.0f, nullptr);
    inlay.diffuse = {0.5f, 0.48f, 0.4f, 1};
    id.inlay = m.addMaterial(inlay);
    AssetMaterial side = material("CappingSide", 0.9f, 0.3f, nullptr);
    side.diffuse = {0.12f, 0.12f, 0.15f, 1};
    side.emissive = {0.05f, 0.05f, 0.07f, 1};  // side-on to the light from the camera
    id.cappingSide = m.addMaterial(side);
    AssetMaterial curtain = material("PitCurtain", 0.3f, 0.0f, nullptr);
    curtain.diffuse = {0.11f, 0.10f, 0.13f, 1};
    id.curtain = m.addMaterial(curtain);
    id.masking = m.addMaterial(material("Masking", 0.6f, 0.62f, "Masking.bmp"));
    AssetMaterial wall = material("Wall", 0.3f, 0.0f, nullptr);
    wall.diffuse = {0.03f, 0.04f, 0.12f, 1};
    id.wall = m.addMaterial(wall);
    id.pit = m.addMaterial(material("PitFloor", 0.2f, 0.05f, nullptr));
    return id;
}

Corner flat(float x, float y, float z, const Vec3& n, float s, float t) {
    return Corner{{x, y, z}, n, s, t};
}

// A rectangle on the plane z facing +z, from (x0, y0) to (x1, y1); its picture repeats
// sScale times per unit across and tScale times per unit down from the height tTop.
void panelZ(MeshBuilder& mesh, float x0, float x1, float y0, float y1, float z, float sScale,
            float tScale, float tTop) {
    const Vec3 n{0, 0, 1};
    mesh.quad(flat(x0, y0, z, n, x0 * sScale, (tTop - y0) * tScale),
              flat(x1, y0, z, n, x1 * sScale, (tTop - y0) * tScale),
              flat(x1, y1, z, n, x1 * sScale, (tTop - y1) * tScale),
              flat(x0, y1, z, n, x0 * sScale, (tTop - y1) * tScale));
}

void boards(MeshBuilder& mesh, float cx) {
    const Vec3 up{0, 1, 0};
    const float x0 = cx - geo::kLaneHalfWidth, x1 = cx + geo::kLaneHalfWidth;
    const float z0 = geo::kDeckEdge, z1 = geo::kLaneNearEnd;
    const float across = 14.0f, along = 28.0f;  // units per repeat of the picture
    auto c = [&](float x, float z) {
        return flat(x, 0, z, up, (x - x0) / across, (z1 - z) / along);
    };
    mesh.quad(c(x0, z0), c(x1, z0), c(x1, z1), c(x0, z1));
}

// The half pipe beside a lane, axis at (centreX, kGutterAxisHeight), and the lane's edge
// above its rim on the side `laneSide` (-1 or +1) where its lane lies. The capping's side
// covers the other rim.
void gutter(MeshBuilder& mesh, float centreX, float laneSide) {
    const float r = geo::kGutterRadius, cy = geo::kGutterAxisHeight;
    const float z0 = geo::kDeckEdge, z1 = geo::kLaneNearEnd;
    auto c = [&](int strip, float z) {
        float a = kPi * (static_cast<float>(strip) / kGutterStrips - 0.5f);
        Vec3 n{-std::sin(a), std::cos(a), 0};
        return Corner{{centreX + r * std::sin(a), cy - r * std::cos(a), z}, n, 0, 0};
    };
    for (int i = 0; i < kGutterStrips; ++i)
        mesh.quad(c(i, z0), c(i + 1, z0), c(i + 1, z1), c(i, z1));
    const float x = centreX + laneSide * r;
    const Vec3 n{-laneSide, 0, 0};
    mesh.quad(flat(x, cy, z0, n, 0, 0), flat(x, 0, z0, n, 0, 0), flat(x, 0, z1, n, 0, 0),
              flat(x, cy, z1, n, 0, 0));
}

void pinSpots(MeshBuilder& mesh) {
    const int segments = 16;
    for (const lane::Spot& spot : geo::kRackSpots) {
        for (int j = 0; j < segments; ++j) {
            auto c = [&](float r, int k) {
                float a = 2 * kPi * k / segments;
                return flat(spot.x + r * std::sin(a), 0.01f, spot.z + r * std::cos(a), {0, 1, 0}, 0,
                            0);
            };
            mesh.triangle(c(0, j), c(kPinSpotRadius, j), c(kPinSpotRadius, j + 1));
        }
    }
}

// The black pit curtain: flat, its folds drawn by the light alone (normals swinging across
// each fold).
void curtainFolds(MeshBuilder& mesh, float halfWidth, float bottom, float top, float z) {
    const float foldWidth = 8.0f;
    const int strips = static_cast<int>(2 * halfWidth);
    auto c = [&](int i, float y) {
        float x = -halfWidth + 2 * halfWidth * i / strips;
        Vec3 n = normalised({1.2f * std::sin(2 * kPi * x / foldWidth), 0, 1});
        return flat(x, y, z, n, 0, 0);
    };
    for (int i = 0; i < strips; ++i)
        mesh.quad(c(i, bottom), c(i + 1, bottom), c(i + 1, top), c(i, top));
}

// The far end: pit floor, the deck's front face, the curtain, masking panel and wall above.
void pitAndWall(AssetModel& m, const Materials& id) {
    const float w = kHallHalfWidth, back = geo::kBackWall, floor = geo::kPitFloor;
    MeshBuilder pit(m, m.addGroup("Pit", id.pit));
    const Vec3 up{0, 1, 0}, toPit{0, 0, -1};
    pit.quad(flat(-w, floor, back, up, 0, 0), flat(w, floor, back, up, 0, 0),
             flat(w, floor, geo::kDeckEdge, up, 0, 0), flat(-w, floor, geo::kDeckEdge, up, 0, 0));
    pit.quad(flat(-w, floor, geo::kDeckEdge, toPit, 0, 0),
             flat(w, floor, geo::kDeckEdge, toPit, 0, 0), flat(w, 0, geo::kDeckEdge, toPit, 0, 0),
             flat(-w, 0, geo::kDeckEdge, toPit, 0, 0));
    MeshBuilder curtain(m, m.addGroup("PitCurtain", id.curtain));
    curtainFolds(curtain, w, floor, kCurtainTop, back);
    MeshBuilder masking(m, m.addGroup("Masking", id.masking));
    panelZ(masking, -w, w, kCurtainTop, kMaskingTop, back, 1.0f / 64.0f,
           1.0f / (kMaskingTop - kCurtainTop), kMaskingTop);
    MeshBuilder wall(m, m.addGroup("Wall", id.wall));
    panelZ(wall, -w, w, kMaskingTop, kWallTop, back, 0, 0, 0);
}

AssetModel laneModel() {
    AssetModel m;
    Materials id = addMaterials(m);
    MeshBuilder lanes(m, m.addGroup("Boards", id.boards));
    MeshBuilder gutters(m, m.addGroup("Gutters", id.gutter));
    MeshBuilder cappings(m, m.addGroup("Cappings", id.capping));
    MeshBuilder inlays(m, m.addGroup("CappingInlays", id.inlay));
    MeshBuilder cappingSides(m, m.addGroup("CappingSides", id.cappingSide));
    for (int bay = -kBaysEachSide; bay <= kBaysEachSide; ++bay) {
        float cx = bay * kBayWidth;
        boards(lanes, cx);
        gutter(gutters, cx - geo::kGutterCentre, 1.0f);
        gutter(gutters, cx + geo::kGutterCentre, -1.0f);
        // The capping beyond each gutter runs on through the pit as its side wall, whose face
        // at x +-30 is where pins rebound.
        for (float side : {-1.0f, 1.0f}) {
            float inner = cx + side * geo::kSideWall, outer = inner + side * kCappingWidth;
            const float left = std::fmin(inner, outer), right = std::fmax(inner, outer);
            const float mid = 0.5f * (left + right);
            const float bottom = geo::kPitFloor, back = geo::kBackWall, near = geo::kLaneNearEnd;
            box(cappings, {left, bottom, back}, {mid - kInlayHalfWidth, kCappingTop, near}, kPosY,
                0.0f);
            box(inlays, {mid - kInlayHalfWidth, bottom, back},
                {mid + kInlayHalfWidth, kCappingTop, near}, kPosY, 0.0f);
            box(cappings, {mid + kInlayHalfWidth, bottom, back}, {right, kCappingTop, near}, kPosY,
                0.0f);
            box(cappingSides, {left, bottom, back}, {right, kCappingTop, near}, kPosX | kNegX,
                0.0f);
        }
    }
    MeshBuilder spots(m, m.addGroup("PinSpots", id.spots));
    pinSpots(spots);
    pitAndWall(m, id);
    return m;
}

// The ball's shadow on the gutter's floor: soft rings of an ellipse laid on the half pipe.
// It is drawn at x +-25.5 (the gutter's axis) and 4 below the ball's centre, which is the
// lane's height while the ball sinks along the gutter.
AssetModel gutterShadowModel() {
    AssetModel m;
    const float fractions[] = {0.0f, 0.6f, 0.82f, 1.0f};
    const Rgba shades[] = {
        {0.07f, 0.07f, 0.08f, 1}, {0.14f, 0.14f, 0.16f, 1}, {0.24f, 0.24f, 0.26f, 1}};
    const float halfArc = 2.6f, halfLength = 3.8f;
    const float r = geo::kGutterRadius - 0.03f, cy = geo::kGutterAxisHeight;
    const int segments = 32;
    auto corner = [&](float f, int k) {
        float a = 2 * kPi * k / segments;
        float along = f * halfArc * std::sin(a), z = f * halfLength * std::cos(a);
        float angle = along / r;
        Vec3 n{-std::sin(angle), std::cos(angle), 0};
        return Corner{{r * std::sin(angle), cy - r * std::cos(angle), z}, n, 0, 0};
    };
    for (int ring = 0; ring < 3; ++ring) {
        AssetMaterial mat;
        mat.name = "GutterShadow" + std::to_string(ring);
        mat.emissive = shades[ring];
        MeshBuilder mesh(m, m.addGroup(mat.name, m.addMaterial(mat)));
        for (int j = 0; j < segments; ++j)
            mesh.quad(corner(fractions[ring], j), corner(fractions[ring + 1], j),
                      corner(fractions[ring + 1], j + 1), corner(fractions[ring], j + 1));
    }
    return m;
}

}  // namespace

bool writeLaneModels(const std::string& dir, std::string& error) {
    return writeBmp(dir + "/Lane.bmp", laneBoardsImage(), error) &&
           writeBmp(dir + "/Masking.bmp", maskingImage(), error) &&
           writeMs3d(dir + "/Lane.ms3d", laneModel(), error) &&
           writeMs3d(dir + "/GutterShadow.ms3d", gutterShadowModel(), error);
}
