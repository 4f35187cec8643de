// Painting the icon: each solid's outline from its rings, its colours from its image along
// its front, light as gradients over it, and its marks as ellipses.
#include "icon_svg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numeric>

namespace {

constexpr double kAmbient = 0.35;        // the light every surface gets, the rest by its angle
constexpr double kMarginShare = 0.06;    // of the picture's side, left clear on each edge
constexpr int kBandSamples = 240;        // colours read along a column's height
constexpr double kBandTolerance = 0.12;  // a colour this close to a band's (each channel) joins it
constexpr double kSameHeight = 1e-4;     // corners this close in y lie on one ring
constexpr double kGlint = 0.55;          // how near white a sphere's highlight is
constexpr double kGlintReach = 0.2;      // of the way from the highlight to the far rim
constexpr double kRimShare = 0.18;       // a mark's rim, of its radius

using Vec3 = std::array<double, 3>;
using Rgb = std::array<double, 3>;

Vec3 normalised(const Vec3& v) {
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (length == 0.0) return {0.0, 0.0, 1.0};
    return {v[0] / length, v[1] / length, v[2] / length};
}

double dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

const Vec3 kLight = normalised({-0.5, 0.8, 0.6});  // from the upper left, toward the viewer

double brightness(const Vec3& normal) {
    return kAmbient + (1.0 - kAmbient) * std::max(0.0, dot(normal, kLight));
}

// A height of a body's outline: its widest radius there, and the texture coordinates of its
// corner nearest the viewer (the front, where the colours are read).
struct Ring {
    double y, radius, s, t;
};

// A stretch of a column's height in one colour, heights from its foot.
struct Band {
    double from, to;
    Rgb colour;
};

// A mark on a sphere: the unit direction of its middle from the centre, how far it reaches
// (radians), and its colours in the middle and at the rim.
struct Mark {
    Vec3 direction;
    double reach;
    Rgb inside, rim;
};

Rgb materialColour(const Model& model, int32_t materialIndex) {
    if (materialIndex < 0 || materialIndex >= model.materialCount) return {0.8, 0.8, 0.8};
    const float* diffuse = model.materials[materialIndex].diffuse;
    // Lit as GL lights it with a white light: diffuse and ambient add up.
    return {std::min(1.0, 2.0 * diffuse[0]), std::min(1.0, 2.0 * diffuse[1]),
            std::min(1.0, 2.0 * diffuse[2])};
}

// The image's colour at (s, t), repeated beyond 0..1; the rows are in stored order, bottom
// first, as t counts them.
Rgb imageColour(const RgbImage& image, double s, double t) {
    auto wrap = [](double v, int32_t n) {
        const double f = v - std::floor(v);
        return static_cast<size_t>(std::min(n - 1, static_cast<int32_t>(f * n)));
    };
    const size_t at = (wrap(t, image.height) * image.width + wrap(s, image.width)) * 3;
    return {image.pixels[at] / 255.0, image.pixels[at + 1] / 255.0, image.pixels[at + 2] / 255.0};
}

bool usable(const RgbImage* image) {
    return image != nullptr && image->width > 0 && image->height > 0;
}

const RgbImage* imageOf(const IconSolid& solid, const Mesh& mesh) {
    const int32_t m = mesh.materialIndex;
    if (m < 0 || static_cast<size_t>(m) >= solid.images.size()) return nullptr;
    return usable(solid.images[m]) ? solid.images[m] : nullptr;
}

// The body's rings from foot to top: its corners gathered by height.
std::vector<Ring> ringsOf(const Model& model) {
    std::vector<Ring> rings;
    if (model.meshCount == 0) return rings;
    const Mesh& body = model.meshes[0];
    std::vector<std::pair<Ring, double>> corners;  // with each corner's z
    for (int32_t i = 0; i < body.triangleCount; ++i) {
        const Triangle& triangle = model.triangles[body.triangleIndices[i]];
        for (int c = 0; c < 3; ++c) {
            const float* p = model.vertices[triangle.vertexIndices[c]].position;
            corners.push_back({{p[1], std::hypot(p[0], p[2]), triangle.s[c], triangle.t[c]}, p[2]});
        }
    }
    std::sort(corners.begin(), corners.end(),
              [](const auto& a, const auto& b) { return a.first.y < b.first.y; });
    double frontZ = 0.0;
    for (const auto& [corner, z] : corners) {
        if (rings.empty() || corner.y - rings.back().y > kSameHeight) {
            rings.push_back(corner);
            frontZ = z;
            continue;
        }
        Ring& ring = rings.back();
        ring.radius = std::max(ring.radius, corner.radius);
        if (z > frontZ) {
            frontZ = z;
            ring.s = corner.s;
            ring.t = corner.t;
        }
    }
    return rings;
}

// The colours up the front of a column, in bands: read at even heights, the texture's t
// followed between rings (s kept from the ring below, so that a seam at s 0 and 1 does not
// read the back).
std::vector<Band> bandsOf(const std::vector<Ring>& rings, const RgbImage* image, Rgb plain) {
    const double foot = rings.front().y;
    const double height = rings.back().y - foot;
    if (image == nullptr || height <= 0.0) return {{0.0, height, plain}};
    std::vector<Band> bands;
    std::vector<int> counts;
    size_t below = 0;
    for (int k = 0; k < kBandSamples; ++k) {
        const double y = foot + height * (k + 0.5) / kBandSamples;
        while (below + 2 < rings.size() && rings[below + 1].y <= y) ++below;
        const Ring& a = rings[below];
        const Ring& b = rings[below + 1];
        const double u = b.y > a.y ? (y - a.y) / (b.y - a.y) : 0.0;
        const Rgb colour = imageColour(*image, a.s, a.t + (b.t - a.t) * u);
        const double from = height * k / kBandSamples, to = height * (k + 1) / kBandSamples;
        const bool joins = !bands.empty() && [&] {
            for (int c = 0; c < 3; ++c)
                if (std::fabs(colour[c] - bands.back().colour[c]) > kBandTolerance) return false;
            return true;
        }();
        if (!joins) {
            bands.push_back({from, to, colour});
            counts.push_back(1);
            continue;
        }
        Band& band = bands.back();
        const int n = ++counts.back();
        for (int c = 0; c < 3; ++c) band.colour[c] += (colour[c] - band.colour[c]) / n;
        band.to = to;
    }
    return bands;
}

Rgb meanColour(const RgbImage& image) {
    Rgb sum{};
    const size_t texels = image.pixels.size() / 3;
    for (size_t i = 0; i < texels; ++i)
        for (int c = 0; c < 3; ++c) sum[c] += image.pixels[3 * i + c] / 255.0;
    for (double& channel : sum) channel /= static_cast<double>(texels);
    return sum;
}

// The pieces of a mesh that share no corner: each mark of the ball is one.
std::vector<std::vector<int32_t>> piecesOf(const Model& model, const Mesh& mesh) {
    std::vector<int32_t> root(static_cast<size_t>(model.vertexCount));
    std::iota(root.begin(), root.end(), 0);
    auto find = [&](int32_t v) {
        while (root[v] != v) v = root[v] = root[root[v]];
        return v;
    };
    for (int32_t i = 0; i < mesh.triangleCount; ++i) {
        const int32_t* corners = model.triangles[mesh.triangleIndices[i]].vertexIndices;
        root[find(corners[1])] = find(corners[0]);
        root[find(corners[2])] = find(corners[0]);
    }
    std::vector<std::vector<int32_t>> pieces;
    std::vector<int32_t> pieceOfRoot(root.size(), -1);
    for (int32_t i = 0; i < mesh.triangleCount; ++i) {
        const int32_t r = find(model.triangles[mesh.triangleIndices[i]].vertexIndices[0]);
        if (pieceOfRoot[r] < 0) {
            pieceOfRoot[r] = static_cast<int32_t>(pieces.size());
            pieces.emplace_back();
        }
        pieces[pieceOfRoot[r]].push_back(mesh.triangleIndices[i]);
    }
    return pieces;
}

// A mark from its triangles: its middle the mean of its corners' directions, its colours
// those of the corners nearest and farthest from that middle.
Mark markOf(const Model& model, const std::vector<int32_t>& triangles, const RgbImage* image,
            Rgb plain) {
    Vec3 sum{};
    for (int32_t index : triangles) {
        for (int32_t v : model.triangles[index].vertexIndices) {
            const Vec3 d = normalised({model.vertices[v].position[0], model.vertices[v].position[1],
                                       model.vertices[v].position[2]});
            for (int k = 0; k < 3; ++k) sum[k] += d[k];
        }
    }
    Mark mark{normalised(sum), 0.0, plain, plain};
    double nearest = 2.0;
    for (int32_t index : triangles) {
        const Triangle& triangle = model.triangles[index];
        for (int c = 0; c < 3; ++c) {
            const float* p = model.vertices[triangle.vertexIndices[c]].position;
            const double cosine =
                std::clamp(dot(normalised({p[0], p[1], p[2]}), mark.direction), -1.0, 1.0);
            const double angle = std::acos(cosine);
            const Rgb colour = image ? imageColour(*image, triangle.s[c], triangle.t[c]) : plain;
            if (angle > mark.reach) mark.reach = angle, mark.rim = colour;
            if (angle < nearest) nearest = angle, mark.inside = colour;
        }
    }
    return mark;
}

std::vector<Mark> marksOf(const IconSolid& solid) {
    std::vector<Mark> marks;
    const Model& model = *solid.model;
    for (int32_t m = 1; m < model.meshCount; ++m) {
        const Mesh& mesh = model.meshes[m];
        const Rgb plain = materialColour(model, mesh.materialIndex);
        for (const auto& piece : piecesOf(model, mesh))
            marks.push_back(markOf(model, piece, imageOf(solid, mesh), plain));
    }
    return marks;
}

// `v` turned about the axis that takes `from` (a unit vector) straight to the viewer.
Vec3 turnedToViewer(const Vec3& v, const Vec3& from) {
    const Vec3 axis{from[1], -from[0], 0.0};  // from x (0, 0, 1)
    const double sine = std::hypot(axis[0], axis[1]), cosine = from[2];
    if (sine < 1e-12) return cosine >= 0.0 ? v : Vec3{-v[0], v[1], -v[2]};
    const Vec3 k{axis[0] / sine, axis[1] / sine, 0.0};
    const Vec3 kv{k[1] * v[2] - k[2] * v[1], k[2] * v[0] - k[0] * v[2], k[0] * v[1] - k[1] * v[0]};
    const double along = dot(k, v) * (1.0 - cosine);
    return {v[0] * cosine + kv[0] * sine + k[0] * along,
            v[1] * cosine + kv[1] * sine + k[1] * along,
            v[2] * cosine + kv[2] * sine + k[2] * along};
}

std::string hexColour(const Rgb& rgb) {
    char text[8];
    auto level = [](double v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
    };
    std::snprintf(text, sizeof text, "#%02x%02x%02x", level(rgb[0]), level(rgb[1]), level(rgb[2]));
    return text;
}

Rgb scaled(const Rgb& rgb, double factor) {
    return {rgb[0] * factor, rgb[1] * factor, rgb[2] * factor};
}

std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", v);
    std::string s = text;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    return s == "-0" ? "0" : s;
}

