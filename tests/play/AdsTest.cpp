/*
 * Plays the game through scripted commands and checks when ads appear and what watching them
 * earns. Most tests launch, play to a point where an ad is due, close it after a chosen time, and
 * then read the level, the coins or the buttons. The waits inside the scripts carry the meaning:
 * closed after 1.9 seconds a video earns nothing, after 2.1 it does. Reinstall wipes the data
 * between runs that must not influence each other.
 */
#include "framework/ads/AdManager.h"
#include "game/ads/MyAdManager.h"
#include "game/ads/RewardButton.h"
#include "game/ads/RewardLoadIcon.h"
#include "platform/services/AdMediationService.h"
#include "platform/services/RemoteConfigService.h"
#include "support/GameTest.h"
#include "support/JournalReader.h"

namespace Cordial {
namespace {

class Ads : public GameTest {
protected:
    void Reinstall(DriverOptions options = {}) {
        // The driver goes before the folder is removed, so that no running game still uses the
        // data being deleted.
        driver.reset();
        Platform::Files().Remove(dataFolder.Location());
        Launch(std::move(options));
    }

    /// Clears a level's four stages, and waits until its buttons are in.
    void ClearLevel() { Play("advance; solve; advance; solve; advance; solve; advance; solve; wait 6"); }

    /// Leaves the clear screen, and tells what came of it within a few seconds.
    std::string AdAfterNext() {
        Play("press Next");
        std::string seen;
        // Looks up to 25 times, 0.2 seconds apart, so for about 5 seconds. The break notice may be
        // gone by the time the ad can be closed, so it is remembered in "seen": the result is
        // "break, ad", "ad", "break, none" or "none".
        for (int i = 0; i < 25 && !CanPress("CloseAd"); ++i) {
            seen = Shows("Ad Break") ? "break, " : seen;
            Play("wait 0.2");
        }
        return seen + (CanPress("CloseAd") ? "ad" : "none");
    }
};

TEST_F(Ads, ASkipNeedsTheWholeVideo) {
    Launch();
    // Closed after 1 second, the video is not complete: the game stays over, and the skip is not
    // offered again.
    Play("advance; wait 10; blunder; wait 1.5; press Skip; wait 1; press CloseAd; wait 0.5");
    EXPECT_EQ(Text("gameState"), "GameOver");
    EXPECT_FALSE(CanPress("Skip"));

    Play("advance; wait 7; blunder; wait 1.5; press Skip; wait 2.1; press CloseAd; wait 0.5");
    EXPECT_EQ(Number("level"), 2);

    // The two times close in on the limit from both sides: 1.9 seconds leaves level 2 in place,
    // 2.1 moves on to level 3.
    for (const auto& [seconds, level] : {std::pair("1.9", 2), std::pair("2.1", 3)}) {
        // Here the skip comes from waiting and not from a failure: it is absent after 19 seconds
        // and can be pressed 2 seconds later.
        Play("advance; down 20 500; up; wait 19");
        EXPECT_FALSE(CanPress("Skip"));
        Play(fmt::format("wait 2; press Skip; wait {}", seconds));
        EXPECT_EQ(driver->State()["buttons"].AsArray().size(), 1U) << "the ad covers the game";
        Play("press CloseAd; wait 0.5");
        EXPECT_EQ(Number("level"), level);
    }
    Play("advance");
    EXPECT_EQ(Number("coins"), 0);
    std::vector<std::string> events = Heard(dataFolder, "app");
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("SkipStage"); });
    // Skip was pressed four times, but two videos were closed early, and those leave no event.
    EXPECT_THAT(events, testing::ElementsAre(R"(SkipStage {"StageID":"1"})", R"(SkipStage {"StageID":"2"})"));
}

TEST_F(Ads, AVideoMultipliesALevelsCoinsAndOneClosedEarlyLeavesThePlainSum) {
    Launch();
    ClearLevel();
    Play("press GetCoin; wait 1; press CloseAd; wait 0.5");
    EXPECT_FALSE(CanPress("GetCoin"));
    Play("press Next; advance");
    const std::int64_t plain = Number("coins");
    // With a plain sum of 0 the tenfold check at the end would hold whatever the video did.
    EXPECT_GT(plain, 0);

    // Starts the second run from empty data, so that its coins can be compared with the first
    // run's sum.
    Reinstall();
    ClearLevel();
    Play("press GetCoin; wait 2.1; press CloseAd; wait 0.5");
    EXPECT_FALSE(CanPress("Next"));
    EXPECT_EQ(Number("coins"), 10 * plain);
}

