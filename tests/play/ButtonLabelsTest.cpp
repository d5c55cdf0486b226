/*
 * Drives the game along scripted routes in three languages and ten screen shapes, checking that
 * button labels keep to one line and that resting buttons lie inside the window. Visit launches
 * the game and hooks Look to the driver's ticks, so the checks run while the scripts play. Look
 * adds to three sets that live through all four launches of a run. The test reads these sets at
 * the end, so one failure lists what the whole route found.
 */
#include "engine/assets/Preferences.h"
#include "engine/ui/UiStack.h"
#include "engine/ui/UiSystem.h"
#include "game/challenge/ChallengeTimer.h"
#include "support/GameTest.h"

#include <map>
#include <set>

namespace Cordial {
namespace {

using Shape = std::pair<int, int>;

/// Walks through every screen in one language on one shape of screen, and looks at each button's words on the way.
class ButtonLabels : public GameTestInEachLanguageAndShape {
protected:
    // The listener is added once the launch has returned, so the scripts played afterwards are
    // what it watches. Visit has to come before any other step of a route.
    void Visit(std::string_view tuning, DriverOptions options = {}) {
        LaunchTuned(tuning, Here(std::move(options)));
        driver->ticked.AddListener([this] { Look(); });
    }

    void Look() {
        std::map<std::string, Stillness> now;
        const Rect window = UiSystem::ScreenRect();
        for (const ReachableButton& button : UiSystem::Current().Stack().ReachableButtons()) {
            seen.insert(button.name);
            // One that still comes or goes, or waits a moment to, may be partly out of the window; one that has come
            // to rest may not.
            Stillness& still = now[button.name] = {button.bounds, 0};
            // Unchanged bounds carry the count on by one; a button that moved or has just become
            // reachable keeps the 0 set above. One that stands still from its first tick reaches
            // 30 on its 31st.
            if (const auto before = last.find(button.name);
                before != last.end() && before->second.bounds == button.bounds) {
                still.ticks = before->second.ticks + 1;
            }
            if (still.ticks >= RestingTicks && !window.Encloses(button.bounds)) {
                // The text holds the bounds, and the set drops repeats, so a button resting in one
                // bad place is listed once however many ticks it stays there.
                cut.insert(fmt::format("{} from ({}, {}) to ({}, {})", button.name, button.bounds.min.x,
                                       button.bounds.min.y, button.bounds.max.x, button.bounds.max.y));
            }
            for (const ButtonLabel& label : button.labels) {
                // A label laid out in no line at all is listed too, not just one that wraps.
                if (label.lineCount != 1) {
                    wrapped.insert(fmt::format("{}: \"{}\" in {} lines", button.name, label.text, label.lineCount));
                }
            }
        }
        // Replacing the whole map forgets buttons that were not reachable in this tick, so one
        // that leaves and returns starts counting from 0 again.
        last = std::move(now);
    }

    void Tap(const std::string& button) {
        Await(button);
        Play("press " + button);
    }

    void Await(const std::string& button) {
        driver->WaitUntil([&] { return CanPress(button); }, 20, button);
    }

    /// Takes whatever the end of a level offers, and then the next level.
    void ToNextLevel() {
        for (int second = 0; second < 60 && Text("gameState") != "Ready"; ++second) {
            // At most one press a turn, and the list's order decides: with both Decline and Claim
            // on offer, Decline is pressed. The wait then gives the next window time to come.
            for (const char* button : {"Decline", "Claim", "Spin", "Collect", "Next"}) {
                if (CanPress(button)) {
                    driver->Press(button);
                    break;
                }
            }
            Play("wait 1");
        }
    }

    std::set<std::string> seen;
    std::set<std::string> wrapped;
    struct Stillness {
        Rect bounds;
        int ticks = 0;  ///< Since it last moved.
    };
    /// Half a second: longer than any entrance waits before it moves.
    static constexpr int RestingTicks = 30;

    std::set<std::string> cut;  ///< Buttons that came to rest with a part out of the window.
    std::map<std::string, Stillness> last;
};

TEST_P(ButtonLabels, StayOnOneLineOnEveryScreen) {
    Visit("{}", {.level = 9, .coins = 5000, .stage = "022-watchful-mouse"});
    Play("advance; wait 3; press Skins; wait 0.5; press Tab1; wait 0.5; press Tab2; wait 0.5; press Back; wait 1");
    Play("press Puzzles; wait 0.5; press Category1; wait 0.5; press Back; wait 0.5; press Back; wait 0.5");
    Play("press Settings; wait 0.5; press CloseSettings; wait 0.5; press Challenges; wait 1; press Back; wait 1");
    Play("press Island; wait 3; press Back; wait 3");
    Play("advance; blunder; wait 6; press Restart; advance; solve");

    // The points are preset to 99 so that the next clear brings the wheel, which the wait for Spin
    // relies on.
    Visit(R"({"display_normal_rulet": true, "is_spin_after_ad": true})",
          {.level = 4, .prepare = [] { Preferences::Current().SetInt("StageClearPoint", 99); }});
    Play("advance; solve");
    Await("Spin");
    Play("wait 1.5");
    ToNextLevel();

    Visit("{}", {.level = 8});
    Play("advance; solve; wait 6; press Next; wait 5");
    // An ad may or may not follow Next, so it is closed only if it is there.
    if (CanPress("CloseAd")) {
        Play("press CloseAd; wait 1");
    }
    Tap("StartChallenge");
    Play("wait 2.1; press CloseAd; wait 0.5; advance");
    // The wait is worked out from the time left now, with 4 to spare, so the clock surely runs out
    // and the offer with Decline comes up.
    Play(fmt::format("wait {}", ChallengeTimer::Instance()->timer + 4));
    Tap("Decline");
    Play("wait 3; advance; press Challenges; wait 1; press Challenge1; wait 2.1; press CloseAd; wait 0.5");
    Play("advance; solve; advance; solve; advance; solve; advance; solve; wait 4");
    Tap("Collect");

    Visit("{}", {.level = 12});
    Play("advance; solve");
    ToNextLevel();
    Play("advance; press RaceGauge; wait 1");

    // Empty sets below would also result from a route that missed its screens; this makes sure
    // that the buttons of interest were really looked at.
    for (const char* button : {"Skins", "Tab2", "Category1", "Sound", "Challenge2", "Retry", "Restart", "Skip", "Next",
                               "Spin", "WatchForPrize", "StartChallenge", "AddTime", "Collect", "JoinRace"}) {
        EXPECT_TRUE(seen.contains(button)) << button;
    }
    EXPECT_THAT(wrapped, testing::IsEmpty());
    EXPECT_THAT(cut, testing::IsEmpty());
}

// Three languages by ten shapes make 30 runs.
INSTANTIATE_TEST_SUITE_P(Everywhere, ButtonLabels,
                         testing::Combine(testing::Values("en-US", "zh-CN", "ja-JP"),
                                          testing::Values(Shape{360, 640}, Shape{540, 960}, Shape{540, 1260},
                                                          Shape{600, 1400}, Shape{768, 1024}, Shape{800, 600},
                                                          Shape{1280, 720}, Shape{1920, 1080}, Shape{2560, 1440},
                                                          Shape{1440, 2560})),
                         ButtonLabels::NameOf);

}  // namespace
}  // namespace Cordial
