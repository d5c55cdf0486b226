/*
 * Checks the easing functions and curves by value, then drives tweens, sequences and an animator
 * through a scene tick by tick. The expected numbers rest on 60 ticks to the second, so a tween of
 * 0.5 seconds is half done after 15 ticks. Where a tween names no ease, the numbers are those of
 * OutQuad.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Fields.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace Cordial {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr float Tolerance = 1e-4f;

// The loop ends at Ease::Hold, so an enumerator added after it would go unchecked. The table pins
// the shapes between the ends: OutQuad at 1.2 gives 1 - 0.2 * 0.2 = 0.96, so the time is not
// clamped, and an unknown ease such as 99 returns its time unchanged.
TEST(EaseTest, EveryCurveRunsFromZeroToOneThroughItsKnownValues) {
    for (int i = 0; i <= static_cast<int>(Ease::Hold); ++i) {
        EXPECT_NEAR(Eased(static_cast<Ease>(i), 0), 0, 1e-6f) << i;
        EXPECT_NEAR(Eased(static_cast<Ease>(i), 1), 1, 1e-6f) << i;
    }
    const std::tuple<Ease, float, float> known[]{
        {Ease::OutBack, 0.5f, 1.0877f},      {Ease::OutQuad, 1.2f, 0.96f},       {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutExpo, 0.75f, 0.984375f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::OutSine, 1.0f / 3, 0.5f},
        {Ease::OutElastic, 0.15f, 1.35355f}, {static_cast<Ease>(99), 0.3f, 0.3f}};
    for (const auto& [ease, t, expected] : known) {
        EXPECT_NEAR(Eased(ease, t), expected, Tolerance) << static_cast<int>(ease);
    }
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershootAndRejectsDisorder) {
    AnimationCurve curve;
    FromJson(Json::Parse(R"([[0, 0], [0.1, 0.9], [1, 1], [2, 3, "Linear"]])"), curve);
    // Outside its keys the curve holds the value of the nearest one.
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 0.9f);
    // The ease named on a key shapes the span that leads up to it: a quarter of the way from 1 to
    // 3 is 1.5.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 1.5f);
    EXPECT_EQ(curve.Evaluate(5), 3);
    // The steep rise to 0.9 at 0.1 is followed by a nearly flat span, where a smooth curve could
    // swing above 1 and come back down. A strict rise at each step rules that out.
    for (int i = 0; i < 50; ++i) {
        EXPECT_LT(curve.Evaluate(i / 50.0f), curve.Evaluate((i + 1) / 50.0f));
    }
    EXPECT_THROW(FromJson(Json::Parse("[[1, 0], [0, 1]]"), curve), FieldError);
}

class TweenTest : public EngineTest {
protected:
    SceneObject& object = SceneObject::Create("Thing");
};

// The joined scale lasts longer than the move beside it, so the interval starts only when the
// scale ends on tick 60. Six ticks of pause lead to the callback on 66, and thirty ticks of
// movement to the end on 96.
TEST_F(TweenTest, ASequenceAppendsJoinsPausesAndCallsBack) {
    std::vector<std::int64_t> calls;
    const auto note = [&calls] { calls.push_back(Time::Tick()); };
    Sequence(object)
        .AppendCallback(note)
        .Append(Tween::LocalMoveX(object, 4, 0.5f).SetEase(Ease::Linear))
        .Join(Tween::Scale(object, 3, 1).OnComplete(note))
        .AppendInterval(0.1f)
        .AppendCallback(note)
        .Append(Tween::LocalMove(object, {0, 2, 0}, 0.5f).SetEase(Ease::Linear))
        .OnComplete(note);
    Tick(15);
    EXPECT_NEAR(object.LocalPosition().x, 2, Tolerance);
    Tick(15);
    // The scale keeps the default ease: halfway through, 1 + 2 * 0.75 = 2.5.
    EXPECT_NEAR(object.LocalScale().x, 2.5f, Tolerance);
    Tick(51);
    // This is tick 81, 15 ticks into the second move, which starts from where the first one left
    // the object, at x = 4.
    EXPECT_THAT(object.LocalPosition(), IsNear(Vec3(2, 1, 0), Tolerance));
    Tick(60);
    EXPECT_EQ(object.LocalPosition(), Vec3(0, 2, 0));
    EXPECT_THAT(calls, ElementsAre(1, 60, 66, 96));
}

TEST_F(TweenTest, JumpsTurnsFadesAndCounts) {
    auto& renderer = object.AddComponent<SpriteRenderer>();
    // Neither a float nor a double can hold this number exactly, so the count must end on the
    // integer itself and not on a rounded product.
    constexpr std::int64_t Huge = (std::int64_t{1} << 60) + 1;
    std::int64_t count = 0;
    Tween::LocalJump(object, {0, 0, 8}, 2, 1, 1).SetEase(Ease::Linear);
    // A full turn ends where it began, so a tween between the two rotations would stand still.
    // Facing backwards at half time shows that the angle itself is run through.
    Tween::Turn(object, {0, 360, 0}, 1).SetEase(Ease::Linear);
    Tween::Fade(renderer, 0, 1);
    Tween::FromTo(object, count, Huge, 1, [&count](std::int64_t value) { count = value; });
    Tick(30);
    EXPECT_THAT(object.Position(), IsNear(Vec3(0, 2, 4), Tolerance));
    EXPECT_THAT(object.Forward(), IsNear(-Axis::Forward, Tolerance));
    EXPECT_NEAR(renderer.opacity, 0.25f, Tolerance);
    Tick(30);
    EXPECT_EQ(object.Position(), Vec3(0, 0, 8));
    EXPECT_EQ(count, Huge);
}

// The first shake ends after 12 ticks while the second is still running, and the second is killed
// midway. If the second took the displaced position for its resting place, the object would not
// come back to where it was set.
TEST_F(TweenTest, ShakesLeaveNoOffsetBehindWhenTheyOverlapOrAreKilled) {
    object.SetPosition({1, 2, 3});
    Tween::Shake(object, 0.2f, {.strength = 2, .vibrato = 50});
    Tick(3);
    EXPECT_GT(glm::distance(object.Position(), Vec3(1, 2, 3)), 0.05f);
    const Tween second = Tween::Shake(object, 1, {.fadesOut = false});
    Tick(30);
    second.Kill();
    EXPECT_THAT(object.Position(), IsNear(Vec3(1, 2, 3), Tolerance));
}

// At a scale of 0 only the tween on real time moves, and it finishes within the first ten ticks.
// The other is then paused while the scale is 1 again, so it still has its full 6 ticks to run
// when it resumes.
TEST_F(TweenTest, FollowsTheTimeScaleAndPauses) {
    Time::SetScale(0);
    const Tween scaled = Tween::LocalMoveX(object, 1, 0.1f);
    Tween::LocalMoveY(object, 1, 0.1f).UseRealTime();
    Tick(10);
    scaled.Pause();
    Time::SetScale(1);
    Tick(10);
    EXPECT_EQ(object.Position(), Vec3(0, 1, 0));
    scaled.Resume();
    Tick(6);
    EXPECT_EQ(object.Position(), Vec3(1, 1, 0));
    EXPECT_FALSE(scaled.IsActive());
}

// The first callback destroys the owner, which must silence both the rest of its sequence and the
// separate tween after it. On the other object, a sequence kills itself and a tween throws, and
// neither may hold up the move that was started last.
TEST_F(TweenTest, ACallbackMayDestroyTheOwnerKillItsSequenceOrThrow) {
    const auto never = [] { ADD_FAILURE() << "went on after its end"; };
    Sequence(object)
        .AppendCallback([this] { object.DestroyNow(); })
        .Append(Tween::Scale(object, 2, 0))
        .OnComplete(never);
    Tween::Scale(object, 2, 0).OnComplete(never);

    SceneObject& other = SceneObject::Create("Other");
    const Sequence killed(other);
    killed.AppendCallback([killed] { killed.Kill(); }).AppendCallback(never);
    Tween::Progress(other, 1, [](float) { throw std::runtime_error("broken"); }).OnComplete(never);
    Tween::LocalMoveX(other, 1, 0);
    Tick(70);
    EXPECT_EQ(other.Position().x, 1);
    // The 70 ticks outlast the throwing tween's second, yet there is one error: a tween that
    // throws is dropped and not called again.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

// Chooses the way out of a state on entering it. In the fixture below, 2 fails the transition that
// needs 1 and meets the one that needs more than 1.
class PickSecond : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override { animator.SetInteger("choice", 2); }
    void OnStateExit(Animator& /*animator*/) override { ++exits; }

    int exits = 0;
};

