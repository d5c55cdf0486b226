/*
 * Builds small scenes from JSON text, lets simulated time run, and checks the dust cleaner and the
 * effect wrapper at moments before and after a change is due. The last case loads stage data only
 * and expects it to be refused.
 */
#include "engine/particles/ParticleSystem.h"
#include "game/gimmicks/air/DustCleaner.h"
#include "game/gimmicks/effects/BaseEffect.h"
#include "game/stage/StageData.h"
#include "support/EngineTest.h"

namespace Cordial {
namespace {

using DustAndEffects = EngineTest;

TEST_F(DustAndEffects, AHeadSwallowsTheDustInReachOnlyWhileItIsEnabled) {
    SceneObject& head = Build(R"({"DustCleaner": {"enabled": false, "scaleCurve": [[0, 0], [0.5, 1], [1, 0]]}})");
    const SceneObject& near = Build(R"({"extends": "Templates/Props/Dust", "position": [2, 0, 0]})");
    const SceneObject& far = Build(R"({"extends": "Templates/Props/Dust", "position": [5, 0, 0]})");
    // A full second in reach changes nothing while the component is off, so what follows is due to
    // SetEnabled.
    RunFor(1);
    EXPECT_TRUE(near.IsActive());

    head.GetComponent<DustCleaner>()->SetEnabled(true);
    RunFor(0.4f);
    EXPECT_FALSE(near.IsActive());
    EXPECT_TRUE(far.IsActive());
    // Swallowing makes the head swell along scaleCurve, which returns to 0, so the scale must be
    // back at 1 shortly after.
    EXPECT_GT(head.LocalScale().x, 1.1f);
    RunFor(0.3f);
    EXPECT_THAT(head.LocalScale(), IsNear(Vec3(1), 0.001f));
}

TEST_F(DustAndEffects, OnlyTheLatestCallbackHearsThatAnEffectHasDiedOut) {
    auto& effect = *Build(R"({"ParticleSystem": {"loop": true, "rate": 20, "lifetime": 0.5}, "BaseEffect": {}})")
                        .GetComponent<BaseEffect>();
    std::string heard;
    effect.Play([&] { heard += "first"; });
    effect.Play([&] { heard += "second"; });
    RunFor(2);
    effect.Stop();
    // Particles live for 0.5 s, so some are still there 0.2 s after Stop and the callback has to
    // wait. At 0.7 s all are gone.
    RunFor(0.2f);
    EXPECT_EQ(heard, "");
    RunFor(0.5f);
    EXPECT_EQ(heard, "second");

    effect.PlayEffect(Axis::Up, 5);
    // The count is exactly 5 only because the earlier particles have died out.
    EXPECT_EQ(effect.MyEffect->ParticleCount(), 5);
    EXPECT_FALSE(effect.MyEffect->IsEmitting());
}

TEST_F(DustAndEffects, ADryerWithoutASocketIsRefusedAtLoad) {
    Assets::Override("Stages/Dry.json", R"({"extends": "Stages/037-wet-socket", "socketData": []})");
    EXPECT_THAT([] { Assets::Load<StageData>("Stages/Dry"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("a dryer needs a socket")));
}

}  // namespace
}  // namespace Cordial
