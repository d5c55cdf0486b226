/*
 * Plays through the ways to get a skin, which are the wheels, the full gauge, chests and the shop,
 * and checks what is paid, worn and kept. Most tests launch with a chosen tuning just before a
 * full gauge, solve the stage, and then answer the windows by touch. Saves carry over from one
 * launch to the next within a test, so launching again stands for closing and reopening the game,
 * and shows whether a reward was saved, lost or paid twice. Amounts are read before a prize is
 * taken and compared afterwards, so that order matters. Wheels and sectors belong to the running
 * scene and have to be looked up again after a launch.
 */
#include "engine/assets/Fields.h"
#include "engine/assets/Preferences.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiSystem.h"
#include "game/collection/PuzzlePanel.h"
#include "game/loop/MyGameManager.h"
#include "game/roulette/Rulet.h"
#include "game/skins/BackgroundReplicaSkin.h"
#include "game/skins/SkinDataManager.h"
#include "game/skins/Wardrobe.h"
#include "game/stage/StageGenerator.h"
#include "support/GameTest.h"
#include "support/JournalReader.h"

namespace Cordial {
namespace {

using Wicker::SkinDataManager;

/// Winning, buying and wearing skins, by touches.
class SkinsTest : public GameTest {
protected:
    /// Launches on the last stage of the first level, whose clear fills the point gauge.
    void LaunchBeforeFullGauge(std::string_view tuning = "{}") {
        DriverOptions options;
        options.level = 4;
        // Written on each such launch, so a test can fill the gauge again by launching a second
        // time.
        options.prepare = [] { Preferences::Current().SetInt("StageClearPoint", 99); };
        LaunchTuned(tuning, std::move(options));
        Play("advance");
    }

    void OpenViewer(int coins, std::string_view tuning = "{}") {
        DriverOptions options;
        options.level = 5;
        options.coins = coins;
        LaunchTuned(tuning, std::move(options));
        Play("advance; wait 1; press Skins; wait 0.5");
    }

    // Waits up to 20 s and touches as soon as the button can be pressed, even if it is still
    // moving. A scripted press, by contrast, is played at a set moment.
    void Tap(const std::string& button) {
        driver->WaitUntil([&] { return CanPress(button); }, 20, button);
        finger.Press(button);
    }

    // For buttons that cost a video: after the tap it lets the ad run for 2.5 s, closes it, and
    // leaves 0.3 s for the reward to arrive.
    void Watch(const std::string& button) {
        Tap(button);
        Play("wait 2.5; press CloseAd; wait 0.3");
    }

    static int Worn(SkinGroup group) { return SkinDataManager::Instance().GetCurrentSkinInfo(group)->id; }
    // Counts what is unlocked, not what was won, so the skin that a new save starts with is
    // included: after one purchase the result is 2.
    static std::int64_t Owned(SkinGroup group) {
        return std::ranges::count_if(
            SkinDataManager::Instance().GetTable(group)->skinList,
            [group](const SkinInfo& skin) { return SkinDataManager::Instance().IsUnlocked(group, skin.id); });
    }
    // Searches the whole scene, so a wheel can be fetched before it has been opened.
    static Rulet& Wheel(std::string_view name) {
        return *Ref(Scene::Current().FindObject(name, Search::All))->GetComponent<Rulet>();
    }

    // Changes the skin data directly, without a window, a price or a video, to set up a player who
    // has nothing left to win.
    static void UnlockAll(SkinGroup group) {
        for (const SkinInfo& skin : SkinDataManager::Instance().GetTable(group)->skinList) {
            SkinDataManager::Instance().Unlock(group, skin.id);
        }
    }

    /// The sector whose wedge is under the top of the wheel, by where its axis points on the screen.
    static RuletElement& UnderPointer(const Rulet& wheel) {
        for (RuletElement* sector : wheel.GetComponentsInChildren<RuletElement>(Search::All)) {
            // The height of the sector's up direction is the cosine of its angle from the top. A
            // sector with a ratio of 1/6 spans 60 degrees, so it is under the pointer within 30
            // degrees, where the height is at least cos 30, about 0.87. Inactive sectors are
            // passed over.
            if (sector->Owner().IsActive() && sector->Owner().Up().y >= std::cos(glm::radians(sector->ratio * 180))) {
                return *sector;
            }
        }
        throw std::logic_error("the pointer is over no sector");
    }