std::string stop(double offset, const Rgb& colour, double opacity = 1.0) {
    char text[96];
    std::snprintf(text, sizeof text, "<stop offset=\"%.4g\" stop-color=\"%s\"", offset,
                  hexColour(colour).c_str());
    std::string s = text;
    if (opacity < 1.0) {
        std::snprintf(text, sizeof text, " stop-opacity=\"%.3g\"", opacity);
        s += text;
    }
    return s + "/>\n";
}

// From model units to the picture's pixels: y runs down.
struct Frame {
    double scale, left, top, lowX, highY;
    double x(double v) const { return left + (v - lowX) * scale; }
    double y(double v) const { return top + (highY - v) * scale; }
};

// The solids' rings with their feet on y 0, and the square they are fitted to.
struct Layout {
    std::vector<std::vector<Ring>> rings;
    Frame frame;
};

Layout layOut(const std::vector<IconSolid>& solids, int size) {
    Layout layout;
    double low[2] = {std::numeric_limits<double>::max(), 0.0};
    double high[2] = {std::numeric_limits<double>::lowest(), 0.0};
    for (const IconSolid& solid : solids) {
        std::vector<Ring> rings = ringsOf(*solid.model);
        if (!rings.empty()) {
            const double foot = rings.front().y;
            double widest = 0.0;
            for (Ring& ring : rings) ring.y -= foot, widest = std::max(widest, ring.radius);
            low[0] = std::min(low[0], solid.axisX - widest);
            high[0] = std::max(high[0], solid.axisX + widest);
            high[1] = std::max(high[1], rings.back().y);
        }
        layout.rings.push_back(std::move(rings));
    }
    if (low[0] > high[0]) low[0] = high[0] = 0.0;
    const double margin = size * kMarginShare;
    const double inner = size - 2.0 * margin;
    const double span = std::max(high[0] - low[0], high[1] - low[1]);
    const double scale = span > 0.0 ? inner / span : 1.0;
    // Centred.
    layout.frame = {scale, margin + (inner - (high[0] - low[0]) * scale) / 2.0,
                    margin + (inner - (high[1] - low[1]) * scale) / 2.0, low[0], high[1]};
    return layout;
}

