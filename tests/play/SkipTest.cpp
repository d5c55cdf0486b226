#include "engine/assets/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStack.h"
#include "engine/ui/UiSystem.h"
#include "game/bonus/BonusTimeManager.h"
#include "game/challenge/ChallengeManager.h"
#include "game/loop/MyGameManager.h"
#include "game/stage/StageData.h"
#include "game/stage/StageGenerator.h"
#include "support/GameTest.h"
#include "support/JournalReader.h"

namespace Cordial {
namespace {

constexpr const char* WatchVideo = "wait 2.1; press CloseAd; wait 0.5";
constexpr std::int64_t SkipTicks =
    std::int64_t{20} * Time::TicksPerSecond;  ///< Into a stage, when the skip starts to come in.

/// How the stage is played.
enum class Way { Normal, Challenge, BonusTime, Race };

GameState State() {
    return MyGameManager::Instance()->CurrentState;
}

/// Notes, tick by tick, when the stage is begun and ends, and when the in-game screen's skip shows or can be reached.
class SkipWatch {
public:
    explicit SkipWatch(Driver& driver)
        : skip(*Ref(Scene::Current().FindObject("InGame", Search::All))->Find("Container/Skip")) {
        driver.ticked.AddListener(listening, [this] { Look(); });
    }

    static constexpr std::int64_t Never = -1;
    std::int64_t begun = Never;  ///< The first tick in play.
    std::int64_t ended = Never;  ///< The first tick after it, cleared or lost.
    bool isSkipped = false;      ///< Whether it ended as a skip.
    std::vector<std::int64_t> seenAfterEnd;
    std::vector<std::int64_t> reachedAfterEnd;

private:
    void Look() {
        const std::int64_t tick = Time::Tick();
        if (begun == Never && State() == GameState::InGame) {
            begun = tick;
        }
        if (begun != Never && ended == Never && (State() == GameState::StageClear || State() == GameState::GameOver)) {
            ended = tick;
            isSkipped = MyGameManager::Instance()->IsSkipStage;
        }
        if (ended == Never) {
            return;
        }
        const UiStack stack = UiSystem::Current().Stack();
        if (stack.Shows(skip)) {
            seenAfterEnd.push_back(tick - ended);
        }
        if (stack.Reaches(skip)) {
            reachedAfterEnd.push_back(tick - ended);
        }
    }

    const SceneObject& skip;
    Object listening;
};

class Skip : public GameTest {
protected:
    static constexpr int Coins = 185;

    /// Launches a new player on that window and plays on until a stage of that level stands ready, played that way: the
    /// first stage of a challenge, whatever the level; bonus time begun at the end of the level before; a race begun at
    /// the end of level 12. Any stage but a challenge's is `stage`, when one is given.
    void Reach(glm::ivec2 window, Way way, int level, const std::string& stage) {
        const int levelBefore = (level - 1) / MyGameManager::MaxStageIndex * MyGameManager::MaxStageIndex;
        const std::array launchedAt{level, 9, levelBefore, 12};
        driver.reset();
        for (const auto& save : std::filesystem::directory_iterator(dataFolder.Location())) {
            std::filesystem::remove_all(save);
        }
        LaunchTuned(R"({"bonus_time_interval": 1, "bonus_time_length": 900})",
                    {.game = {.width = window.x, .height = window.y},
                     .level = launchedAt.at(static_cast<size_t>(way)),
                     .coins = Coins,
                     .stage = stage});
        Play("advance");
        if (way == Way::Challenge) {
            Play(fmt::format("wait 3; press Challenges; wait 1; press Challenge1; {}; advance", WatchVideo));
            ASSERT_TRUE(ChallengeManager::Instance()->IsChallengeMode);
            return;
        }
        if (way != Way::Normal) {
            Play("solve");
            ToTheLevelsEnd();
            Play("press Next");
        }
        if (way == Way::BonusTime) {
            driver->WaitUntil([this] { return CanPress("StartBonusTime"); }, 10, "the offer of bonus time");
            Play("press StartBonusTime");
            ASSERT_TRUE(BonusTimeManager::Instance()->IsBonusTime());
        }
        if (way == Way::Race) {
            Play("wait 5");
            ASSERT_TRUE(Shows("New race started!"));
        }
        Play("advance");
        if (way == Way::Race) {
            ASSERT_TRUE(CanPress("RaceGauge")) << "the race runs";
        }
        while (Number("level") < level) {
            Play("solve; advance");
        }
        ASSERT_EQ(Number("level"), level);
    }

