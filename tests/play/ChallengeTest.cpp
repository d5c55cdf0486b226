/*
 * Plays bonus time, challenges and the settings window through the driver, and compares texts,
 * saved numbers and logged events with what each route should leave behind. The Challenge fixture
 * opens the list at level 9, and its helpers are meant to be called in order: Open, Begin, then
 * clearing the stages or running out the clock. Relaunching on the same data folder shows what was
 * saved, while emptying the folder starts a case afresh. ChallengeCard measures the words on the
 * cards, and the last test taps the settings tick by tick around a clear.
 */
#include "engine/assets/Preferences.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiStack.h"
#include "engine/ui/UiSystem.h"
#include "game/bonus/BonusTimeManager.h"
#include "game/challenge/ChallengeData.h"
#include "game/challenge/ChallengeManager.h"
#include "game/challenge/ChallengeTimer.h"
#include "game/stage/StageData.h"
#include "game/stage/StageGenerator.h"
#include "support/GameTest.h"
#include "support/JournalReader.h"

namespace Cordial {
namespace {

// Long enough for the video to count. The tests below close it after 0.5 where it should earn
// nothing.
constexpr const char* WatchVideo = "wait 2.1; press CloseAd; wait 0.5";

using BonusTime = GameTest;

TEST_F(BonusTime, IsOfferedAfterItsIntervalTriplesTheCoinsStandsStillDuringAnAdAndEnds) {
    // Stage by stage, so that each clear has its screen and the point gauge, which puts the offer off, stays unfilled.
    LaunchTuned(R"({"use_level_system": false, "bonus_time_interval": 30, "bonus_time_length": 60})");
    // The first clear comes before the interval of 30 has passed, so there is no offer yet; the
    // wait of 30 in the next stage puts the second clear beyond it.
    Play("advance; solve; wait 4; press Next; wait 3");
    EXPECT_FALSE(CanPress("StartBonusTime"));
    Play("advance; wait 30; solve; wait 4; press Next; wait 3; press StartBonusTime; wait 0.5");
    EXPECT_TRUE(Shows("0:59"));

    const auto before = Number("coins");
    Play("advance; solve; wait 4");
    // Read before any press, because these texts are compared after Next has left the screen.
    const Json card = driver->State()["texts"];
    // The video is closed after 0.5, so what is paid is the tripled amount without the video's
    // bonus.
    Play("press GetCoin; wait 0.5; press CloseAd; wait 0.5; press Next; advance");
    const auto paid = Number("coins") - before;
    // The card has to show both amounts. If 45 was paid, the untripled amount is 15, so it must
    // read +45 and, for the video, +150: the ten times applies to the 15, not to the 45.
    EXPECT_THAT(card.AsArray(), testing::Contains(Json(fmt::format("+{}", paid))));
    EXPECT_THAT(card.AsArray(), testing::Contains(Json(fmt::format("+{}", paid / 3 * 10)))) << "the video's ten times";

    // The ad stays open for 70, longer than the whole bonus of 60. Bonus time still runs
    // afterwards only if the clock stood still, and the wait of 50 then ends it.
    Play("solve; wait 8; press GetCoin; wait 70; press CloseAd; advance");
    EXPECT_TRUE(BonusTimeManager::Instance()->IsBonusTime());
    Play("wait 50");
    EXPECT_FALSE(BonusTimeManager::Instance()->IsBonusTime());
    EXPECT_FALSE(BonusTimeManager::Instance()->CanStart());
    std::vector<std::string> events = Heard(dataFolder, "app");
    // Other events are dropped, so the check covers the order and number of these two alone: one
    // start, then one end.
    std::erase_if(events, [](const std::string& event) { return !event.ends_with("TripleTime"); });
    EXPECT_THAT(events, testing::ElementsAre("OnStartTripleTime", "OnEndTripleTime"));
}

class Challenge : public GameTest {
protected:
    void Open(std::string_view tuning = "{}") {
        LaunchTuned(tuning, {.level = 9});
        Play("advance; wait 3; press Challenges; wait 1");
    }

