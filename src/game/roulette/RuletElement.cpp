/*
 * Shapes one sector of the wheel, shows its prize and tells whether the pointer is in it. Init
 * stores the wheel's entry and the sector's share, on which the other methods rely, so it comes
 * before them. The hit test uses the sector's rotation in the world, and so follows the disc as it
 * turns.
 */
#include "game/roulette/RuletElement.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "game/skins/SkinDataManager.h"
#include "game/skins/Wardrobe.h"
#include "utility/ui/UGUIImage.h"

namespace Cordial {
namespace {

constexpr float HalfTurn = 180;
constexpr float CentredAboveRatio = 0.6f;  ///< A wider wedge, set off from the hub, would stick out of its rim.
constexpr int FlashCount = 5;
constexpr float FlashSeconds = 0.1f;

void ShapeWedge(QuarryUtilities::UGUIImage& wedge, float ratio, const Color& color) {
    wedge.GetImage().SetFillAmount(ratio);
    // Half the wedge's own angle, which centres it on the sector's axis: a ratio of 0.25 fills 90
    // degrees and is turned by 45.
    wedge.Owner().SetLocalEulerAngles({0, 0, ratio * HalfTurn});
    wedge.SetColor(color);
}

}  // namespace

REGISTER_COMPONENT(RuletElement);

void RuletElement::ElementInfo::Describe(Fields& fields) {
    fields.Add("Priority", Priority).Add("RewardType", rewardType).Add("Num", Num);
    fields.Add("Color1", Color1).Add("Color2", Color2);
}

void RuletElement::Describe(Fields& fields) {
    fields.Require("image", image).Require("image2", image2).Require("coinNumText", coinNumText);
    fields.Require("coinImage", coinImage).Require("skinBoxImage", skinBoxImage).Require("puzzleImage", puzzleImage);
}

void RuletElement::Init(ElementInfo& info, float share, float rotationZ) {
    Info = &info;
    ratio = share;
    ShapeWedge(*image, ratio, info.Color1);
    ShapeWedge(*image2, ratio, info.Color2);
    ShowPrize();
    Owner().SetLocalEulerAngles({0, 0, rotationZ});
    if (ratio > CentredAboveRatio) {
        // Clears the height alone, so repeating it on a later Init changes nothing. Init never
        // restores the offset.
        image->Owner().SetLocalPosition(image->Owner().LocalPosition() * Vec3(1, 0, 1));
    }
}

void RuletElement::ShowPrize() {
    // A skin that has been won since it was chosen would land as new and pay nothing.
    if (Info->rewardType == RewardType::Skin &&
        (!rewardSkinInfo || Wicker::SkinDataManager::Instance().IsUnlocked(SkinGroup::Plug, rewardSkinInfo->id))) {
        // Comes before the lines below, because it may change the reward type that they show.
        ChooseSkin();
    }
    coinNumText->text = std::to_string(Info->Num);
    coinNumText->effects.outlineColor = Info->Color2;
    coinNumText->Owner().SetActive(Info->rewardType == RewardType::Coin);
    coinImage->SetActive(Info->rewardType == RewardType::Coin);
    skinBoxImage->SetActive(Info->rewardType == RewardType::Skin);
    puzzleImage->SetActive(Info->rewardType == RewardType::Puzzle);
}

void RuletElement::ChooseSkin() {
    rewardSkinInfo = Wicker::SkinDataManager::Instance().GetLockedSkin(SkinGroup::Plug, false);
    if (rewardSkinInfo) {
        Ref(skinBoxImage->Child(0).GetComponent<Image>())->sprite = Wardrobe::Thumbnail(*rewardSkinInfo);
    } else {
        // With no locked skin left, the wheel's own entry becomes a coin prize worth its Num.
        // Later calls of ShowPrize then no longer look for a skin.
        Info->rewardType = RewardType::Coin;
    }
}

float RuletElement::Angle() const {
    const float z = Owner().EulerAngles().z;
    // Maps the upper half of the circle to negative angles: 315 becomes -45, and 180 becomes -180.
    return z < HalfTurn ? z : z - 2 * HalfTurn;
}

bool RuletElement::IsSelect() const {
    // The lower border counts and the upper does not, so neighbours never both claim a shared one.
    // A ratio of 0.25 covers -45 up to, but not including, 45.
    return Angle() >= -ratio * HalfTurn && Angle() < ratio * HalfTurn;
}

float RuletElement::DegreesFromPointer() const {
    return std::abs(Angle()) - ratio * HalfTurn;
}

Routine RuletElement::FlashAnim() {
    // Read before the first white flash and put back after each, so the rim ends in its own colour
    // after five flashes of 0.2 seconds.
    const Color color = image2->GetColor();
    for (int flash = 0; flash < FlashCount; ++flash) {
        image2->SetColor(Colors::White);
        co_await Seconds(FlashSeconds);
        image2->SetColor(color);
        co_await Seconds(FlashSeconds);
    }
}

}  // namespace Cordial