    /// Touches the floor beside the stage's things, which begins it.
    void Begin() { Play("down 2 2; up"); }

    /// Plays the standing stage's recorded solution or mistake.
    void End(bool isLost) { Play(isLost ? "blunder" : "solve"); }

    /// Plays the standing stage's recorded solution up to its last move, which leaves a device to finish charging.
    void PlaySolution() {
        for (const std::string& line : StageGenerator::Instance()->CurrentStage->solution) {
            Play(line);
        }
    }

    /// Ticks on until that tick has been run.
    void WaitFor(std::int64_t tick) {
        if (const std::int64_t ticks = tick - Number("tick"); ticks > 0) {
            driver->Wait(static_cast<float>(ticks) / Time::TicksPerSecond);
        }
    }

    std::vector<std::string> SkipsHeard() const {
        std::vector<std::string> events = Heard(dataFolder, "app");
        std::erase_if(events, [](const std::string& event) { return !event.starts_with("SkipStage"); });
        return events;
    }
};

std::string_view NameOf(Way way) {
    static constexpr std::array Names{"normal play", "a challenge", "bonus time", "a race"};
    return Names.at(static_cast<size_t>(way));
}

TEST_F(Skip, IsGoneAndOutOfReachFromTheTickOfAClearOrAGameOver) {
    struct Case {
        glm::ivec2 window;
        Way way;
        int level;
        const char* stage;
        bool isLost;
        float endsAt;  ///< Seconds after the skip has begun to come in; below 0 before, up to 0.5 as it slides in.
    };
    for (const auto [window, way, level, stage, isLost, endsAt] : {
             Case{{540, 960}, Way::Normal, 1, "", false, 1},
             Case{{1920, 1080}, Way::Normal, 1, "", false, 1},
             Case{{1080, 1920}, Way::Normal, 1, "", false, 1},
             Case{{2400, 1080}, Way::Normal, 1, "", false, 1},
             Case{{540, 960}, Way::Normal, 1, "", false, 0.25f},
             Case{{2400, 1080}, Way::Normal, 2, "", false, -0.1f},
             Case{{1920, 1080}, Way::Normal, 4, "", false, 0.25f},
             Case{{540, 960}, Way::Normal, 37, "037-wet-socket", true, 1},
             Case{{1080, 1920}, Way::Normal, 37, "037-wet-socket", true, 0.25f},
             Case{{2400, 1080}, Way::Normal, 37, "037-wet-socket", true, 0.1f},
             Case{{540, 960}, Way::Challenge, 0, "", false, 1},
             Case{{1920, 1080}, Way::Challenge, 0, "", false, 0.25f},
             Case{{1080, 1920}, Way::BonusTime, 5, "", false, 1},
             Case{{540, 960}, Way::BonusTime, 6, "037-wet-socket", true, 0.25f},
             Case{{540, 960}, Way::Race, 13, "", false, 1},
             Case{{2400, 1080}, Way::Race, 13, "", false, 0.25f},
             Case{{540, 960}, Way::Race, 14, "037-wet-socket", true, 1},
         }) {
        SCOPED_TRACE(fmt::format("{}x{}, {} at level {} {}, {} {} s after the skip begins to come in", window.x,
                                 window.y, NameOf(way), level, stage, isLost ? "lost" : "cleared", endsAt));
        // How long the ending takes from its first move, played once early in the stage.
        ASSERT_NO_FATAL_FAILURE(Reach(window, way, level, stage));
        auto watch = std::make_unique<SkipWatch>(*driver);
        Begin();
        Play("wait 2");
        const std::int64_t endingFrom = Number("tick");
        End(isLost);
        ASSERT_NE(watch->ended, SkipWatch::Never);
        const std::int64_t endingTicks = watch->ended - endingFrom;

        ASSERT_NO_FATAL_FAILURE(Reach(window, way, level, stage));
        watch = std::make_unique<SkipWatch>(*driver);
        Begin();
        ASSERT_NE(watch->begun, SkipWatch::Never);
        const std::int64_t due = watch->begun + SkipTicks + std::llround(endsAt * Time::TicksPerSecond);
        WaitFor(due - endingTicks);
        End(isLost);
        ASSERT_NE(watch->ended, SkipWatch::Never);
        ASSERT_NEAR(static_cast<double>(watch->ended), static_cast<double>(due), 2) << "ends when it should";
        EXPECT_EQ(State() == GameState::GameOver, isLost);
        if (!isLost) {
            EXPECT_FALSE(CanPress("Skip"));
        }
        // Through whatever follows, and into the next attempt.
        Play("wait 3; advance; down 2 2; up; wait 5");
        EXPECT_THAT(watch->seenAfterEnd, testing::IsEmpty()) << "ticks after the end in which the skip showed";
        EXPECT_THAT(watch->reachedAfterEnd, testing::IsEmpty()) << "ticks after the end in which a tap reached it";
    }
}

TEST_F(Skip, ATapCountsOnlyWhileThereIsStillAStageToSkip) {
    struct Case {
        glm::ivec2 window;
        Way way;
        int level;
        float clearsAt;  ///< Seconds after the skip has begun to come in; up to 0.5 as it slides in.
        int downAt;      ///< Ticks from the clear's tick.
        int upAt;
    };
    for (const auto [window, way, level, clearsAt, downAt, upAt] : {
             Case{{540, 960}, Way::Normal, 1, 1, -9, -8},
             Case{{540, 960}, Way::Normal, 1, 1, -3, -2},
             Case{{540, 960}, Way::Normal, 1, 1, -2, -1},
             Case{{540, 960}, Way::Normal, 1, 1, -1, 0},
             Case{{1920, 1080}, Way::Normal, 1, 1, -1, 0},
             Case{{1080, 1920}, Way::Normal, 1, 1, 0, 1},
             Case{{2400, 1080}, Way::Normal, 1, 1, -1, 0},
             Case{{540, 960}, Way::Normal, 1, 1, -10, 10},
             Case{{1920, 1080}, Way::Normal, 1, 0.35f, -9, -8},
             Case{{1920, 1080}, Way::Normal, 1, 0.35f, -1, 0},
             Case{{2400, 1080}, Way::Normal, 4, 1, -10, 10},
             Case{{1920, 1080}, Way::Challenge, 0, 1, -1, 0},
             Case{{540, 960}, Way::Challenge, 0, 0.35f, -10, 10},
             Case{{1080, 1920}, Way::BonusTime, 5, 1, -1, 0},
             Case{{540, 960}, Way::Race, 13, 1, -1, 0},
             Case{{2400, 1080}, Way::Race, 13, 1, -10, 10},
         }) {
        SCOPED_TRACE(
            fmt::format("{}x{}, {} at level {}, cleared {} s after the skip begins to come in, touched {} to {}",
                        window.x, window.y, NameOf(way), level, clearsAt, downAt, upAt));
        // Where the skip rests, and how long the solution takes to a clear.
        ASSERT_NO_FATAL_FAILURE(Reach(window, way, level, "001-first-plug"));
        auto watch = std::make_unique<SkipWatch>(*driver);
        Begin();
        Play("wait 21");
        const Json skip = driver->State()["buttons"].AsArray().back();
        ASSERT_EQ(skip["name"].AsString(), "Skip");
        const Vec2 at = PointOf(skip["at"]);
        const std::int64_t solvingFrom = Number("tick");
        PlaySolution();
        driver->WaitUntil([&] { return watch->ended != SkipWatch::Never; }, 5, "the clear");
        const std::int64_t solvingTicks = watch->ended - solvingFrom;

        ASSERT_NO_FATAL_FAILURE(Reach(window, way, level, "001-first-plug"));
        watch = std::make_unique<SkipWatch>(*driver);
        Begin();
        const std::int64_t due = watch->begun + SkipTicks + std::llround(clearsAt * Time::TicksPerSecond);
        WaitFor(due - solvingTicks);
        PlaySolution();
        ASSERT_LT(Number("tick"), due + downAt);
        WaitFor(due + downAt - 1);
        Play(fmt::format("down {} {}", at.x, at.y));
        WaitFor(due + upAt - 1);
        Play("up");
        Play("wait 1");
        const bool isPlayed = CanPress("CloseAd");
        if (isPlayed) {
            Play(WatchVideo);
        } else {
            ASSERT_EQ(watch->ended, due) << "cleared when it should";
        }
        Play("wait 3");
        // A tap before the clear may still skip the stage, but only if the video then plays and the stage is skipped.
        if (upAt >= 0) {
            EXPECT_FALSE(isPlayed) << "a video for a stage that was already cleared";
        } else if (upAt < -5) {
            EXPECT_TRUE(isPlayed) << "a tap while the stage is still played skips it";
        }
        EXPECT_EQ(watch->isSkipped, isPlayed);
        EXPECT_EQ(SkipsHeard().size(), isPlayed ? 1U : 0U);
    }
}

TEST_F(Skip, ASkippedStagesCardShowsNoCoinsAndItPaysNone) {
    struct Case {
        glm::ivec2 window;
        Way way;
        int level;  ///< The last of its level, which has the card.
        bool isLost;
    };
    for (const auto [window, way, level, isLost] : {
             Case{{1920, 1080}, Way::Normal, 12, false},
             Case{{540, 960}, Way::Normal, 12, false},
             Case{{1080, 1920}, Way::Normal, 4, true},
             Case{{2400, 1080}, Way::Normal, 8, false},
             Case{{540, 960}, Way::BonusTime, 8, false},
             Case{{1920, 1080}, Way::BonusTime, 8, true},
             Case{{540, 960}, Way::Race, 16, false},
             Case{{1080, 1920}, Way::Race, 16, true},
         }) {
        SCOPED_TRACE(fmt::format("{}x{}, {} at level {}, skipped {}", window.x, window.y, NameOf(way), level,
                                 isLost ? "from the game over" : "in play"));
        ASSERT_NO_FATAL_FAILURE(Reach(window, way, level, isLost ? "037-wet-socket" : ""));
        const auto coins = Number("coins");
        const int points = Preferences::Current().GetInt("StageClearPoint");
        const SceneObject& card = *Ref(Scene::Current().FindObject("StageClear", Search::All))->Find("Container/Card");
        const SceneObject& coinRow = *card.Find("Results/Coins");
        bool isCardSeen = false;
        std::vector<std::string> coinsSeen;
        const Object listening;
        driver->ticked.AddListener(listening, [&] {
            const UiStack stack = UiSystem::Current().Stack();
            isCardSeen = isCardSeen || stack.Shows(card);
            if (stack.Shows(coinRow)) {
                coinsSeen.push_back(card.Find("Results/Coins/Amount")->GetComponent<Cordial::Text>()->text);
            }
        });
        Begin();
        Play(isLost ? "wait 21; blunder; wait 1.5" : "wait 21");
        Play(fmt::format("press Skip; {}; until gameState Ready 15", WatchVideo));
        ASSERT_TRUE(isCardSeen);
        EXPECT_THAT(coinsSeen, testing::IsEmpty()) << "the coins that the card showed";
        EXPECT_EQ(Number("level"), level + 1);
        EXPECT_EQ(Number("coins"), coins);
        EXPECT_EQ(Preferences::Current().GetInt("StageClearPoint"), points);
    }
}

}  // namespace
}  // namespace Cordial
