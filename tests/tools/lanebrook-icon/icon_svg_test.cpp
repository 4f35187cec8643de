// The icon painter on small hand-made solids: the outline is the body turned about its axis,
// a column's colours come up its front from its image, and a sphere's marks are turned to
// face the viewer together.
#include "icon_svg.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSize = 100;  // the margins are 6 pixels: 88 inside

struct RingSpec {
    float radius, y, t;
};

// A body turned about y from its rings, `segments` quads a band, s running once around from
// the front (angle 0 faces +z). Its one material is plain grey unless an image is given.
struct ModelSpec {
    std::vector<RingSpec> rings;
    int segments = 8;
};

// Meshes of triangles over shared vertices, built up before they are moved into a Model.
struct Builder {
    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    std::vector<std::vector<int32_t>> meshes;

    int32_t vertex(float x, float y, float z) {
        Vertex v;
        v.position[0] = x, v.position[1] = y, v.position[2] = z;
        vertices.push_back(v);
        return static_cast<int32_t>(vertices.size() - 1);
    }
    void triangle(std::array<int32_t, 3> corners, std::array<float, 3> s, std::array<float, 3> t) {
        Triangle tri;
        for (int c = 0; c < 3; ++c) {
            tri.vertexIndices[c] = corners[c];
            tri.s[c] = s[c];
            tri.t[c] = t[c];
        }
        triangles.push_back(tri);
        meshes.back().push_back(static_cast<int32_t>(triangles.size() - 1));
    }

    void revolve(const ModelSpec& spec) {
        meshes.emplace_back();
        const int n = spec.segments;
        std::vector<std::vector<int32_t>> ring(spec.rings.size());
        for (size_t i = 0; i < spec.rings.size(); ++i) {
            for (int j = 0; j <= n; ++j) {
                const double a = 2 * kPi * j / n;
                const RingSpec& r = spec.rings[i];
                ring[i].push_back(vertex(static_cast<float>(r.radius * std::sin(a)), r.y,
                                         static_cast<float>(r.radius * std::cos(a))));
            }
        }
        for (size_t i = 0; i + 1 < spec.rings.size(); ++i) {
            for (int j = 0; j < n; ++j) {
                const float s0 = static_cast<float>(j) / n, s1 = static_cast<float>(j + 1) / n;
                const float t0 = spec.rings[i].t, t1 = spec.rings[i + 1].t;
                triangle({ring[i][j], ring[i][j + 1], ring[i + 1][j + 1]}, {s0, s1, s1},
                         {t0, t0, t1});
                triangle({ring[i][j], ring[i + 1][j + 1], ring[i + 1][j]}, {s0, s1, s0},
                         {t0, t1, t1});
            }
        }
    }

    // A mark on a sphere of `radius` about the origin: a fan from its middle, `reach` radians
    // round `direction` (a unit vector not along z).
    void mark(std::array<double, 3> d, double reach, double radius) {
        const std::array<double, 3> u = normalisedCross(d, {0, 0, 1});
        const std::array<double, 3> v = normalisedCross(d, u);
        const int32_t middle =
            vertex(static_cast<float>(d[0] * radius), static_cast<float>(d[1] * radius),
                   static_cast<float>(d[2] * radius));
        constexpr int kRim = 12;
        std::vector<int32_t> rim;
        for (int k = 0; k < kRim; ++k) {
            const double a = 2 * kPi * k / kRim;
            std::array<double, 3> p{};
            for (int i = 0; i < 3; ++i) {
                p[i] = radius * (std::cos(reach) * d[i] +
                                 std::sin(reach) * (std::cos(a) * u[i] + std::sin(a) * v[i]));
            }
            rim.push_back(vertex(static_cast<float>(p[0]), static_cast<float>(p[1]),
                                 static_cast<float>(p[2])));
        }
        for (int k = 0; k < kRim; ++k)
            triangle({middle, rim[k], rim[(k + 1) % kRim]}, {0.5f, 0, 0}, {0.5f, 0, 0});
    }

