/*
 * Carries a chosen skin to both the save and the stage, and gets a skin's picture out of its
 * model.
 */
#include "game/skins/Wardrobe.h"

#include "engine/scene/Template.h"
#include "game/loop/MyGameManager.h"
#include "game/skins/ReplicaSkin.h"
#include "game/skins/SkinDataManager.h"
#include "game/stage/StageFacade.h"
#include "game/stage/StageGenerator.h"

namespace Cordial::Wardrobe {

void Wear(SkinGroup group, const SkinInfo& skin) {
    // The result is ignored, so the stage is updated even if the skin was worn already.
    Wicker::SkinDataManager::Instance().UpdateCurrentSkin(group, {group, skin.id});
    StageFacade& stage = *MyGameManager::Instance()->Stage;
    switch (group) {
    case SkinGroup::Plug: return stage.UpdateSkin(skin);
    case SkinGroup::Background: return stage.Generator->UpdateBackgroundSkin(*skin.skins.front());
    case SkinGroup::Phone: return stage.Generator->UpdatePhoneSkin();
    }
}

void Grant(SkinGroup group, const SkinInfo& skin) {
    Wicker::SkinDataManager::Instance().Unlock(group, skin.id);
    Wear(group, skin);
}

AssetRef<Sprite> Thumbnail(const SkinInfo& skin) {
    auto& model = Instantiate<ReplicaSkin>(*skin.skins.front());
    // The picture is a field of the component on the model, so a model is built just to read it.
    // The reference must be taken before DestroyNow, after which model is gone.
    AssetRef<Sprite> thumbnail = model.thumbnail;
    model.Owner().DestroyNow();
    return thumbnail;
}

}  // namespace Cordial::Wardrobe