// The outline: up the right side, down the left.
std::string outlinePath(const std::vector<Ring>& rings, double axisX, const Frame& frame) {
    std::string d;
    auto point = [&](double x, double y) {
        d += (d.empty() ? "M" : "L") + number(frame.x(x)) + " " + number(frame.y(y));
    };
    for (const Ring& ring : rings) point(axisX + ring.radius, ring.y);
    for (auto it = rings.rbegin(); it != rings.rend(); ++it) point(axisX - it->radius, it->y);
    return d + "Z";
}

double widestOf(const std::vector<Ring>& rings) {
    double widest = 0.0;
    for (const Ring& ring : rings) widest = std::max(widest, ring.radius);
    return widest;
}

// A column: its bands from foot to top as hard-edged stops, then a shade across its width,
// lit where its side faces the light.
void paintColumn(const IconSolid& solid, const std::vector<Ring>& rings, const Frame& frame,
                 const std::string& id, std::string& defs, std::string& body) {
    const Mesh& mesh = solid.model->meshes[0];
    const std::vector<Band> bands =
        bandsOf(rings, imageOf(solid, mesh), materialColour(*solid.model, mesh.materialIndex));
    const double height = rings.back().y;
    defs += "<linearGradient id=\"" + id + "c\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" +
            number(frame.y(0.0)) + "\" x2=\"0\" y2=\"" + number(frame.y(height)) + "\">\n";
    for (const Band& band : bands) {
        defs += stop(band.from / height, band.colour);
        defs += stop(band.to / height, band.colour);
    }
    defs += "</linearGradient>\n";

    const double widest = widestOf(rings);
    constexpr int kShadeStops = 9;
    double brightest = 0.0;
    std::array<double, kShadeStops> light{};
    for (int k = 0; k < kShadeStops; ++k) {
        const double across = -1.0 + 2.0 * k / (kShadeStops - 1);
        light[k] = brightness({across, 0.0, std::sqrt(std::max(0.0, 1.0 - across * across))});
        brightest = std::max(brightest, light[k]);
    }
    defs += "<linearGradient id=\"" + id + "s\" gradientUnits=\"userSpaceOnUse\" x1=\"" +
            number(frame.x(solid.axisX - widest)) + "\" y1=\"0\" x2=\"" +
            number(frame.x(solid.axisX + widest)) + "\" y2=\"0\">\n";
    for (int k = 0; k < kShadeStops; ++k)
        defs +=
            stop(static_cast<double>(k) / (kShadeStops - 1), {0, 0, 0}, 1.0 - light[k] / brightest);
    defs += "</linearGradient>\n";

    const std::string outline = outlinePath(rings, solid.axisX, frame);
    body += "<path d=\"" + outline + "\" fill=\"url(#" + id + "c)\"/>\n";
    body += "<path d=\"" + outline + "\" fill=\"url(#" + id + "s)\"/>\n";
}

