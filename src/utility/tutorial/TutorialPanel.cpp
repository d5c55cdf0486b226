/*
 * Plays a looping hint in which a hand presses at one point and drags to another. Show activates
 * the panel and starts a loop of Drag passes, between fixed points or between two objects. World
 * points are projected to the screen on each tick of the motion, so the hand stays right when the
 * camera moves. StopTutorial ends the loops and hides the hand.
 */
#include "utility/tutorial/TutorialPanel.h"

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "utility/core/SingletonMonobehaviour.h"
#include "utility/easing/Easing.h"
#include "utility/routines/QBUtilities.h"
#include "utility/tutorial/HandImage.h"

namespace Cordial::QuarryUtilities {
namespace {

constexpr float FadeSeconds = 0.3f;
constexpr float HoverSeconds = 0.1f;
constexpr float PressSeconds = 0.2f;
constexpr float MoveSeconds = 1;
constexpr float RestSeconds = 0.5f;

// Drops the depth of the projected point, leaving the hand at z 0.
Vec3 OnScreen(Vec3 worldPoint) {
    return {Vec2(Ref<Camera>(Camera::Main())->WorldToScreenPoint(worldPoint)), 0};
}

}  // namespace

REGISTER_COMPONENT(TutorialPanel);

Ref<TutorialPanel> TutorialPanel::Instance() {
    return SingletonMonobehaviour<TutorialPanel>::Instance();
}

void TutorialPanel::Describe(Fields& fields) {
    Panel::Describe(fields);
    fields.Require("handImage", handImage);
}

void TutorialPanel::ShowDragTutorial(SceneObject& first, SceneObject& end, Vec3 firstShift, Vec3 endShift) {
    Activate();
    StartRoutine(FollowObjects(first, end, firstShift, endShift));
    // A separate watcher, because FollowObjects looks at the objects only between passes. This one
    // stops the hint in the middle of a drag when either is gone.
    StartRoutine(
        QBUtilities::WaitUntil([a = Ref(first), b = Ref(end)] { return !a || !b; }, [this] { StopTutorial(); }));
}

void TutorialPanel::ShowDragTutorial(Vec3 firstPos, Vec3 endPos) {
    Activate();
    StartRoutine(RepeatDrag(firstPos, endPos));
}

void TutorialPanel::StopTutorial() {
    StopAllRoutines();
    // A pass that is cut short never reaches its own hiding step. The panel itself is not
    // deactivated here.
    handImage->Owner().SetActive(false);
}

Routine TutorialPanel::FollowObjects(Ref<SceneObject> first, Ref<SceneObject> end, Vec3 firstShift, Vec3 endShift) {
    while (first && end) {
        // Positions are read once per pass, so an object that moves during a drag is followed from
        // the next one.
        co_await Drag(first->Position() + firstShift, end->Position() + endShift);
    }
}

Routine TutorialPanel::RepeatDrag(Vec3 from, Vec3 to) {
    while (true) {
        co_await Drag(from, to);
    }
}

// One pass takes about 2.4 s of game time: 0.3 fading in, 0.1 hovering, 0.2 pressing, 1 moving,
// 0.3 fading out and 0.5 resting.
Routine TutorialPanel::Drag(Vec3 from, Vec3 to) {
    const Ref<SceneObject> hand = handImage->Owner();
    // Share of the path covered: 0 until the move begins and 1 after it, so the fade-out happens
    // at the target.
    float way = 0;
    const auto place = [&] { hand->SetPosition(Lerp(OnScreen(from), OnScreen(to), way)); };
    const auto fade = [&](float startAlpha, float endAlpha) {
        // The alphas are captured by value because the returned routine runs after this lambda has
        // returned. The rest refers to locals of Drag, which last through the wait.
        return QBUtilities::ScalableFloatLerp(FadeSeconds, [&, startAlpha, endAlpha](float t) {
            place();
            handImage->Image().SetAlpha(Lerp(startAlpha, endAlpha, Easing::OutQuad(t)));
        });
    };
    const auto hold = [&](float seconds) { return QBUtilities::ScalableFloatLerp(seconds, [&](float) { place(); }); };
    hand->SetActive(true);
    // Placed before the first fade, so the hand does not start from where the last pass ended.
    place();
    handImage->SetType(HandImageType::Default);
    co_await fade(0, 1);
    co_await hold(HoverSeconds);
    handImage->SetType(HandImageType::Dragging);
    co_await hold(PressSeconds);
    co_await QBUtilities::ScalableFloatLerp(MoveSeconds, [&](float t) {
        way = t;
        place();
    });
    co_await fade(1, 0);
    hand->SetActive(false);
    co_await Seconds(RestSeconds);
}

}  // namespace Cordial::QuarryUtilities
