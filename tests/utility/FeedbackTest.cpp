/*
 * Checks sound, particles, vibration, master volume and difficulty tuning. The managers act over
 * time, so a test starts an effect, runs the clock past its length and looks at what is left in
 * the scene. Switches and volumes live in the stored preferences, which outlast a settings object
 * and a restart. Sound sources and particle effects are reused, so several tests look for traces
 * of an earlier use.
 */
#include "engine/assets/Preferences.h"
#include "platform/services/VibratorService.h"
#include "support/EngineTest.h"
#include "utility/difficulty/LevelAdjuster.h"
#include "utility/feedback/AudioManager.h"
#include "utility/feedback/ParticleManager.h"
#include "utility/feedback/VibrationCreator.h"
#include "utility/settings/MasterVolumeSettings.h"

namespace Cordial::QuarryUtilities {

namespace {

using testing::SizeIs;

class FeedbackTest : public EngineTest {
protected:
    // Sources back in the pool are not found, so the size tells how many are still in use.
    static std::vector<SoundEffect*> BusySources() { return Scene::Current().FindComponents<SoundEffect>(); }
};

TEST_F(FeedbackTest, EffectsOverlapFollowTheStoredSwitchAndReturnToThePool) {
    AudioManager::Instance()->PlayOneShot("Tap", 0.2f);
    AudioManager::Instance()->SetEnable(false);
    // A manager that is switched off still takes a source, but plays it at volume 0.
    AudioManager::Instance()->PlayOneShot("Tap", 0.2f);
    ASSERT_THAT(BusySources(), SizeIs(2));
    EXPECT_EQ(BusySources()[0]->Volume(), 0.2f);
    EXPECT_EQ(BusySources()[1]->Volume(), 0);
    RunFor(AudioManager::GetAudioClip("Tap")->Length() + 0.1f);
    EXPECT_THAT(BusySources(), SizeIs(0));

    Restart();
    EXPECT_FALSE(AudioManager::Instance()->IsAvailable());
}

TEST_F(FeedbackTest, ASourceThatLoopedDoesNotLoopForItsNextUser) {
    AudioManager& audio = *AudioManager::Instance();
    SoundEffect* fan = audio.GetSoundEffect("Fan");
    fan->SetIsLoop(true);
    fan->Play();
    audio.ReturnSoundEffect(fan);
    // The pool has to hand back the same source here, or the loop check below would say nothing
    // about reuse.
    ASSERT_EQ(audio.GetSoundEffect("Mixer"), fan);
    EXPECT_FALSE(fan->IsLoop());
}

TEST_F(FeedbackTest, MissingClipsAndEffectsAreLoggedEachTimeAndSkipped) {
    AudioManager::Instance()->PlayOneShot("Nothing");
    AudioManager::Instance()->PlayBGM("Nothing");
    ParticleManager::Instance()->PlayOneShot("Nothing", Vec3(0));
    EXPECT_EQ(ParticleManager::Instance()->Play("Nothing", Vec3(0), 1.0f), nullptr);
    // Four calls give four errors although both sound calls name the same clip: a failed lookup is
    // reported anew, and no source stays taken.
    EXPECT_THAT(log.TakeErrors(), SizeIs(4));
    EXPECT_THAT(BusySources(), SizeIs(0));
}

TEST_F(FeedbackTest, TheMasterVolumeScalesAndMutesTheOthers) {
    // The value set through this short-lived object reaches the next one by way of the
    // preferences: 0.8 * 0.5 = 0.4. Muting turns the result to 0 but leaves the stored 0.8.
    MasterVolumeSettings().SetMasterVolume(0.5f);
    MasterVolumeSettings settings;
    settings.SetMasterBGMVolume(0.8f);
    EXPECT_FLOAT_EQ(settings.MasterBGMVolume(), 0.4f);
    settings.SetIsMuteMasterVolume(true);
    EXPECT_EQ(settings.MasterBGMVolume(), 0);
    EXPECT_EQ(Preferences::Current().GetFloat("MasterBGMVolume"), 0.8f);
}

TEST_F(FeedbackTest, ABurstIsSharedKeepsItsColoursAndIsMadeAgainWhenItsParentTookIt) {
    Assets::Override("Particles/Pop.json", R"({"ParticleSystem": {"duration": 0.5}, "MomentParticle": {},
        "children": [{"name": "Sparks", "ParticleSystem": {}, "MomentParticle": {"burstCount": 10}}]})");
    ParticleManager& manager = *ParticleManager::Instance();
    SceneObject& parent = Build("{}");
    manager.PlayOneShot("Pop", Vec3(0), Colors::Red);
    manager.PlayOneShot("Pop", Vec3(1, 2, 3), &parent);
    const Ref<MomentParticle> burst = manager.GetMomentParticle("Pop");
    // Both calls emit from one shared burst: 2 * 30 by default at the root and 2 * 10 from
    // burstCount in the child. The red of the first call does not stay in startColors.
    EXPECT_EQ(burst->GetParticleSystem().ParticleCount(), 60);
    EXPECT_EQ(burst->Particles().at(1)->GetParticleSystem().ParticleCount(), 20);
    EXPECT_EQ(burst->GetParticleSystem().startColors, std::vector{Colors::White});
    EXPECT_EQ(burst->Owner().Parent(), &parent);
    // Past its duration of 0.5 s the burst goes back under the manager. In the second half the
    // parent is destroyed before that, the burst goes with it, and the next call has to build a
    // new one.
    RunFor(0.6f);
    EXPECT_EQ(burst->Owner().Parent(), &manager.Owner());

