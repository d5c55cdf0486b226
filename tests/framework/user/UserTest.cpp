/*
 * Checks the player's record and the stage scores across launches, with a clock and a device
 * version that the tests set themselves. Stage results given to StageScoreManager also raise the
 * game counts of UserDataManager, so one test reads both. Restart stands for a new launch, after
 * which everything has to come back from storage.
 */
#include "framework/core/RuntimeInitializer.h"
#include "framework/storage/PlayerPrefs.h"
#include "framework/user/StageScoreManager.h"
#include "framework/user/UserDataManager.h"
#include "support/EngineTest.h"

namespace Cordial::RoverAvizuv::User {
namespace {

using namespace std::chrono_literals;
using StageSystem::StageScoreManager;

class UserTest : public EngineTest {
protected:
    // Looked up on each call, so that no reference from before a Restart is used after it.
    static UserDataManager& Player() { return UserDataManager::Instance(); }
    static StageScoreManager& Scores() { return StageScoreManager::Default(); }
};

TEST_F(UserTest, LoginDaysFollowTheCalendar) {
    struct Launch {
        const char* time;
        bool isNew;
        int total;
        int continuous;
    };
    // Calendar days count, not hours: one second after 23:59:59 is a new day, while 02-03 00:01
    // comes barely a day after 02-01 23:59 but skips 02-02, so the run falls back to 1. The last
    // row sets the clock back, which must not count as a login.
    for (const Launch& launch : {Launch{"2030-01-30 12:00:00", true, 1, 1},
                                 {"2030-01-30 23:59:59", false, 1, 1},
                                 {"2030-01-31 00:00:00", true, 2, 2},
                                 {"2030-02-01 23:59:00", true, 3, 3},
                                 {"2030-02-03 00:01:00", true, 4, 1},
                                 {"2030-02-01 08:00:00", false, 4, 1}}) {
        SCOPED_TRACE(launch.time);
        Restart();
        // The clock must be set before the initializer runs, as that is where the login is judged.
        clock->Set(Present(ParseDateTime(launch.time, "yyyy-MM-dd HH:mm:ss")));
        RuntimeInitializer::InitializeBeforeSceneLoad();
        EXPECT_EQ(RuntimeInitializer::IsNewLogin(), launch.isNew);
        EXPECT_EQ(Player().GetTotalLoginDays(), launch.total);
        EXPECT_EQ(Player().GetContinuousLoginDays(), launch.continuous);
    }
    // The last login follows the clock even when it goes back, though the day counts did not move.
    EXPECT_EQ(Player().GetLoginSummary(), "First Login: 2030/01/30 12:00\nLast Login:  2030/02/01 08:00");
}

TEST_F(UserTest, StatisticsScoresAndCoinsSurviveARestart) {
    auto& gems = Player().GetVirtualCoin("gems");
    int changes = 0;
    gems.OnChanged.AddListener([&changes] { ++changes; });
    Player().GetVirtualCoin("stars");
    // Earning 0 and the two refused payments raise no event; only earning 9 and spending 4 do,
    // hence the 2 changes.
    Player().EarnVirtualCoin(gems, 0);
    Player().EarnVirtualCoin(gems, 9);
    EXPECT_FALSE(Player().SpendVirtualCoin(gems, 10));
    EXPECT_FALSE(Player().SpendVirtualCoin(gems, -1));
    EXPECT_TRUE(Player().RegisterParameter("time", 30, BestIs::Least));
    EXPECT_TRUE(Player().RegisterParameter("time", 20, BestIs::Least));
    EXPECT_FALSE(Player().RegisterParameter("time", 25, BestIs::Least));
    EXPECT_TRUE(Player().RegisterScore(40, -2));
    EXPECT_THROW(Player().IncrementContinueCount(-1), std::invalid_argument);
    Scores().StartStage(7);
    Scores().Fail(7);
    Scores().StartStage(7);
    Scores().Success(7, 50, 2);
    // Stage 3 is cleared without a start and still counts as a game. Being the latest clear, it
    // sets LastClearStageID, while the highest stays at 7.
    Scores().Success(3, 0, 0);
    EXPECT_TRUE(Player().SpendVirtualCoin(gems, 4));
    EXPECT_EQ(changes, 2);

    Restart();
    // A newer version and a later time must not replace the values recorded at the first install.
    host.device.version = "2.0.0";
    clock->Advance(48h);
    EXPECT_EQ(ToJson(Player().GetVirtualCoin("gems")).Dump(), R"({"key":"gems","accumulation":9,"current":5})");
    EXPECT_EQ(Player().Data().FirstInstallVersion, "1.0.0");
    EXPECT_EQ(Player().Data().FirstInstallTime, "1893499200");
    EXPECT_EQ(Player().GetTotalGames(), 4);
    EXPECT_EQ(Player().GetTotalClearedGames(), 2);
    EXPECT_EQ(Player().GetTotalContinues(), 2);
    EXPECT_EQ(Player().GetCurrentGames(), 0);
    // The 50 points of stage 7 stay in the stage's own record; the player's best comes from
    // RegisterScore.
    EXPECT_EQ(Player().GetBestScore(), 40);
    EXPECT_EQ(Player().GetBestValue("time"), 20);
    // The total takes in the refused value as well: 30 + 20 + 25.
    EXPECT_EQ(Player().GetTotalValue("time"), 75);
    EXPECT_EQ(Scores().LastClearStageID(), 3);
    EXPECT_EQ(Scores().MaxClearStageID(), 7);
    EXPECT_EQ(Storages::KeyValueStore::Get("Normal.Normal.Til0").GetString("7"),
              R"({"playCount":2,"clearCount":1,"lastScore":50,"lastContinueCount":2,"totalScore":50,)"
              R"("totalContinueCount":2,"bestScore":50,"isStartStageCalled":false})");
}

TEST_F(UserTest, FirstClearSetsTheBestScoreAndIsNeverBetter) {
    Scores().StartStage(99);
    // The stage has been started but never cleared, so there is nothing to divide by, and the
    // average must be 0.
    EXPECT_EQ(Present(Scores().GetScoreSet(99)).AverageScore(), 0);
    EXPECT_FALSE(Scores().Success(99, 10));
    EXPECT_TRUE(Scores().Success(99, 11));

    auto timed = StageSystem::StageScoreManagers::CreateLowerIsBetter("Timed");
    timed.StartStage(100);
    // With nothing to compare against, 30 becomes the best but is not reported as better. Then 20
    // beats it and 25 does not.
    EXPECT_FALSE(timed.Success(100, 30));
    EXPECT_TRUE(timed.Success(100, 20));
    EXPECT_FALSE(timed.Success(100, 25));
    EXPECT_EQ(timed.GetBestScore(100), 20);
    // Only one start was called; each further Success counts a play of its own.
    EXPECT_EQ(Present(timed.GetScoreSet(100)).playCount, 3);
    EXPECT_TRUE(host.files->Exists(host.dataFolder / "ObjectStorage/Timed.Timed.Til100"));
}

TEST_F(UserTest, UnreadableRecordsStartOver) {
    // One field of the wrong type discards the whole record, so the count below is 1 and not 6. It
    // must be stored before the first use of the player's data.
    IOUtility::PlayerPrefs::SaveEncryptedString("UserData", R"({"TotalGames":5,"VirtualCoins":7})");
    Scores().GetStore(1).Set("1", "{");
    Scores().Fail(1);
    EXPECT_THAT(log.TakeErrors(), testing::SizeIs(2));
    EXPECT_EQ(Player().GetTotalGames(), 1);
    EXPECT_EQ(Present(Scores().GetScoreSet(1)).playCount, 1);
}

}  // namespace

}  // namespace Cordial::RoverAvizuv::User