class AnimatorTest : public EngineTest {
protected:
    // The position track is relative, so its keys add to the lid's authored place at y = 1. The
    // lid is switched off at 1.9 seconds, just before the clip ends at 2.
    SceneObject& box = Build(R"({"Animator": {"controller": {"parameters": {"choice": 0}, "states": [
        {"name": "Shut"},
        {"name": "Open", "clip": {"tracks": [
            {"target": "Lid", "property": "position", "isRelative": true, "keys": [[0, 0], [2, [8, 0, 0], "Linear"]]},
            {"target": "Lid", "property": "SpriteRenderer.color", "keys": [[0, "#000000"], [2, "#FF0000", "Linear"]]},
            {"target": "Lid", "property": "active", "keys": [[0, true], [1.9, false]]}]}},
        {"name": "Think", "transitions": [{"to": "Open", "equal": {"choice": 1}},
                                          {"to": "Spin", "exitTime": 0.5, "above": {"choice": 1}}]},
        {"name": "Spin", "clip": {"loop": true, "tracks": [
            {"property": "rotation", "keys": [[0, 0], [1, [0, 360, 0], "Linear"]]}]}}]}},
        "children": [{"name": "Lid", "position": [0, 1, 0], "SpriteRenderer": {}}]})");
    Animator& animator = *box.GetComponent<Animator>();
    SceneObject& lid = box.Child(0);
};

