// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the seven boss painters share: the pose a frame is painted in, lit
// body parts, eyes, and the writers that turn a painter into the game's
// left and right frame lists.
//
// Every boss picture is drawn by the game with its top-left corner at the
// boss's position, so a painter places its creature where the game expects
// it: the walking bosses centred on x 40 (their hit extent is -5..85) with
// their feet near the bottom of the frame.

#include <functional>
#include <string>

#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/paint/canvas.h"

namespace Qorlu {

constexpr float kBossTau = 6.2831853f;

struct BossPose {
    float facing = 1;  // +1 right, -1 left; in between the boss turns through facing the viewer
    float step = 0;    // phase of the walk, swim or wing cycle, 0..1
    float hit = 0;     // 0..1: how hard the blow that just landed shows
    float death = 0;   // 0..1: from standing to beaten
    float action = 0;  // the boss's own move (casting, shield, flight), 0..1
};

using BossPainter = std::function<void(Canvas&, const BossPose&)>;

// Where a feature sits that lies `offset` pixels in front of x when the
// boss faces right: behind it when the boss faces left, on x when it faces
// the viewer.
inline float Ahead(float x, const BossPose& pose, float offset) { return x + pose.facing * offset; }

// Rises from 0 to 1 and back to 0 over the phase.
inline float Pulse(float t) { return std::sin(Clamp01(t) * 3.14159265f); }
// 0 before a, 1 after b, smooth between.
inline float Ramp(float t, float a, float b) { return SmoothStep(a, b, t); }

// An ellipse lit from the upper left, turned by angle (radians).
void PaintBlob(Canvas& c, float cx, float cy, float rx, float ry, const Rgba& base, float angle = 0);
// A rounded limb of the given thickness, lit along its upper edge.
void PaintLimb(Canvas& c, float ax, float ay, float bx, float by, float thickness, const Rgba& base);
// A filled convex polygon (corners in either winding) in one colour.
void PaintPolygon(Canvas& c, const float (*corners)[2], int count, const Rgba& colour);
// An eye looking along lookX (-1..1); shut 0 open .. 1 closed; dazed
// draws a cross instead.
void PaintEye(Canvas& c, float x, float y, float r, float lookX, const Rgba& iris, float shut, bool dazed);
// A brow above an eye, slanting down towards the nose when angry.
void PaintBrow(Canvas& c, float x, float y, float width, float facing, float anger, const Rgba& colour);
// Little stars circling a dazed head.
void PaintDizzyStars(Canvas& c, float x, float y, float radius, float phase, float opacity);

// The dark rim that keeps a boss readable on any floor (behind the
// picture, one pixel wide).
void PaintRim(Canvas& c);
// The rim and the white wash of a blow.
void FinishBossFrame(Canvas& c, float hitFlash);

// Frame counts are the game's facts (GameData); looping lists spread their
// phases over the cycle without repeating the first frame at the end,
// one-shot lists reach phase 1 on their last frame.
enum class Loop { Cycle, Once };

// The frames "<folder>_<side>/boss_0N_<name><side>_%.4i" (from 1) for both
// sides; pose(t, facing) gives the pose of phase t for that side.
void WriteBossSides(const AssetContext& ctx, int boss, const std::string& folder, const std::string& name, int frames,
                    Loop loop, int w, int h, const BossPainter& paint,
                    const std::function<BossPose(float t, float facing)>& pose);
// Frames 1..frames of one pattern (no side), e.g. the hive's own lists.
void WriteBossList(const AssetContext& ctx, const std::string& pattern, int frames, Loop loop, int w, int h,
                   const std::function<void(Canvas&, float t)>& paint);

// The eight lists every boss has: walk, turn, hit and end for both sides.
// A turn at the left corner starts facing left and ends facing right.
void WriteBaseBossLists(const AssetContext& ctx, int boss, int w, int h, const BossPainter& paint);

// Puts a finished frame into the empty canvas of the same size that the
// list writer handed out.
void Place(Canvas& out, Canvas& frame);

// Draws src onto dst squashed vertically about the row pivotY (scaleY
// below 0 turns it upside down); src and dst have the same size.
void DrawSquashedVertically(Canvas& dst, const Canvas& src, float pivotY, float scaleY);

}  // namespace Qorlu
