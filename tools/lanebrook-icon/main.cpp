// lanebrook-icon: writes the game's icon, the silhouettes of a pin and the ball from data/'s
// own models and images, as an SVG file. The build runs it; no display is needed.
//   lanebrook-icon DATA_DIR OUTPUT.svg
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "icon_svg.h"
#include "model/model.h"

namespace {

constexpr int kSize = 256;  // the picture's side in pixels; it scales to any size
// Where the solids' axes stand, in the models' units: the ball hides the pin's lower left.
constexpr float kPinAxis = 2.5f;
constexpr float kBallAxis = -2.5f;

// The images of a model's materials, decoded once each; a missing or undecodable one leaves
// the material's colour, and the decoder's message on stderr as the game's box would say it.
std::vector<const RgbImage*> materialImages(const Model& model, const std::string& dataDir,
                                            std::map<std::string, std::optional<RgbImage>>& cache) {
    std::vector<const RgbImage*> images;
    for (int32_t i = 0; i < model.materialCount; ++i) {
        const std::string& name = model.materials[i].textureName;
        if (name.empty()) {
            images.push_back(nullptr);
            continue;
        }
        auto found = cache.find(name);
        if (found == cache.end()) {
            BmpResult decoded = readBmpFile(dataDir + "/" + name);
            if (!decoded.image) std::fprintf(stderr, "Error: %s\n", decoded.error.c_str());
            found = cache.emplace(name, std::move(decoded.image)).first;
        }
        images.push_back(found->second ? &*found->second : nullptr);
    }
    return images;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Usage: lanebrook-icon DATA_DIR OUTPUT.svg\n", stderr);
        return 2;
    }
    const std::string dataDir = argv[1];
    Ms3dModel pin;
    Ms3dModel ball;
    if (!pin.load(dataDir + "/Pin.ms3d", nullptr) || !ball.load(dataDir + "/Ball.ms3d", nullptr)) {
        return 1;  // the reader has said which file and why
    }
    std::map<std::string, std::optional<RgbImage>> images;
    // The pin behind and to the right, the ball before it on the left, both on the floor.
    const IconSolid pinSolid{&pin, materialImages(pin, dataDir, images), kPinAxis,
                             IconShading::Column};
    const IconSolid ballSolid{&ball, materialImages(ball, dataDir, images), kBallAxis,
                              IconShading::Sphere};
    const std::string svg = renderIconSvg({pinSolid, ballSolid}, kSize);

    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out << svg;
    out.close();
    if (!out) {
        std::fprintf(stderr, "lanebrook-icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