// A sphere's fill: its colour lit from a highlight where its surface faces the light, a glint
// there, darkest on the rim opposite; one gradient, so that the glint stays inside the outline.
std::string sphereGradient(const std::string& id, const Rgb& base, double cx, double cy, double r) {
    const double fx = cx + kLight[0] * r, fy = cy - kLight[1] * r;
    std::string gradient = "<radialGradient id=\"" + id +
                           "\" gradientUnits=\"userSpaceOnUse\" cx=\"" + number(cx) + "\" cy=\"" +
                           number(cy) + "\" r=\"" + number(r) + "\" fx=\"" + number(fx) +
                           "\" fy=\"" + number(fy) + "\">\n";
    const double lightAcross = std::hypot(kLight[0], kLight[1]);
    for (double f : {0.0, 0.1, 0.2, 0.4, 0.6, 0.8, 1.0}) {
        // Along the way from the highlight to the rim opposite it, on the unit sphere.
        const double x = kLight[0] + f * (-kLight[0] / lightAcross - kLight[0]);
        const double y = kLight[1] + f * (-kLight[1] / lightAcross - kLight[1]);
        const double z = std::sqrt(std::max(0.0, 1.0 - x * x - y * y));
        const Rgb lit = scaled(base, brightness({x, y, z}));
        const double glint = kGlint * std::max(0.0, 1.0 - f / kGlintReach);
        gradient += stop(f, {lit[0] + (1.0 - lit[0]) * glint, lit[1] + (1.0 - lit[1]) * glint,
                             lit[2] + (1.0 - lit[2]) * glint});
    }
    return gradient + "</radialGradient>\n";
}