    static std::array<double, 3> normalisedCross(std::array<double, 3> a, std::array<double, 3> b) {
        std::array<double, 3> c{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2],
                                a[0] * b[1] - a[1] * b[0]};
        const double n = std::hypot(c[0], c[1], c[2]);
        return {c[0] / n, c[1] / n, c[2] / n};
    }

    std::unique_ptr<Model> build() {
        auto model = std::make_unique<Ms3dModel>();
        model->vertexCount = static_cast<int32_t>(vertices.size());
        model->vertices = std::make_unique<Vertex[]>(vertices.size());
        std::copy(vertices.begin(), vertices.end(), model->vertices.get());
        model->triangleCount = static_cast<int32_t>(triangles.size());
        model->triangles = std::make_unique<Triangle[]>(triangles.size());
        std::copy(triangles.begin(), triangles.end(), model->triangles.get());
        model->meshCount = static_cast<int32_t>(meshes.size());
        model->meshes = std::make_unique<Mesh[]>(meshes.size());
        model->materialCount = 1;
        model->materials = std::make_unique<Material[]>(1);
        for (int k = 0; k < 3; ++k) model->materials[0].diffuse[k] = 0.25f;
        for (size_t m = 0; m < meshes.size(); ++m) {
            Mesh& mesh = model->meshes[m];
            mesh.materialIndex = 0;
            mesh.triangleCount = static_cast<int32_t>(meshes[m].size());
            mesh.triangleIndices = std::make_unique<int32_t[]>(meshes[m].size());
            std::copy(meshes[m].begin(), meshes[m].end(), mesh.triangleIndices.get());
        }
        return model;
    }
};

std::unique_ptr<Model> revolved(const ModelSpec& spec) {
    Builder builder;
    builder.revolve(spec);
    return builder.build();
}

std::vector<double> numbersIn(const std::string& text) {
    std::vector<double> numbers;
    const std::regex number("-?[0-9]+(\\.[0-9]+)?");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number);
         it != std::sregex_iterator(); ++it) {
        numbers.push_back(std::stod(it->str()));
    }
    return numbers;
}

// The corners of the first path, as x, y pairs.
std::vector<double> firstOutline(const std::string& svg) {
    std::smatch found;
    if (!std::regex_search(svg, found, std::regex("<path d=\"([^\"]*)\""))) return {};
    return numbersIn(found[1]);
}

struct OutlineCase {
    const char* why;
    ModelSpec spec;
    float axisX;
    std::vector<double> expected;  // x, y pairs: up the right side, down the left
};

class IconOutline : public testing::TestWithParam<OutlineCase> {};

TEST_P(IconOutline, IsTheBodyTurnedAboutItsAxis) {
    const OutlineCase& c = GetParam();
    const auto model = revolved(c.spec);
    const std::string svg =
        renderIconSvg({IconSolid{model.get(), {}, c.axisX, IconShading::Column}}, kSize);
    const std::vector<double> outline = firstOutline(svg);
    ASSERT_EQ(outline.size(), c.expected.size()) << svg;
    for (size_t i = 0; i < outline.size(); ++i) EXPECT_NEAR(outline[i], c.expected[i], 0.05) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IconOutline,
    testing::Values(
        // 4 wide and 4 tall: 22 pixels a unit, from (6, 6).
        OutlineCase{"a frustum standing on y 0, its widest ring at its foot",
                    {{{2, 0, 0}, {1, 4, 1}}},
                    0.0f,
                    {94, 94, 72, 6, 28, 6, 6, 94}},
        OutlineCase{"its foot on y 0 wherever it stands in the model; its axis moved aside",
                    {{{1, -3, 0}, {2, -1, 0.5f}, {0, 1, 1}}},
                    5.0f,
                    {72, 94, 94, 50, 50, 6, 50, 6, 6, 50, 28, 94}},
        OutlineCase{"a coarse ring stands for the round solid: its radius, not its corners' reach",
                    {{{2, 0, 0}, {2, 4, 1}}, 3},
                    0.0f,
                    {94, 94, 94, 6, 6, 6, 6, 94}}),
    [](const testing::TestParamInfo<OutlineCase>& info) {
        return "case" + std::to_string(info.index);
    });

// The colour stops of the first gradient, from the foot up.
std::vector<std::pair<double, std::string>> firstStops(const std::string& svg) {
    const size_t end = svg.find("</linearGradient>");
    std::vector<std::pair<double, std::string>> stops;
    const std::regex stop("<stop offset=\"([0-9.e-]+)\" stop-color=\"(#[0-9a-f]{6})\"");
    const std::string gradient = svg.substr(0, end);
    for (auto it = std::sregex_iterator(gradient.begin(), gradient.end(), stop);
         it != std::sregex_iterator(); ++it) {
        stops.push_back({std::stod((*it)[1]), (*it)[2]});
    }
    return stops;
}

