// Painting the icon: rotate, cull, light, sort by depth and write polygons.
#include "icon_svg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kYawDegrees = -30.0;   // turned so both the ball and the pin show their side
constexpr double kPitchDegrees = 15.0;  // looked at from a little above
constexpr double kAmbient = 0.35;       // the light every face gets, the rest by its angle
constexpr double kMarginShare = 0.06;   // of the picture's side, left clear on each edge

using Vec3 = std::array<double, 3>;

struct Face {
    std::array<Vec3, 3> corners;  // in view space: x right, y up, z toward the viewer
    std::array<double, 3> rgb;    // 0..1, lit
    double depth;                 // the mean z: smaller is farther
};

// World to view: the yaw about y, then the pitch about x.
Vec3 toView(const Vec3& p) {
    const double yaw = kYawDegrees * kPi / 180.0;
    const double pitch = kPitchDegrees * kPi / 180.0;
    const double x = p[0] * std::cos(yaw) + p[2] * std::sin(yaw);
    const double z = -p[0] * std::sin(yaw) + p[2] * std::cos(yaw);
    const double y = p[1];
    return {x, y * std::cos(pitch) - z * std::sin(pitch),
            y * std::sin(pitch) + z * std::cos(pitch)};
}

Vec3 normalised(const Vec3& v) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length == 0.0) return {0.0, 0.0, 1.0};
    return {v[0] / length, v[1] / length, v[2] / length};
}

// The colour of the triangle's material at the middle of its texture coordinates.
std::array<double, 3> surfaceColour(const Triangle& triangle, const Material* material,
                                    const RgbImage* image) {
    if (image == nullptr || image->width <= 0 || image->height <= 0) {
        if (material == nullptr) return {0.8, 0.8, 0.8};
        // Lit as GL lights it with a white light: diffuse and ambient add up.
        return {std::min(1.0, 2.0 * material->diffuse[0]),
                std::min(1.0, 2.0 * material->diffuse[1]),
                std::min(1.0, 2.0 * material->diffuse[2])};
    }
    const double s = (triangle.s[0] + triangle.s[1] + triangle.s[2]) / 3.0;
    const double t = (triangle.t[0] + triangle.t[1] + triangle.t[2]) / 3.0;
    auto wrap = [](double v, int32_t n) {
        const double f = v - std::floor(v);
        return std::min(n - 1, static_cast<int32_t>(f * n));
    };
    // The rows are in stored order, bottom first, as t counts them.
    const size_t at = (static_cast<size_t>(wrap(t, image->height)) * image->width +
                       static_cast<size_t>(wrap(s, image->width))) *
                      3;
    return {image->pixels[at] / 255.0, image->pixels[at + 1] / 255.0,
            image->pixels[at + 2] / 255.0};
}

void addFaces(const IconPart& part, std::vector<Face>& faces) {
    const Model& model = *part.model;
    const Vec3 light = normalised({-0.5, 0.8, 0.6});
    for (int32_t m = 0; m < model.meshCount; ++m) {
        const Mesh& mesh = model.meshes[m];
        const bool hasMaterial =
            mesh.materialIndex >= 0 && mesh.materialIndex < model.materialCount;
        const Material* material = hasMaterial ? &model.materials[mesh.materialIndex] : nullptr;
        const RgbImage* image =
            hasMaterial && static_cast<size_t>(mesh.materialIndex) < part.images.size()
                ? part.images[static_cast<size_t>(mesh.materialIndex)]
                : nullptr;
        for (int32_t i = 0; i < mesh.triangleCount; ++i) {
            const Triangle& triangle = model.triangles[mesh.triangleIndices[i]];
            Face face;
            Vec3 normalSum{};
            for (int c = 0; c < 3; ++c) {
                const float* p = model.vertices[triangle.vertexIndices[c]].position;
                face.corners[c] =
                    toView({p[0] + part.offset[0], p[1] + part.offset[1], p[2] + part.offset[2]});
                for (int k = 0; k < 3; ++k) normalSum[k] += triangle.normals[c][k];
            }
            const Vec3& a = face.corners[0];
            const Vec3& b = face.corners[1];
            const Vec3& c = face.corners[2];
            // Counter-clockwise seen from the viewer is the front, as GL culls.
            const double facing = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]);
            if (facing <= 0.0) continue;
            const Vec3 normal = normalised(toView(normalSum));
            const double lambert =
                std::max(0.0, normal[0] * light[0] + normal[1] * light[1] + normal[2] * light[2]);
            const double shade = kAmbient + (1.0 - kAmbient) * lambert;
            const std::array<double, 3> colour = surfaceColour(triangle, material, image);
            for (int k = 0; k < 3; ++k) face.rgb[k] = std::min(1.0, colour[k] * shade);
            face.depth = (a[2] + b[2] + c[2]) / 3.0;
            faces.push_back(face);
        }
    }
}

std::string hexColour(const std::array<double, 3>& rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(std::lround(rgb[0] * 255)),
                  static_cast<int>(std::lround(rgb[1] * 255)),
                  static_cast<int>(std::lround(rgb[2] * 255)));
    return text;
}

}  // namespace

std::string renderIconSvg(const std::vector<IconPart>& parts, int size) {
    std::vector<Face> faces;
    for (const IconPart& part : parts) addFaces(part, faces);
    std::stable_sort(faces.begin(), faces.end(),
                     [](const Face& a, const Face& b) { return a.depth < b.depth; });

    double low[2] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
    double high[2] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest()};
    for (const Face& face : faces) {
        for (const Vec3& p : face.corners) {
            for (int k = 0; k < 2; ++k) {
                low[k] = std::min(low[k], p[k]);
                high[k] = std::max(high[k], p[k]);
            }
        }
    }
    const double margin = size * kMarginShare;
    const double span = std::max(high[0] - low[0], high[1] - low[1]);
    const double scale = span > 0.0 ? (size - 2.0 * margin) / span : 1.0;
    // Centred; the picture's y runs down.
    const double left = margin + ((size - 2.0 * margin) - (high[0] - low[0]) * scale) / 2.0;
    const double top = margin + ((size - 2.0 * margin) - (high[1] - low[1]) * scale) / 2.0;

    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(size) +
           "\" height=\"" + std::to_string(size) + "\" viewBox=\"0 0 " + std::to_string(size) +
           " " + std::to_string(size) + "\">\n";
    char point[48];
    for (const Face& face : faces) {
        const std::string colour = hexColour(face.rgb);
        svg += "<polygon points=\"";
        for (int c = 0; c < 3; ++c) {
            const double x = left + (face.corners[c][0] - low[0]) * scale;
            const double y = top + (high[1] - face.corners[c][1]) * scale;
            std::snprintf(point, sizeof point, c == 0 ? "%.1f,%.1f" : " %.1f,%.1f", x, y);
            svg += point;
        }
        // Outlined in its own colour, so that no background shows between neighbours.
        svg += "\" fill=\"" + colour + "\" stroke=\"" + colour + "\" stroke-width=\"0.4\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}