    /// Waits for the wheel's prize, takes it, and expects the one that the pointer shows.
    void TakePrize(std::string_view wheelName, bool needsVideo = false) {
        const std::string button = needsVideo ? "WatchForPrize" : "Claim";
        driver->WaitUntil([&] { return CanPress(button); }, 20, "the prize");
        // The sector and the amounts have to be read before the button is pressed, as the press
        // pays the prize and lets the wheel move on.
        const RuletElement& sector = UnderPointer(Wheel(wheelName));
        const bool isSkin = sector.Info->rewardType == RuletElement::RewardType::Skin;
        const bool isPiece = sector.Info->rewardType == RuletElement::RewardType::Puzzle;
        // Skins and puzzle pieces must leave the coins alone; the other prizes add exactly the
        // sector's number.
        const std::int64_t coins = Number("coins") + (isSkin || isPiece ? 0 : sector.Info->Num);
        // A skin that is won is put on at once. After the other prizes the plug must be the one
        // worn before.
        const int plug = isSkin ? sector.rewardSkinInfo->id : Worn(SkinGroup::Plug);
        needsVideo ? Watch(button) : Tap(button);
        // A puzzle piece is shown on a screen of its own, which has to be left before the game
        // goes on.
        if (isPiece) {
            Tap("Next");
        }
        Play("wait 0.1");
        EXPECT_EQ(Number("coins"), coins);
        EXPECT_EQ(Worn(SkinGroup::Plug), plug);
    }
};

TEST_F(SkinsTest, TheBonusWheelPaysEachOfItsPrizesOnceAndThenCloses) {
    LaunchBeforeFullGauge(R"({"display_normal_rulet": false})");
    Play("solve");
    // Read after the stage is solved, so the coins of the level itself do not count as winnings.
    const std::int64_t levelsCoins = Number("coins");
    // Six spins for six sectors. The order of the prizes is left open, so only their sum is
    // checked at the end: four coin prizes, one skin and one puzzle piece.
    for (int spin = 0; spin < 6; ++spin) {
        Watch("WatchForSpin");
        TakePrize("BonusWheel");
    }
    driver->WaitUntil([&] { return CanPress("Next"); }, 10, "the next button");
    std::vector<std::string> spins = Heard(dataFolder, "app");
    std::erase_if(spins, [](const std::string& event) { return !event.starts_with("OnSpinAgain"); });
    EXPECT_THAT(spins, testing::ElementsAre(R"(OnSpinAgain {"SpinCount":"1"})", R"(OnSpinAgain {"SpinCount":"2"})",
                                            R"(OnSpinAgain {"SpinCount":"3"})", R"(OnSpinAgain {"SpinCount":"4"})",
                                            R"(OnSpinAgain {"SpinCount":"5"})", R"(OnSpinAgain {"SpinCount":"6"})"));
    const int plug = Worn(SkinGroup::Plug);
    EXPECT_NE(plug, 0);
    // A new launch reads the winnings back from the save.
    Launch();
    EXPECT_EQ(Worn(SkinGroup::Plug), plug);
    EXPECT_EQ(Number("coins"), levelsCoins + 200 + 1000 + 500 + 300);
    EXPECT_TRUE(PuzzlePanel::Instance().HasNotCheckedPuzzle());
}

TEST_F(SkinsTest, AWheelsPieceWithNothingLeftToFillIsShownAndPaidAsCoins) {
    LaunchBeforeFullGauge(R"({"display_normal_rulet": false})");
    Play("solve");
    driver->WaitUntil([&] { return CanPress("WatchForSpin"); }, 20, "the wheel");
    Rulet& wheel = Wheel("BonusWheel");
    // Leaves only sector 3, which the next check confirms to be the puzzle piece, so the spin
    // cannot end elsewhere.
    for (const int id : {0, 1, 2, 4, 5}) {
        wheel.RemoveElement(id);
    }
    ASSERT_EQ(wheel.GetSelectElementInfo()->rewardType, RuletElement::RewardType::Puzzle);
    PuzzlePanel& collection = PuzzlePanel::Instance();
    // Fills one piece at a time until none is left to offer. The wheel was already made by then,
    // so it has to notice this when it pays.
    while (const auto piece = collection.GetRandomFillablePuzzle()) {
        collection.SavePuzzleFilledPos(*piece, piece->position, true);
    }

    const std::int64_t levelsCoins = Number("coins");
    Watch("WatchForSpin");
    driver->WaitUntil([&] { return CanPress("Claim"); }, 20, "the prize");
    EXPECT_TRUE(Shows("× 400"));
    Play("press Claim");
    driver->WaitUntil([&] { return CanPress("GetCoin"); }, 10, "the level's own buttons");
    EXPECT_EQ(Number("coins"), levelsCoins + 400);
}

TEST_F(SkinsTest, AFreeSpinComesFirstAndADeclinedPrizeEndsTheSeriesAndIsGone) {
    constexpr std::string_view Tuning = R"({"display_normal_rulet": true, "is_spin_after_ad": true})";
    LaunchBeforeFullGauge(Tuning);
    Play("solve");
    driver->WaitUntil([&] { return CanPress("Spin"); }, 20, "the free wheel");
    Play("wait 1.5; press Spin");
    TakePrize("NormalWheel");
    Tap("Spin");
    // With this tuning the bonus spin itself is free and the video is asked for at the prize, the
    // reverse of the order in the first test.
    TakePrize("BonusWheel", true);
    // Read after the second prize, so that the declined third one would show up as a difference.
    const std::int64_t coins = Number("coins");
    Tap("Spin");
    Tap("Decline");
    driver->WaitUntil([&] { return CanPress("Next"); }, 10, "the next button");
    EXPECT_EQ(Number("coins"), coins);

    // Neither the title nor the next launch offers it again.
    Play("press Next; wait 5");
    EXPECT_FALSE(CanPress("WatchForPrize"));
    // The same tuning is needed again, or the prize could be missing just because the wheels are
    // set differently.
    LaunchTuned(Tuning);
    Play("wait 10");
    EXPECT_FALSE(CanPress("WatchForPrize"));
}

TEST_F(SkinsTest, TheFreeWheelSpinsForATapWhileItDropsIn) {
    LaunchBeforeFullGauge(R"({"display_normal_rulet": true})");
    Play("solve");
    // There is no pause before this tap, so it lands while the wheel is still dropping.
    Tap("Spin");
    EXPECT_FALSE(CanPress("Spin"));
    TakePrize("NormalWheel");
}

/// A tap on the free wheel's Spin, held that many ticks.
class ATapOnSpinHeld : public SkinsTest, public testing::WithParamInterface<int> {};

// First records where the button is on each tick of the drop, then launches again for each of
// those ticks and touches there. The finger stays down for the given number of ticks while the
// button moves on beneath it, so it may be lifted at a point that the button has already left.
TEST_P(ATapOnSpinHeld, OnAnyTickOfItsDropSpinsTheFreeWheel) {
    const auto openWheel = [&] {
        LaunchBeforeFullGauge(R"({"display_normal_rulet": true})");
        Play("solve");
        driver->WaitUntil([&] { return CanPress("Spin"); }, 20, "the free wheel");
    };
    const auto spinPoint = [] { return Present(UiSystem::Current().Stack().PressPoint("Spin")); };
    // The sectors hang from one parent that turns with the wheel, so the parent's angle shows
    // whether it spun.
    const auto turn = [] { return Wheel("NormalWheel").GetElement(0)->Owner().Parent()->LocalEulerAngles().z; };
    // Where a tap reaches the button in each tick of its drop, from the first in which one does until it rests.
    openWheel();
    std::vector<Vec2> drop;
    // Takes the position first and then plays one tick, since a wait of 0 seconds lasts a single
    // tick. Ninety samples reach past the end of the drop.
    for (int tick = 0; tick < 90; ++tick, Play("wait 0")) {
        drop.push_back(spinPoint());
    }
    // Drops the repeats at the end but keeps one resting position: heights of 5, 3, 1, 1, 1 become
    // 5, 3, 1.
    while (drop.size() > 1 && drop[drop.size() - 2] == drop.back()) {
        drop.pop_back();
    }
    // Guards against a recording that began with the wheel at rest, which would leave next to
    // nothing to test.
    ASSERT_GT(drop.size(), 20U);

    for (std::size_t tick = 0; tick < drop.size(); ++tick) {
        SCOPED_TRACE(fmt::format("down in tick {} of the drop", tick));
        openWheel();
        for (std::size_t wait = 0; wait < tick; ++wait) {
            Play("wait 0");
        }
        // The recorded points are of use only if each launch repeats the same drop tick for tick.
        ASSERT_EQ(spinPoint(), drop[tick]);
        const float before = turn();
        finger.Hold(drop[tick], GetParam());
        Play("wait 1.5");
        EXPECT_NE(turn(), before) << "the wheel did not spin";
    }
}

INSTANTIATE_TEST_SUITE_P(SkinsTest, ATapOnSpinHeld, testing::Values(1, 4, 8, 15),
                         [](const auto& info) { return fmt::format("{}Ticks", info.param); });

TEST_F(SkinsTest, TheFreeWheelOffersNoSkinThatWasWonSinceItLastOpened) {
    struct Case {
        // Chooses when the plugs run out: if they do between the two openings, the skin's sector
        // has to pay 300 coins instead of a plug.
        bool isEveryPlugWon;
        std::int64_t newPlugs;
        std::int64_t coins;
    };
    for (const Case& test : {Case{false, 1, 0}, Case{true, 0, 300}}) {
        SCOPED_TRACE(test.isEveryPlugWon);
        LaunchBeforeFullGauge(R"({"display_normal_rulet": true})");
        Play("solve");
        Tap("Spin");
        Rulet& wheel = Wheel("NormalWheel");
        for (int id = 1; id < 6; ++id) {
            wheel.RemoveElement(id);  // Alone, the skin's sector always wins.
        }
        TakePrize("NormalWheel");
        Tap("Decline");
        if (test.isEveryPlugWon) {
            // Done after the wheel has been opened once, so a skin that it had picked earlier is
            // now owned and must not be offered again.
            UnlockAll(SkinGroup::Plug);
        }
        for (int stage = 0; stage < 8; ++stage) {
            Play("advance; solve");  // Two more levels fill the gauge again.
        }

        Tap("Spin");
        driver->WaitUntil([&] { return CanPress("Claim"); }, 20, "the prize");
        EXPECT_EQ(Shows("× 300"), test.isEveryPlugWon);
        // The wheel has stopped but nothing is claimed yet, so the differences below are the prize
        // alone.
        const std::int64_t plugs = Owned(SkinGroup::Plug);
        const std::int64_t coins = Number("coins");
        Play("press Claim; wait 0.1");
        EXPECT_EQ(Owned(SkinGroup::Plug), plugs + test.newPlugs);
        EXPECT_EQ(Number("coins"), coins + test.coins);
    }
}

TEST_F(SkinsTest, AWheelThatStopsOnABorderStillHasAWinner) {
    Launch();
    Rulet& wheel = Wheel("BonusWheel");
    wheel.ReMake();
    for (int id = 0; id < 6; ++id) {
        const SceneObject& sector = wheel.GetElement(id)->Owner();
        // Puts the sector's edge exactly under the pointer: with a ratio of 1/6 and the sector at
        // 60 degrees, the parent turns to 30 - 60 = -30, which leaves the sector's axis 30 degrees
        // from the top, half its width.
        sector.Parent()->SetLocalEulerAngles({0, 0, wheel.GetElement(id)->ratio * 180 - sector.LocalEulerAngles().z});
        ASSERT_NE(wheel.GetSelectElement(), nullptr);
        // Rounding may give the border to either side, so the sector before it is accepted too;
        // for sector 0 that is (0 + 5) % 6 = 5.
        EXPECT_THAT(wheel.GetSelectElement()->ID, testing::AnyOf(id, (id + 5) % 6));
    }
}

TEST_F(SkinsTest, WithoutTheRouletteTheFirstSkinIsFreeAndTheNextCostsAVideo) {
    LaunchBeforeFullGauge(R"({"is_available_rulet": false})");
    Play("solve");
    Tap("Next");
    Tap("Take");
    Tap("Claim");
    EXPECT_NE(Worn(SkinGroup::Plug), 0);
    EXPECT_EQ(Worn(SkinGroup::Background), 0);

    // The plug won above is still in the save, which makes this the second reward: a background,
    // and for a video.
    LaunchBeforeFullGauge(R"({"is_available_rulet": false})");
    Play("solve");
    Tap("Next");
    Watch("Take");
    Play("advance");
    EXPECT_NE(Worn(SkinGroup::Background), 0);
}

/// A full gauge under each pair of the level system's and the roulette's switches.
class PromptNext : public SkinsTest, public testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(PromptNext, OnTheFirstTickItCanBePressedStillWinsTheFullGaugesPrizeAndEmptiesIt) {
    const auto [useLevelSystem, isAvailableRulet] = GetParam();
    // The doubled braces are how fmt writes single ones, and its true and false are valid JSON as
    // they stand.
    LaunchBeforeFullGauge(fmt::format(
        R"({{"use_level_system": {}, "is_available_rulet": {}, "display_normal_rulet": false, "bonus_time_interval": 0}})",
        useLevelSystem, isAvailableRulet));
    Play("solve");
    bool sawWheel = false;
    // Looks on each tick, so that the button is pressed in the first one that allows it. The limit
    // is 30 s at 60 ticks a second.
    for (int tick = 0; !CanPress("Next"); ++tick) {
        ASSERT_LT(tick, 30 * 60) << "the next button never came";
        sawWheel = sawWheel || CanPress("WatchForSpin");
        // The bonus wheel stands in the way of the next button and is declined here. Otherwise a
        // single tick goes by.
        Play(CanPress("Decline") ? "press Decline" : "wait 0");
    }
    Play("press Next");
    if (isAvailableRulet) {
        EXPECT_TRUE(sawWheel);
    } else {
        // Tap gives up with an exception if its button does not come, so this fails when pressing
        // next so early has lost the reward.
        EXPECT_NO_THROW(Tap("Take"); Tap("Claim"));
        EXPECT_NE(Worn(SkinGroup::Plug), 0);
    }
    Play("advance");
    // A gauge that stayed full would pay its reward a second time.
    EXPECT_EQ(Preferences::Current().GetInt("StageClearPoint"), 0);
}

INSTANTIATE_TEST_SUITE_P(Switches, PromptNext, testing::Combine(testing::Bool(), testing::Bool()),
                         [](const testing::TestParamInfo<std::tuple<bool, bool>>& info) {
                             return fmt::format("Levels{}Roulette{}", std::get<0>(info.param) ? "On" : "Off",
                                                std::get<1>(info.param) ? "On" : "Off");
                         });

/// A full gauge's reward, or a wheel's prize, that the game was closed on.
struct OwedReward {
    const char* name;
    const char* tuning;
    const char* shown;  ///< The game is closed once it can be pressed,
    bool isTapped;      ///< or a second after it was tapped.
    const char* offer;  ///< What the next launch offers.
    // Whether the prize is taken with a video, in which case its button is WatchForPrize and not
    // Claim.
    bool needsVideo;
};

class AClosedReward : public SkinsTest, public testing::WithParamInterface<OwedReward> {
protected:
    // Coins and plugs are compared together, so a check for equality catches a change in either
    // one.
    struct Winnings {
        std::int64_t coins;
        std::int64_t plugs;
        bool operator==(const Winnings&) const = default;
    };

