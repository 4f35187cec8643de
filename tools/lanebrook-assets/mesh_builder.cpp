// Triangles, shared vertices and the basic shapes of the models.
#include "mesh_builder.h"

#include <cmath>
#include <utility>

namespace {
// Used by the angle formulas of revolve, sphere and sphericalCap; float precision is enough for
// the segment counts the models use.
constexpr float kPi = 3.14159265358979f;
// The test is on the squared length of the edge cross product, which is twice the triangle's area
// squared, so it drops triangles with an area under about 5e-6, such as the halves of pole quads
// whose two corners meet.
constexpr float kMinArea = 1e-10f;
}  // namespace

Vec3 add(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 sub(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 mul(const Vec3& a, float k) { return {a.x * k, a.y * k, a.z * k}; }
Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// A zero vector gets +y rather than a division by zero, so a normal is always finite.
Vec3 normalised(const Vec3& v) {
    float len = std::sqrt(dot(v, v));
    return len > 0 ? mul(v, 1.0f / len) : Vec3{0, 1, 0};
}

// Shares a vertex only when all three coordinates compare exactly equal; texture coordinates and
// normals live on the triangle corners, so a seam vertex with s 0 on one side and 1 on the other
// is still one vertex.
uint16_t MeshBuilder::vertex(const Vec3& p) {
    auto key = std::make_tuple(p.x, p.y, p.z);
    auto found = index_.find(key);
    if (found != index_.end()) return found->second;
    model_.vertices.push_back(p);
    auto id = static_cast<uint16_t>(model_.vertices.size() - 1);
    index_.emplace(key, id);
    return id;
}

// The corners are taken by value so that the swap below reorders only this triangle's copies.
void MeshBuilder::triangle(Corner a, Corner b, Corner c) {
    Vec3 face = cross(sub(b.position, a.position), sub(c.position, a.position));
    // For example, a=(0,0,0), b=(1,0,0), c=(0,1,0) gives face (0,0,1); with corner normals toward
    // -z the dot is negative and swapping b and c flips the face to (0,0,-1).
    if (dot(face, face) < kMinArea) return;
    Vec3 wanted = add(add(a.normal, b.normal), c.normal);
    if (dot(face, wanted) < 0) std::swap(b, c);
    AssetTriangle t{};
    const Corner* corners[3] = {&a, &b, &c};
    for (int i = 0; i < 3; ++i) {
        t.vertex[i] = vertex(corners[i]->position);
        t.normal[i] = normalised(corners[i]->normal);
        t.s[i] = corners[i]->s;
        t.t[i] = corners[i]->t;
    }
    t.group = static_cast<uint8_t>(group_);
    // The triangle's index is the count before the push, so the group lists the triangle that is
    // about to be added.
    model_.groups[group_].triangles.push_back(static_cast<uint16_t>(model_.triangles.size()));
    model_.triangles.push_back(t);
}

// Split along the diagonal a to c; each half is oriented and tested for area on its own, so a quad
// that collapses to a triangle keeps its good half.
void MeshBuilder::quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
    triangle(a, b, c);
    triangle(a, c, d);
}

void revolve(MeshBuilder& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    // At j equal to segments the angle is 2π, closing the ring at the starting position but with s
    // 1 instead of 0, so the texture does not wrap backwards across the last column.
    auto corner = [&](const ProfilePoint& p, int j) {
        float angle = 2.0f * kPi * j / segments;
        float sn = std::sin(angle), cs = std::cos(angle);
        Vec3 position{p.radius * sn, p.height, p.radius * cs};
        Vec3 normal{p.normalRadius * sn, p.normalHeight, p.normalRadius * cs};
        return Corner{position, normal, static_cast<float>(j) / segments, p.t};
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int j = 0; j < segments; ++j) {
            // A profile point of radius 0, like the pin base's centre, puts corners j and j+1 at
            // one position, so the first half of each such quad is dropped.
            mesh.quad(corner(profile[i], j), corner(profile[i], j + 1),
                      corner(profile[i + 1], j + 1), corner(profile[i + 1], j));
        }
    }
}

