// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/workshop_screens/field_preview.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "framework/graphics/graphics.h"
#include "framework/util/random.h"
#include "game/field/board_services.h"
#include "game/field/field.h"
#include "game/field/field_events.h"
#include "game/field/field_frame.h"
#include "game/levels/level_model.h"
#include "game/levels/level_timings.h"
#include "game/levels/level_writer.h"
#include "game/levels/spawn_rates.h"

namespace Qorlu {

namespace {

// The ice of a frozen row grows over its first frames; the picture shows it
// grown, as a player sees it a moment into play.
constexpr int kIceGrowingUpdates = 80;
constexpr uint32_t kPictureSeed = 1;

// The draft is written afresh with every change, a stepper held down
// included, and never kept: plain writes, without the flushes to the disk
// that make a player's saves safe, which would stall the screen.
bool WriteDraft(const std::string& path, const LevelDesign& design) {
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const LevelFileTexts texts = FormatLevelDesign(design);
    const std::vector<std::string> files = LevelDesignFiles(path);
    const std::string* contents[] = {&texts.easy, &texts.normal, &texts.hard};
    for (size_t i = 0; i < files.size() && i < std::size(contents); ++i) {
        std::ofstream out(files[i], std::ios::binary | std::ios::trunc);
        out << *contents[i];
        if (!out.flush()) return false;
    }
    return true;
}

}  // namespace

FieldPreview::FieldPreview(BoardServices& services, std::string draftPath)
    : services(services),
      draftPath(std::move(draftPath)),
      particles(100.0f),
      events(std::make_unique<QuietFieldEvents>()) {}

FieldPreview::~FieldPreview() {
    // The field refers to its level.
    field.reset();
    level.reset();
}

bool FieldPreview::Show(const LevelDesign& design, int difficulty) {
    if (!WriteDraft(draftPath, design)) return false;

    field.reset();
    level = std::make_unique<LevelModel>(draftPath, difficulty, LevelOrigin::Player);
    level->ReadBoardSize();
    level->ReadSurvive();
    // Timings the level leaves out stay as the last level played left
    // them: a look at the field must not change them.
    LevelTimings timings = GlobalLevelTimings();
    level->LoadLevelSettings(timings);
    level->ComputeSpawnRates(TotalNeeded(level->state.settings.needBalls));
    {
        // The bricks lean as chance has them: the same way in every picture,
        // so that a change shows as itself, and without a draw of the game's.
        RandAside aside(kPictureSeed);
        field = std::make_unique<Field>(*level, services, particles, *events);
        for (int i = 0; i < kIceGrowingUpdates; ++i) field->UpdateBricks(true, 1.0f);
    }
    field->UpdateBaskets(1.0f, false);
    backdrop = "images/mainmenu/menuparts/" + level->state.settings.background;
    Compose();
    return true;
}

void FieldPreview::Compose() {
    const LevelSettings& settings = level->state.settings;
    full.Create(800, 600);
    {
        Graphics g(&full);
        g.DrawImage(services.GetImage(backdrop), 0, 0);
        DrawStaticFrame(&g, services, FrameParts(settings.boardSize, settings.boss.HasBoss(), false, false), 0, 0);
        const FieldDrawContext view;
        field->DrawUnderLedges(&g, view);
        field->DrawOverLedges(&g, view);
    }
    full.CommitBits();
    shown.Create(kShownAt.width, kShownAt.height);
    {
        Graphics g(&shown);
        g.DrawImage(&full, Rect(0, 0, kShownAt.width, kShownAt.height), kFieldArea);
    }
    shown.CommitBits();
}

void FieldPreview::Draw(Graphics* g) const {
    if (field) g->DrawImage(const_cast<MemoryImage*>(&shown), kShownAt.x, kShownAt.y);
}

std::optional<BrickCell> FieldPreview::BrickAt(int x, int y) const {
    if (!field || !kShownAt.Contains(x, y)) return std::nullopt;
    const float fieldX = float(kFieldArea.x) + float(x - kShownAt.x) * float(kFieldArea.width) / float(kShownAt.width);
    const float fieldY =
        float(kFieldArea.y) + float(y - kShownAt.y) * float(kFieldArea.height) / float(kShownAt.height);
    const BrickGrid& grid = field->Grid();
    const int index = grid.FindBrickNear(fieldX, fieldY, grid.BarWidth() / 2);
    if (index < 0) return std::nullopt;
    const Brick& brick = grid.At(index);
    return BrickCell{brick.Column(), brick.RowCode()};
}

std::optional<Point> FieldPreview::ShownCentre(BrickCell cell) const {
    if (!field) return std::nullopt;
    BrickGrid& grid = field->Grid();
    const Brick* brick = grid.Find(cell.column, cell.rowCode);
    if (!brick) return std::nullopt;
    const float x = float(kShownAt.x) + (brick->X() - float(kFieldArea.x)) * float(kShownAt.width) / kFieldArea.width;
    const float y = float(kShownAt.y) + (brick->Y() - float(kFieldArea.y)) * float(kShownAt.height) / kFieldArea.height;
    return Point{int(x + 0.5f), int(y + 0.5f)};
}

}  // namespace Qorlu
