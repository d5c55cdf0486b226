/*
 * Plays levels that yield puzzle pieces and follows the pieces through reveals, coins and phones,
 * and through games closed halfway. Begin launches a level and writes the collection into the save
 * before the stage is played; a later Launch on the same folder stands for the player coming back.
 * Progress is checked both in the saved strings and on the windows, since a reward is often saved
 * before its window has been shown. Tests with several cases that need a fresh start drop the
 * driver and empty the folder first.
 */
#include "engine/assets/Preferences.h"
#include "game/collection/PuzzlePanel.h"
#include "game/loop/MyGameManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFacade.h"
#include "game/progress/VNDataManager.h"
#include "game/roulette/RuletElement.h"
#include "game/skins/SkinDataManager.h"
#include "game/stage/PlugSocket.h"
#include "game/stage/StageData.h"
#include "game/stage/StageGenerator.h"
#include "platform/services/AdMediationService.h"
#include "support/GameTest.h"

#include <ranges>

namespace Cordial {
namespace {

using enum VNDataManager::DataType;
using testing::ElementsAre;
using Wicker::SkinDataManager;

// One digit for each of a picture's nine pieces, 1 when found. Three pictures make a category of
// 27 digits, and in the text given to SaveData a dot separates the categories.
const std::string Full = "111111111";
const std::string FullCategory = Full + Full + Full;

/// Finding pieces and looking at them, by touches.
class CollectionTest : public GameTest {
protected:
    static constexpr const char* Plain = "001-first-plug";
    static constexpr const char* Chest = "016-treasure-chest";

    // The pieces are saved after the launch but before the advance, so the stage that follows
    // already reckons with them. Left out, filled means that nothing has been found.
    void Begin(int level, const char* stage, const std::string& filled = "") {
        Launch({.level = level, .stage = stage});
        VNDataManager::Instance().SaveData(PuzzleFilledPos, filled);
        Play("advance; wait 1");
    }

    /// Everything is collected but what the first category lacks.
    static std::string AllBut(const std::string& first) { return first + "." + FullCategory + "." + FullCategory; }

    // The categories are joined into one run of digits, so this counts the pieces of the whole
    // collection.
    static auto Pieces() {
        return std::ranges::count(VNDataManager::Instance().LoadDataStr(PuzzleFilledPos) | std::views::join, '1');
    }

    static auto PiecesOnSockets() {
        return std::ranges::count_if(StageGenerator::Instance()->CurrentStage->sockets,
                                     [](const Ref<PlugSocket>& socket) { return socket->puzzleObj.Get() != nullptr; });
    }

    static std::vector<int> OwnedPhones() {
        std::vector<int> owned;
        for (const SkinInfo& skin : SkinDataManager::Instance().GetTable(SkinGroup::Phone)->skinList) {
            if (SkinDataManager::Instance().IsUnlocked(SkinGroup::Phone, skin.id)) {
                owned.push_back(skin.id);
            }
        }
        return owned;
    }

    void Await(const std::string& button) {
        driver->WaitUntil([&] { return CanPress(button); }, 20, button);
    }

    /// Whether the button comes within a few seconds.
    bool Offers(const std::string& button) {
        // Up to 300 ticks, five seconds at 60 a second. Running out is an answer here, not a
        // failure, so a caller can report it and carry on.
        for (int tick = 0; tick < 5 * 60 && !CanPress(button); ++tick) {
            driver->Tick();
        }
        return CanPress(button);
    }

