// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One painter per family of pictures; the generator runs them in order.

#include "tools/assetgen/asset_context.h"

namespace Qorlu {

void PaintBalls(const AssetContext& ctx);
void PaintBricks(const AssetContext& ctx);
void PaintBaskets(const AssetContext& ctx);
void PaintEffects(const AssetContext& ctx);
void PaintBees(const AssetContext& ctx);
void PaintBosses(const AssetContext& ctx);
void PaintHud(const AssetContext& ctx);
void PaintField(const AssetContext& ctx);
void PaintMenus(const AssetContext& ctx);
void PaintMap(const AssetContext& ctx);
void PaintStory(const AssetContext& ctx);
void PaintBanners(const AssetContext& ctx);
// The worded parts of the effects, field and menus families alone, for the
// pictures painted in each language.
void PaintEffectWords(const AssetContext& ctx);
void PaintFieldButtons(const AssetContext& ctx);
void PaintMenuWords(const AssetContext& ctx);

}  // namespace Qorlu
