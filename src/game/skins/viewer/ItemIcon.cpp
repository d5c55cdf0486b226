/*
 * Draws the tiles of the viewer and keeps their look in step with the lock state of their skins. A
 * tap is passed to the page's action, which decides on the selection and calls OnSelect and
 * OnRelease back. ItemIcon chooses between the two locked marks, while its subclasses show the
 * unlocked skin through ShowObj, as a picture or as a model.
 */
#include "game/skins/viewer/ItemIcon.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Template.h"
#include "game/skins/ReplicaSkin.h"
#include "game/skins/SkinDataManager.h"
#include "game/skins/Wardrobe.h"

namespace Cordial {
namespace {

/// The values of SkinDataManager::SkinViwerTypeId.
enum LockedStyle { QuestionMarks, Silhouettes, SilhouettesAndSecrets };

constexpr int SecretSkinId = 8;
constexpr int SecretPhoneId = 5;
constexpr float TapScale = 1.1f;
constexpr float TapSeconds = 0.2f;
constexpr float PlugScale = 3;
constexpr Vec3 PlugAngles{-90, 180, 0};

}  // namespace

REGISTER_COMPONENT(IllustIcon);
REGISTER_COMPONENT(ThreeDObjIcon);

void BaseItemIcon::Describe(Fields& fields) {
    ButtonParts::Describe(fields);
    fields.Require("frame", frame);
}

void BaseItemIcon::Prepare(bool isUnlocked, Action<BaseItemIcon&> onTap) {
    IsUnlocked = isUnlocked;
    onTapAction = std::move(onTap);
    frame->Hide();
}

void BaseItemIcon::OnClick() {
    ChangeScale(Vec3(TapScale), Vec3(1), TapSeconds);
    // Locked tiles pass their taps on too, and it is the page that turns them away.
    onTapAction(*this);
}

void BaseItemIcon::OnRelease() {
    frame->Hide();
    ChangeScale(Vec3(1));
}

void ItemIcon::Describe(Fields& fields) {
    BaseItemIcon::Describe(fields);
    fields.Require("hatena", hatena).Require("hatena2", hatena2);
}

void ItemIcon::Prepare(bool isUnlocked, Action<BaseItemIcon&> onTap, SkinGroup group, const SkinInfo& info) {
    BaseItemIcon::Prepare(isUnlocked, std::move(onTap));
    MoveLocalPosition(Vec2(0));
    ChangeScale(Vec3(1));
    Rotate(Vec3(0));
    MySkinGroup = group;
    MySkinInfo = &info;
    // Comes last because it reads the skin's id and group, and for an unlocked skin builds its
    // picture or model.
    ShowLockState();
}

void ItemIcon::UpdateUnlockState(bool isUnlock) {
    // Acts on a change alone. ThreeDObjIcon adds a model on every ShowObj, so a repeated state
    // would stack a second one on the first.
    if (std::exchange(IsUnlocked, isUnlock) != isUnlock) {
        ShowLockState();
    }
}

void ItemIcon::OnUnlock() {
    BaseItemIcon::OnUnlock();
    // Both marks go, whichever of them the style had put up.
    hatena->Deactivate();
    hatena2->Deactivate();
    ShowObj();
}

void ItemIcon::ShowLockState() {
    if (IsUnlocked) {
        ShowObj();
    }
    const int style = Wicker::SkinDataManager::Instance().SkinViwerTypeId;
    if (style < QuestionMarks || style > SilhouettesAndSecrets) {
        return;
    }
    // Id 8 is secret in every group, id 5 among the phones alone. In style 2 a locked phone 5
    // shows the question mark, a locked plug 5 the silhouette.
    const bool isSecret = MyId() == SecretSkinId || (MySkinGroup == SkinGroup::Phone && MyId() == SecretPhoneId);
    const bool asks = style == QuestionMarks || (style == SilhouettesAndSecrets && isSecret);
    hatena->Owner().SetActive(!IsUnlocked && asks);
    hatena2->Owner().SetActive(!IsUnlocked && !asks);
}

void IllustIcon::Describe(Fields& fields) {
    ItemIcon::Describe(fields);
    fields.Require("thumbnail", thumbnail);
}

void IllustIcon::Prepare(bool isUnlocked, Action<BaseItemIcon&> onTap, SkinGroup group, const SkinInfo& info) {
    ItemIcon::Prepare(isUnlocked, std::move(onTap), group, info);
    // The silhouette uses the same picture as the unlocked skin.
    hatena2->ChangeImage(Wardrobe::Thumbnail(info));
}

void IllustIcon::ShowObj() {
    thumbnail->ChangeImage(Wardrobe::Thumbnail(*MySkinInfo));
    thumbnail->Activate();
}

void ThreeDObjIcon::Describe(Fields& fields) {
    ItemIcon::Describe(fields);
    fields.Require("modelParent", modelParent);
}

void ThreeDObjIcon::ShowObj() {
    auto& model = Instantiate<ReplicaSkin>(*MySkinInfo->skins.front(), {.parent = modelParent.Get()});
    if (MySkinGroup == SkinGroup::Plug) {
        SceneObject& plug = model.Owner();
        plug.SetLocalPosition(Vec3(0));
        plug.SetLocalScale(Vec3(PlugScale));
        plug.SetLocalEulerAngles(PlugAngles);
        // A plug has its pin as a separate template, hung on the first child of the plug model. It
        // goes on before BecomeUIObj, so the model is complete by then.
        Instantiate(*MySkinInfo->skins.at(SkinInfo::PinVariant), {.parent = &plug.Child(0)});
    }
    model.BecomeUIObj();
}

}  // namespace Cordial
