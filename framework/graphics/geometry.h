// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plain value types shared by drawing, widgets and the game.

#include <algorithm>
#include <cstdint>

namespace Qorlu {

// Channels are plain ints and are never clamped. The default colour is opaque black.
struct Color {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 255;

    constexpr Color() = default;
    constexpr Color(int r, int g, int b) : red(r), green(g), blue(b), alpha(255) {}
    constexpr Color(int r, int g, int b, int a) : red(r), green(g), blue(b), alpha(a) {}

    // Packed form used for pixels and colour tables: 0xAARRGGBB.
    static constexpr Color FromPacked(uint32_t argb) {
        return Color(int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF), int(argb >> 24));
    }
    // Each channel is masked to its low byte, so 256 packs as 0 and -1 as 255. For example,
    // Color(255, 0, 0) packs as 0xFFFF0000.
    constexpr uint32_t ToPacked() const {
        return (uint32_t(alpha & 0xFF) << 24) | (uint32_t(red & 0xFF) << 16) | (uint32_t(green & 0xFF) << 8) |
               uint32_t(blue & 0xFF);
    }
    constexpr bool operator==(const Color& o) const {
        return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha;
    }
    constexpr bool operator!=(const Color& o) const { return !(*this == o); }

    static const Color White;  // stands in for the colour whenever colorising is off
    static const Color Black;
};

inline constexpr Color Color::White{255, 255, 255, 255};
inline constexpr Color Color::Black{0, 0, 0, 255};

struct Point {
    int x = 0;
    int y = 0;
    constexpr Point() = default;
    constexpr Point(int px, int py) : x(px), y(py) {}
    constexpr bool operator==(const Point& o) const { return x == o.x && y == o.y; }
};

struct Insets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    constexpr Insets() = default;
    constexpr Insets(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
};

// Extents are half-open: columns x up to x + width, exclusive.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr Rect() = default;
    constexpr Rect(int px, int py, int w, int h) : x(px), y(py), width(w), height(h) {}

    // Overlap of two rectangles; width or height <= 0 when they do not meet.
    constexpr Rect Intersection(const Rect& o) const {
        // For example, (0, 0, 10, 10) and (5, 8, 10, 10) overlap in (5, 8, 5, 2). Rectangles that
        // do not meet give a negative width or height, which IsEmpty reports.
        int x1 = std::max(x, o.x);
        int y1 = std::max(y, o.y);
        int x2 = std::min(x + width, o.x + o.width);
        int y2 = std::min(y + height, o.y + o.height);
        return Rect(x1, y1, x2 - x1, y2 - y1);
    }
    // The right and bottom edges are excluded, so an empty rectangle contains no point.
    constexpr bool Contains(int px, int py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    constexpr bool Contains(const Point& p) const { return Contains(p.x, p.y); }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Rect& o) const {
        return x == o.x && y == o.y && width == o.width && height == o.height;
    }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

}  // namespace Qorlu
