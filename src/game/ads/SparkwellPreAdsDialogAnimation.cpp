/*
 * Plays the ad-break notice. Awake notes where the two plugs rest; OnShown then activates the
 * object, sets the labels and slides the plugs onto those places over 0.7 seconds. PlacePlugs
 * works out each position from the stored targets and a progress value, not from where the plugs
 * stand.
 */
#include "game/ads/SparkwellPreAdsDialogAnimation.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/MonoBehaviourExtensions.h"
#include "game/screens/LanguageTranslater.h"
#include "utility/easing/Easing.h"

namespace Cordial {
namespace {

constexpr Vec2 RightPlugStart{-263, 226};  ///< From its target; the left plug begins opposite.
constexpr float SlideSeconds = 0.7f;

}  // namespace

REGISTER_COMPONENT(SparkwellPreAdsDialogAnimation);

void SparkwellPreAdsDialogAnimation::Describe(Fields& fields) {
    PreAdsDialogAnimation::Describe(fields);
    fields.Require("rightPlug", rightPlug).Require("leftPlug", leftPlug);
    fields.Require("mainLabel", mainLabel).Require("subLabel", subLabel);
}

void SparkwellPreAdsDialogAnimation::Awake() {
    PreAdsDialogAnimation::Awake();
    // Read before the first slide, which moves the plugs away from these places.
    rightTarget = rightPlug->Rectangle().AnchoredPosition();
    leftTarget = leftPlug->Rectangle().AnchoredPosition();
}

void SparkwellPreAdsDialogAnimation::OnShown(RoverAvizuv::Ads::AdType /*type*/, float /*delay*/) {
    Owner().SetActive(true);
    SetLabels();
    // The easing makes the plugs start fast and settle slowly. The closing call places them at
    // exactly 1, whatever time the last frame fell on.
    RoverAvizuv::DoOnEveryUpdate(
        *this, SlideSeconds,
        [this](float elapsed) { PlacePlugs(QuarryUtilities::Easing::OutCubic(elapsed / SlideSeconds)); },
        [this] { PlacePlugs(1); });
}

void SparkwellPreAdsDialogAnimation::SetLabels() const {
    const LanguageTranslater::WordSet title{"Ad Break", "广告时间", "広告タイム"};
    const LanguageTranslater::WordSet reason{"These ads help keep this app free-to-play.",
                                             "这些广告帮助我们保持这个应用的免费使用。",
                                             "このアプリを無料で遊べるようにするための広告です。"};
    // The font comes from the translator, as the words do, since they may be in Latin, Chinese or
    // Japanese script.
    mainLabel->font = subLabel->font = LanguageTranslater::Instance()->GetFont();
    mainLabel->text = title.GetWord(LanguageTranslater::GetLang());
    subLabel->text = reason.GetWord(LanguageTranslater::GetLang());
}

void SparkwellPreAdsDialogAnimation::PlacePlugs(float progress) const {
    // At progress 0 the right plug is (-263, 226) from its target and the left one (263, -226); at
    // 0.5 both offsets are halved, and at 1 none is left.
    const Vec2 remaining = RightPlugStart * (1 - progress);
    rightPlug->Rectangle().SetAnchoredPosition(rightTarget + remaining);
    leftPlug->Rectangle().SetAnchoredPosition(leftTarget - remaining);
}

}  // namespace Cordial
