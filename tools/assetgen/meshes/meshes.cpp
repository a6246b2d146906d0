// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/assetgen/meshes/meshes.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <numbers>
#include <string>

#include "framework/graphics/memory_image.h"
#include "framework/imageio/image_loader.h"

namespace Qorlu {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
// Screen pixels of one unit of an ".anm" vertex position.
constexpr float kUnitWidth = 1024.0f;
constexpr float kUnitHeight = 768.0f;

// Displacement in pixels of the grid point (u, v) of the picture at the
// loop phase 0..1.
using Deform = std::function<void(float u, float v, float phase, float& dx, float& dy)>;

struct MeshDesign {
    const char* file;
    const char* picture;
    int defaultWidth, defaultHeight;  // used when the picture cannot be read
    // Where the picture's top-left corner sits relative to the point the
    // game places the mesh at, as fractions of the picture (x) and pixels (y).
    float anchorX;
    float anchorY;
    int columns, rows;
    int keyFrames;
    float speed;  // key frames per second
    Deform deform;
};

void PictureSize(const AssetContext& ctx, const MeshDesign& design, int& w, int& h) {
    const std::unique_ptr<MemoryImage> image = LoadImageFile(ctx.PathFor(design.picture));
    w = image ? image->GetWidth() : design.defaultWidth;
    h = image ? image->GetHeight() : design.defaultHeight;
}

void Line(std::string& out, float a, float b) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6g %.6g\n", a, b);
    out += buffer;
}

std::string BuildAnm(const MeshDesign& d, int w, int h) {
    // Two triangles per grid cell, corners in this order.
    std::vector<std::pair<int, int>> corners;
    for (int row = 0; row < d.rows; ++row)
        for (int col = 0; col < d.columns; ++col)
            for (auto [dc, dr] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}})
                corners.emplace_back(col + dc, row + dr);

    std::string out = std::to_string(d.keyFrames - 1) + "\n";
    char speed[32];
    std::snprintf(speed, sizeof speed, "%g\n", d.speed);
    out += speed;
    for (int k = 0; k < d.keyFrames; ++k) out += "0 0 0 1 1 1\n";
    out += std::to_string(corners.size() / 3) + "\n";
    for (auto [col, row] : corners) Line(out, float(col) / d.columns, float(row) / d.rows);
    const float left = d.anchorX * w;
    for (int k = 0; k < d.keyFrames; ++k) {
        const float phase = float(k) / d.keyFrames;
        for (auto [col, row] : corners) {
            const float u = float(col) / d.columns, v = float(row) / d.rows;
            float dx = 0, dy = 0;
            d.deform(u, v, phase, dx, dy);
            Line(out, (left + u * w + dx) / kUnitWidth, (d.anchorY + v * h + dy) / kUnitHeight);
        }
    }
    return out;
}

// A rope hanging from its top: the sway grows towards the free end and
// lags behind it, so the liana bends rather than swings stiffly.
Deform Hanging(float amplitude, float phaseShift) {
    return [=](float, float v, float phase, float& dx, float& dy) {
        dx = amplitude * std::pow(v, 1.5f) * std::sin(kTwoPi * (phase + phaseShift) - v * 1.4f);
        dy = -0.02f * amplitude * v * std::fabs(std::sin(kTwoPi * phase));
    };
}

std::vector<MeshDesign> Designs() {
    const std::string menu = "images/mainmenu/main_menuparts/animated_elements/";
    return {
        {"images/mainmenu/loading_screen/game_name.anm", "images/mainmenu/loading_screen/game_name", 520, 140, -0.5f,
         -70, 12, 3, 24, 8,
         [](float u, float, float phase, float& dx, float& dy) {
             // A slow wave through the letters and a faint breathing.
             dy = 4 * std::sin(kTwoPi * (phase + u * 0.8f));
             dx = (u - 0.5f) * 8 * std::sin(kTwoPi * phase);
         }},
        {"images/mainmenu/main_menuparts/animated_elements/liana.anm",
         "images/mainmenu/main_menuparts/animated_elements/liana", 60, 300, -0.5f, 0, 2, 10, 24, 6, Hanging(14, 0)},
        {"images/mainmenu/main_menuparts/animated_elements/small_liana.anm",
         "images/mainmenu/main_menuparts/animated_elements/liana_small", 40, 200, -0.5f, 0, 2, 8, 24, 7,
         Hanging(9, 0.3f)},
        {"images/mainmenu/main_menuparts/animated_elements/grass.anm",
         "images/mainmenu/main_menuparts/animated_elements/grass", 200, 80, 0, 0, 10, 2, 20, 7,
         [](float u, float v, float phase, float& dx, float&) {
             // Rooted at the bottom; the tips bend in a breeze that runs along.
             const float height = 1 - v;
             dx = 6 * height * height * std::sin(kTwoPi * phase + u * 3);
         }},
        {"images/mainmenu/main_menuparts/animated_elements/leaves.anm",
         "images/mainmenu/main_menuparts/animated_elements/leaves", 260, 120, 0, 0, 8, 3, 24, 6,
         [](float u, float v, float phase, float& dx, float& dy) {
             // Hung from the top edge: the lower leaves bob and drift.
             dy = 4 * v * std::sin(kTwoPi * phase + u * 2.5f);
             dx = 2 * v * std::sin(kTwoPi * phase + u * 1.5f + 1);
         }},
        {"images/mainmenu/story_menuparts/stoty_pic_03_curtain.anm",
         "images/mainmenu/story_menuparts/stoty_pic_03_curtain", 300, 300, 0, -222, 8, 8, 24, 6,
         [](float u, float v, float phase, float& dx, float& dy) {
             // Cloth held along its rod: folds travel across and the hem
             // swings a little more than the middle.
             dx = 10 * v * std::sin(kTwoPi * phase + u * 4);
             dy = 2 * v * std::sin(kTwoPi * phase + u * 6);
         }},
    };
}

}  // namespace

void GenerateMeshes(const AssetContext& ctx) {
    for (const MeshDesign& design : Designs()) {
        int w, h;
        PictureSize(ctx, design, w, h);
        ctx.WriteFile(design.file, BuildAnm(design, w, h));
    }
}

}  // namespace Qorlu