    void Begin() { Play(fmt::format("press Challenge1; {}", WatchVideo)); }
    void ClearFourStages() { Play("advance; solve; advance; solve; advance; solve; advance; solve; wait 4"); }
    // The timer is read while the script is being built, before the advance plays, and 4 is added
    // on top, so the wait outlasts the clock.
    void RunOutOfTime() { Play(fmt::format("advance; wait {}", ChallengeTimer::Instance()->timer + 4)); }
    static ChallengeData& First() { return *ChallengeManager::Instance()->ChallengeDataList.at(0); }
    std::vector<std::string> ChallengeEvents() const {
        std::vector<std::string> events = Heard(dataFolder, "app");
        // Keeps the start, clear and failure events of the challenge with ID 1 and drops
        // everything else the app logged.
        std::erase_if(events, [](const std::string& event) { return !event.ends_with(R"(Challenge {"ID":"1"})"); });
        return events;
    }
};

TEST_F(Challenge, IsOfferedByTheLevelThatUnlocksItAndNeedsTheWholeVideo) {
    Launch({.level = 8});
    Play("advance; solve; wait 6; press Next; wait 5");
    if (CanPress("CloseAd")) {
        Play("press CloseAd; wait 1");
    }
    // Half a second of the video is too little, so the player goes on with the ordinary level.
    Play("press StartChallenge; wait 0.5; press CloseAd; advance");
    EXPECT_FALSE(ChallengeManager::Instance()->IsChallengeMode);

    Play("wait 1; press Challenges; wait 1");
    // The first challenge is open at this level, while the second still shows the level it asks
    // for.
    EXPECT_TRUE(CanPress("Challenge1"));
    EXPECT_FALSE(CanPress("Challenge2"));
    EXPECT_TRUE(Shows("Reach Level 6"));
}

TEST_F(Challenge, PaysOnceKeepsTheBestTimeAndLeavesTheLevelAlone) {
    for (const char* tuning : {R"({"use_level_system": true})", R"({"use_level_system": false})"}) {
        SCOPED_TRACE(tuning);
        // The running game is let go before its save folder is removed and made again, so the
        // second tuning does not start from the first one's progress.
        driver.reset();
        Platform::Files().Remove(dataFolder.Location());
        std::filesystem::create_directory(dataFolder.Location());
        Open(tuning);
        // Kept to show that the level returns to the very stage it was on before the challenge.
        const std::string stage = Text("stage");
        Begin();
        EXPECT_EQ(Text("stage"), First().stageData[0]->ShortName());
        ClearFourStages();
        Play("press Collect; advance");
        EXPECT_EQ(Text("stage"), stage);
        const float best = First().BestTime().GetValue();
        EXPECT_GT(best, 0);

        LaunchTuned(tuning);
        Play("advance; wait 3; press Challenges; wait 1");
        EXPECT_FALSE(ChallengeManager::Instance()->HasNotPlayChallenge());
        Begin();
        // Three idle seconds make the second run slower than the first, so an unchanged best time
        // shows that a worse one does not replace it.
        Play("advance; wait 3");
        ClearFourStages();
        Play("press Collect; advance");
        EXPECT_EQ(First().BestTime().GetValue(), best);
        // Two clears have been played, one on each side of a relaunch, yet the coins equal a
        // single reward. Both runs are still logged below.
        EXPECT_EQ(Number("coins"), First().RewardCoinNum);
        EXPECT_EQ(Number("level"), 9);
        const auto started = R"(OnStartChallenge {"ID":"1"})";
        const auto cleared = R"(OnClearChallenge {"ID":"1"})";
        EXPECT_THAT(ChallengeEvents(), testing::ElementsAre(started, cleared, started, cleared));
    }
}

TEST_F(Challenge, ClosedOnItsCompletedPanelKeepsItsCompletionAndItsCoins) {
    Open();
    Begin();
    ClearFourStages();
    // The game has to be closed on this very panel, with Collect not pressed, or the relaunch
    // would prove nothing about an uncollected reward.
    ASSERT_TRUE(IsUp("ChallengeCompleted"));
    Launch();
    Play("advance");
    EXPECT_TRUE(First().Completion().GetValue());
    EXPECT_EQ(Number("coins"), First().RewardCoinNum);
}

TEST_F(Challenge, AVideoBuysTimeOnTheSameStageAndOneCutShortAsksAgain) {
    Open();
    Begin();
    // One stage is cleared first so that time runs out on the second, at index 1. Returning there
    // after the video can then be told from starting over at index 0.
    Play("advance; solve");
    RunOutOfTime();
    EXPECT_THAT(ChallengeEvents(),
                testing::ElementsAre(R"(OnStartChallenge {"ID":"1"})", R"(OnFailedChallenge {"ID":"1"})"));
    // The first video is cut short and buys nothing; after the wait the same offer has to be there
    // again for the next press.
    Play("press AddTime; wait 0.5; press CloseAd; wait 7");
    Play(fmt::format("press AddTime; wait 20; {}", WatchVideo));
    // The second video stays open for more than 20, yet the timer must be within 1 of the extra
    // time, so the clock did not run under it.
    EXPECT_NEAR(ChallengeTimer::Instance()->timer, First().ExtraTime, 1);
    EXPECT_EQ(Text("stage"), First().stageData[1]->ShortName());

    Play("advance; solve; advance");
    EXPECT_EQ(Text("stage"), First().stageData[2]->ShortName());
    EXPECT_EQ(Number("level"), 9);
}

TEST_F(Challenge, TheClockStandsStillDuringAnAd) {
    Open();
    Begin();
    // After a touch and a wait of 22 the Skip button can be pressed, and it opens an ad in the
    // middle of a challenge.
    Play("advance; down 20 500; up; wait 22; press Skip");
    const float left = ChallengeTimer::Instance()->timer;
    Play(fmt::format("wait 100; {}", WatchVideo));
    // More than 100 passes while the ad is up. A loss between 0 and 1 allows for the moments
    // around it, and being above 0 shows that the clock does run again.
    EXPECT_THAT(left - ChallengeTimer::Instance()->timer, testing::AllOf(testing::Gt(0), testing::Lt(1)));
}

TEST_F(Challenge, TheSettingsMakeWayForTheTimeOut) {
    Open();
    Begin();
    Play("advance; press Settings; wait 0.5");
    ASSERT_TRUE(IsUp("SettingsPanel"));
    // Set up before the clock runs out, so that it sees the settings give way to the time-out
    // window and not just the end state.
    const WindowWatch watch(*driver);
    Play(fmt::format("wait {}", ChallengeTimer::Instance()->timer + 4));
    EXPECT_THAT(watch.overlaps, testing::IsEmpty());
    EXPECT_TRUE(IsUp("ChallengeFailed"));
    EXPECT_FALSE(IsUp("SettingsPanel"));
    // The challenge is given up, and the level played afterwards still counts, from 9 to 10.
    Play("press Decline; advance; solve");
    EXPECT_EQ(Number("level"), 10);
}

TEST_F(Challenge, AStageThatClearsBehindTheTimeOutCountsForNothing) {
    // With this tuning the challenge starts without a video.
    Open(R"({"challenge_start_by_reward": false})");
    const std::string stage = Text("stage");
    Play("press Challenge1; advance");
    ASSERT_TRUE(ChallengeManager::Instance()->IsChallengeMode);
    // The time runs out in the very tick in which the last device is done.
    const Object watching;
    // Setting the timer to 0 on the tick that finds the stage clear makes both endings meet. The
    // check for challenge mode keeps the listener from touching anything once the challenge is
    // over.
    driver->ticked.AddListener(watching, [] {
        if (ChallengeManager::Instance()->IsChallengeMode && First().stageData[0]->IsClear()) {
            ChallengeTimer::Instance()->timer = 0;
        }
    });
    for (const std::string& line : First().stageData[0]->solution) {
        Play(line);
    }
    // After the time-out the level, coins and stage are as before, and the challenge still counts
    // as not played.
    Play("wait 10; press Decline; advance");
    EXPECT_EQ(Number("level"), 9);
    EXPECT_EQ(Number("coins"), 0);
    EXPECT_EQ(Text("stage"), stage);
    EXPECT_TRUE(ChallengeManager::Instance()->HasNotPlayChallenge());
}

using Shape = std::pair<int, int>;

/// The offer and the list of challenges, in one language on one shape of screen. Where words are long, the card makes
/// room for them: none is shrunk below two thirds of its size, laid over another or out of its place.
class ChallengeCard : public GameTestInEachLanguageAndShape {
protected:
    /// From fresh saves, so that each tuning meets the offer at the same clear.
    void Offer(std::string_view tuning) {
        driver.reset();
        Platform::Files().Remove(dataFolder.Location());
        std::filesystem::create_directory(dataFolder.Location());
        LaunchTuned(tuning, Here({.level = 8}));
        Play("advance; solve; wait 6; press Next; wait 5");
        if (CanPress("CloseAd")) {
            Play("press CloseAd; wait 1");
        }
        driver->WaitUntil([&] { return CanPress("StartChallenge"); }, 20, "the offer");
        Play("wait 1");
    }

