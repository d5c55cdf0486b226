/*
 * Plays the island part of the game through the driver: buying and raising buildings, collecting
 * payouts, watching videos for bonuses, and moving the camera. Visit starts the game, waits and
 * opens the island; tests then press buttons by name or touch plots, and compare coins, texts and
 * plot levels. Saves carry over from one Visit to the next within a test, which is how the tests
 * on payouts and interrupted animations see what was stored. State that would take long to play
 * for is written into the saves by a prepare action before the game starts. Two checks at the end
 * cover the upgrade tables and the payout arithmetic without touching the screen.
 */
#include "engine/render/Camera.h"
#include "framework/ads/AdManager.h"
#include "framework/storage/PlayerPrefs.h"
#include "island/ZarodivaManager.h"
#include "island/economy/Currencies.h"
#include "island/economy/UpgradeSettings.h"
#include "island/plots/ZarodivaBuilding.h"
#include "island/screens/HeaderPanel.h"
#include "island/screens/UpgradePanel.h"
#include "island/support/ZarodivaAnalyticsManager.h"
#include "island/view/ZarodivaIslandManager.h"
#include "support/GameTest.h"

#include <numeric>

namespace Cordial::Zarodiva {
namespace {

using namespace std::chrono_literals;
using RoverAvizuv::StageSystem::StageScoreManager;
using RoverAvizuv::Storages::KeyValueStore;
using RoverAvizuv::User::UserDataManager;

// The lowest level with the island button; the first test shows that it is still missing one level
// earlier.
constexpr int FirstVisitLevel = 5;

/// A player who has cleared the first level, on the way to the island.
class Island : public GameTest {
protected:
    // Replaces any level the caller has set. Options left out, such as coins, keep what an earlier
    // Visit in the same test has saved.
    void Visit(DriverOptions options) {
        options.level = FirstVisitLevel;
        Launch(std::move(options));
        Play("advance; wait 8");  // Long enough for a video to load.
        Enter();
    }

    // Needs the main screen with the Island button in reach. The waits on both sides let the
    // screens finish moving, so that the next press lands.
    void Enter() { Play("wait 0.6; press Island; until scene Zarodiva; wait 0.6"); }

    /// Lays out the saved buildings from the first plot on, each with a payout that is long overdue.
    static Action<> Built(std::vector<int> levels, int bonusLevel = 0) {
        // Captures by value, since the action runs during the launch, after the arguments are
        // gone. Plot ids start at 1 and the vector at 0, hence id - 1; the one bonus level goes to
        // each plot listed.
        return [=] {
            for (size_t id = 1; id <= levels.size(); ++id) {
                KeyValueStore::Get("DefaultKVS").Set(fmt::format("square_{}_building_level", id), levels[id - 1]);
                KeyValueStore::Get("DefaultKVS").Set(fmt::format("square_{}_bonus_level", id), bonusLevel);
                RoverAvizuv::IOUtility::PlayerPrefs::SaveEncryptedString(fmt::format("TimerManager_Zarodiva_{}", id),
                                                                         "1");
            }
        };
    }

    static ZarodivaSquare& Plot(int id) { return *ZarodivaManager::Instance().GetZarodivaSquare(id); }
    static float CameraX() { return Camera::Main()->Owner().LocalPosition().x; }

    // Touches a point beside the plot's origin, which has to be on screen: a plot further along
    // needs a Swipe first.
    void TapPlot(int id) {
        driver->Down(Camera::Main()->WorldToScreenPoint(Plot(id).Owner().Position() + Vec3(-2, 1, 0)));
        Play("up; wait 0.6");
    }

    /// Over the sea, in ten ticks.
    void Swipe(float from, float to) {
        // The finger lifts straight after its last move, so the camera still has speed and glides
        // on. Wait before relying on a position.
        driver->Down({from, 820});
        for (int step = 1; step <= 10; ++step) {
            driver->Move({Lerp(from, to, static_cast<float>(step) / 10), 820});
        }
        driver->Up();
    }

