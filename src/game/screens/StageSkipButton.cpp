#include "game/screens/StageSkipButton.h"

#include "game/ads/MyAdManager.h"
#include "game/loop/MyGameManager.h"
#include "utility/easing/Easing.h"
#include "utility/routines/QBUtilities.h"
#include "utility/ui/UGUIButton.h"

namespace Cordial {

using namespace QuarryUtilities;

namespace {

constexpr Vec2 HiddenOffset{-300, 0};
constexpr float SlideSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(StageSkipButton);

void StageSkipButton::Awake() {
    button = GetComponent<UGUIButton>();
    rect = GetComponent<RectTransform>();
    defaultPosition = rect->AnchoredPosition();
    startPosition = defaultPosition + HiddenOffset;
    Init();
    button->AddListener(*this, [this] { OnClick(); });
}

void StageSkipButton::Init() {
    StopAllRoutines();
    // Its screen can be hidden before it first shows.
    if (rect) {
        rect->SetAnchoredPosition(startPosition);
    }
}

Rect StageSkipButton::RestingRect() const {
    // Until its screen first shows, it stands where it was authored, which is where it rests.
    if (!rect) {
        return GetComponent<RectTransform>()->WorldRect();
    }
    const Rect now = rect->WorldRect();
    const Vec3 shift(rect->AnchoredPosition() - defaultPosition, 0);
    const Vec2 pixels(Owner().Parent()->WorldMatrix() * Vec4(shift, 0));
    return {now.min - pixels, now.max - pixels};
}

void StageSkipButton::Show() {
    StartRoutine(QBUtilities::ScalableFloatLerp(SlideSeconds, [this](float t) {
        rect->SetAnchoredPosition(LerpUnclamped(startPosition, defaultPosition, Easing::OutBack(t, StandardOvershoot)));
    }));
}

void StageSkipButton::OnClick() {
    Init();
    StartRoutine(SkipForVideo());
}

Routine StageSkipButton::SkipForVideo() {
    // A tap is heard before the game loop looks at the stage in the same tick, so a stage that is cleared or lost in
    // the tick of the tap is only known in the next: the video is offered then, if there is still a stage to skip.
    co_await NextFrame();
    if (MyGameManager::Instance()->CurrentState == GameState::InGame) {
        MyAdManager::Instance().ShowRewardVideo(MyAdManager::SkipLevelKey,
                                                [] { MyGameManager::Instance()->StageSkip(); });
    }
}

}  // namespace Cordial