    /// What is wrong with the words on the card at this path below the challenges' screens.
    static std::vector<std::string> Faults(std::string_view path) {
        // The path is looked up below the challenge manager's own object. The ribbon's rectangle
        // is joined to the card's, so words on a ribbon that reaches past the card's edge are not
        // reported as outside it.
        const SceneObject& card = *ChallengeManager::Instance()->Owner().Find(path);
        const Rect cardBox = Around(card.GetComponent<RectTransform>()->WorldRect(),
                                    card.Find("Ribbon")->GetComponent<RectTransform>()->WorldRect());
        struct Label {
            std::string text;
            Rect ink;
        };
        std::vector<Label> labels;
        std::vector<std::string> faults;
        for (const ReadableText& readable : UiSystem::Current().Stack().ReadableLabels()) {
            const Cordial::Text& text = *readable.source;
            // The stack reports readable labels from other places too; those outside this card are
            // passed over.
            if (!text.Owner().IsWithin(card)) {
                continue;
            }
            const Label label{readable.text, InkOf(text)};
            // A label at 0.66 of its size is reported, and one at 0.67 is not.
            if (text.Shrink() < 2.0f / 3) {
                faults.push_back(fmt::format("\"{}\" at {:.2f} of its size", label.text, text.Shrink()));
            }
            // What it is drawn on: the card, the ribbon, a challenge's panel, a button or the prize.
            const Graphic& backing = *text.Owner().Parent()->GetComponentInParent<Graphic>();
            // The words must fit both the card and their nearest backing: a label may lie inside
            // the card and still run over the edge of its button. The search for the backing
            // starts at the label's parent, so the label's own object is not taken for it.
            for (const Rect& room : {cardBox, backing.Rectangle().WorldRect()}) {
                if (!Encloses(room, label.ink)) {
                    faults.push_back(fmt::format("\"{}\" out of {}", label.text,
                                                 room == cardBox ? "the card" : backing.Owner().name));
                }
            }
            // Compared with the labels before it, and added to the list only afterwards, so each
            // pair is checked once and no label against itself.
            for (const Label& other : labels) {
                if (other.ink.Overlaps(label.ink)) {
                    faults.push_back(fmt::format("\"{}\" over \"{}\"", label.text, other.text));
                }
            }
            labels.push_back(label);
        }
        // Without this, a card whose words were not found at all would pass with an empty list of
        // faults.
        EXPECT_GE(labels.size(), 4U) << path;
        return faults;
    }

