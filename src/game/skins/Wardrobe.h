#pragma once

#include "game/skins/SkinTable.h"

namespace Cordial {

class Sprite;

/// What every way of winning or choosing a skin does with it.
namespace Wardrobe {

/// Saves it as the group's current skin and puts it on the standing stage.
void Wear(SkinGroup group, const SkinInfo& skin);
/// Unlocks it and wears it.
void Grant(SkinGroup group, const SkinInfo& skin);
AssetRef<Sprite> Thumbnail(const SkinInfo& skin);

}  // namespace Wardrobe
}  // namespace Cordial