    manager.PlayOneShot("Pop", Vec3(0), &parent);
    parent.Destroy();
    RunFor(0.6f);
    ASSERT_FALSE(burst);
    manager.PlayOneShot("Pop", Vec3(0));
    EXPECT_EQ(manager.GetMomentParticle("Pop")->GetParticleSystem().ParticleCount(), 30);
}

TEST_F(FeedbackTest, EveryBurstOfThePuzzleEmits) {
    for (const char* name : {"FitEff", "CoinGetEff", "ef_coin_get_single", "CompleteEff", "RocketMuzzleFire",
                             "SpikyExplosionFire", "ClashRumbaEff"}) {
        ParticleManager::Instance()->PlayOneShot(name, Vec3(0));
        EXPECT_GT(ParticleManager::Instance()->GetMomentParticle(name)->GetParticleSystem().ParticleCount(), 0) << name;
    }
}

TEST_F(FeedbackTest, APooledEffectIsPlacedInItsParentAndSwitchedOffButNotReturned) {
    Assets::Override("Particles/Glow.json",
                     R"({"ObjectPool": {}, "children": [{"name": "Glow", "active": false, "PoolMonoBehaviour": {}}]})");
    SceneObject& parent = Build(R"({"position": [10, 0, 0]})");
    const PoolMonoBehaviour* glow = ParticleManager::Instance()->Play("Glow", Vec3(1, 0, 0), 0.5f, &parent);
    EXPECT_EQ(glow->Owner().Position(), Vec3(11, 0, 0));
    RunFor(0.6f);
    EXPECT_FALSE(glow->Owner().IsActive());
    // The copy was switched off after 0.5 s but not given back, so the pool has to supply another.
    EXPECT_NE(ParticleManager::Instance()->Play("Glow", Vec3(0)), glow);
}

TEST_F(FeedbackTest, PatternsVibrateOnTheirTicks) {
    auto& motor = host.Provide<Platform::VibratorService>(std::make_shared<Platform::RecordingVibrator>());
    MyVibrationManager& manager = MyVibrationManager::Instance();
    manager.SetPatternHost(Build("{}").AddComponent<PoolMonoBehaviour>());
    const auto ticksOf = [&](std::string_view pattern) {
        std::vector<int> ticks;
        manager.VibrateCustomVibrate(pattern);
        for (int tick = 0; tick < 40; ++tick, Tick()) {
            // Notes the tick once for each vibration since the last look and empties the record.
            // The look comes before Tick, so 0 means during the call itself.
            ticks.insert(ticks.end(), std::exchange(motor.vibrations, {}).size(), tick);
        }
        return ticks;
    };
    // The entry after a vibration is read a tick later, so 1,f3,1 fires at 0 and at 1 + 3 = 4. An
    // entry with t waits in seconds: 0.5 s is 30 ticks. Empty and unreadable entries add no wait.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"0,,2", {0, 1}}, {"", {}}, {"1,f3,1", {0, 4}}, {"t0.5,9", {30}}, {"tx,f,x1", {0}}};
    for (const auto& [pattern, expected] : cases) {
        EXPECT_EQ(ticksOf(pattern), expected) << pattern;
        EXPECT_FALSE(VibrationCreator::Instance().IsPlaying);
    }

    manager.SetEnable(false);
    EXPECT_THAT(ticksOf("0,2"), SizeIs(0));
    // A repeated f0 asks for no wait, yet ticksOf has to return, so the pattern must let go of the
    // tick between rounds. It is still playing after 40 ticks.
    VibrationCreator::Instance().IsRepert = true;
    ticksOf("f0");
    EXPECT_TRUE(VibrationCreator::Instance().IsPlaying);
}

TEST_F(FeedbackTest, TuningValuesStepTowardsTheirLimits) {
    Build(R"({"tag": "GameController", "LevelAdjuster": {
        "intAdjustmentValuesByScore": [
            {"name": 0, "firstValue": 10, "limitValue": 20},
            {"name": 1, "firstValue": 10, "limitValue": 20, "magnification": 2.9, "magnificationType": "addition"},
            {"name": 2, "firstValue": 100, "limitValue": 50, "magnification": 0.5}],
        "adjustmentValuesByGameTime": [{"name": 3, "firstValue": 1, "limitValue": 2, "magnification": 1.5}]}})");
    LevelAdjuster& adjuster = *LevelAdjuster::Instance();
    adjuster.Init();
    adjuster.SetScore(35);
    // A score of 35 counts as three steps. Name 1 drops the fraction at each step, 10, 12, 14, 16,
    // where adding 3 * 2.9 at once would lead to 18. Name 2 falls from 100 to 50 and is held there
    // by its limit, and an unknown name gives 0.
    for (const auto& [name, expected] : {std::pair{0, 13}, {1, 16}, {2, 50}, {9, 0}}) {
        EXPECT_EQ(adjuster.GetInt(AdjustmentValueName{name}), expected) << name;
    }
    RunFor(1.1f);
    // One step has passed, 1 * 1.5. The next would give 2.25 and is cut to the limit of 2.
    EXPECT_EQ(adjuster.GetFloat(AdjustmentValueName{3}), 1.5f);
    RunFor(3);
    EXPECT_EQ(adjuster.GetFloat(AdjustmentValueName{3}), 2);
}

}  // namespace

}  // namespace Cordial::QuarryUtilities
