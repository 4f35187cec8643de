// The ball (radius 4, marbled, with finger holes so that its spin shows), its additive
// shine and its shadow on the lane.
#include <cmath>

#include "assets.h"
#include "image.h"
#include "mesh_builder.h"
#include "scene_geometry.h"

namespace {

constexpr float kPi = 3.14159265358979f;
// Heights above the shell: the holes' decals, then the shine well clear of them (the shine's
// own chords sag up to 0.01 below its radius).
constexpr float kHoleLift = 0.025f;
constexpr float kShineLift = 0.1f;

// The camera looks at the ball from above, 45 degrees down at the start-up pitch: in the
// ball's own frame (identity orientation) that is this direction, with `kScreenUp` up.
const Vec3 kTowardCamera = normalised({0, 1, 1});
const Vec3 kScreenUp = normalised({0, 1, -1});
const Vec3 kScreenRight = {1, 0, 0};

// The direction `degreesUp` above and `degreesRight` right of the view centre, on the ball.
Vec3 onBall(float degreesUp, float degreesRight) {
    float u = degreesUp * kPi / 180, r = degreesRight * kPi / 180;
    Vec3 d = add(mul(kTowardCamera, std::cos(u)), mul(kScreenUp, std::sin(u)));
    return normalised(add(mul(d, std::cos(r)), mul(kScreenRight, std::sin(r))));
}

// Swirls of blue marble, laid on the sphere in space so that the poles and the seam match.
Image ballImage() {
    const int w = 256, h = 128;
    const Colour navy{0.02f, 0.05f, 0.26f}, royal{0.08f, 0.25f, 0.80f}, pale{0.55f, 0.70f, 1.0f};
    Image img(w, h, navy);
    for (int y = 0; y < h; ++y) {
        float polar = kPi * (y + 0.5f) / h;
        for (int x = 0; x < w; ++x) {
            float around = 2 * kPi * (x + 0.5f) / w;
            Vec3 d{std::sin(polar) * std::sin(around), std::cos(polar),
                   std::sin(polar) * std::cos(around)};
            float warp = spaceFractal(d.x * 1.3f + 5, d.y * 1.3f + 5, d.z * 1.3f + 5, 5, 11);
            float band = 0.5f + 0.5f * std::sin(5.0f * d.y + 3.0f * d.x + 10.0f * warp);
            float speck = spaceFractal(d.x * 12 + 1, d.y * 12 + 1, d.z * 12 + 1, 2, 13);
            Colour c = mix(navy, royal, smoothStep(0.25f, 0.75f, band));
            c = mix(c, pale, smoothStep(0.9f, 1.0f, band) * 0.65f);
            img.at(x, y) = scaled(c, 0.9f + 0.2f * speck);
        }
    }
    return img;
}

// A finger hole seen from outside: the dark bore, its far wall catching some light, and a
// polished bevel round its rim.
Image holeImage() {
    const int n = 64;
    Image img(n, n, {0.02f, 0.02f, 0.04f});
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float u = (x + 0.5f) / n - 0.5f, v = (y + 0.5f) / n - 0.5f;
            float r = std::sqrt(u * u + v * v);
            // The wall nearest the viewer's top catches the light; the bottom stays dark.
            Colour bore = scaled({0.10f, 0.10f, 0.14f}, 0.3f + 0.7f * smoothStep(0.3f, -0.4f, v));
            Colour bevel{0.30f, 0.38f, 0.62f};
            img.at(x, y) = mix(bore, bevel, smoothStep(0.38f, 0.48f, r));
        }
    }
    return img;
}

