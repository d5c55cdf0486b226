/*
 * Plays stages through the real game and checks that they can be lost, solved, reached and
 * retried. ForEach lists the stage files, takes this hand's share, relaunches the game on each and
 * passes the loaded StageData to the test's check. The tests loop over screens outside ForEach, so
 * a stage is launched anew for each screen. A failed command throws out of Play, which is why many
 * steps carry no assertion. Campaign instead launches once and follows the game's own order of
 * stages.
 */
#include "engine/audio/AudioSource.h"
#include "framework/storage/PlayerPrefs.h"
#include "game/progress/VNDataManager.h"
#include "game/progress/VNUtils.h"
#include "game/skins/SkinDataManager.h"
#include "game/stage/StageData.h"
#include "game/stage/StageGenerator.h"
#include "support/GameTest.h"

namespace Cordial {
namespace {

/// The stages are dealt out to so many tests, which run side by side.
constexpr int Hands = 8;
// The interface check counts on the four side buttons being there at this level, and the saved
// race names the same level.
constexpr int LevelWithAllButtons = 45;
// Divisor that wraps the running turn into a skin index, here 0 to 8.
constexpr int PlugSkins = 9;
constexpr int PhoneSkins = 12;
/// A phone, a long phone and a tablet.
constexpr std::array<glm::ivec2, 3> Screens{{{540, 960}, {600, 1400}, {768, 1024}}};
/// And the desktop's windows, which are wider than high.
constexpr std::array<glm::ivec2, 6> Windows{
    {{540, 960}, {600, 1400}, {768, 1024}, {800, 600}, {1280, 720}, {1920, 1080}}};

/// Saves a race as the end of a level starts one: now, at the level that is to be played, so that the title shows its
/// gauge.
void SaveARaceStartedNow() {
    // Both values belong together: the start date and the level it was started at.
    VNDataManager& store = VNDataManager::Instance();
    store.SaveData(VNDataManager::DataType::RaceStartDateSec, std::to_string(VNUtils::GetCurrentDateSecLong()));
    store.SaveData(VNDataManager::DataType::RaceStartLevel, LevelWithAllButtons);
}

// The test parameter is the hand, a remainder from 0 to Hands - 1.
class EveryStage : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// Runs the check on each stage of this hand, freshly launched and standing ready.
    void ForEach(const Action<const StageData&>& check, DriverOptions options = {.level = 1}) {
        // Each hand lists the folder for itself, so the shares fit together only while every
        // listing has the same order.
        const std::vector<Platform::Path> files = Platform::Files().List(Platform::FindAssetFolder() / "Stages");
        int dealt = 0;
        for (const Platform::Path& file : files) {
            // The count goes up only for files directly in Stages, as the first condition cuts the
            // second short. Hand 3 thus takes the files counted 3, 11, 19 and so on, from zero.
            if (file.parent_path().filename() != "Stages" || dealt++ % Hands != GetParam()) {
                continue;
            }
            SCOPED_TRACE(file.stem());
            // A command that throws is noted as a failure of this stage, and the loop goes on with
            // the next.
            try {
                options.stage = file.stem();
                Launch(options);
                Play("advance");
                // A mismatch returns from ForEach and ends the hand, while a fatal assertion
                // inside the check returns from the check alone.
                ASSERT_EQ(Text("stage"), file.stem());
                check(*StageGenerator::Instance()->CurrentStage);
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
        }
        // The count covers the files of all hands. With at least eight, each hand has had a stage
        // to play, so an empty folder cannot pass.
        EXPECT_GE(dealt, Hands);
    }

    /// Plays the lines on a fresh attempt, and gives up while what the last one began is still going on.
    void RetryAfter(std::span<const std::string> lines) {
        // The first Retry clears away what the previous attempt left, so each call starts from the
        // same state.
        Play("down 1 1; up; wait 0.1; press Retry; advance");
        for (const std::string& line : lines) {
            Play(line);
        }
        // The lines may already have won or lost the stage. Then there is no attempt to break off,
        // and the advance below carries on from there.
        if (Text("gameState") == "InGame") {
            Play("press Retry");
        }
        Play("advance; wait 3");
    }

    // The hit test asks the live interface, so no tick may pass between reading the state and
    // testing its points.
    void ExpectAllWithinReach() const {
        const Json state = driver->State();
        for (const char* list : {"plugs", "sockets"}) {
            for (const Json& thing : state[list].AsArray()) {
                EXPECT_TRUE(TouchesTheStage(PointOf(thing["at"]))) << thing.Dump() << " is off screen or covered";
            }
        }
    }

    /// Nothing of the stage but its cables and marks lies under the top bar, the level line, the side buttons or, while
    /// a race is under way, its gauge.
    void ExpectClearOfTheInterface(glm::ivec2 screen, bool racing) const {
        const Json state = driver->State();
        std::vector<std::pair<std::string, Rect>> covers;
        for (const Json& button : state["buttons"].AsArray()) {
            const std::string& name = button["name"].AsString();
            if (name == "Settings") {
                // The bar is taken to span the whole width, from the lower edge of the Settings
                // button up to the top of the screen, and not just the button's own box.
                covers.emplace_back("the top bar", Rect{{0, RectOf(button).min.y}, Vec2(screen)});
            } else if (name == "Skins" || name == "Puzzles" || name == "Island" || name == "Challenges" ||
                       name == "RaceGauge") {
                covers.emplace_back(name, RectOf(button));
            }
        }
        for (const Json& label : state["textBoxes"].AsArray()) {
            if (label["text"].AsString().starts_with("level ")) {
                covers.emplace_back(label["text"].AsString(), RectOf(label));
            }
        }
        const bool isGaugeShown =
            std::ranges::any_of(covers, [](const auto& cover) { return cover.first == "RaceGauge"; });
        ASSERT_EQ(isGaugeShown, racing) << state["buttons"].Dump();
        // The top bar, four side buttons and the level line make six, and the gauge makes seven.
        // Without this count, a renamed or hidden button would drop out of the covers and the
        // overlap check would pass unnoticed.
        ASSERT_EQ(covers.size(), racing ? 7U : 6U) << state["buttons"].Dump() << state["textBoxes"].Dump();
        for (const Json& thing : state["things"].AsArray()) {
            const Rect box = RectOf(thing);
            for (const auto& [name, cover] : covers) {
                EXPECT_FALSE(box.Overlaps(cover)) << thing.Dump() << " lies under " << name;
            }
        }
        // On 540x960 the margin is 0.02 * 540 = 10.8 pixels on all sides, so points must lie
        // within 10.8 to 529.2 across and 10.8 to 949.2 up.
        const float margin = EdgeShare * static_cast<float>(std::min(screen.x, screen.y));
        const Rect reachable{Vec2(margin), Vec2(screen) - margin};
        // Plugs are judged by where they are, sockets by their "aim" point.
        for (const auto& [list, field] : {std::pair{"plugs", "at"}, {"sockets", "aim"}}) {
            for (const Json& thing : state[list].AsArray()) {
                EXPECT_TRUE(reachable.Contains(PointOf(thing[field])))
                    << list << " " << thing.Dump() << " is out of the finger's reach";
            }
        }
    }

    static std::ptrdiff_t SoundingSources() {
        return std::ranges::count_if(Scene::Current().FindComponents<AudioSource>(Search::All),
                                     &AudioSource::IsPlaying);
    }
};

TEST_P(EveryStage, IsLostByItsBlunderAndClearedByItsSolutionInPlaceAndAfterAPanOnEveryScreen) {
    for (const glm::ivec2 screen : Screens) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        ForEach(
            [this](const StageData& stage) {
                // A stage may have no blunder, and is then only solved.
                if (!stage.blunder.empty()) {
                    Play("blunder; advance");
                }
                Play("solve; advance; solve");
            },
            {.game = {.width = screen.x, .height = screen.y}, .level = 1});
    }
}

TEST_P(EveryStage, StandsClearOfTheInterfaceOnEveryScreenAndDuringARace) {
    // Two race states on six windows make twelve launches of each stage.
    for (const bool racing : {false, true}) {
        for (const glm::ivec2 screen : Windows) {
            SCOPED_TRACE(fmt::format("{}x{}{}", screen.x, screen.y, racing ? " during a race" : ""));
            ForEach(
                [&](const StageData&) {
                    Play("wait 1");
                    ExpectClearOfTheInterface(screen, racing);
                },
                {.game = {.width = screen.x, .height = screen.y},
                 .level = LevelWithAllButtons,
                 .prepare = racing ? SaveARaceStartedNow : Action<>()});
        }
    }
}

TEST_P(EveryStage, WaitsWhenLeftAloneAndARetryInMidActionLeavesNothingBehind) {
    ForEach([this](const StageData& stage) {
        Play("down 1 1; up; wait 30");
        ASSERT_EQ(Text("gameState"), "InGame");
        // The measure for the retries below, taken after the long wait and before the first drag.
        // Sources that play on regardless are part of it.
        const std::ptrdiff_t sounding = SoundingSources();

        // The braces copy both lists, so the loop reads its own strings while the game plays on.
        for (const std::vector<std::string>& lines : {stage.solution, stage.blunder}) {
            for (auto cut = lines.begin(); cut != lines.end(); ++cut) {
                // Cuts the list after each drag in turn. For "drag A", "wait 1", "drag B" it plays
                // the first line alone, then all three.
                if (cut->starts_with("drag")) {
                    // The end of a range is exclusive, so cut + 1 takes the drag itself in.
                    RetryAfter({lines.begin(), cut + 1});
                    EXPECT_LE(SoundingSources(), sounding) << "after " << *cut;
                }
            }
        }
    });
}

TEST_P(EveryStage, IsInReachAndSolvedByAHesitantPlayerOnEveryScreenInOtherSkins) {
    for (const auto [width, height, seed] : {std::array{540, 1260, 2}, {768, 1024, 3}, {540, 960, 4}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        const auto check = [this](const StageData&) {
            Play("wait 1");
            ExpectAllWithinReach();
            Play("down 1 1; up; wait 1.5");
            ExpectAllWithinReach();
            Play("wait 20");
            // Checked before solving. When it fails, only this stage's check ends.
            ASSERT_TRUE(CanPress("Skip")) << "the skip has not come in";
            ExpectAllWithinReach();
            Play("solve 1.5");
        };
        // Hand and seed shift the start, so hands and screens begin with different skins. Hand 0
        // with seed 2 first wears turn 3, hand 7 with seed 4 turn 12, which is plug skin 3 and
        // phone skin 0.
        int turn = GetParam() + seed;
        // Holds the counter by reference because Launch gets a copy of the options, closure
        // included. A counter held by value would start over at each stage.
        const auto wearNextSkins = [&turn] {
            ++turn;
            using RoverAvizuv::IOUtility::PlayerPrefs::SaveEncryptedObject;
            SaveEncryptedObject("SkinData_Plug", Wicker::SkinData{SkinGroup::Plug, turn % PlugSkins});
            SaveEncryptedObject("SkinData_Phone", Wicker::SkinData{SkinGroup::Phone, turn % PhoneSkins});
        };
        ForEach(check, {.game = {.width = width, .height = height, .seed = static_cast<std::uint32_t>(seed)},
                        .level = LevelWithAllButtons,
                        .prepare = wearNextSkins});
    }
}

// Range leaves out its end, which gives 0 to 7, one test for each remainder. A shorter range would
// leave stages unplayed.
INSTANTIATE_TEST_SUITE_P(Dealt, EveryStage, testing::Range(0, Hands));

using Campaign = GameTest;

TEST_F(Campaign, IsPlayedFromAFreshInstallIntoItsSecondPass) {
    Launch();
    Play("advance");
    std::set<std::string> met;
    // The count is read once, and the loop solves that many stages, each of which must have a new
    // name.
    for (int left = StageGenerator::Instance()->StageDataCount(); left > 0; --left) {
        ASSERT_TRUE(met.insert(Text("stage")).second) << Text("stage") << " comes twice";
        Play("solve; advance");
    }
    // After the last new stage the game must come back to one already met, whichever it is.
    EXPECT_TRUE(met.contains(Text("stage")));
    Play("solve");
}

}  // namespace
}  // namespace Cordial
