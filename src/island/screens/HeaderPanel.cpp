/*
 * Shows the coin and star totals and animates them up to new values. The currency managers hold
 * the real totals, and the panel reads them and replays the earned amount as a one-second count.
 * Star counting walks the level table through levelIndex and starsBelowLevel, which PassLevel
 * moves forward together and ShowStars reads. The flying coins and stars run beside this and
 * change no total.
 */
#include "island/screens/HeaderPanel.h"

#include "engine/assets/Fields.h"
#include "island/ZarodivaManager.h"
#include "island/economy/Currencies.h"
#include "island/screens/UpgradePanel.h"
#include "island/support/Feedback.h"
#include "island/support/TapMashBlocker.h"

namespace Cordial::Zarodiva {
namespace {

constexpr float CountUpSeconds = 1;
constexpr float FullGaugeFill = 0.77f;
constexpr float MoneyVolume = 0.125f;
constexpr float StarVolume = 0.5f;
constexpr float BumpScale = 1.125f;
constexpr float BumpSeconds = 2;
constexpr float FlashScale = 2.5f;
constexpr float FlashGrowSeconds = 0.25f;
constexpr float FlashFadeSeconds = 1;

template <class T>
T& ShowCopyOf(T& original) {
    // The copy becomes a sibling of the original and is switched on explicitly, so the original
    // itself can stay inactive.
    T& copy = Clone(original, {.parent = original.Owner().Parent()});
    copy.Owner().SetActive(true);
    return copy;
}

// Starts one sprite per frame, so the copies form a stream instead of a single clump. The body
// runs before the count is tested, so a count of 0 still sends one.
Routine Launch(Ref<FlyingSprite> original, Vec3 start, Vec3 goal, int count) {
    do {
        ShowCopyOf(*original).Play(start, goal);
        co_await NextFrame();
    } while (--count > 0);
}

}  // namespace

REGISTER_COMPONENT(HeaderPanel);

void HeaderPanel::Describe(Fields& fields) {
    fields.Require("backObject", backObject).Require("buttonBack", buttonBack).Add("buttonDebugCoin", buttonDebugCoin);
    fields.Require("textCoin", textCoin).Require("prefabCoin", prefabCoin).Require("imageCoin", imageCoin);
    fields.Require("textStars", textStars).Require("textStarLevel", textStarLevel).Require("prefabStar", prefabStar);
    fields.Require("imageStar", imageStar).Require("effectImageStar", effectImageStar);
    fields.Require("starAnimation", starAnimation).Require("imageStarGauge", imageStarGauge);
    fields.Require("maskStarText", maskStarText);
}

void HeaderPanel::AwakeValidly() {
    buttonBack->onClick.AddListener(*this, [this] { OnTapBackButton(); });
    if (buttonDebugCoin) {
        buttonDebugCoin->onClick.AddListener(*this, [this] { DebugEarnCoin(); });
    }
    // Earning 0 makes the count start and end at the saved total, which fills the texts without a
    // visible climb.
    UpdateCoinView(0);
    UpdateStarView(0);
}

void HeaderPanel::Update() {
    backObject->SetActive(!UpgradePanel::Instance().DoUpgrading());
}

void HeaderPanel::OnTapBackButton() const {
    if (!TapMashBlocker::Instance().IsMash()) {
        ConfirmTap();
        ZarodivaManager::Instance().LoadMainGame();
    }
}

// With 500 coins saved and 50 just earned, the text runs from 450 to 500. The earlier count is
// killed first, or two tweens would write to the same text.
void HeaderPanel::UpdateCoinView(int earn) {
    const std::int64_t end = ZarodivaCoinManager::Instance().Coin();
    SequenceCoinCountUp.Kill();
    SequenceCoinCountUp = Tween::FromTo(*this, end - earn, end, CountUpSeconds,
                                        [this](std::int64_t coins) { textCoin->text = std::to_string(coins); });
    SequenceCoinCountUp.SetEase(Ease::Linear);
}

void HeaderPanel::UpdateStarView(int earn) {
    const std::int64_t end = ZarodivaStarManager::Instance().Star();
    // Replays the levels from zero up to the total before the earning. PassLevel is called
    // directly here, so levels reached earlier bring no sound or flash; only those crossed during
    // the count do.
    levelIndex = 0;
    starsBelowLevel = 0;
    while (PassLevel(end - earn)) {
    }
    SequenceStarCountUp.Kill();
    SequenceStarCountUp =
        Tween::FromTo(*this, end - earn, end, CountUpSeconds, [this](std::int64_t stars) { CountStarsTo(stars); });
    SequenceStarCountUp.SetEase(Ease::Linear);
}

void HeaderPanel::CountStarsTo(std::int64_t stars) {
    if (PassLevel(stars)) {
        ZarodivaSoundManager::Star_LvUp().Play(1);
        EffectLevelUp();
    }
    ShowStars(stars - starsBelowLevel);
}

bool HeaderPanel::PassLevel(std::int64_t stars) {
    // The table holds stars per level, not running totals. With 150 stars, 20 and then 120 are
    // passed and 10 remain, so the panel shows level 3 and 10 / 380. The last entry is never
    // passed, which also keeps levelIndex inside the table.
    if (levelIndex + 1 == std::ssize(StarExps) || stars - starsBelowLevel < StarExps[levelIndex]) {
        return false;
    }
    starsBelowLevel += StarExps[levelIndex++];
    return true;
}

void HeaderPanel::ShowStars(std::int64_t stars) const {
    const int needed = StarExps[levelIndex];
    for (const auto& text : textStars) {
        text->text = fmt::format(" {} / {} ", stars, needed);
    }
    textStarLevel->text = std::to_string(levelIndex + 1);
    // A complete level fills the image only to 0.77, so 10 of 20 stars give 0.385. The clamp holds
    // the gauge at that limit when the last level is exceeded.
    const float fill = Clamp01(static_cast<float>(stars) / static_cast<float>(needed)) * FullGaugeFill;
    imageStarGauge->SetFillAmount(fill);
    // The mask cuts off the part the gauge has not reached: at a fill of 0.385, a text 200 wide
    // gets a right padding of 123.
    maskStarText->padding.right = maskStarText->Rectangle().Size().x * (1 - fill);
}

void HeaderPanel::MoveCoin(Vec3 startPos, int num) {
    ZarodivaSoundManager::Money().Play(MoneyVolume);
    StartRoutine(Launch(prefabCoin, startPos, imageCoin->Owner().Position(), num));
}

void HeaderPanel::MoveStar(Vec3 startPos, int num) {
    ZarodivaSoundManager::Star_Get().Play(StarVolume);
    StartRoutine(Launch(prefabStar, startPos, imageStar->Owner().Position(), num));
    // The icon jumps to its swollen size and then follows the curve back to 1, so each call starts
    // the bump from the same scale.
    imageStar->Owner().SetLocalScale(Vec3(BumpScale));
    Tween::Scale(imageStar->Owner(), 1, BumpSeconds).SetEase(starAnimation);
}

void HeaderPanel::EffectLevelUp() {
    Image& flash = ShowCopyOf(*effectImageStar);
    flash.Owner().SetLocalPosition({});
    // The sequence is bound to the copy it animates, and the copy is destroyed once it has faded
    // out.
    const Sequence effect(flash);
    effect.Append(Tween::Scale(flash.Owner(), FlashScale, FlashGrowSeconds).SetEase(Ease::InQuint));
    effect.Append(Tween::Fade(flash, 0, FlashFadeSeconds));
    effect.OnComplete([&flash] { flash.Owner().Destroy(); });
}

}  // namespace Cordial::Zarodiva