AssetModel ballModel() {
    AssetModel m;
    AssetMaterial shell;
    shell.name = "BallShell";
    shell.ambient = {0.5f, 0.5f, 0.5f, 1};
    shell.diffuse = {0.5f, 0.5f, 0.5f, 1};
    shell.specular = {0.25f, 0.25f, 0.25f, 1};
    shell.shininess = 90.0f;
    shell.texture = "Ball.bmp";
    MeshBuilder body(m, m.addGroup("Ball", m.addMaterial(shell)));
    sphere(body, {0, 0, 0}, geo::kBallRadius, 36, 24);

    AssetMaterial hole;
    hole.name = "FingerHole";
    hole.ambient = {0.5f, 0.5f, 0.5f, 1};
    hole.diffuse = {0.5f, 0.5f, 0.5f, 1};
    hole.texture = "BallHole.bmp";
    MeshBuilder holes(m, m.addGroup("FingerHoles", m.addMaterial(hole)));
    // Two finger holes side by side and the thumb hole below them. They lie just outside the
    // shell, whose chords all fall inside the radius, so they always win the depth test.
    const struct {
        float up, right, radius;
    } kHoles[] = {{10, -10, 0.52f}, {10, 10, 0.52f}, {-34, 0, 0.62f}};
    for (const auto& h : kHoles)
        sphericalCap(holes, {0, 0, 0}, geo::kBallRadius + kHoleLift, onBall(h.up, h.right),
                     kScreenUp, h.radius / geo::kBallRadius, 3, 20);
    return m;
}

// The shine: a soft white glow with a hot centre, fading to black (which adds nothing).
Image shineImage() {
    const int n = 64;
    Image img(n, n, {0, 0, 0});
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float u = (x + 0.5f) / n - 0.5f, v = (y + 0.5f) / n - 0.5f;
            float r = std::sqrt(u * u + v * v);
            float glow = 0.25f * (1.0f - smoothStep(0.0f, 0.5f, r)) +
                         0.75f * std::exp(-(r * r) / (0.12f * 0.12f));
            img.at(x, y) = scaled({1, 1, 1}, glow);
        }
    }
    return img;
}

// Drawn additively: the diffuse alpha sets how strongly it adds, the emission its colour.
// It sits 30 degrees above the view centre, turned toward the lane's middle by the drawing.
AssetModel ballShineModel() {
    AssetModel m;
    AssetMaterial mat;
    mat.name = "Shine";
    mat.diffuse = {0, 0, 0, 0.9f};
    mat.emissive = {1, 1, 1, 1};
    mat.texture = "BallShine.bmp";
    MeshBuilder mesh(m, m.addGroup("BallShine", m.addMaterial(mat)));
    sphericalCap(mesh, {0, 0, 0}, geo::kBallRadius + kShineLift, onBall(30, 0), kScreenUp, 0.75f, 8,
                 32);
    return m;
}

// Rings of a disc at the lane's height, darkest in the middle: a soft contact shadow.
AssetModel ballShadowModel() {
    AssetModel m;
    const float radii[] = {0.0f, 2.4f, 3.0f, 3.5f};
    const Rgba shades[] = {
        {0.10f, 0.07f, 0.045f, 1}, {0.20f, 0.14f, 0.09f, 1}, {0.34f, 0.25f, 0.16f, 1}};
    const int segments = 32;
    for (int ring = 0; ring < 3; ++ring) {
        AssetMaterial mat;
        mat.name = "BallShadow" + std::to_string(ring);
        mat.emissive = shades[ring];
        MeshBuilder mesh(m, m.addGroup(mat.name, m.addMaterial(mat)));
        for (int j = 0; j < segments; ++j) {
            auto corner = [&](float r, int k) {
                float a = 2 * kPi * k / segments;
                return Corner{
                    {r * std::sin(a), geo::kShadowLift, r * std::cos(a)}, {0, 1, 0}, 0, 0};
            };
            mesh.quad(corner(radii[ring], j), corner(radii[ring + 1], j),
                      corner(radii[ring + 1], j + 1), corner(radii[ring], j + 1));
        }
    }
    return m;
}

}  // namespace

bool writeBallModels(const std::string& dir, std::string& error) {
    return writeBmp(dir + "/Ball.bmp", ballImage(), error) &&
           writeBmp(dir + "/BallHole.bmp", holeImage(), error) &&
           writeMs3d(dir + "/Ball.ms3d", ballModel(), error) &&
           writeBmp(dir + "/BallShine.bmp", shineImage(), error) &&
           writeMs3d(dir + "/BallShine.ms3d", ballShineModel(), error) &&
           writeMs3d(dir + "/BallShadow.ms3d", ballShadowModel(), error);
}