    Winnings Won() const { return {Number("coins"), Owned(SkinGroup::Plug)}; }

    /// The prize that the open window shows, in coins; 0 for a skin.
    std::int64_t CoinsShown() const {
        const Json state = driver->State();
        for (const Json& text : state["texts"].AsArray()) {
            if (text.AsString().starts_with("× ")) {
                // The length of the prefix is counted in bytes, as the multiplication sign takes
                // more than one in UTF-8. For "× 400" the rest is "400".
                return std::stoll(text.AsString().substr(std::string_view("× ").size()));
            }
        }
        return 0;
    }

    /// Waits for the button, and for the video that it may need to load; false if it never comes.
    bool Offers(const std::string& button) {
        // Tries for 10 s at 60 ticks a second. It returns false where Tap would throw, so a test
        // can assert on it without pressing anything.
        for (int tick = 0; tick < 10 * 60; ++tick) {
            if (CanPress(button)) {
                return true;
            }
            Play("wait 0");
        }
        return false;
    }
};

// Runs the game three times: the first is closed on the unpaid reward, the second has to offer and
// pay it, and the third must have nothing left to give.
TEST_P(AClosedReward, IsOfferedOnceAtTheNextLaunchAndPaidOnce) {
    const OwedReward& reward = GetParam();
    LaunchBeforeFullGauge(reward.tuning);
    Play("solve");
    const std::string_view offer = reward.offer;
    // Without the wheel, the skin window comes only after the clear panel has been left.
    if (offer == "Take") {
        Tap("Next");
    }
    if (reward.isTapped) {
        Tap(reward.shown);
        Play("wait 1");
    } else {
        ASSERT_TRUE(Offers(reward.shown));
    }
    // Read before the game is closed. The comparison after the next launch then shows that
    // starting up pays nothing by itself.
    const Winnings before = Won();

    LaunchTuned(reward.tuning);
    ASSERT_TRUE(Offers(reward.offer));
    EXPECT_EQ(Won(), before);
    // The game was closed before the wheel was spun, so the spin is offered again and the prize is
    // still open.
    if (offer == "Spin") {
        Tap("Spin");
    }
    const std::string take = offer == "Take" ? "Take" : reward.needsVideo ? "WatchForPrize" : "Claim";
    ASSERT_TRUE(Offers(take));
    // The amount is on the prize's window, so it has to be read before the window is answered.
    const std::int64_t coins = CoinsShown();
    reward.needsVideo ? Watch(take) : Tap(take);
    // The wheel's bonus spins, or the skin's news, then play.
    Play("advance");
    const Winnings after = Won();
    EXPECT_EQ(after.coins - before.coins, coins);
    // No coins on the window means that the prize is a skin, so exactly one plug must be new; with
    // coins there must be none.
    EXPECT_EQ(after.plugs - before.plugs, coins == 0 ? 1 : 0);

    LaunchTuned(reward.tuning);
    Play("wait 2");
    for (const char* offer : {"Spin", "Claim", "WatchForPrize", "Take", "WatchForSpin"}) {
        EXPECT_FALSE(CanPress(offer)) << offer;
    }
    EXPECT_EQ(Won(), after);
}

// The wheel cases switch the puzzle off, because the test tells only coins and skins apart and
// would take a piece for a skin.
INSTANTIATE_TEST_SUITE_P(
    SkinsTest, AClosedReward,
    testing::Values(
        OwedReward{"OnTheWheelBeforeSpin", R"({"display_normal_rulet": true, "is_available_puzzle": false})", "Spin",
                   false, "Spin", false},
        OwedReward{"BetweenSpinAndClaim", R"({"display_normal_rulet": true, "is_available_puzzle": false})", "Spin",
                   true, "Claim", false},
        OwedReward{"BetweenAFreeBonusSpinAndTheVideoForItsPrize",
                   R"({"display_normal_rulet": false, "is_spin_after_ad": true, "is_available_puzzle": false})", "Spin",
                   true, "WatchForPrize", true},
        OwedReward{"OnTheGaugesSkinWindow", R"({"is_available_rulet": false})", "Take", false, "Take", false}),
    [](const testing::TestParamInfo<OwedReward>& info) { return info.param.name; });

TEST_F(SkinsTest, AChestsPhoneIsWonForAVideoOnAnyStageOfALevel) {
    for (const int level : {1, 4}) {
        SCOPED_TRACE(level);
        DriverOptions options;
        options.level = level;
        options.stage = "020-royal-chest";
        Launch(std::move(options));
        // The second round starts with the phone won in the first, so the new one is compared with
        // this and not with 0.
        const int before = Worn(SkinGroup::Phone);
        Play("advance; solve");
        Watch("Take");
        Play("advance");
        const int won = Worn(SkinGroup::Phone);
        EXPECT_NE(won, before);
        Launch();
        EXPECT_EQ(Worn(SkinGroup::Phone), won);
    }
}

TEST_F(SkinsTest, AChestsPhoneLeftOnItsWindowByAClosedGameIsOfferedOnceAtTheNextLaunch) {
    struct Case {
        int level;  ///< The first has its chest within a level, the fourth on the level's own screen.
        bool isTaken;
    };
    for (const Case& test : {Case{1, true}, Case{4, false}}) {
        SCOPED_TRACE(fmt::format("level {}, {}", test.level, test.isTaken ? "taken" : "declined"));
        Launch({.level = test.level, .stage = "020-royal-chest"});
        // Counted anew in each round, since the phone taken in the first case is still owned in
        // the second.
        const std::int64_t phones = Owned(SkinGroup::Phone);
        Play("advance; solve");
        driver->WaitUntil([&] { return CanPress("Take"); }, 20, "the chest's offer");
        // Closes the game with the chest's window still unanswered.
        Launch();
        Play("wait 1");
        EXPECT_TRUE(IsUp("ChestSkinGet"));
        if (test.isTaken) {
            Watch("Take");
            Tap("Claim");
        } else {
            // Declining settles the offer just as taking it does: the last launch must not bring
            // the window back.
            Tap("Decline");
        }
        Play("advance");
        EXPECT_EQ(Owned(SkinGroup::Phone), phones + (test.isTaken ? 1 : 0));

        Launch();
        Play("wait 4");
        EXPECT_FALSE(IsUp("ChestSkinGet"));
        EXPECT_EQ(Owned(SkinGroup::Phone), phones + (test.isTaken ? 1 : 0));
    }
}

TEST_F(SkinsTest, ASkippedLevelWaitsForItsChestsPhone) {
    LaunchBeforeFullGauge();
    // Hands the manager a chest's phone directly, so no stage with a chest has to be played.
    MyGameManager::Instance()->skinInfoInGetStage = SkinDataManager::Instance().GetInfo(SkinGroup::Phone, 3);
    Play("down 20 400; up");
    Watch("Skip");
    Play("wait 8");
    // Well after the skip the game must still be at the clear, waiting for an answer, and not in
    // the next level.
    EXPECT_EQ(Text("gameState"), "StageClear");
    Watch("Take");
    Play("advance");
    EXPECT_EQ(Worn(SkinGroup::Phone), 3);
}

TEST_F(SkinsTest, TheChestsScreenLeavesWithItsWindowAfterTheLoopHasBeenRestarted) {
    Launch();
    Play("advance");
    MyGameManager& game = *MyGameManager::Instance();
    game.skinInfoInGetStage = SkinDataManager::Instance().GetInfo(SkinGroup::Phone, 3);
    Play("solve");
    driver->WaitUntil([&] { return CanPress("Take"); }, 20, "the offer");
    // Restarts the level while the chest's window is open, so the window outlives the loop that
    // opened it.
    game.ChangeLevel(game.CurrentLevel());
    Tap("Decline");
    // If the chest's screen had stayed behind, the touch would not start the stage.
    Play("wait 1; down 20 400; up; wait 0.1");
    EXPECT_EQ(Text("gameState"), "InGame");
}

TEST_F(SkinsTest, APlayerWithNothingLeftToWinStillGetsThroughALevelsEnd) {
    for (const std::string_view tuning : {"{}", R"({"is_available_rulet": false})"}) {
        LaunchBeforeFullGauge(tuning);
        UnlockAll(SkinGroup::Plug);
        UnlockAll(SkinGroup::Phone);
        Play("solve; advance");
        EXPECT_EQ(Number("level"), 5);
    }
    LaunchBeforeFullGauge();
    // The plugs and phones unlocked above are still in the save, so by now all three groups are
    // owned in full.
    UnlockAll(SkinGroup::Background);
    Play("solve; advance");
    EXPECT_EQ(Number("level"), 5);
}

TEST_F(SkinsTest, ABoughtSkinIsWornOnTheStageAndKept) {
    OpenViewer(300);
    // The 300 coins do not cover the price, so a video for coins has to come first. Between them
    // the video and the purchase take 200, which leaves the 100 checked at the end.
    EXPECT_FALSE(CanPress("Buy"));
    Play("wait 6");
    Watch("AddCoin");
    Play("press Buy; wait 0.5");
    // The way back is closed while the skin is being drawn; the tap that follows waits until it
    // opens.
    EXPECT_FALSE(CanPress("Back"));
    Tap("Back");
    const int bought = Worn(SkinGroup::Plug);
    EXPECT_NE(bought, 0);

    const auto holesOfSkin = [&] {
        const auto* skin = SkinDataManager::Instance().GetInfo(SkinGroup::Plug, bought);
        const std::string& hole = skin->skins.at(SkinInfo::HoleVariant)->Name();
        // Counts the parts of the stage named like the last part of the skin's asset path. The
        // slash makes the whole name count, so BigHole would not pass for Hole.
        return std::ranges::count_if(
            StageGenerator::Instance()->CurrentStageParent().GetComponentsInChildren<MeshRenderer>(),
            [&](const MeshRenderer* renderer) { return hole.ends_with("/" + renderer->Owner().name); });
    };
    EXPECT_GT(holesOfSkin(), 0);
    Launch();
    Play("advance");
    EXPECT_GT(holesOfSkin(), 0);
    EXPECT_EQ(Number("coins"), 100);
}

TEST_F(SkinsTest, ABoughtBackgroundPaintsTheFloorInTheColourThatTheBuildChose) {
    const auto floorIsPaintedIn = [](const AssetRef<Material>& material) {
        const auto floors = Scene::Current().FindObject("Floor")->GetComponentsInChildren<Renderer>();
        // The check for an empty list is needed because all_of is true when there is nothing to
        // look at.
        return !floors.empty() &&
               std::ranges::all_of(floors, [&](const Renderer* floor) { return floor->GetMaterial() == material; });
    };
    // Asks for the current background on each call, so it gives the old skin's pink before the
    // purchase and the new one's after it.
    const auto pink = [] { return StageGenerator::Instance()->BackgroundSkinInfo().GetMat(FloorColor::Pink); };
    // The fifth level's stage is authored blue and stands in the pink second displayed level; the coin stage has the
    // bonus floor, which no background changes.
    for (const auto& [level, isPink] : {std::pair{5, true}, {64, false}}) {
        SCOPED_TRACE(level);
        Launch({.level = level, .coins = 20000});
        Play("advance; wait 1");
        // Kept from before the purchase: the floor that no background changes must still have this
        // material afterwards.
        const AssetRef<Material> built = Scene::Current().FindObject("Ground")->GetComponent<Renderer>()->GetMaterial();
        EXPECT_EQ(built == pink(), isPink);
        const int worn = Worn(SkinGroup::Background);
        Play("press Skins; wait 0.5; press Tab1; press Buy; wait 3.5");
        Tap("Back");
        ASSERT_NE(Worn(SkinGroup::Background), worn);
        EXPECT_TRUE(floorIsPaintedIn(isPink ? pink() : built));
    }
}

TEST_F(SkinsTest, EveryVisitToTheViewerHasEveryTabWithItsWholePageAndItsShop) {
    Launch({.level = 5, .coins = 2000});
    Play("advance; wait 1");
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        // The third visit comes after more stages have been played, so the viewer is also opened
        // on a later stage than before.
        if (visit == 3) {
            Play("solve; advance; wait 1");
        }
        Tap("Skins");
        Play("wait 0.5");
        for (const auto& [tab, group] :
             {std::pair{"Tab1", SkinGroup::Background}, {"Tab2", SkinGroup::Phone}, {"Tab0", SkinGroup::Plug}}) {
            SCOPED_TRACE(tab);
            ASSERT_TRUE(CanPress(tab));
            Play(fmt::format("press {}; wait 0.2", tab));
            for (const SkinInfo& skin : SkinDataManager::Instance().GetTable(group)->skinList) {
                EXPECT_TRUE(CanPress(fmt::format("{}{}", EnumName(group), skin.id))) << skin.id;
            }
            if (group == SkinGroup::Background) {
                // One background is bought on each visit, at 500 coins apiece, so three visits
                // take 1500 of the 2000.
                const std::int64_t owned = Owned(group);
                Play("press Buy; wait 3.5");
                EXPECT_EQ(Owned(group), owned + 1);
            }
        }
        Tap("Back");
    }
    EXPECT_EQ(Number("coins"), 2000 - 3 * 500);
}

TEST_F(SkinsTest, ASkinPaidForIsKeptThoughTheGameClosesDuringTheDraw) {
    OpenViewer(300);
    Play("wait 6");
    Watch("AddCoin");
    Play("press Buy; wait 0.5");
    // Shows that the draw is still running when the game is closed on the next line.
    ASSERT_FALSE(CanPress("Back"));
    Launch();
    // The starting plug and the bought one: the skin is saved when it is paid for, not when the
    // draw ends.
    EXPECT_EQ(Owned(SkinGroup::Plug), 2);
    EXPECT_EQ(Number("coins"), 100);
}

TEST_F(SkinsTest, AStageIsClearedInEverySkin) {
    for (int id = 1; id < 12; ++id) {
        SCOPED_TRACE(id);
        DriverOptions options;
        options.level = 2;
        Launch(std::move(options));
        Play("advance");
        for (const SkinGroup group : {SkinGroup::Plug, SkinGroup::Background, SkinGroup::Phone}) {
            // The groups differ in how many skins they have, so an id may be missing from one and
            // is then passed over.
            if (const SkinInfo* skin = SkinDataManager::Instance().GetInfo(group, id)) {
                EXPECT_TRUE(Wardrobe::Thumbnail(*skin));
                Wardrobe::Grant(group, *skin);
            }
        }
        Play("solve");
    }
}

TEST_F(SkinsTest, PricesStepUpUntilThePageIsSoldOut) {
    OpenViewer(20000, R"({"is_stepup_skinprice": true, "skin_button_type": 0})");
    Play("press Tab1");
    // The eight prices add up to 15800, so the 20000 coins last to the end.
    for (const int price : {100, 200, 500, 1000, 2000, 3000, 4000, 5000}) {
        const std::int64_t before = Number("coins");
        Play("press Buy; wait 3.5");
        EXPECT_EQ(before - Number("coins"), price);
    }
    EXPECT_FALSE(CanPress("Buy"));
    // The 4200 coins left are less than the last price, so a missing buy button alone would not
    // prove that the page is sold out. This does.
    EXPECT_EQ(SkinDataManager::Instance().GetLockedSkin(SkinGroup::Background, true), nullptr);
}

TEST_F(SkinsTest, AnOldPickDoesNotReplaceASkinWonSince) {
    OpenViewer(0, R"({"skin_button_type": 7})");
    SkinDataManager::Instance().Unlock(SkinGroup::Phone, 1);
    // Phone 2 was not unlocked, so pressing it must not change the pick of phone 1.
    Play("press Tab2; wait 0.1; press Phone1; press Phone2; press Back");
    EXPECT_EQ(Worn(SkinGroup::Phone), 1);
    Wardrobe::Grant(SkinGroup::Phone, *SkinDataManager::Instance().GetInfo(SkinGroup::Phone, 4));
    // Opens and closes the viewer without picking. It must not put phone 1 back on from the
    // earlier visit.
    Play("wait 0.1; press Skins; wait 0.1; press Back");
    EXPECT_EQ(Worn(SkinGroup::Phone), 4);
}

}  // namespace
}  // namespace Cordial
