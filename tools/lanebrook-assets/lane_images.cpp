// The pictures of the lane model: the maple boards and the masking panel above the pit.
#include "lane_images.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979f;
}

Image laneBoardsImage() {
    // 13 boards across the picture, which repeats three times across the lane's 42 units.
    const int w = 256, h = 256, boards = 13;
    const Colour maple{0.93f, 0.76f, 0.52f};
    Image img(w, h, maple);
    for (int x = 0; x < w; ++x) {
        float across = static_cast<float>(x) * boards / w;
        int board = static_cast<int>(across);
        float inBoard = across - board;
        float tone = 0.9f + 0.12f * hashUnit(board, 0, 3);
        float hue = 0.03f * (hashUnit(board, 1, 3) - 0.5f);
        for (int y = 0; y < h; ++y) {
            // Grain: fine streaks along the boards, stretched lengthwise.
            float grain = tiledFractal(across * 6.0f, y / 64.0f, boards * 6, 4, 4, 5 + board);
            float streak = 0.5f + 0.5f * std::sin(2 * kPi * (across * 9.0f + 2.5f * grain));
            Colour c = scaled(maple, tone * (0.93f + 0.07f * streak) * (0.96f + 0.08f * grain));
            c.r += hue;
            c.b -= hue;
            // The seam between boards.
            float seam = std::fmin(inBoard, 1.0f - inBoard) * w / boards;
            c = scaled(c, 0.72f + 0.28f * smoothStep(0.0f, 1.0f, seam));
            img.at(x, y) = c;
        }
    }
    return img;
}

Image maskingImage() {
    // The masking panel: a deep blue field with a bright band along its lower edge and a
    // row of stars, repeating every picture width across the hall.
    const int w = 256, h = 128;
    Image img(w, h, {0.05f, 0.07f, 0.22f});
    for (int y = 0; y < h; ++y) {
        float v = (y + 0.5f) / h;  // 0 at the panel's top, 1 at its lower edge
        for (int x = 0; x < w; ++x) {
            float u = (x + 0.5f) / w;
            Colour c = mix({0.03f, 0.04f, 0.14f}, {0.09f, 0.13f, 0.38f}, v);
            c = mix(c, {0.95f, 0.62f, 0.15f},
                    smoothStep(0.86f, 0.88f, v) * (1 - smoothStep(0.93f, 0.95f, v)));
            c = mix(c, {0.8f, 0.85f, 1.0f}, smoothStep(0.975f, 0.99f, v));
            // A five-pointed star centred in each quarter of the width, at two thirds down.
            float su = std::fmod(u * 4.0f, 1.0f) - 0.5f, sv = (v - 0.66f) * 2.0f;
            float r = std::sqrt(su * su + sv * sv), a = std::atan2(sv, su);
            float edge = 0.11f * (0.68f + 0.32f * std::cos(5.0f * (a + kPi / 2)));
            c = mix(c, {1.0f, 0.85f, 0.35f}, 1.0f - smoothStep(edge - 0.01f, edge + 0.01f, r));
            img.at(x, y) = c;
        }
    }
    return img;
}