    // Looks the name up among the buttons the driver reports, so a button that exists but is not
    // reported counts as out of reach.
    bool Reaches(std::string_view name) const {
        const Json buttons = driver->State()["buttons"];
        return std::ranges::any_of(buttons.AsArray(),
                                   [&](const Json& button) { return button["name"].AsString() == name; });
    }
};

TEST_F(Island, OpensAfterTheFirstLevelAndOnlyWhenSwitchedOn) {
    Launch({.level = FirstVisitLevel - 1});
    Play("advance; wait 1");
    EXPECT_FALSE(Reaches("Island"));
    LaunchTuned(R"({"is_available_zarodiva": false})", {.level = FirstVisitLevel});
    Play("advance; wait 1");
    EXPECT_FALSE(Reaches("Island"));
}

TEST_F(Island, OneLevelsCoinsBuyAndRaiseABuildingAndWhatIsLeftGoesBackToThePuzzle) {
    Visit({.coins = 50});
    EXPECT_TRUE(driver->State()["gameState"].IsNull());
    EXPECT_TRUE(Shows("50") && Shows("Build!"));
    TapPlot(1);
    Play("press Build; wait 2.5");
    // The first level costs 20 of the 50 coins.
    EXPECT_EQ(Plot(1).BuildingLevel(), 1);
    EXPECT_EQ(Number("coins"), 30);
    EXPECT_FALSE(Shows("Build!"));

    // The second level costs 22 and leaves 8 coins, too few for the third, so the last press only
    // brings the message.
    Play("press Build; wait 2.5; press Build; wait 0.5");
    EXPECT_TRUE(Shows("2 / 20") && Shows("Not enough coins"));
    TapPlot(1);
    // The payout at level 2 is 12, which makes 8 + 12 = 20. The second press comes 0.1 s later and
    // must add nothing, as the countdown has started again.
    Play("press Payout; wait 0.1; press Payout; wait 1.1");
    EXPECT_TRUE(Shows("20") && Shows("00:03:58"));
    const auto& sent = RoverAvizuv::Analytics::AnalyticsManager::Instance().GetSentEventNames();
    EXPECT_THAT(sent, testing::IsSupersetOf({"ZarodivaUpgradeBuilding", "ZarodivaGetCoin"}));

    Play("advance");
    EXPECT_EQ(Text("scene"), "Main");
    EXPECT_TRUE(Shows("20"));
    Play("solve");
}

TEST_F(Island, APlotStaysLockedUntilTheOneBeforeItIsFinished) {
    // Level 19 is one short of the 20 that finish a building, so plot 2 is locked despite the 5000
    // coins.
    Visit({.coins = 5000, .prepare = Built({19})});
    // Brings plot 2 within reach of a tap; the wait lets the glide run out before its screen
    // position is taken.
    Swipe(400, 300);
    Play("wait 2");
    TapPlot(2);
    ASSERT_EQ(UpgradePanel::Instance().CurrentSquareID, 2);
    EXPECT_FALSE(Reaches("Build") || Reaches("Decorate"));
    EXPECT_FALSE(Plot(2).zarodivaBuilding->CanUpgrade());

    Visit({.prepare = Built({20})});
    Play("press CanUpgrade; wait 0.6; press Build; wait 2.5");
    EXPECT_EQ(Plot(2).BuildingLevel(), 1);
}

TEST_F(Island, ABonusNeedsTheWholeVideo) {
    Visit({.prepare = Built({11})});
    TapPlot(1);
    // Closed after 1 s the video earns nothing, closed after 2.1 s it does. The 12 s between give
    // the next video time to load.
    Play("press Decorate; wait 1; press CloseAd; wait 12");
    EXPECT_EQ(Plot(1).BonusLevel(), 0);
    Play("press Decorate; wait 2.1; press CloseAd; wait 3");
    EXPECT_TRUE(Shows("1 / 5"));
    TapPlot(1);
    Play("press Payout");
    // Level 11 pays 30, and the first bonus level adds a tenth: 33.
    EXPECT_EQ(Number("coins"), 33);
}

TEST_F(Island, StarsFillTheGaugeLevelByLevelAndCountOnPastTheLast) {
    const int all = std::reduce(HeaderPanel::StarExps.begin(), HeaderPanel::StarExps.end());
    // Building level 1 earns 5 stars on top of those given. 17 + 5 = 22 fills the first gauge of
    // 20 and leaves 2 of 120. One short of the sum of the gauges plus 5 is 4 past it, shown as
    // 20264 of 20260 at level 11, with no further level to move to.
    const std::tuple<int, const char*, const char*> cases[] = {{17, "2", " 2 / 120 "},
                                                               {all - 1, "11", " 20264 / 20260 "}};
    for (const auto& [stars, level, progress] : cases) {
        Visit({.coins = 50, .prepare = [stars] {
                   // Clears the building left from the round before, so that plot 1 can be built
                   // again and earn its stars.
                   KeyValueStore::Get("DefaultKVS").RemoveAll();
                   auto& coin = UserDataManager::Instance().GetVirtualCoin("ZarodivaStar");
                   // Earning the difference brings the balance to exactly the wanted number,
                   // whatever it was.
                   UserDataManager::Instance().EarnVirtualCoin(coin, stars - coin.Current);
               }});
        TapPlot(1);
        Play("press Build; wait 2.5");
        EXPECT_TRUE(Shows(level) && Shows(progress)) << driver->State()["texts"].Dump();
    }
}

TEST_F(Island, CollectAllPaysEveryBuildingOnceOrTwiceAfterAVideo) {
    // The payouts of a building at level 20 on plot 1 and one at level 1 on plot 2.
    constexpr int Ready = 48 + 15;
    Visit({.prepare = Built({20})});
    // One building with a payout is not enough for the button; it takes two.
    EXPECT_FALSE(Reaches("CollectAll"));
    Visit({.prepare = Built({20, 1})});
    Play("press CollectAll; wait 0.1");
    EXPECT_EQ(Number("coins"), Ready);
    EXPECT_FALSE(Reaches("CollectAll"));

    // Coins are set back to 0, because the 63 just collected would otherwise carry over.
    Visit({.coins = 0, .prepare = Built({20, 1})});
    Play("press CollectDouble; wait 1; press CloseAd; wait 12");
    // Giving up the video pays nothing, and the payouts stay ready for the second try.
    EXPECT_EQ(Number("coins"), 0);
    Play("press CollectDouble; wait 2.1; press CloseAd; wait 1");
    EXPECT_EQ(Number("coins"), 2 * Ready);
}

TEST_F(Island, APayoutRipensWhileTheGameIsAwayAndPaysOneCycle) {
    const DateTime start = DriverOptions().now;
    Visit({.prepare = Built({11})});
    Play("press Payout");
    // The first payout brought 30. After 21 minutes the next is not ripe, so the press adds
    // nothing. 72 hours later one cycle is paid, not all that would have fitted in, and the second
    // press is in vain. The 1400 s of suspension, a little over 23 minutes, ripen one more.
    Visit({.now = start + 21min});
    Play("press Payout");
    EXPECT_EQ(Number("coins"), 30);
    Visit({.now = start + 72h});
    Play("press Payout; wait 1; press Payout");
    EXPECT_EQ(Number("coins"), 60);
    Play("suspend 1400; wait 0.5; press Payout");
    EXPECT_EQ(Number("coins"), 90);
}

TEST_F(Island, TheCameraGlidesAndStaysWithinTheOpenIslands) {
    // Pairs of the last cleared stage and the furthest camera position: 39 is just below the step
    // to the second island, 40 just on it.
    for (const auto& [cleared, limit] : {std::pair{39, 50.0f}, {40, 150.0f}, {80, 250.0f}}) {
        Visit({.prepare = [cleared] { StageScoreManager::Default().SetLastClearStageID(cleared); }});
        Swipe(300, 250);
        const float released = CameraX();
        Play("wait 3");
        // A swipe of 50 pixels lets the camera travel about 5.4 units after the finger has gone.
        EXPECT_NEAR(CameraX() - released, 5.4f, 0.3f);

        for (int swipes = 0; swipes < 14; ++swipes) {
            Swipe(500, 40);
        }
        EXPECT_NEAR(CameraX(), limit, 2);
        Play("wait 3");
        // The limit can be reached while swiping, but at rest the camera springs back to 20 units
        // short of it.
        EXPECT_NEAR(CameraX(), limit - 20, 0.1f);
    }
    for (int swipes = 0; swipes < 14; ++swipes) {
        Swipe(40, 500);
    }
    EXPECT_NEAR(CameraX(), -50, 2);
}

TEST_F(Island, TheBonusButtonFollowsTheVideoBesideAFinishedBuildingToo) {
    // Does without Visit and its 8 s wait, because the test needs to open the panel before a video
    // has loaded.
    Launch({.level = FirstVisitLevel, .prepare = Built({20})});
    Play("advance");
    Enter();
    TapPlot(1);
    const SceneObject& video = *UpgradePanel::Instance().Owner().Find("Garden/Slot/Decorate/Offer/Video");
    const auto& ads = RoverAvizuv::Ads::AdManager::Instance();
    ASSERT_FALSE(ads.IsRewardBasedVideoLoaded());
    EXPECT_FALSE(video.IsActive());
    // The panel stays open during the wait, so the button has to appear without the plot being
    // tapped again.
    Play("wait 8");
    ASSERT_TRUE(ads.IsRewardBasedVideoLoaded());
    EXPECT_TRUE(video.IsActive());
}

TEST_F(Island, TouchesDuringALevelUpNeitherDragNorChooseAnotherPlot) {
    Visit({.coins = 500, .prepare = Built({1})});
    TapPlot(1);
    Play("press Build; wait 0.6");
    EXPECT_FALSE(Reaches("Back"));
    Play("press CanUpgrade; wait 0.4");
    EXPECT_TRUE(UpgradePanel::Instance().IsEffecting);
    const float x = CameraX();
    // The finger goes down while the level-up is running and moves 3 s later. A touch that began
    // during the effect must not drag the camera, even then.
    Play("down 400 820; wait 3; move 100 820; up; wait 1");
    EXPECT_FLOAT_EQ(CameraX(), x);
}

TEST_F(Island, DamagedSavesAreBroughtIntoRange) {
    Visit({.prepare = [] {
        // Built writes the timer of plot 1 as well, so the extreme value, the largest signed
        // 64-bit number, has to be saved after it.
        Built({99, -3}, 99)();
        RoverAvizuv::IOUtility::PlayerPrefs::SaveEncryptedString("TimerManager_Zarodiva_1", "9223372036854775807");
    }});
    EXPECT_TRUE(Plot(1).IsMaxBuildingLevel() && Plot(1).IsMaxBonusLevel());
    EXPECT_EQ(Plot(2).BuildingLevel(), 0);
    EXPECT_TRUE(Plot(1).zarodivaBuilding->CoinEarnable);
}

TEST_F(Island, LeavingInTheMiddleOfAnAnimationLosesNothing) {
    Visit({.coins = 50});
    TapPlot(1);
    Play("press Build; wait 0.3");
    Visit({});
    // The new level and its 5 stars have to be saved at the press, not when the animation ends,
    // since the game starts anew only 0.3 s later.
    EXPECT_EQ(Plot(1).BuildingLevel(), 1);
    EXPECT_EQ(ZarodivaStarManager::Instance().Star(), 5);

    TapPlot(1);
    // Confetti is in the air, and the sheet's timer for the collect panel is running.
    Play("press Build; wait 2.35; down 400 820; up; press Back; until scene Main; wait 4; advance");
    Enter();
    Play("press Payout; press Back; advance");
    // Two levels for 20 and 22, then one payout of 12 at level 2.
    EXPECT_EQ(Number("coins"), 50 - 20 - 22 + 12);
}

TEST_F(Island, RoundTripsLeaveNothingBehind) {
    Visit({});
    const auto roundTrip = [this] {
        Play("advance");
        Enter();
        return Number("objects");
    };
    // The first trip sets the measure, so objects that are created once and kept do not count as
    // left behind. 50 more trips must end on exactly the same number.
    const std::int64_t objects = roundTrip();
    for (int trips = 1; trips < 50; ++trips) {
        roundTrip();
    }
    EXPECT_EQ(roundTrip(), objects);
}

TEST_F(Island, TheTablesStayWithinTheStarGaugeAndTheCountdown) {
    Visit({});
    int stars = 0;
    for (const auto& plot : ZarodivaManager::Instance().ZarodivaSquares) {
        for (const auto& row : plot->BuildingUpgradeSettings().BuildingUpgradeSettings()) {
            stars += row.EarnStar;
            // Keeps each payout time below 24 hours, so that the hours of the countdown do not
            // pass 23.
            EXPECT_LT(row.EarnMinute, 24 * 60);
        }
        for (const auto& row : plot->BonusUpgradeSettings().BonusUpgradeSettings()) {
            stars += row.EarnStar;
        }
    }
    // Even with each row of both tables bought on each plot, the stars must not fill the last
    // gauge.
    EXPECT_LT(stars, std::reduce(HeaderPanel::StarExps.begin(), HeaderPanel::StarExps.end()));
}

TEST(Payout, RoundsDownAndSaturates) {
    // 30 with 25 percent added is 37.5, cut to 37. In the last case the result equals
    // 2,147,483,647 / 100 rounded down: the product is held at the largest 32-bit value before the
    // division.
    EXPECT_EQ(ZarodivaBuilding::Payout(30, 25), 37);
    EXPECT_EQ(ZarodivaBuilding::Payout(8, 50), 12);
    EXPECT_EQ(ZarodivaBuilding::Payout(2'000'000'000, 50), 21'474'836);
}

}  // namespace
}  // namespace Cordial::Zarodiva
