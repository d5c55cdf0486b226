#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace Cordial {

class Text;
struct SkinInfo;
namespace QuarryUtilities {
class UGUIImage;
}

/// One sector of a prize wheel: a wedge around its own upward axis, with the picture of its prize.
class RuletElement : public Component {
public:
    enum class RewardType { Coin, Skin, Puzzle };

    /// A sector as it is authored. The wheel changes the type of a prize that cannot be given.
    struct ElementInfo {
        void Describe(Fields& fields);

        int Priority = 1;  ///< Its weight, and so both its share of the wheel and its chance.
        RewardType rewardType = RewardType::Coin;
        int Num = 1;  ///< Coins.
        Color Color1;
        Color Color2;  ///< The rim, which flashes, and the number's outline.
    };

    void Describe(Fields& fields) override;

    void Init(ElementInfo& info, float share, float rotationZ);
    /// Shows what it pays, with a new skin in place of one that is no longer locked.
    void ShowPrize();
    /// The pointer is in its wedge, which includes one of its two borders.
    bool IsSelect() const;
    /// Negative while the pointer is inside its wedge.
    float DegreesFromPointer() const;
    Routine FlashAnim();

    ElementInfo* Info = nullptr;  ///< The wheel's.
    int ID = 0;
    float ratio = 0;
    const SkinInfo* rewardSkinInfo = nullptr;

private:
    void ChooseSkin();
    /// Of its axis from the pointer, in -180..180.
    float Angle() const;

    Ref<QuarryUtilities::UGUIImage> image;
    Ref<QuarryUtilities::UGUIImage> image2;
    Ref<Text> coinNumText;
    Ref<SceneObject> coinImage;
    Ref<SceneObject> skinBoxImage;
    Ref<SceneObject> puzzleImage;
};

}  // namespace Cordial