    /// Watches the video for one more piece, as soon as one has loaded, and waits for that piece's choices.
    void WatchForAnother() {
        // The condition does the pressing itself, at each check while the button can be pressed,
        // and is met when the video's close button is there.
        driver->WaitUntil(
            [&] {
                if (CanPress("GetMorePuzzle")) {
                    driver->Press("GetMorePuzzle");
                }
                return CanPress("CloseAd");
            },
            20, "the video");
        Play("wait 2.5; press CloseAd; wait 0.3");
        Await("Next");
    }
};

TEST_F(CollectionTest, SavesGrowOnlyAsFarAsNeededAndTheLockedCategoryGetsNothing) {
    Begin(1, Plain);
    PuzzlePanel& collection = PuzzlePanel::Instance();
    // Category 1, picture 2, piece 4, all counted from 0: two untouched pictures give 18 zeros,
    // and the third has its fifth digit set. Category 0 stays empty and no later category is
    // written.
    collection.SavePuzzleFilledPos({1, 2}, 4, true);
    collection.SavePuzzleNotChecked({1, 2}, true);
    EXPECT_THAT(VNDataManager::Instance().LoadDataStr(PuzzleFilledPos),
                ElementsAre("", std::string(18, '0') + "000010000"));
    // Here one digit stands for a whole picture, so the third picture of category 1 gives 001.
    EXPECT_THAT(VNDataManager::Instance().LoadDataStr(PuzzleFilledNotCheck), ElementsAre("", "001"));
    EXPECT_FLOAT_EQ(collection.GetCategoryProgress(1), 1.0f / 27);
    // The picture with its new piece still lacks eight, so it remains among those that can be
    // filled.
    EXPECT_EQ(collection.GetFillablePuzzles().size(), 9U);

    // With three categories full there is nothing left to draw, and the result has to be empty.
    VNDataManager::Instance().SaveData(PuzzleFilledPos, AllBut(FullCategory));
    EXPECT_FALSE(collection.GetRandomFillablePuzzle());
}

TEST_F(CollectionTest, OneSocketHasAPieceOnEveryThirdStageFromTheThirdLevelOn) {
    for (const auto& [level, pieces] : {std::pair{7, 0}, {10, 0}, {11, 1}, {12, 0}, {15, 1}}) {
        Begin(level, "004-full-strip");
        EXPECT_EQ(PiecesOnSockets(), pieces) << level;
    }
    // Level 11 has a piece on a socket in the loop above, so its absence here comes from the
    // tuning, which takes the Puzzles button away as well.
    LaunchTuned(R"({"is_available_puzzle": false})", {.level = 11});
    Play("advance; wait 1");
    EXPECT_EQ(PiecesOnSockets(), 0);
    EXPECT_FALSE(CanPress("Puzzles"));
}

TEST_F(CollectionTest, ASocketShowsAPieceOnlyWhileThereIsRoomForIt) {
    // The first collection has 80 of 81 pieces, the second all 81. The first therefore shows one
    // piece and the second none, and after the solve both stand at 81.
    for (const auto& [filled, pieces] : {std::pair{AllBut(Full + Full + "011111111"), 1}, {AllBut(FullCategory), 0}}) {
        Begin(11, "004-full-strip", filled);
        EXPECT_EQ(PiecesOnSockets(), pieces) << filled;
        Play("solve; advance");
        EXPECT_EQ(Pieces(), std::ranges::count(AllBut(FullCategory), '1'));
        EXPECT_EQ(Number("level"), 12);
    }
}

TEST_F(CollectionTest, ASocketsPieceIsPlacedAVideoAddsOneMoreAndBothAreKept) {
    Begin(11, Plain);
    Play("solve");
    Await("GetMorePuzzle");
    EXPECT_EQ(Pieces(), 1);
    // The cast to a reference throws if the host uses another ad service, so the test cannot go on
    // without control over whether shows fail.
    auto& ads = dynamic_cast<Platform::LocalAdMediation&>(Runtime::Host().Service<Platform::AdMediationService>());
    ads.failsShows = true;
    // A show that fails must neither add a piece nor use up the offer: the same button is pressed
    // again below.
    Play("press GetMorePuzzle; wait 5");
    EXPECT_EQ(Pieces(), 1);
    ads.failsShows = false;
    Play("press GetMorePuzzle; wait 2.5; press CloseAd; wait 0.3");
    Await("Next");
    // One more piece is the limit for a reveal, so the offer does not return after its video.
    EXPECT_FALSE(CanPress("GetMorePuzzle"));
    Play("advance");

    Launch();
    EXPECT_EQ(Number("level"), 12);
    // The socket's piece and the video's both survive the relaunch, and their picture is still
    // marked as not looked at.
    EXPECT_EQ(Pieces(), 2);
    EXPECT_TRUE(PuzzlePanel::Instance().HasNotCheckedPuzzle());
}

TEST_F(CollectionTest, AChestCompletesAPictureWhichPaysOnceBeforeTheLevelsOwnScreen) {
    // Two pictures lack one piece each, so whichever piece the chest gives completes a picture.
    // The first category lacks a piece only in its first picture, and its last picture is full.
    Begin(12, Chest, AllBut("111101111" + Full + "111101111"));
    Play("solve");
    Await("Collect");
    EXPECT_FALSE(CanPress("Next"));
    // The picture's 300, and the level's own coins, which are credited with the clear.
    const auto levelsCoins = testing::AllOf(testing::Ge(300 + 45), testing::Le(300 + 59));
    EXPECT_THAT(Number("coins"), levelsCoins);
    // The coins are already in the balance before Collect is pressed, so pressing it twice must
    // change nothing.
    const std::int64_t coins = Number("coins");
    Play("press Collect; press Collect");
    Await("Next");
    EXPECT_TRUE(Shows("COMPLETED!"));
    EXPECT_EQ(Number("coins"), coins);
    EXPECT_FALSE(Wicker::SkinDataManager::Instance().IsUnlocked(SkinGroup::Phone, 9));
}

TEST_F(CollectionTest, TheLastPieceOfACategoryWinsItsPhoneOnAnyStageOfALevel) {
    // In the first case the missing piece completes the first category and wins phone 9. In the
    // second the third category lacks just the last piece of its first picture, and completing it
    // wins phone 11.
    for (const auto& [level, stage, filled, phone] :
         {std::tuple{11, Plain, AllBut(Full + Full + "011111111"), 9},
          {12, Chest, fmt::format("{0}.{0}.111111110{1}{1}", FullCategory, Full), 11}}) {
        Begin(level, stage, filled);
        Play("solve; advance");
        Launch();
        // Read after a relaunch, so the new phone is not merely owned but was saved as the one in
        // use.
        EXPECT_EQ(Wicker::SkinDataManager::Instance().GetCurrentSkinInfo(SkinGroup::Phone)->id, phone);
        EXPECT_EQ(Number("level"), level + 1);
    }
}

TEST_F(CollectionTest, ClosingTheGameBeforeOrDuringTheRevealKeepsThePieceAndShowsItOnceAtTheNextLaunch) {
    // In the clear's own tick; as the reveal opens; on its coins.
    for (const std::string_view close : {"wait 0", "wait 3", "collect"}) {
        SCOPED_TRACE(close);
        driver.reset();
        Platform::Files().Remove(dataFolder.Location());
        std::filesystem::create_directory(dataFolder.Location());
        Begin(11, Plain, AllBut(Full + Full + "011111111"));
        const auto pieces = Pieces();
        // The solution is played line by line and the clear then waited for, so that the game can
        // be closed in the very tick in which it comes.
        for (const std::string& line : StageGenerator::Instance()->CurrentStage->solution) {
            Play(line);
        }
        driver->WaitUntil([&] { return Text("gameState") == "StageClear"; }, 10, "the clear");
        // The word collect is no script for the driver: it waits until the coins' button can be
        // pressed and leaves it unpressed.
        close == "collect" ? Await("Collect") : Play(std::string(close));
        Launch();
        EXPECT_EQ(Pieces(), pieces + 1);
        EXPECT_TRUE(PuzzlePanel::Instance().HasNotCheckedPuzzle());
        // The picture's coins and the category's phone are there right after the relaunch, before
        // the reveal has been gone through.
        EXPECT_EQ(Number("coins"), 300);
        EXPECT_TRUE(Wicker::SkinDataManager::Instance().IsUnlocked(SkinGroup::Phone, 9));

        // Its picture's coins wait on the counter for the button that presents them, and add nothing more.
        Await("Collect");
        EXPECT_TRUE(Shows("Puzzle Piece Found!"));
        EXPECT_TRUE(Shows("0"));
        Play("press Collect; wait 4");
        EXPECT_TRUE(Shows("300"));
        Play("advance");
        // Without the driver's advance, which would tap a reveal away.
        Launch();
        Play("wait 10");
        EXPECT_FALSE(Shows("Puzzle Piece Found!"));
        EXPECT_FALSE(CanPress("Collect"));
        EXPECT_EQ(Number("coins"), 300);
    }
}

TEST_F(CollectionTest, ARevealCutShortByAClosedGameOffersAgainWhatItStillOffered) {
    struct Case {
        int videos;          ///< Pieces added by a video before the close.
        int ticksAfterNext;  ///< Since the tap that declined any more, if it came before the close.
        bool isShownAgain;
        bool offersAnother;
    };
    constexpr int NotTapped = -1;
    // A reveal comes back until Next is tapped, and a tap counts even if the game closes with no
    // tick after it. A video already watched brings the reveal back without a second offer.
    for (const Case& test : {Case{0, NotTapped, true, true}, Case{1, NotTapped, true, false}, Case{0, 0, false, false},
                             Case{0, 14, false, false}, Case{1, 7, false, false}}) {
        SCOPED_TRACE(fmt::format("{} videos, closed {} ticks after Next", test.videos, test.ticksAfterNext));
        driver.reset();
        Platform::Files().Remove(dataFolder.Location());
        std::filesystem::create_directory(dataFolder.Location());
        Begin(11, Plain);
        Play("solve");
        Await("GetMorePuzzle");
        for (int video = 0; video < test.videos; ++video) {
            WatchForAnother();
        }
        if (test.ticksAfterNext != NotTapped) {
            Await("Next");
            Play("press Next");
            for (int tick = 0; tick < test.ticksAfterNext; ++tick) {
                driver->Tick();
            }
        }
        // One piece from the socket and one for each video watched. It must be saved already, or
        // the relaunch would have nothing to restore.
        const auto pieces = 1 + test.videos;
        ASSERT_EQ(Pieces(), pieces);

        Launch();
        Play("wait 5");
        EXPECT_EQ(Shows("Puzzle Piece Found!"), test.isShownAgain);
        EXPECT_EQ(CanPress("Next"), test.isShownAgain);
        EXPECT_EQ(CanPress("GetMorePuzzle"), test.offersAnother);
        if (test.offersAnother) {
            WatchForAnother();
            EXPECT_FALSE(CanPress("GetMorePuzzle"));
        }
        // A piece won in the repeated reveal is kept as well, and the launch after that offers no
        // further video.
        const auto replayed = pieces + (test.offersAnother ? 1 : 0);
        Launch();
        Play("wait 5");
        EXPECT_EQ(Pieces(), replayed);
        EXPECT_EQ(CanPress("GetMorePuzzle"), false);
    }
}

TEST_F(CollectionTest, AClosedGameThatOwesAPiecesRevealAndASpinOffersThemInTheClearsOrder) {
    // The chest gives a piece and the preset 99 points bring the wheel, so one clear owes both.
    Launch({.level = 12, .stage = Chest, .prepare = [] { Preferences::Current().SetInt("StageClearPoint", 99); }});
    Play("advance; wait 1; solve");
    Await("GetMorePuzzle");
    EXPECT_FALSE(CanPress("Spin"));

    // Closed with the reveal still open: the relaunch must start with the piece again and hold the
    // spin back until Next is pressed.
    Launch();
    Await("GetMorePuzzle");
    EXPECT_TRUE(Shows("Puzzle Piece Found!"));
    EXPECT_FALSE(CanPress("Spin"));
    Play("press Next");
    driver->WaitUntil([&] { return CanPress("Spin"); }, 20, "the wheel");
    EXPECT_FALSE(Shows("Puzzle Piece Found!"));
}

TEST_F(CollectionTest, ACategorysPhoneAtTheLaunchLeavesAnOwedChestsPhoneToItsOwnWindow) {
    struct Case {
        int owedPrize;    ///< The type of the wheel's prize that is owed, which a piece is; or none, for a piece whose
                          ///< reveal is owed, as the clear of a stage with a chest kept it.
        int chestsPhone;  ///< Owed with it, or won by that chest.
        bool isTaken;
    };
    constexpr int NoPrize = -1;
    constexpr int PiecePrize = static_cast<int>(RuletElement::RewardType::Puzzle);
    constexpr int CategorysPhone = 9;
    // The first two cases earn the chest's phone by playing its stage, while the last two write
    // the debts straight into the preferences. Each pair has the phone taken once and declined
    // once.
    for (const Case& test :
         {Case{NoPrize, 1, true}, Case{NoPrize, 1, false}, Case{PiecePrize, 3, true}, Case{PiecePrize, 6, false}}) {
        SCOPED_TRACE(fmt::format("prize {}, phone {}, {}", test.owedPrize, test.chestsPhone, test.isTaken));
        driver.reset();
        Platform::Files().Remove(dataFolder.Location());
        std::filesystem::create_directory(dataFolder.Location());
        if (test.owedPrize == NoPrize) {
            Begin(11, "020-royal-chest", AllBut(Full + Full + "011111111"));
            Play("solve");
            Await("Take");
            // Makes sure that this chest really gives the phone the case names, or the later
            // checks would look at the wrong one.
            ASSERT_EQ(MyGameManager::Instance()->skinInfoInGetStage->id, test.chestsPhone);
            Launch();
            Await("Collect");
            Play("press Collect");
        } else {
            Begin(5, Plain, AllBut(Full + Full + "011111111"));
            // Begin has saved a collection one piece short; this second launch then finds a prize
            // and a chest's phone owed, as if the game had closed between winning and handing
            // over.
            Launch({.prepare = [test] {
                Preferences::Current().SetInt("RuletOwedPrizeType", test.owedPrize);
                Preferences::Current().SetInt("OwedChestSkin", test.chestsPhone);
            }});
            Await("Claim");
            Play("press Claim");
            Await("Collect");
            Play("press Collect");
        }
        Await("Claim");
        Play("press Claim");
        Await("Claim");
        Play("press Claim");
        // By now the category's phone is owned, while the chest's is still just owed and needs an
        // answer in its own window.
        EXPECT_TRUE(SkinDataManager::Instance().IsUnlocked(SkinGroup::Phone, CategorysPhone));
        EXPECT_FALSE(SkinDataManager::Instance().IsUnlocked(SkinGroup::Phone, test.chestsPhone));

        if (!Offers(test.isTaken ? "Take" : "Decline")) {
            // Reported without ending the test, so that the remaining cases still run.
            ADD_FAILURE() << "the chest's phone is not offered";
            continue;
        }
        if (test.isTaken) {
            Play("press Take; wait 2.5; press CloseAd; wait 0.3");
            Await("Claim");
            Play("press Claim");
        } else {
            Play("press Decline");
        }
        Play("advance");
        std::vector<int> phones{0, CategorysPhone};
        if (test.isTaken) {
            // OwnedPhones follows the order of the skin list, so a taken phone 3 has to sit in
            // between: 0, 3, 9.
            phones.insert(phones.begin() + 1, test.chestsPhone);
        }
        EXPECT_EQ(OwnedPhones(), phones);

        Launch();
        Play("wait 5");
        // Whether taken or declined, the phone is settled: neither its window nor a claim comes
        // back at the next launch.
        EXPECT_FALSE(IsUp("ChestSkinGet"));
        EXPECT_FALSE(CanPress("Claim"));
        EXPECT_EQ(OwnedPhones(), phones);
    }
}

TEST_F(CollectionTest, ASkippedLevelWaitsForItsPiece) {
    Begin(12, Plain);
    // Level 12 has no piece on its sockets, so the flag is set by hand, as if the player had
    // picked one up before skipping.
    MyGameManager::Instance()->Player->Controller->GotPuzzle = true;
    Play("down 20 400; up; wait 21; press Skip; wait 2.5; press CloseAd; wait 12");
    // Twelve seconds after the video the level still stands at its clear, waiting for Next to be
    // pressed on the piece's reveal.
    EXPECT_EQ(Text("gameState"), "StageClear");
    EXPECT_EQ(Pieces(), 1);
    Play("press Next; wait 3");
    EXPECT_EQ(Text("gameState"), "Ready");
    // The skipped level yields its piece but no coins.
    EXPECT_EQ(Number("coins"), 0);
}

TEST_F(CollectionTest, RetryAfterTheClearDoesNotDropThePiece) {
    Begin(11, Plain);
    // Retry comes straight after the solve, so the piece has to be saved by the clear and not by a
    // reveal played to its end.
    Play("solve; press Retry; advance");
    EXPECT_EQ(Pieces(), 1);
}

TEST_F(CollectionTest, WithEveryPieceFoundAChestPaysCoinsAndNothingWaits) {
    Begin(11, Chest, AllBut(FullCategory));
    Play("solve; advance");
    // A chest that would otherwise give a piece pays 100 coins here, and no mark is left for a
    // picture to look at.
    EXPECT_EQ(Number("coins"), 100);
    EXPECT_FALSE(PuzzlePanel::Instance().HasNotCheckedPuzzle());
}

TEST_F(CollectionTest, TheTitleOpensTheListsAndLookingAtACategoryClearsItsMarks) {
    Begin(8, Plain);
    EXPECT_FALSE(CanPress("Puzzles"));
    // Category 1 has a full picture and two more pieces, 11 of 27. That is 40.7 percent, and the
    // list shows it rounded down as 40%.
    Begin(9, Plain, "." + Full + "110000000");
    PuzzlePanel::Instance().SavePuzzleNotChecked({1, 1}, true);
    Play("press Puzzles; wait 0.5");
    EXPECT_TRUE(Shows("40%"));
    // The buttons count categories from 1 and the saved data from 0. Looking at Category4 and
    // Category1 leaves the mark alone, since it belongs to the one behind Category2.
    Play("press Category4; wait 0.5; press Category1; wait 0.5; press Back; wait 0.5");
    EXPECT_TRUE(PuzzlePanel::Instance().HasNotCheckedPuzzle());

    Play("press Category2; wait 0.5");
    EXPECT_TRUE(Shows("Lighthouse"));
    EXPECT_FALSE(PuzzlePanel::Instance().HasNotCheckedPuzzle());
    EXPECT_FALSE(Shows("Campfire"));
    // The drag scrolls the list until a picture not shown before appears. The state must stay
    // Ready, so a touch on the list does not start the level behind it.
    Play("down 270 50; move 270 400; move 270 800; up; wait 2");
    EXPECT_TRUE(Shows("Campfire"));
    EXPECT_EQ(Text("gameState"), "Ready");
    Play("advance; solve");
}

}  // namespace
}  // namespace Cordial