TEST_F(AnimatorTest, IsHeldAtANormalisedTimeAndPlaysOnFromThere) {
    animator.CrossFade("Open", 0);
    for (int i = 0; i < 3; ++i) {
        // The next tick shows the time that was set without adding its own length, so the lid
        // stays at exactly half of 8 however often this is repeated.
        animator.SetNormalizedTime(0.5f);
        Tick();
        EXPECT_EQ(lid.LocalPosition(), Vec3(4, 1, 0));
    }
    EXPECT_EQ(lid.GetComponent<SpriteRenderer>()->color, (Color{0.5f, 0, 0, 1}));
    animator.SetEnabled(false);
    Tick(10);
    animator.SetEnabled(true);
    Tick(45);
    // The ten ticks while disabled don't count: 45 ticks are 0.75 seconds, at 4 units a second
    // from x = 4. The clip is then at 1.75 seconds, before the lid goes off.
    EXPECT_NEAR(lid.LocalPosition().x, 7, Tolerance);
    EXPECT_TRUE(lid.IsActive());
    Tick(60);
    EXPECT_EQ(lid.LocalPosition().x, 8);
    EXPECT_FALSE(lid.IsActive());
}

TEST_F(AnimatorTest, CrossFadesBackToTheAuthoredPoseAndIgnoresAnUnknownState) {
    // Starts the clip at its end, where the lid is at x = 8 and switched off.
    animator.Play("Open", 1);
    Tick();
    animator.CrossFade("Shut", 0.5f);
    // An unknown name is logged and leaves the running fade alone, which is half done after 15
    // ticks.
    animator.Play("Nowhere", 0.5f);
    Tick(15);
    EXPECT_NEAR(lid.LocalPosition().x, 4, Tolerance);
    Tick(16);
    EXPECT_EQ(lid.LocalPosition(), Vec3(0, 1, 0));
    EXPECT_TRUE(lid.IsActive());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(AnimatorTest, ABehaviourSteersATransitionIntoALoop) {
    auto& behaviour = box.AddComponent<PickSecond>();
    behaviour.state = "Think";
    animator.Play("Think");
    // The state has no clip, and its exit time of 0.5 is counted against one second, so it leaves
    // at about tick 30.
    Tick(29);
    EXPECT_EQ(animator.StateName(), "Think");
    Tick(4);
    EXPECT_EQ(animator.StateName(), "Spin");
    EXPECT_EQ(behaviour.exits, 1);
    animator.SetNormalizedTime(0);
    // The first tick shows time 0 and the other 75 make a turn and a quarter, which shows that the
    // loop wraps round.
    Tick(76);
    EXPECT_THAT(box.Forward(), IsNear(Axis::Right, 1e-3f));
}

TEST_F(AnimatorTest, ATrackWithoutItsTargetIsAnAssetError) {
    Build(R"({"Animator": {"controller": {"states": [
        {"name": "A", "clip": {"tracks": [{"target": "Gone", "property": "scale", "keys": [[0, 1]]}]}}]}}})");
    EXPECT_TRUE(runtime->Failure());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Gone")));
}

}  // namespace
}  // namespace Cordial
