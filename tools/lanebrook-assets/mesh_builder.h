// Building a model's triangles: corners with normals and texture coordinates, and the
// shapes the models are made of (surfaces of revolution, spheres, caps, boxes, strips).
#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "ms3d_writer.h"

struct Corner {
    Vec3 position;
    Vec3 normal;
    float s, t;
};

Vec3 add(const Vec3& a, const Vec3& b);
Vec3 sub(const Vec3& a, const Vec3& b);
Vec3 mul(const Vec3& a, float k);
Vec3 cross(const Vec3& a, const Vec3& b);
float dot(const Vec3& a, const Vec3& b);
Vec3 normalised(const Vec3& v);

// Adds triangles to one group of a model, sharing vertices of equal position.
class MeshBuilder {
public:
    MeshBuilder(AssetModel& model, int group) : model_(model), group_(group) {}
    // The winding is chosen so that the front face is the side the corner normals point to;
    // a triangle with no area is dropped.
    void triangle(Corner a, Corner b, Corner c);
    // a, b, c, d in order around the quad.
    void quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);

private:
    uint16_t vertex(const Vec3& p);
    AssetModel& model_;
    int group_;
    std::map<std::tuple<float, float, float>, uint16_t> index_;
};

// A point of a profile turned about the y axis: its radius and height, the profile's
// outward normal in the (radius, height) plane, and its t texture coordinate.
struct ProfilePoint {
    float radius, height;
    float normalRadius, normalHeight;
    float t;
};

// Rings of `segments` quads between consecutive profile points. Angle 0 faces +z and grows
// toward +x; s runs 0 to 1 around from angle 0.
void revolve(MeshBuilder& mesh, const std::vector<ProfilePoint>& profile, int segments);

// Sphere of `radius` about `centre`: t 0 at the top pole, 1 at the bottom.
void sphere(MeshBuilder& mesh, const Vec3& centre, float radius, int slices, int stacks);

// The part of a sphere (centre, radius) within `angle` radians of the unit direction `axis`,
// its texture laid flat across it: (0.5, 0.5) at the axis, the rim on the unit circle about it.
// `up` picks the direction of the picture's top (any vector not along `axis`).
void sphericalCap(MeshBuilder& mesh, const Vec3& centre, float radius, const Vec3& axis,
                  const Vec3& up, float angle, int rings, int segments);

// Axis-aligned box faces, textured by world position at `texScale` repeats per unit. Faces
// are chosen by a mask of the Face bits.
enum Face : unsigned {
    kPosX = 1,
    kNegX = 2,
    kPosY = 4,
    kNegY = 8,
    kPosZ = 16,
    kNegZ = 32,
    kAllFaces = 63
};
void box(MeshBuilder& mesh, const Vec3& lo, const Vec3& hi, unsigned faces, float texScale);
