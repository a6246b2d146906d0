// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/field/field_frame.h"

#include "framework/graphics/graphics.h"
#include "game/field/board_services.h"

namespace Qorlu {

namespace {

// Maps a board size to the suffix used in both the folder and the file name. Big, and any value
// outside the three cases, gives "big".
const char* SizeSuffix(BoardSize size) {
    switch (size) {
        case BoardSize::Medium: return "med";
        case BoardSize::Small: return "small";
        case BoardSize::Big: break;
    }
    return "big";
}

// One frame picture: its name, the panel it slides with, and its rectangle for each board size, in
// window coordinates.
struct PartRects {
    const char* name;
    FramePartSlide slide;
    Rect big, medium, small;
};

// part_08_boss and part_09_boss stand in for part_05 and part_06 on a boss
// level; part_07 (boss) or part_10 (survival) for the three bottom parts.
const PartRects kLeftBoss{
    "part_08_boss", FramePartSlide::Left, {0, 0, 140, 190}, {45, 0, 145, 195}, {45, 35, 145, 195}};
const PartRects kRightBoss{
    "part_09_boss", FramePartSlide::Right, {655, 0, 145, 190}, {625, 0, 135, 195}, {625, 25, 145, 205}};
// The plain side parts share their positions with the boss ones. Only some widths differ, for
// example a medium left part 125 wide against 145.
const PartRects kLeft{"part_05", FramePartSlide::Left, {0, 0, 140, 190}, {45, 0, 125, 195}, {45, 35, 125, 195}};
const PartRects kRight{"part_06", FramePartSlide::Right, {655, 0, 145, 190}, {625, 0, 135, 195}, {625, 25, 135, 205}};
const PartRects kBottomEdge{
    "part_02", FramePartSlide::Bottom, {0, 515, 800, 85}, {190, 515, 420, 85}, {190, 480, 420, 100}};
const PartRects kField{"part_01", FramePartSlide::Field, {75, 0, 645, 540}, {110, 0, 571, 540}, {120, 20, 560, 485}};
const PartRects kBossBottom{
    "part_07", FramePartSlide::Bottom, {0, 410, 800, 190}, {15, 405, 765, 195}, {15, 365, 765, 210}};
const PartRects kBottomLeft{
    "part_03", FramePartSlide::Bottom, {0, 400, 225, 200}, {30, 405, 235, 195}, {15, 365, 255, 215}};
const PartRects kBottomRight{
    "part_04", FramePartSlide::Bottom, {565, 460, 235, 140}, {520, 475, 260, 125}, {520, 430, 260, 150}};
const PartRects kSurvivalBottom{
    "part_10", FramePartSlide::Bottom, {0, 405, 800, 195}, {0, 405, 800, 195}, {15, 370, 765, 210}};

// Any size other than Big or Medium takes the small rectangle. The path comes from FramePartPath
// with the same size.
FramePart Make(const PartRects& p, BoardSize size) {
    const Rect& r = size == BoardSize::Big ? p.big : size == BoardSize::Medium ? p.medium : p.small;
    return {FramePartPath(p.name, size), r, p.slide};
}

}  // namespace

// For example, ("part_03", BoardSize::Medium) gives
// "images/mainmenu/gui/game_field_med/part_03_med".
std::string FramePartPath(const std::string& part, BoardSize size) {
    const std::string suffix = SizeSuffix(size);
    return "images/mainmenu/gui/game_field_" + suffix + "/" + part + "_" + suffix;
}

// Parts are pushed in drawing order, so a later part covers an earlier one. The bottom parts are
// pushed after the field and so lie over it.
std::vector<FramePart> FrameParts(BoardSize size, bool bossLevel, bool survival, bool sliding) {
    std::vector<FramePart> parts;
    parts.push_back(Make(bossLevel ? kLeftBoss : kLeft, size));
    parts.push_back(Make(bossLevel ? kRightBoss : kRight, size));
    // The bottom edge shows on ordinary levels, and on survival levels only while sliding. It
    // never shows on a boss level.
    const bool plainBottom = !bossLevel && (!survival || sliding);
    if (plainBottom) parts.push_back(Make(kBottomEdge, size));
    parts.push_back(Make(kField, size));
    if (bossLevel) parts.push_back(Make(kBossBottom, size));
    // Traced cases: an ordinary level gives six parts (left, right, edge, field, part_03,
    // part_04). A boss level gives four, ending with part_07. Survival gives four ending with
    // part_10, or five while sliding. A boss level that is also survival gets the boss set only.
    if (!bossLevel && !survival) {
        parts.push_back(Make(kBottomLeft, size));
        parts.push_back(Make(kBottomRight, size));
    }
    if (survival && !bossLevel) parts.push_back(Make(kSurvivalBottom, size));
    return parts;
}

// Copies the part's own rectangle out of its picture and draws it at that rectangle's position
// plus the shake. The sum is truncated to int.
void DrawStaticFrame(Graphics* g, BoardServices& services, const std::vector<FramePart>& parts, float shakeX,
                     float shakeY) {
    for (const FramePart& part : parts) {
        const Rect& r = part.rect;
        // The part keeps its size, so it is copied, not resampled.
        g->DrawImage(services.GetImage(part.image), int(float(r.x) + shakeX), int(float(r.y) + shakeY), r);
    }
}

// Positive side pushes the left panel left and the right panel right. Positive bonus or field
// values move those parts down.
void DrawSlidingFrame(Graphics* g, BoardServices& services, const std::vector<FramePart>& parts,
                      const PanelSlide& slide) {
    for (const FramePart& part : parts) {
        int x = 0, y = 0;
        switch (part.slide) {
            case FramePartSlide::Left: x = -int(slide.side); break;
            case FramePartSlide::Right: x = int(slide.side); break;
            case FramePartSlide::Bottom: y = int(slide.bonus); break;
            case FramePartSlide::Field: y = int(slide.field); break;
        }
        g->DrawImage(services.GetImage(part.image), x, y);
    }
}

}  // namespace Qorlu