TEST(IconSvg, AColumnTakesItsImagesColoursUpItsFrontInBands) {
    // t runs from 0 at the foot to 1 at the top; the image's rows, bottom first: red, two
    // nearly white ones (one band), blue. Its second column, the back, is all black.
    const auto model = revolved({{{1, 0, 0}, {1, 2, 0.5f}, {1, 4, 1}}, 4});
    RgbImage image;
    image.width = 2;
    image.height = 4;
    image.pixels = {255, 0,   0,   0, 0, 0, 251, 251, 251, 0, 0, 0,
                    255, 255, 255, 0, 0, 0, 0,   0,   255, 0, 0, 0};
    const std::string svg =
        renderIconSvg({IconSolid{model.get(), {&image}, 0.0f, IconShading::Column}}, kSize);
    const auto stops = firstStops(svg);
    ASSERT_EQ(stops.size(), 6u) << svg;
    const std::vector<std::pair<double, std::string>> expected = {
        {0.0, "#ff0000"},  {0.25, "#ff0000"}, {0.25, "#fdfdfd"},
        {0.75, "#fdfdfd"}, {0.75, "#0000ff"}, {1.0, "#0000ff"}};
    for (size_t i = 0; i < stops.size(); ++i) {
        EXPECT_NEAR(stops[i].first, expected[i].first, 1e-3) << i;
        EXPECT_EQ(stops[i].second, expected[i].second) << i;
    }
}

struct Ellipse {
    double cx, cy, rx, ry;
};

std::vector<Ellipse> ellipsesIn(const std::string& svg) {
    std::vector<Ellipse> found;
    const std::regex ellipse(
        "<ellipse cx=\"([-0-9.]+)\" cy=\"([-0-9.]+)\" rx=\"([-0-9.]+)\" ry=\"([-0-9.]+)\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), ellipse);
         it != std::sregex_iterator(); ++it) {
        found.push_back(
            {std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
    }
    return found;
}

// A sphere of radius 2 (its rings every 15 degrees) with the given marks, each reaching 0.3
// radians; drawn alone it fills the picture: centre (50, 50), 44 pixels a radius.
std::string sphereWithMarks(const std::vector<std::array<double, 3>>& marks) {
    ModelSpec spec;
    spec.segments = 24;
    for (int i = 0; i <= 12; ++i) {
        const double polar = kPi * i / 12;
        spec.rings.push_back({static_cast<float>(2 * std::sin(polar)),
                              static_cast<float>(-2 * std::cos(polar)), i / 12.0f});
    }
    Builder builder;
    builder.revolve(spec);
    for (const auto& d : marks) {
        builder.meshes.emplace_back();
        builder.mark(d, 0.3, 2.0);
    }
    const auto model = builder.build();
    return renderIconSvg({IconSolid{model.get(), {}, 0.0f, IconShading::Sphere}}, kSize);
}

TEST(IconSvg, ASpheresOneMarkIsTurnedToFaceTheViewer) {
    const std::vector<Ellipse> marks = ellipsesIn(sphereWithMarks({{1, 0, 0}}));
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_NEAR(marks[0].cx, 50, 0.1);
    EXPECT_NEAR(marks[0].cy, 50, 0.1);
    EXPECT_NEAR(marks[0].rx, 44 * std::sin(0.3), 0.1) << "seen face on: round";
    EXPECT_NEAR(marks[0].ry, 44 * std::sin(0.3), 0.1);
}

TEST(IconSvg, ASpheresMarksFaceTheViewerTogether) {
    // Either side of +y, 20 degrees off it: turned so that +y faces the viewer, they lie
    // left and right of the middle, foreshortened across.
    const double off = 20 * kPi / 180;
    const std::vector<Ellipse> marks = ellipsesIn(
        sphereWithMarks({{-std::sin(off), std::cos(off), 0}, {std::sin(off), std::cos(off), 0}}));
    ASSERT_EQ(marks.size(), 2u);
    const double along = 44 * std::sin(off) * std::cos(0.3);
    EXPECT_NEAR(marks[0].cx, 50 - along, 0.1);
    EXPECT_NEAR(marks[1].cx, 50 + along, 0.1);
    for (const Ellipse& mark : marks) {
        EXPECT_NEAR(mark.cy, 50, 0.1);
        EXPECT_NEAR(mark.ry, 44 * std::sin(0.3), 0.1);
        EXPECT_NEAR(mark.rx, 44 * std::sin(0.3) * std::cos(off), 0.1);
    }
}

}  // namespace
