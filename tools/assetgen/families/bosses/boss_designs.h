// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The seven bosses, one painter each. Write* paints every frame list the
// boss's level may ask for; Beaten* paints the beaten boss in one picture
// for its defeat screen.

#include "tools/assetgen/asset_context.h"
#include "tools/assetgen/paint/canvas.h"

namespace Qorlu {

// 1: a bear beekeeper pulling its straw hive on a cart.
void WriteHiveKeeper(const AssetContext& ctx);
Canvas BeatenHiveKeeper();
// 2: a knuckle-dragging swamp troll (the boss that can be frozen).
void WriteTroll(const AssetContext& ctx);
Canvas BeatenTroll();
// 3: a big-jawed piranha swimming in its water strip.
void WriteFish(const AssetContext& ctx);
Canvas BeatenFish();
// 4: a hooded fog sorcerer with a crystal staff.
void WriteSorcerer(const AssetContext& ctx);
Canvas BeatenSorcerer();
// 5: a helmeted skeleton with a round shield and a sabre.
void WriteSkeleton(const AssetContext& ctx);
Canvas BeatenSkeleton();
// 6: a snowman with a bucket hat that stomps ice balls loose.
void WriteSnowman(const AssetContext& ctx);
Canvas BeatenSnowman();
// 7: a winged elephant-fly.
void WriteElephantFly(const AssetContext& ctx);
Canvas BeatenElephantFly();

}  // namespace Qorlu
