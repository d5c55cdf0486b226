/*
 * Drives the whole game with short scripts and checks that its screen fits the window, above all
 * when the window changes size during play. The expected layout is not written down: a fresh
 * launch at the final size supplies it, and a second run that is resized on the way has to end up
 * the same. Positions come from the driver's state or from the buttons that the UI stack says can
 * be reached. The tests work on the fixture's one driver, so a launch replaces the game that ran
 * before it, and script, state and scene lookups then refer to the new one.
 */
#include "engine/assets/Preferences.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiSystem.h"
#include "game/roulette/RuletPanel.h"
#include "game/screens/StageClearPanel.h"
#include "support/GameTest.h"

namespace Cordial {
namespace {

using Screen = GameTest;

TEST_F(Screen, AResizedWindowShowsTheStageAsALaunchAtItsNewSizeDoes) {
    struct Case {
        const char* stage;
        glm::ivec2 from;
        glm::ivec2 to;
    };
    // One case gets narrower (540/960 is 0.56, 400/900 is 0.44) and the other wider (0.44 to
    // 0.75), so the layout is tried in both directions.
    for (const auto [stage, from, to] :
         {Case{"004-full-strip", {540, 960}, {400, 900}}, Case{"009-prime-time", {400, 900}, {768, 1024}}}) {
        SCOPED_TRACE(fmt::format("{} from {}x{} to {}x{}", stage, from.x, from.y, to.x, to.y));
        // Only these five fields are kept, and their dumps are compared as text, so there is no
        // tolerance: a position that differs in its last printed digit fails the test.
        const auto standing = [&](glm::ivec2 size, const std::string& script) {
            Launch({.game = {.width = size.x, .height = size.y}, .level = 45, .stage = stage});
            Play(script);
            Json state = driver->State();
            Json shown = Json::Object();
            for (const char* field : {"camera", "plugs", "sockets", "things", "buttons"}) {
                shown.Set(field, state[field]);
            }
            return shown;
        };
        const Json launched = standing(to, "advance; wait 1");
        // This has to be the second run, because the picture below is taken from whichever game
        // was launched last.
        const Json resized = standing(from, fmt::format("advance; resize {} {}; wait 1", to.x, to.y));
        EXPECT_EQ(resized.Dump(), launched.Dump());

        // The state could be right while the frame is still drawn at the old size, so the written
        // picture's own size is checked as well.
        const Platform::Path picture = dataFolder.Location() / "resized.png";
        Play("shot " + picture.string());
        const auto drawn = Texture::FromPng(Present(Platform::Files().Read(picture)));
        EXPECT_EQ(glm::ivec2(drawn->Size()), to);
    }
}

/// The buttons within reach, with their boxes; two such lists match when their boxes lie within two pixels.
std::vector<std::pair<std::string, Rect>> ButtonsInReach() {
    std::vector<std::pair<std::string, Rect>> buttons;
    for (const ReachableButton& button : UiSystem::Current().Stack().ReachableButtons()) {
        buttons.emplace_back(button.name, button.box);
    }
    return buttons;
}

std::string Listed(const std::vector<std::pair<std::string, Rect>>& buttons) {
    std::string list;
    for (const auto& [name, box] : buttons) {
        list += fmt::format("{} {}; ", name, RectJson(box).Dump());
    }
    return list;
}

// Compares pair by pair, so lists of different lengths or in a different order do not match, even
// if they hold the same buttons.
bool Match(const std::vector<std::pair<std::string, Rect>>& some,
           const std::vector<std::pair<std::string, Rect>>& others) {
    constexpr float MostPixels = 2;
    return std::ranges::equal(some, others, [](const auto& one, const auto& other) {
        // Takes the larger offset of the two corners on each axis. Corners that are off by (1, 0)
        // and (0, 3) give (1, 3), and the 3 is over the limit, so those boxes differ.
        const Vec2 off =
            glm::max(glm::abs(one.second.min - other.second.min), glm::abs(one.second.max - other.second.max));
        return one.first == other.first && std::max(off.x, off.y) <= MostPixels;
    });
}

// Polled while the panel may not be there yet, so a null pointer counts as not shown.
bool IsShown(const QuarryUtilities::Panel* panel) {
    return panel && panel->Container().IsActiveInHierarchy();
}

TEST_F(Screen, AWindowThatIsResizedAsItMovesInOrOutComesToRestWhereALaunchAtItsNewSizePutsIt) {
    struct Case {
        const char* motion;
        DriverOptions options;
        std::function<void()> lead;        ///< Up to the motion, or to just before it.
        std::function<bool()> hasBegun;    ///< From its first tick on.
        // Sets the ticks to resize in: 60 gives 1, 30 and 59.
        int ticks;                         ///< How many it takes.
        int restTicks;                     ///< From its first tick to when all stands still.
        std::vector<std::string> answers;  ///< Pressed in turn afterwards, as each comes.
    };
    const auto hasNext = [this] { return CanPress("Next"); };
    // One clear from here fills the gauge, which brings the wheel. The cases without it go
    // straight to the clear panel.
    const auto beforeFullGauge = [] { Preferences::Current().SetInt("StageClearPoint", 99); };
    const std::vector<Case> cases{
        {"the wheel drops in",
         {.level = 4, .prepare = beforeFullGauge},
         [this] { Play("advance; solve"); },
         [] { return IsShown(Scene::Current().FindComponent<RuletPanel>(Search::All)); },
         60,
         90,
         {"Spin", "Claim", "Decline", "Next"}},
        {"the clear panel comes in",
         {.level = 4},
         [this] { Play("advance; solve"); },
         [] { return IsShown(Scene::Current().FindComponent<StageClearPanel>(Search::All)); },
         171,
         200,
         {"Next"}},
        {"the clear panel goes",
         {.level = 4},
         [&] {
             // The press is the last step of the lead and starts the motion itself, so the
             // condition after it has nothing to wait for.
             Play("advance; solve");
             driver->WaitUntil(hasNext, 10, "the next button");
             Play("press Next");
         },
         [] { return true; },
         116,
         180,
         {"Skins", "Back"}},
        {"the side buttons slide in",
         {.level = 5},
         [this] { Play("wait 0.1; press Accept"); },
         [this] { return CanPress("Skins"); },
         30,
         60,
         {"Skins", "Back"}},
    };
    const glm::ivec2 wide{900, 600};
    const glm::ivec2 tall{1080, 1920};
    for (const Case& test : cases) {
        for (const auto& [from, to] : {std::pair(wide, tall), std::pair(tall, wide)}) {
            // Launches on fresh saves, leads up to the motion and, when it is given one of the motion's ticks, resizes
            // in that tick. Its tick 0 is the one after which it is first seen, so the earliest is its tick 1.
            const auto rested = [&](glm::ivec2 size, std::optional<int> resizedIn) {
                DriverOptions options = test.options;
                options.game.width = size.x;
                options.game.height = size.y;
                driver.reset();
                driver.emplace(std::move(options));
                test.lead();
                driver->WaitUntil(test.hasBegun, 20, test.motion);
                const std::int64_t begun = Number("tick");
                if (resizedIn) {
                    // For tick 30 this waits 29 ticks and the resize takes the thirtieth. Tick 1
                    // must skip it, since even a wait of 0 seconds uses up a tick.
                    if (*resizedIn > 1) {
                        Play(fmt::format("wait {}", static_cast<float>(*resizedIn - 1) / Time::TicksPerSecond));
                    }
                    Play(fmt::format("resize {} {}", to.x, to.y));
                }
                // Counted from the start of the motion and not from the resize, so the runs are
                // compared at the same age whichever tick they were resized in.
                driver->WaitUntil([&] { return Number("tick") >= begun + test.restTicks; }, 10, "the rest");
                return ButtonsInReach();
            };
            const auto launched = rested(to, std::nullopt);
            for (const int tick : {1, test.ticks / 2, test.ticks - 1}) {
                SCOPED_TRACE(fmt::format("{}, from {}x{} to {}x{} in its tick {}", test.motion, from.x, from.y, to.x,
                                         to.y, tick));
                const auto resized = rested(from, tick);
                EXPECT_TRUE(Match(resized, launched)) << Listed(resized) << "\nlaunched: " << Listed(launched);
                // Pressing changes the screen, so it comes after the comparison. It shows that the
                // resized game can still be played on from there.
                for (const std::string& button : test.answers) {
                    driver->WaitUntil([&] { return CanPress(button); }, 20, button);
                    Play("press " + button);
                }
            }
        }
    }
}

TEST_F(Screen, TheSkipIsNeitherSeenNorReachedBeforeItIsOfferedOnAnyWindow) {
    struct Case {
        glm::ivec2 window;
        int level;
        // When it is not empty, the case ends before the offer is due and checks only that the
        // skip stayed away.
        const char* meanwhile;  ///< Played 5 s into the stage.
    };
    for (const auto [window, level, meanwhile] : {
             Case{{540, 960}, 2, ""},
             Case{{1920, 1080}, 2, ""},
             Case{{2560, 1080}, 13, ""},
             Case{{1366, 768}, 45, ""},
             Case{{3000, 700}, 2, ""},
             // The in-game screen stays while a stage within a level is celebrated.
             Case{{1920, 1080}, 2, "solve"},
             Case{{1366, 768}, 4, "solve"},
             Case{{2560, 1080}, 37, "blunder"},
         }) {
        SCOPED_TRACE(fmt::format("{}x{} at level {}{}", window.x, window.y, level, meanwhile));
        Launch({.game = {.width = window.x, .height = window.y}, .level = level});
        Play("advance");
        const SceneObject* inGame = Scene::Current().FindObject("InGame", Search::All);
        ASSERT_NE(inGame, nullptr);
        const SceneObject& skip = *inGame->Find("Container/Skip");
        std::vector<std::int64_t> ticksSeen;
        std::vector<std::int64_t> ticksReached;
        Object listening;
        // Looks on each tick, so a skip that flashes up for a single tick is caught. Seen and
        // reached are kept apart because a hidden button could still take a tap.
        driver->ticked.AddListener(listening, [&] {
            const UiStack stack = UiSystem::Current().Stack();
            if (stack.Shows(skip)) {
                ticksSeen.push_back(Time::Tick());
            }
            if (stack.Reaches(skip)) {
                ticksReached.push_back(Time::Tick());
            }
        });
        // Beside the stage's things, on the floor, or beside the column of a wide window.
        Play("down 2 2; up");
        const std::int64_t started = Number("tick") - 1;
        Play(fmt::format("wait 5; {}", *meanwhile ? meanwhile : "wait 0"));
        // Waits for what is left of 19.9 s, in ticks, so the time that the script above took is
        // counted. After 5 s that leaves 14.9 s, which ends just short of the offer at 20 s.
        Play(fmt::format("wait {}", 19.9f - static_cast<float>(Number("tick") - started) / Time::TicksPerSecond));
        EXPECT_THAT(ticksSeen, testing::IsEmpty()) << "the skip was seen before it was offered";
        EXPECT_THAT(ticksReached, testing::IsEmpty()) << "a tap could reach the skip before it was offered";
        if (*meanwhile) {
            continue;
        }

        // Goes on to 20.6 s, past the moment of the offer.
        Play("wait 0.7");
        ASSERT_FALSE(ticksSeen.empty());
        EXPECT_GE(ticksSeen.front(), started + std::int64_t{20} * Time::TicksPerSecond);
        const auto buttons = ButtonsInReach();
        const auto offered = std::ranges::find(buttons, std::string("Skip"), &std::pair<std::string, Rect>::first);
        ASSERT_NE(offered, buttons.end());
        // On a wide window the button has to stay inside the UI's column and not drift to the
        // window's edge.
        EXPECT_TRUE(UiSystem::ColumnRect().Encloses(offered->second)) << RectJson(offered->second).Dump();
        Play("press Skip; wait 2.5; press CloseAd; wait 1");
        EXPECT_EQ(Number("level"), level + 1);
    }
}

TEST_F(Screen, RefusesToResizeToASizeThatCannotBeDrawn) {
    Launch();
    // A zero width, a negative height, an oversized height and a missing one. The driver is asked
    // directly because its answer is what is tested.
    for (const char* size : {"0 960", "540 -1", "540 9000", "540"}) {
        EXPECT_FALSE(driver->Execute(fmt::format("resize {}", size))["ok"].AsBool()) << size;
    }
}

}  // namespace
}  // namespace Cordial