void sphere(MeshBuilder& mesh, const Vec3& centre, float radius, int slices, int stacks) {
    auto corner = [&](int i, int j) {
        // Row 0 is the top pole (n = +y) and row `stacks` the bottom, so the first and last rows
        // of quads each lose a degenerate half.
        float polar = kPi * i / stacks;
        float around = 2.0f * kPi * j / slices;
        Vec3 n{std::sin(polar) * std::sin(around), std::cos(polar),
               std::sin(polar) * std::cos(around)};
        return Corner{add(centre, mul(n, radius)), n, static_cast<float>(j) / slices,
                      static_cast<float>(i) / stacks};
    };
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j)
            mesh.quad(corner(i, j), corner(i, j + 1), corner(i + 1, j + 1), corner(i + 1, j));
}

void sphericalCap(MeshBuilder& mesh, const Vec3& centre, float radius, const Vec3& axis,
                  const Vec3& up, float angle, int rings, int segments) {
    Vec3 a = normalised(axis);
    // `right` and `top` span the plane across the axis; `top` needs no normalising, being the
    // cross of two perpendicular unit vectors.
    Vec3 right = normalised(cross(up, a));
    Vec3 top = cross(a, right);
    float rim = std::sin(angle);
    auto corner = [&](int ring, int j) {
        float polar = angle * ring / rings;
        float around = 2.0f * kPi * j / segments;
        float u = std::sin(polar) * std::cos(around), v = std::sin(polar) * std::sin(around);
        Vec3 n = add(add(mul(a, std::cos(polar)), mul(right, u)), mul(top, v));
        // Dividing by sin(angle) puts the rim on the unit circle: at the last ring u/rim is
        // cos(around), so s runs from 0 to 1; v is negated because t grows downward.
        return Corner{add(centre, mul(n, radius)), n, 0.5f + 0.5f * u / rim, 0.5f - 0.5f * v / rim};
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int j = 0; j < segments; ++j)
            mesh.quad(corner(ring, j), corner(ring + 1, j), corner(ring + 1, j + 1),
                      corner(ring, j + 1));
}

void box(MeshBuilder& mesh, const Vec3& lo, const Vec3& hi, unsigned faces, float texScale) {
    // Each face: its bit and its outward normal.
    struct BoxFace {
        Face bit;
        Vec3 normal;
    };
    const BoxFace faceList[] = {{kPosX, {1, 0, 0}},  {kNegX, {-1, 0, 0}}, {kPosY, {0, 1, 0}},
                                {kNegY, {0, -1, 0}}, {kPosZ, {0, 0, 1}},  {kNegZ, {0, 0, -1}}};
    for (const BoxFace& f : faceList) {
        if (!(faces & f.bit)) continue;
        const Vec3& n = f.normal;
        // The face's plane coordinate and its four corners.
        auto pick = [&](float sx, float sy, float sz) {
            // Each coordinate along the normal is fixed to the face's plane, hi for a positive
            // normal and lo for a negative one; the other two come from the arguments.
            return Vec3{n.x > 0   ? hi.x
                        : n.x < 0 ? lo.x
                                  : sx,
                        n.y > 0   ? hi.y
                        : n.y < 0 ? lo.y
                                  : sy,
                        n.z > 0   ? hi.z
                        : n.z < 0 ? lo.z
                                  : sz};
        };
        Vec3 p[4];
        if (n.x != 0) {
            p[0] = pick(0, lo.y, lo.z), p[1] = pick(0, lo.y, hi.z), p[2] = pick(0, hi.y, hi.z),
            p[3] = pick(0, hi.y, lo.z);
        } else if (n.y != 0) {
            p[0] = pick(lo.x, 0, lo.z), p[1] = pick(hi.x, 0, lo.z), p[2] = pick(hi.x, 0, hi.z),
            p[3] = pick(lo.x, 0, hi.z);
        } else {
            p[0] = pick(lo.x, lo.y, 0), p[1] = pick(hi.x, lo.y, 0), p[2] = pick(hi.x, hi.y, 0),
            p[3] = pick(lo.x, hi.y, 0);
        }
        Corner c[4];
        for (int i = 0; i < 4; ++i) {
            // Vertical faces: s along the face, t downward; floors: s across x, t along z.
            float s = n.x != 0 ? p[i].z : p[i].x;
            float t = n.y != 0 ? p[i].z : -p[i].y;
            c[i] = Corner{p[i], n, s * texScale, t * texScale};
        }
        // Corner order need not match the normal, since triangle fixes the winding from it.
        mesh.quad(c[0], c[1], c[2], c[3]);
    }
}