    /// Of its glyphs' em boxes, in pixels: what it covers, without the leading above and below.
    static Rect InkOf(const Cordial::Text& text) {
        // The text must have at least one glyph, because the box grows from the first one. Growing
        // it from an empty rectangle would draw the origin into the result.
        const std::vector<PlacedGlyph>& glyphs = text.Layout().glyphs;
        Rect ink = glyphs.front().box;
        for (const PlacedGlyph& glyph : glyphs) {
            ink = Around(ink, glyph.box);
        }
        // The glyph boxes are in the text's own space; its world matrix brings them into the space
        // of the rectangles they are compared with.
        return Affine::Of(text.Owner().WorldMatrix()).Bounds(ink);
    }

    static Rect Around(const Rect& one, const Rect& other) {
        return {glm::min(one.min, other.min), glm::max(one.max, other.max)};
    }

    // The room is widened by half a pixel on each side, so rounding is no fault: with an edge at
    // 0, a box that starts at -0.4 fits and one at -0.6 does not.
    static bool Encloses(const Rect& room, const Rect& box) {
        constexpr float Slack = 0.5f;  // pixels
        return Rect{room.min - Slack, room.max + Slack}.Encloses(box);
    }
};

TEST_P(ChallengeCard, GivesEveryWordRoomAtTwoThirdsOfItsSizeOrMore) {
    for (const char* tuning : {R"({"challenge_start_by_reward": true})", R"({"challenge_start_by_reward": false})"}) {
        SCOPED_TRACE(tuning);
        Offer(tuning);
        EXPECT_THAT(Faults("ChallengeOffer/Container/Card"), testing::IsEmpty());
        // The same launch goes on from the declined offer to the list, so both cards are measured
        // under one tuning.
        Play("press Decline; wait 1; advance; press Challenges; wait 1");
        EXPECT_THAT(Faults("ChallengeMenu/Container/Card"), testing::IsEmpty());
    }
}

// Three languages by nine shapes make 27 runs, each covering both tunings.
INSTANTIATE_TEST_SUITE_P(Everywhere, ChallengeCard,
                         testing::Combine(testing::Values("en-US", "zh-CN", "ja-JP"),
                                          testing::Values(Shape{360, 640}, Shape{540, 960}, Shape{600, 1400},
                                                          Shape{768, 1024}, Shape{800, 600}, Shape{1280, 720},
                                                          Shape{1920, 1080}, Shape{2560, 1440}, Shape{1440, 2560})),
                         ChallengeCard::NameOf);

using Windows = GameTest;

TEST_F(Windows, TheSettingsTappedAroundAClearNeverStandWithTheWindowsThatFollow) {
    const struct {
        std::string_view what;
        int level;
        std::string stage;        ///< Played at every level, if any.
        std::string_view window;  ///< One of those that follow the clear.
        std::string_view goOn;    ///< Before the driver's advance.
    } cases[] = {
        {"the chest's skin window", 1, "020-royal-chest", "ChestSkinGet", ""},
        {"the clear panel and the free wheel", 4, "", "Roulette", "press Spin; wait 7; "},
    };
    for (const auto& test : cases) {
        const auto reachClear = [&] {
            DriverOptions options;
            options.level = test.level;
            options.stage = test.stage;
            // One point short of what brings the wheel, which the second case waits for after its
            // clear.
            options.prepare = [] { Preferences::Current().SetInt("StageClearPoint", 99); };
            Launch(std::move(options));
            Play("advance");
            // Taken while the settings button can be pressed. The tap later goes to this spot
            // itself, whatever covers the button by then.
            const Vec2 gear = Present(UiSystem::Current().Stack().PressPoint("Settings"));
            for (const std::string& line : StageGenerator::Instance()->CurrentStage->solution) {
                Play(line);
            }
            return gear;
        };
        // The ticks from the last move of the solution to the clear, while the phones charge.
        reachClear();
        // A trial run counts the ticks, and the runs below rely on the same solution taking
        // equally long to clear.
        int charging = 0;
        while (Text("gameState") != "StageClear") {
            Play("wait 0");
            ++charging;
        }
        // From a tap that opens the settings just before the clear, to taps in the first ticks after it.
        for (int after = -2; after <= 5; ++after) {
            SCOPED_TRACE(fmt::format("{}, the gear tapped {} ticks after the clear", test.what, after));
            const Vec2 gear = reachClear();
            // With 10 ticks of charging and after at -2, seven ticks pass here and the tap goes
            // down in the eighth, two before the clear. At 0 it goes down in the tenth, and at 5
            // in the fifteenth.
            for (int wait = 1; wait < charging + after; ++wait) {  // The tap goes down in the tick after these.
                Play("wait 0");
            }
            const WindowWatch watch(*driver);
            finger.Tap(gear);
            Play("wait 8");
            EXPECT_THAT(watch.overlaps, testing::IsEmpty());
            // Finding no overlap means something only if the expected window did come up.
            EXPECT_TRUE(watch.seen.contains(std::string(test.window)));
            // The level is read after the clear, so one more solved level must add exactly one. A
            // window left standing in the way would keep that from happening.
            const std::int64_t level = Number("level");
            Play(fmt::format("{}advance; solve", test.goOn));
            EXPECT_EQ(Number("level"), level + 1);
        }
    }
}

}  // namespace
}  // namespace Cordial
