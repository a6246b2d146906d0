// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recurring pieces of the game's look, built from the canvas toolkit:
// carved wooden and stone buttons, parchment panels, glass and gold trim,
// and the frame sequences every animation is made of.

#include <functional>
#include <string>
#include <vector>

#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/paint/canvas.h"

namespace Qorlu {

enum class Material { Wood, Stone, Parchment, Gold, Leaf };

// A panel of the material filling the canvas rectangle.
void PaintPanel(Canvas& canvas, float x, float y, float w, float h, float radius, Material material, uint32_t seed);

// Words painted on a picture shrink rather than leave it (a translation is
// often longer than the English), down to this size, still read at a
// glance; below it they wrap onto a second line instead.
inline constexpr int kSmallestCaptionPoints = 9;

// A caption keeps half its button's height clear at either end (a quarter
// of the width on a small square one), as the rounded corners need: the
// width it may take, and the point size it is written in, two fifths of
// the height (9 to 18 points) or smaller when the caption would not fit.
int CaptionRoom(int w, int h);
int CaptionPointSize(const std::wstring& label, int w, int h);

// The point size, at most pointSize and at least kSmallestCaptionPoints,
// at which the text fits the width. Text that does not fit even then is
// noted on the canvas (Canvas::TooWide), which fails its picture.
int FittingSize(Canvas& c, const std::wstring& text, int pointSize, float width, bool bold = true);

// The lines a caption is painted in and their size: one line at
// FittingSize, or, where one line would need less than the smallest size,
// two lines broken at the space or after the hyphen that balances them best,
// both within `height` when it is given (a button's).
struct CaptionLines {
    std::vector<std::wstring> lines;
    int pointSize = kSmallestCaptionPoints;
};
CaptionLines FitCaptionLines(Canvas& c, const std::wstring& text, int pointSize, float width, float height = 0);
// Paints them centred on (x, middle): the block's middle at `middle`.
void PaintCaptionLines(Canvas& c, const CaptionLines& caption, float x, float middle, const Rgba& fill, bool bold,
                       const Rgba& outline, int outlineWidth);

// Three pictures (normal, "_over", and downSuffix) of a labelled button,
// w wide; a single word that fits neither way widens it (to the right).

void WriteButton(const AssetContext& ctx, const std::string& path, int w, int h, const std::wstring& label,
                 Material material, const char* downSuffix = "_down", bool disabledToo = false);

// Mirela, the enchantress, standing on `ground` centred on x: a purple
// gown, long dark hair with a star, and a staff whose crystal glows.
void PaintEnchantress(Canvas& c, float x, float ground, float scale, bool smiling);
// A glossy pointed arrow from the tail point to the tip: a tapering shaft
// and a barbed head, lit from above. Callers outline it when it stands
// alone on its canvas.
void PaintArrow(Canvas& canvas, float tailX, float tailY, float tipX, float tipY, float halfWidth, const Rgba& colour);

// A palm from its foot at (x, ground): a ringed trunk curving sideways by
// lean, coconuts and drooping fronds sized to the height.
void PaintPalm(Canvas& canvas, float x, float ground, float height, float lean);

// A pointed leaf from its stalk at (x, y) along angle (radians): widest
// in the middle, lit on one half, with a darker midrib.
void PaintLeaf(Canvas& canvas, float x, float y, float angle, float length, float width, const Rgba& colour);

// A medal of the awards: a toothed rim and a glossy disc of the grade's
// colour with the award's sign, filling radius around (cx, cy).
void PaintAwardMedal(Canvas& canvas, float cx, float cy, float radius, uint32_t gradeRgb, const std::wstring& sign);

// A dialog's background: a panel with gold corner studs and an optional
// title across its top. Leave the title empty where the game writes its
// own header.
Canvas PaintDialog(const AssetContext& ctx, const std::string& path, int w, int h, const std::wstring& title,
                   Material material = Material::Parchment);
void WriteDialog(const AssetContext& ctx, const std::string& path, int w, int h, const std::wstring& title,
                 Material material = Material::Parchment);

// Frames first..last of a sequence; paint gets the canvas and the phase
// t in 0..1 (0 for the first frame, 1 for the last).
void WriteFrames(const AssetContext& ctx, const std::string& pattern, int first, int last, int w, int h,
                 const std::function<void(Canvas&, float)>& paint);

// The canvas as a PNG; it also writes the picture's alpha as a separate
// grey "_" image when splitAlpha is set (the colour file is then opaque),
// for the loader's second alpha form.
void WritePicture(const AssetContext& ctx, const std::string& path, Canvas& canvas, bool splitAlpha = false);

}  // namespace Qorlu
