// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The field of the level being made, as it looks when play starts: the
// level's backdrop and frame, its tubes, bricks with their locks and ice,
// and the baskets with the balls they need. It is built from the design's
// files as a level board builds its field, drawn once into a picture and
// shown smaller beside the workshop's controls; it never runs. A click on
// the picture is answered with the brick under it.

#include <memory>
#include <optional>
#include <string>

#include "framework/graphics/geometry.h"
#include "framework/graphics/memory_image.h"
#include "game/levels/level_settings.h"
#include "game/particles/particle_manager.h"

namespace Qorlu {

class BoardServices;
class Field;
class Graphics;
class LevelModel;
class QuietFieldEvents;
struct LevelDesign;

class FieldPreview {
public:
    // The part of the screen a level's field and frame take, and where it
    // is shown, smaller, in the workshop.
    static constexpr Rect kFieldArea{80, 0, 640, 540};
    static constexpr Rect kShownAt{8, 8, 420, 354};

    // `draftPath`: where the design's files are written for the field to
    // read (its "_easy" and "_hard" files beside it).
    FieldPreview(BoardServices& services, std::string draftPath);
    ~FieldPreview();

    // Builds the field of one difficulty of the design and draws it; false
    // when the files could not be written (the last picture stays).
    bool Show(const LevelDesign& design, int difficulty);
    void Draw(Graphics* g) const;

    // The brick under a point of the screen; none outside the picture or
    // between bricks.
    std::optional<BrickCell> BrickAt(int x, int y) const;
    // The point of the screen where a brick's centre is shown.
    std::optional<Point> ShownCentre(BrickCell cell) const;

    const std::string& DraftPath() const { return draftPath; }

private:
    void Compose();

    BoardServices& services;
    std::string draftPath;
    ParticleManager particles;
    std::unique_ptr<QuietFieldEvents> events;
    std::unique_ptr<LevelModel> level;
    std::unique_ptr<Field> field;
    std::string backdrop;
    MemoryImage full;   // the whole screen as the level would show it
    MemoryImage shown;  // the field area of it at the shown size
};

}  // namespace Qorlu
