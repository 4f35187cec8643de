// The collision-sphere markers: gridded spheres of radius 2.5 and 1.5 about their origin,
// in colours that stand out from the white pins and the wooden lane.
#include <cmath>

#include "assets.h"
#include "image.h"
#include "mesh_builder.h"
#include "scene_geometry.h"

namespace {

// White with darker meridians every 30 degrees and parallels every 22.5 degrees.
Image gridImage() {
    const int w = 128, h = 64;
    Image img(w, h, {1, 1, 1});
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float u = std::fmod(x * 12.0f / w + 0.5f, 1.0f),
                  v = std::fmod(y * 8.0f / h + 0.5f, 1.0f);
            float line = std::fmin(std::fabs(u - 0.5f) * 2.0f * w / 12.0f,
                                   std::fabs(v - 0.5f) * 2.0f * h / 8.0f);
            float dark = 1.0f - smoothStep(0.6f, 1.6f, line);
            img.at(x, y) = scaled({1, 1, 1}, 1.0f - 0.55f * dark);
        }
    }
    return img;
}

AssetModel markerModel(const char* name, float radius, Rgba colour) {
    AssetModel m;
    AssetMaterial mat;
    mat.name = name;
    mat.ambient = colour;
    mat.diffuse = {colour.r * 0.7f, colour.g * 0.7f, colour.b * 0.7f, 1};
    mat.specular = {0.3f, 0.3f, 0.3f, 1};
    mat.emissive = {colour.r * 0.2f, colour.g * 0.2f, colour.b * 0.2f, 1};
    mat.shininess = 30.0f;
    mat.texture = "SphereGrid.bmp";
    MeshBuilder mesh(m, m.addGroup(name, m.addMaterial(mat)));
    sphere(mesh, {0, 0, 0}, radius, 20, 12);  // forty of them when shown: kept light
    return m;
}

}  // namespace

bool writeMarkerModels(const std::string& dir, std::string& error) {
    return writeBmp(dir + "/SphereGrid.bmp", gridImage(), error) &&
           writeMs3d(
               dir + "/CollisionSphere.ms3d",
               markerModel("CollisionSphere", geo::kBodySphereRadius, {0.25f, 1.0f, 0.35f, 1}),
               error) &&
           writeMs3d(
               dir + "/CollisionSphere_small.ms3d",
               markerModel("CollisionSphereSmall", geo::kHeadSphereRadius, {0.2f, 0.75f, 1.0f, 1}),
               error);
}
