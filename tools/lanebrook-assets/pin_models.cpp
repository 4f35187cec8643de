// The pin and its shadow: a regulation pin's profile scaled to 15 tall, turned about y.
#include <cmath>
#include <vector>

#include "assets.h"
#include "image.h"
#include "mesh_builder.h"
#include "scene_geometry.h"

namespace {

constexpr float kPi = 3.14159265358979f;

// Diameter of a regulation pin by height above its base; the head above 13.5 is a dome.
struct Station {
    float height, diameter;
};
constexpr Station kStations[] = {
    {0.0f, 2.031f},    {0.75f, 2.828f},  {2.25f, 3.906f},  {3.375f, 4.510f}, {4.5f, 4.766f},
    {5.875f, 4.563f},  {7.25f, 3.703f},  {8.625f, 2.472f}, {9.375f, 1.965f}, {10.0f, 1.797f},
    {10.875f, 1.870f}, {11.75f, 2.094f}, {12.5f, 2.406f},  {13.5f, 2.547f},
};
constexpr int kStationCount = sizeof kStations / sizeof kStations[0];
constexpr float kHeadCentre = 13.5f;

// Neck stripes and the mark that shows which way the pin is turned (heights above the base).
constexpr float kStripes[][2] = {{9.45f, 9.9f}, {10.35f, 10.8f}};
constexpr float kMarkLow = 11.35f, kMarkHigh = 12.95f;
constexpr float kMarkS = 0.5f;  // the mark faces -z when the pin's yaw is 0

// Catmull-Rom between stations i and i + 1, u in [0, 1].
float profileRadius(int i, float u) {
    auto r = [](int k) {
        k = k < 0 ? 0 : (k >= kStationCount ? kStationCount - 1 : k);
        return kStations[k].diameter * 0.5f;
    };
    float p0 = r(i - 1), p1 = r(i), p2 = r(i + 1), p3 = r(i + 2);
    return 0.5f * ((2 * p1) + (-p0 + p2) * u + (2 * p0 - 5 * p1 + 4 * p2 - p3) * u * u +
                   (-p0 + 3 * p1 - 3 * p2 + p3) * u * u * u);
}

// (radius, height) along the outline from the rim of the base to the top of the head.
std::vector<std::pair<float, float>> outline(int stepsPerStation, int domeSteps) {
    std::vector<std::pair<float, float>> points;
    for (int i = 0; i + 1 < kStationCount; ++i) {
        for (int k = 0; k < stepsPerStation; ++k) {
            float u = static_cast<float>(k) / stepsPerStation;
            float h = kStations[i].height + (kStations[i + 1].height - kStations[i].height) * u;
            points.emplace_back(profileRadius(i, u), h);
        }
    }
    const float headRadius = kStations[kStationCount - 1].diameter * 0.5f;
    const float domeHeight = geo::kPinHeight - kHeadCentre;
    for (int k = 0; k <= domeSteps; ++k) {
        float a = 0.5f * kPi * k / domeSteps;
        points.emplace_back(headRadius * std::cos(a), kHeadCentre + domeHeight * std::sin(a));
    }
    return points;
}

// The outline with its normals, in the model's frame (origin 7.5 above the base), closed
// by a flat base facing down.
std::vector<ProfilePoint> pinProfile(int stepsPerStation, int domeSteps) {
    auto pts = outline(stepsPerStation, domeSteps);
    std::vector<ProfilePoint> profile;
    const float base = -geo::kPinStandingHeight;
    profile.push_back({0.0f, base, 0.0f, -1.0f, 1.0f});
    profile.push_back({pts[0].first, base, 0.0f, -1.0f, 1.0f});
    for (size_t i = 0; i < pts.size(); ++i) {
        size_t prev = i == 0 ? 0 : i - 1, next = i + 1 < pts.size() ? i + 1 : i;
        float dr = pts[next].first - pts[prev].first, dh = pts[next].second - pts[prev].second;
        float len = std::sqrt(dr * dr + dh * dh);
        float nr = dh / len, nh = -dr / len;
        if (i + 1 == pts.size()) nr = 0.0f, nh = 1.0f;  // the very top
        profile.push_back(
            {pts[i].first, base + pts[i].second, nr, nh, 1.0f - pts[i].second / geo::kPinHeight});
    }
    return profile;
}

bool inMark(float s, float h) {
    // A diamond with a hollow centre and a dot, like a maker's crown.
    float dx = std::fabs(s - kMarkS) / 0.085f;
    float dy = std::fabs(h - 0.5f * (kMarkLow + kMarkHigh)) / (0.5f * (kMarkHigh - kMarkLow));
    float d = dx + dy;
    return d <= 1.0f && (d >= 0.62f || d <= 0.3f);
}

Image pinImage() {
    const int w = 128, hgt = 256;
    const Colour white{0.97f, 0.96f, 0.93f}, red{0.80f, 0.06f, 0.07f};
    Image img(w, hgt, white);
    for (int y = 0; y < hgt; ++y) {
        float h = geo::kPinHeight * (1.0f - (y + 0.5f) / hgt);
        for (int x = 0; x < w; ++x) {
            float s = (x + 0.5f) / w;
            Colour c = scaled(white, 0.985f + 0.03f * tiledFractal(s * 8, h, 8, 1000, 3, 7));
            for (const auto& stripe : kStripes)
                if (h >= stripe[0] && h <= stripe[1]) c = red;
            if (inMark(s, h)) c = red;
            img.at(x, y) = c;
        }
    }
    return img;
}

AssetModel pinModel() {
    AssetModel m;
    AssetMaterial mat;
    mat.name = "PinWhite";
    mat.ambient = {0.55f, 0.55f, 0.55f, 1};
    mat.diffuse = {0.5f, 0.5f, 0.5f, 1};
    mat.specular = {0.45f, 0.45f, 0.45f, 1};
    mat.shininess = 40.0f;
    mat.texture = "Pin.bmp";
    MeshBuilder mesh(m, m.addGroup("Pin", m.addMaterial(mat)));
    revolve(mesh, pinProfile(2, 6), 24);
    return m;
}

// Drawn flattened onto the lane, so its normals mean nothing: lit by its emission alone.
AssetModel pinShadowModel() {
    AssetModel m;
    AssetMaterial mat;
    mat.name = "PinShadow";
    mat.emissive = {0.16f, 0.11f, 0.07f, 1};
    MeshBuilder mesh(m, m.addGroup("PinShadow", m.addMaterial(mat)));
    revolve(mesh, pinProfile(1, 3), 16);
    return m;
}

}  // namespace

bool writePinModels(const std::string& dir, std::string& error) {
    return writeMs3d(dir + "/Pin.ms3d", pinModel(), error) &&
           writeBmp(dir + "/Pin.bmp", pinImage(), error) &&
           writeMs3d(dir + "/PinShadow.ms3d", pinShadowModel(), error);
}
