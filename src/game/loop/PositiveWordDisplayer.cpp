/*
 * Shows one random word after a clear, if the attempt has not had one yet and the level or chance
 * allows it. ShowWord() picks the word and tilt, then Animate() pops it up, squeezes it, holds it
 * and fades it out, hiding the object at the end.
 */
#include "game/loop/PositiveWordDisplayer.h"

#include "engine/assets/Fields.h"
#include "game/loop/MyGameManager.h"
#include "platform/Log.h"
#include "utility/easing/Easing.h"
#include "utility/math/RandomUtil.h"
#include "utility/routines/QBUtilities.h"
#include "utility/ui/UIText.h"

namespace Cordial {

namespace Easing = QuarryUtilities::Easing;
namespace RandomUtil = QuarryUtilities::RandomUtil;
using QuarryUtilities::QBUtilities::ScalableFloatLerp;

namespace {

constexpr int FirstSparingLevel = 4;
constexpr int SilentPercent = 80;
constexpr std::array<float, 3> Tilts{0, 15, -15};
// Matches Tilts by position: the weights add up to 45, so the word stands upright 5 times in 45
// and leans to each side 20 times in 45.
constexpr std::array TiltWeights{5, 20, 20};
constexpr Vec2 StartPosition{0, 350};
constexpr Vec2 Rise{0, 100};
constexpr float Squash = 0.6f;

constexpr float PopSeconds = 0.2f;
constexpr float SquashSeconds = 0.3f;
constexpr float HoldSeconds = 0.2f;
constexpr float FadeSeconds = 0.3f;

bool IsPraiseDue() {
    const MyGameManager& game = *MyGameManager::Instance();
    // Levels 1 to 3 are praised without a draw.
    return game.CurrentLevel() < FirstSparingLevel ||
           (!RandomUtil::GetRandomBool(SilentPercent) && !game.IsBossLevel());
}

}  // namespace

REGISTER_COMPONENT(PositiveWordDisplayer);

void PositiveWordDisplayer::Describe(Fields& fields) {
    SingletonMonobehaviour::Describe(fields);
    fields.Require("text", text).Add("words", words);
}

void PositiveWordDisplayer::ShowWord() {
    if (!canShow || !IsPraiseDue()) {
        return;
    }
    Log::Debug("show");
    // Closed only when a word is really shown; UIManager::OnInitialized() opens it again.
    canShow = false;
    // A word still animating would otherwise fight the new one over the same text.
    StopAllRoutines();
    text->SetText(RandomUtil::GetRandomValue(words));
    text->Owner().SetLocalEulerAngles({0, 0, Tilts.at(RandomUtil::GetRandomIndexWithWeight(TiltWeights))});
    text->Rectangle().SetAnchoredPosition(StartPosition);
    StartRoutine(Animate());
}

Routine PositiveWordDisplayer::Animate() {
    const Ref<SceneObject> word = text->Owner();
    word->SetActive(true);
    word->SetLocalScale(Vec3(0));
    text->SetAlpha(1);
    co_await ScalableFloatLerp(PopSeconds, [&](float t) {
        word->SetLocalScale(Vec3(Easing::InQuad(t)));
        text->Rectangle().SetAnchoredPosition(StartPosition + Rise * t);
    });
    // Only the width changes: where Yoyo gives 1, it is 1 - 0.6 = 0.4.
    co_await ScalableFloatLerp(SquashSeconds,
                               [&](float t) { word->SetLocalScale({1 - Squash * Easing::Yoyo(t), 1, 1}); });
    co_await Seconds(HoldSeconds);
    co_await ScalableFloatLerp(FadeSeconds, [this](float t) { text->SetAlpha(1 - t); });
    word->SetActive(false);
}

}  // namespace Cordial