TEST_F(Ads, TheFirstInterstitialFollowsTheFirstLevelAndTheNextWaitsItsInterval) {
    Launch();
    Play("advance; wait 11");
    ClearLevel();
    EXPECT_FALSE(log.Contains("ad_interstitial_start,"));
    EXPECT_EQ(AdAfterNext(), "break, ad");
    Play("advance; solve; advance; solve; advance");
    // Still 1 after two more solved stages: the interval has not passed, so no second ad was
    // shown.
    EXPECT_EQ(RoverAvizuv::Ads::AdManager::Instance().GetTotalImpressionsOfInterstitials(), 1);

    // The long wait lets the interval run out, and the retry then brings the next ad.
    Play("advance; wait 300; down 20 500; up; wait 0.5; press Retry; wait 1.5");
    EXPECT_TRUE(CanPress("CloseAd"));
    Play("advance; solve");
}

TEST_F(Ads, AnAdBeforeThePanHoldsTheNextStageBack) {
    LaunchTuned(R"({"show_ad_type": "completed_only"})");
    Play("advance; wait 11");
    ClearLevel();
    EXPECT_EQ(AdAfterNext(), "ad");
    // The ad is up while the cleared stage is still the current one. The move to level 5, four
    // stages on from level 1, follows with the next advance.
    EXPECT_EQ(Text("gameState"), "StageClear");
    Play("advance");
    EXPECT_EQ(Number("level"), 5);
}

TEST_F(Ads, TheGameIsPlayedWithoutAdsWithoutConfigurationAndOffline) {
    using namespace Platform;
    // Each entry breaks one thing on the host. The casts are to references, so a service of
    // another kind throws instead of leaving the trouble out unnoticed.
    const Action<Host&> troubles[] = {
        [](Host& host) { dynamic_cast<LocalAdMediation&>(host.Service<AdMediationService>()).failsLoads = true; },
        [](Host& host) { dynamic_cast<LocalAdMediation&>(host.Service<AdMediationService>()).failsShows = true; },
        [](Host& host) {
            dynamic_cast<LocalRemoteConfig&>(host.Service<RemoteConfigService>()).fetchOutcome =
                RemoteConfigService::Outcome::Faulted;
        },
        [](Host& host) { host.device.isNetworkReachable = false; }};
    for (const Action<Host&>& trouble : troubles) {
        SCOPED_TRACE(&trouble - troubles);
        Reinstall({.prepare = [&] { trouble(Runtime::Host()); }});
        Play("advance; wait 11");
        ClearLevel();
        // Compared with the manager's own answer, because not every trouble has to keep a video
        // from loading. What must hold is that the button is offered exactly when there is a
        // video.
        EXPECT_EQ(CanPress("GetCoin"), MyAdManager::Instance().IsRewardVideoLoaded());
        Play("advance; solve");
        EXPECT_EQ(Number("level"), 6);
        // Also passes with no errors at all; any error logged must be about the remote
        // configuration.
        EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("RemoteConfig")));
    }
}

TEST_F(Ads, RewardButtonsWaitForAVideoAndPlayOneAtATime) {
    Launch();
    Play("advance");
    SceneObject& root = Instantiate(*Assets::Make<Template>(Json::Parse(R"({
        "Canvas": {"sortOrder": 100}, "RewardLoadIcon": {"rewardIcon": "Ready", "loadIcon": "Spin", "loadTf": "Spin"},
        "children": [{"name": "Ready", "active": false}, {"name": "Spin"}, {
            "name": "Watch", "extends": "Templates/UI/VideoButton", "children": [{"name": "Loading"}],
            "RewardButton": {"loadingImage": "Loading", "movieImage": "Face/Icon"}}]})")));
    auto& button = *root.GetComponentInChildren<QuarryUtilities::RewardButton>();
    std::string answers;
    button.OnSuccess.AddListener([&] { answers += "yes"; });
    button.OnFailed.AddListener([&] { answers += "no"; });
    // Neither the button nor the icon may be ready yet; the same two are both required once 7
    // seconds have passed.
    EXPECT_FALSE(CanPress("Watch") || root.GetComponent<RewardLoadIcon>()->IsReady());
    Play("wait 7");
    EXPECT_TRUE(CanPress("Watch") && root.GetComponent<RewardLoadIcon>()->IsReady());

    button.OnClick();
    button.OnClick();
    Play("wait 2.1; press CloseAd; wait 0.2; press Watch");
    // Three clicks give two answers, in this order. A second click that failed while the video
    // played would have put "no" first.
    EXPECT_EQ(answers, "yesno");

    // Switching on and straight off again must also stop the pulse that switching on begins. The
    // scale is then watched for 3 seconds, as a leftover pulse would change it.
    button.SetInteractable(true);
    button.SetInteractable(false);
    const Vec3 scale = button.Owner().LocalScale();
    for (int i = 0; i < 30; ++i) {
        Play("wait 0.1");
        ASSERT_EQ(button.Owner().LocalScale(), scale) << "no earlier pulse goes on";
    }
}

}  // namespace
}  // namespace Cordial