// The marks turned together toward the viewer, each rim (a circle on the sphere) seen as an
// ellipse: full width across the way to its middle, foreshortened along it.
std::string markEllipses(const std::vector<Mark>& marks, double cx, double cy, double r) {
    Vec3 together{};
    for (const Mark& mark : marks)
        for (int k = 0; k < 3; ++k) together[k] += mark.direction[k];
    together = normalised(together);
    std::string ellipses;
    for (const Mark& mark : marks) {
        const Vec3 d = turnedToViewer(mark.direction, together);
        if (d[2] <= 0.0) continue;
        const double across = r * std::sin(mark.reach);
        const double mx = cx + d[0] * r * std::cos(mark.reach);
        const double my = cy - d[1] * r * std::cos(mark.reach);
        const double degrees = std::atan2(-d[1], d[0]) * 180.0 / 3.14159265358979323846;
        ellipses += "<ellipse cx=\"" + number(mx) + "\" cy=\"" + number(my) + "\" rx=\"" +
                    number(across * d[2]) + "\" ry=\"" + number(across) + "\" transform=\"rotate(" +
                    number(degrees) + " " + number(mx) + " " + number(my) + ")\" fill=\"" +
                    hexColour(mark.inside) + "\" stroke=\"" + hexColour(mark.rim) +
                    "\" stroke-width=\"" + number(kRimShare * across) + "\"/>\n";
    }
    return ellipses;
}

// A sphere: its image's mean colour, shaded round, with its marks.
void paintSphere(const IconSolid& solid, const std::vector<Ring>& rings, const Frame& frame,
                 const std::string& id, std::string& defs, std::string& body) {
    const Mesh& mesh = solid.model->meshes[0];
    const RgbImage* image = imageOf(solid, mesh);
    const Rgb base = image ? meanColour(*image) : materialColour(*solid.model, mesh.materialIndex);
    const double centreY = (rings.front().y + rings.back().y) / 2.0;
    const double cx = frame.x(solid.axisX), cy = frame.y(centreY);
    const double r = widestOf(rings) * frame.scale;
    defs += sphereGradient(id + "c", base, cx, cy, r);
    body +=
        "<path d=\"" + outlinePath(rings, solid.axisX, frame) + "\" fill=\"url(#" + id + "c)\"/>\n";
    body += markEllipses(marksOf(solid), cx, cy, r);
}

}  // namespace

std::string renderIconSvg(const std::vector<IconSolid>& solids, int size) {
    const Layout layout = layOut(solids, size);
    std::string defs, body;
    for (size_t i = 0; i < solids.size(); ++i) {
        const std::vector<Ring>& rings = layout.rings[i];
        if (rings.size() < 2) continue;
        const std::string id = "s" + std::to_string(i);
        if (solids[i].shading == IconShading::Sphere) {
            paintSphere(solids[i], rings, layout.frame, id, defs, body);
        } else {
            paintColumn(solids[i], rings, layout.frame, id, defs, body);
        }
    }
    const std::string side = std::to_string(size);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           side + "\" height=\"" + side + "\" viewBox=\"0 0 " + side + " " + side +
           "\">\n<defs>\n" + defs + "</defs>\n" + body + "</svg>\n";
}
