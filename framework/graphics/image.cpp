// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/graphics/image.h"

#include <algorithm>

namespace Qorlu {

// Grows perFrameDelay with zeros up to the given frame, so frames never set stay 0 until Compute
// replaces them with frameDelay. A negative frame is ignored.
void AnimInfo::SetPerFrameDelay(int frame, int delay) {
    if (frame < 0) return;
    if (perFrameDelay.size() <= size_t(frame)) perFrameDelay.resize(size_t(frame) + 1, 0);
    perFrameDelay[size_t(frame)] = delay;
}

void AnimInfo::Compute(int cellCount, int beginDelay, int endDelay) {
    numCels = std::max(cellCount, 1);
    frameDelay = std::max(frameDelay, 1);
    if (animType == AnimType_PingPong && numCels > 1) {
        frameMap.clear();
        for (int i = 0; i < numCels; ++i) frameMap.push_back(i);
        // Ping-pong repeats the inner cells backwards but not the two ends. For example, 4 cells
        // give the map 0,1,2,3,2,1, which is six frames, so the first and last cells are not shown
        // twice in a row.
        for (int i = numCels - 2; i >= 1; --i) frameMap.push_back(i);
    }
    // From here on, numCels counts frames, not cells. With the 4-cell ping-pong map it becomes 6.
    // A frameMap filled before Compute sets the count for any type.
    if (!frameMap.empty()) numCels = int(frameMap.size());
    if (beginDelay > 0) SetPerFrameDelay(0, beginDelay);
    // The end delay goes on the last frame index. After ping-pong that is frame 5, which shows
    // cell 1, not cell 3.
    if (endDelay > 0) SetPerFrameDelay(numCels - 1, endDelay);
    if (!perFrameDelay.empty()) {
        // Drops entries set beyond the frame count and pads missing frames with 0, so the list
        // always has exactly numCels entries.
        perFrameDelay.resize(size_t(numCels), 0);
        totalAnimTime = 0;
        for (int& delay : perFrameDelay) {
            // Unset entries take the common delay. For example, frameDelay 100 and {250,0,0}
            // become {250,100,100}, and totalAnimTime is 450.
            if (delay < 1) delay = frameDelay;
            totalAnimTime += delay;
        }
    } else {
        totalAnimTime = numCels * frameDelay;
    }
}

// Returns a frame index, not a cell. Once holds the last frame from totalAnimTime on. Every other
// type wraps by the total time. No animation, a zero total or negative time gives frame 0.
int AnimInfo::GetPerFrameCel(int timeMs) const {
    if (animType == AnimType_None || totalAnimTime <= 0 || timeMs < 0) return 0;
    if (animType == AnimType_Once) {
        if (timeMs >= totalAnimTime) return numCels - 1;
    } else {
        timeMs %= totalAnimTime;
    }
    // With uniform delays the frame is the time divided by the delay. For example, with 100 ms and
    // 250 ms the frame is 2. The min keeps the result below numCels if totalAnimTime exceeds
    // numCels * frameDelay.
    if (perFrameDelay.empty()) return std::min(timeMs / std::max(frameDelay, 1), numCels - 1);
    for (size_t frame = 0; frame < perFrameDelay.size(); ++frame) {
        // Walks the delays, subtracting each one. For example, with {250,100,100} and 300 ms, 300
        // is not below 250 and leaves 50, and 50 < 100 gives frame 1.
        if (timeMs < perFrameDelay[frame]) return int(frame);
        timeMs -= perFrameDelay[frame];
    }
    return numCels - 1;
}

// Maps the frame through frameMap when the map covers it. For example, with the map 0,1,2,3,2,1,
// frame 4 gives cell 2. Without a map the frame is the cell.
int AnimInfo::GetCel(int timeMs) const {
    int frame = GetPerFrameCel(timeMs);
    if (frame >= 0 && size_t(frame) < frameMap.size()) return frameMap[size_t(frame)];
    return frame;
}

// The members are default-initialised first, then operator= fills them in.
Image::Image(const Image& other) { *this = other; }

Image& Image::operator=(const Image& other) {
    if (this == &other) return *this;
    drawn = other.drawn;
    filePath = other.filePath;
    width = other.width;
    height = other.height;
    CopyAttributes(other);
    return *this;
}

void Image::CopyAttributes(const Image& from) {
    numRows = from.numRows;
    numCols = from.numCols;
    // Deep copy, so each image owns its own AnimInfo and changing one image's animation leaves the
    // other alone. A null stays null.
    animInfo = from.animInfo ? std::make_unique<AnimInfo>(*from.animInfo) : nullptr;
}

Rect Image::GetCelRect(int cel) const {
    // Fewer than one column counts as one, so the % and / below never divide by zero.
    int cols = std::max(numCols, 1);
    if (cel < 0) cel = 0;
    // A negative cell becomes 0. For example, with 4 columns, cell 6 is column 2, row 1.
    return GetCelRect(cel % cols, cel / cols);
}

Rect Image::GetCelRect(int col, int row) const {
    int w = GetCelWidth();
    int h = GetCelHeight();
    // For example, a width of 128 with 4 columns gives 32-pixel cells, so column 2 starts at x =
    // 64.
    return Rect(col * w, row * h, w, h);
}

int Image::GetAnimCel(int timeMs) const { return animInfo ? animInfo->GetCel(timeMs) : 0; }

// A plain Image has no pixels to draw into; destinations override these.
bool Image::PolyFill(const Point*, int, const Rect&, const Color&, int, int, int) { return false; }
void Image::FillRect(const Rect&, const Color&, int) {}
// Four fills. The top and bottom rows are width + 1 long, and the sides are height - 1 tall
// between them, so no corner is filled twice. For example, Rect(10,10,4,3) gives the rows
// (10,10,5,1) and (10,13,5,1) and the sides (10,11,1,2) and (14,11,1,2).
void Image::DrawRect(const Rect& rect, const Color& color, int drawMode) {
    FillRect(Rect(rect.x, rect.y, rect.width + 1, 1), color, drawMode);
    // With height 0 the bottom row is the top row, so it is skipped rather than filled twice.
    if (rect.height > 0) FillRect(Rect(rect.x, rect.y + rect.height, rect.width + 1, 1), color, drawMode);
    FillRect(Rect(rect.x, rect.y + 1, 1, rect.height - 1), color, drawMode);
    if (rect.width > 0) FillRect(Rect(rect.x + rect.width, rect.y + 1, 1, rect.height - 1), color, drawMode);
}
void Image::ClearRect(const Rect&) {}
void Image::DrawLine(double, double, double, double, const Color&, int) {}
void Image::DrawLineAA(double, double, double, double, const Color&, int) {}
void Image::FillScanLines(const Span* spans, int count, const Color& color, int drawMode) {
    // Each span becomes a one-pixel-high FillRect, so a destination that overrides only FillRect
    // still draws scan lines.
    for (int i = 0; i < count; ++i) FillRect(Rect(spans[i].x, spans[i].y, spans[i].width, 1), color, drawMode);
}
void Image::FillScanLinesWithCoverage(const Span*, int, const Color&, int, const uint8_t*, int, int, int, int) {}
void Image::Blt(Image*, int, int, const Rect&, const Color&, int) {}
void Image::BltF(Image*, float, float, const Rect&, const Rect&, const Color&, int) {}
void Image::BltRotated(Image*, float, float, const Rect&, const Rect&, const Color&, int, double, float, float) {}
void Image::StretchBlt(Image*, const Rect&, const Rect&, const Rect&, const Color&, int, bool) {}
void Image::StretchBltSpun(Image*, const Rect&, const Rect&, const Rect&, const Color&, int, double) {}
void Image::BltMatrix(Image*, float, float, const Matrix3&, const Rect&, const Color&, int, const Rect&, bool) {}
void Image::BltTrianglesTex(Image*, const TriVertexTriangle*, int, const Rect&, const Color&, int, float, float, bool) {
}
void Image::BltMirror(Image*, int, int, const Rect&, const Color&, int) {}
void Image::StretchBltMirror(Image*, const Rect&, const Rect&, const Rect&, const Color&, int, bool) {}

}  // namespace Qorlu
