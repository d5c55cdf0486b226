#include "support/GameTest.h"

namespace Cordial {
namespace {

/// Screen positions in the driver's answers are whole pixels, and a stage built further along rounds a little
/// otherwise.
constexpr float MostPixels = 1;

class Framing : public GameTest {
protected:
    /// Where the finger picks up each plug and drops it in each socket, and how wide the camera looks.
    struct Shown {
        std::vector<Vec2> points;
        float fieldOfView = 0;
    };

    Shown Standing() const {
        const Json state = driver->State();
        Shown shown{.fieldOfView = static_cast<float>(state["camera"]["fieldOfView"].AsNumber())};
        for (const Json& plug : state["plugs"].AsArray()) {
            shown.points.push_back(PointOf(plug["at"]));
        }
        for (const Json& socket : state["sockets"].AsArray()) {
            shown.points.push_back(PointOf(socket["aim"]));
        }
        return shown;
    }

    static void ExpectAlike(const Shown& shown, const Shown& expected) {
        ASSERT_EQ(shown.points.size(), expected.points.size());
        EXPECT_NEAR(shown.fieldOfView, expected.fieldOfView, 0.01f);
        for (size_t point = 0; point < shown.points.size(); ++point) {
            const Vec2 off = glm::abs(shown.points[point] - expected.points[point]);
            EXPECT_LE(std::max(off.x, off.y), MostPixels)
                << "point " << point << " stands at " << ToJson(shown.points[point]).Dump() << " in place of "
                << ToJson(expected.points[point]).Dump();
        }
    }

    /// Picks plug 0 up and takes it in even steps to the point, where the finger stays.
    void CarryPlugTo(Vec2 point) {
        const Vec2 start = PointOf(driver->State()["plugs"].AsArray().front()["at"]);
        Play(fmt::format("down {} {}", start.x, start.y));
        constexpr int Moves = 12;
        for (int move = 1; move <= Moves; ++move) {
            const Vec2 at = glm::round(glm::mix(start, point, static_cast<float>(move) / Moves));
            Play(fmt::format("move {} {}", at.x, at.y));
        }
    }

    /// Every plug lies in the window, off its edges, where a touch reaches it and not a button.
    void ExpectEveryPlugInReach(glm::ivec2 window) const {
        const float margin = EdgeShare * static_cast<float>(std::min(window.x, window.y));
        const Rect reachable{Vec2(margin), Vec2(window) - margin};
        const Json state = driver->State();
        for (const Json& plug : state["plugs"].AsArray()) {
            const Vec2 at = PointOf(plug["at"]);
            EXPECT_TRUE(reachable.Contains(at) && TouchesTheStage(at)) << plug.Dump() << " is out of sight or reach";
        }
    }
};

TEST_F(Framing, AResizeKeepsEveryPlugInSightAndReachWhereverThePlayerPutIt) {
    struct Case {
        int level;
        glm::ivec2 from;
        glm::ivec2 to;
        Vec2 put;  ///< Where the finger takes plug 0, as a share of the first window.
        bool isHeld;
    };
    for (const auto [level, from, to, put, isHeld] : {
             Case{13, {1366, 768}, {540, 960}, {0.03f, 0.55f}, false},
             Case{13, {1366, 768}, {540, 960}, {0.03f, 0.55f}, true},
             Case{2, {1920, 1080}, {540, 960}, {0.97f, 0.5f}, false},
             // The finger is left far outside the narrower window.
             Case{2, {1920, 1080}, {540, 960}, {0.97f, 0.5f}, true},
             // And outside it, though the plug is held within its cable's reach.
             Case{2, {1920, 1080}, {540, 960}, {0.7f, 0.5f}, true},
             Case{9, {1920, 1080}, {540, 960}, {0.5f, 0.04f}, false},
             Case{7, {600, 1400}, {1280, 720}, {0.5f, 0.04f}, false},
             Case{7, {600, 1400}, {1280, 720}, {0.97f, 0.4f}, true},
             // The finger holds the plug beside the column of the wider window.
             Case{13, {540, 960}, {1280, 720}, {0.03f, 0.45f}, true},
         }) {
        SCOPED_TRACE(fmt::format("level {} from {}x{} to {}x{}, plug 0 {} at {}, {}", level, from.x, from.y, to.x, to.y,
                                 isHeld ? "held" : "put down", put.x, put.y));
        Launch({.game = {.width = from.x, .height = from.y}, .level = level});
        Play("advance");
        CarryPlugTo(put * Vec2(from));
        Play(isHeld ? "wait 0.5" : "up; wait 1");
        ASSERT_EQ(Text("gameState"), "InGame");
        // Also beside the column of a wide window.
        ExpectEveryPlugInReach(from);

        Play(fmt::format("resize {} {}; wait 1", to.x, to.y));
        EXPECT_EQ(Text("gameState"), "InGame");
        Play(isHeld ? "up; wait 1" : "wait 1");
        EXPECT_EQ(Text("gameState"), "InGame");
        ExpectEveryPlugInReach(to);
        // Every plug is picked up again where it lies.
        Play("solve");
    }
}

TEST_F(Framing, AResizeLeavesNoPlugWhereATouchReachesAButtonInsteadBeforeOrAfterTheSkipComesIn) {
    struct Case {
        int level;
        glm::ivec2 from;
        glm::ivec2 to;
        Vec2 put;         ///< Where the finger leaves plug 0, as a share of the first window's column.
        float resizedAt;  ///< Seconds into the stage; the skip comes in at 20.
    };
    for (const auto [level, from, to, put, resizedAt] : {
             Case{47, {1920, 1080}, {360, 640}, {0.26f, 0.002f}, 21},
             Case{47, {1920, 1080}, {360, 640}, {0.2f, 0.002f}, 21},
             Case{47, {1920, 1080}, {540, 960}, {0.26f, 0.002f}, 21},
             Case{47, {2560, 1080}, {360, 640}, {0.26f, 0.002f}, 21},
             Case{47, {1366, 768}, {540, 960}, {0.26f, 0.002f}, 21},
             Case{48, {1920, 1080}, {360, 640}, {0.3f, 0.002f}, 21},
             // Where the skip is to come in.
             Case{47, {1920, 1080}, {360, 640}, {0.3f, 0.002f}, 8},
             Case{48, {1920, 1080}, {360, 640}, {0.2f, 0.002f}, 8},
         }) {
        SCOPED_TRACE(fmt::format("level {} from {}x{} to {}x{} at {} s, plug 0 put at {}, {} of the column", level,
                                 from.x, from.y, to.x, to.y, resizedAt, put.x, put.y));
        Launch({.game = {.width = from.x, .height = from.y}, .level = level});
        Play("advance");
        const Rect column = UiSystem::ColumnRect();
        CarryPlugTo(column.min + put * column.Size());
        Play("up");
        const std::int64_t started = Number("tick") - 14;
        Play(fmt::format("wait {}", resizedAt - static_cast<float>(Number("tick") - started) / Time::TicksPerSecond));
        ASSERT_EQ(Text("gameState"), "InGame");

        Play(fmt::format("resize {} {}; wait 0.3", to.x, to.y));
        ExpectEveryPlugInReach(to);
        Play("wait 21");
        ExpectEveryPlugInReach(to);
        ASSERT_TRUE(CanPress("Skip"));
        // A touch at each plug picks it up, and no video opens.
        Play("solve");
        EXPECT_EQ(Number("level"), level + 1);
    }
}

TEST_F(Framing, EveryAttemptAtAStageStandsWhereAFreshLaunchPutsIt) {
    struct Case {
        const char* how;
        const char* stage;  ///< Played at every level, or the levels' own when empty.
        int level;
        glm::ivec2 window;
        std::uint32_t seed;
        const char* before;   ///< Leads up to the stage, which then stands ready.
        const char* attempt;  ///< Ends that attempt and brings the next one, on this stage or another, to stand ready.
    };
    constexpr const char* RaceAhead = "advance; solve; advance; solve; advance; solve; advance; solve; advance";
    for (const auto [how, stage, level, window, seed, before, attempt] : {
             Case{"a short, in a race", "", 33, {800, 600}, 3, RaceAhead, "drag 1 0; advance"},
             Case{"a short", "037-wet-socket", 1, {540, 960}, 1, "advance", "blunder; advance"},
             Case{"a mouse's bite", "022-watchful-mouse", 1, {540, 960}, 1, "advance", "blunder; advance"},
             Case{"a mouse's bite", "025-knockout", 45, {800, 600}, 2, "advance", "blunder; advance"},
             Case{"a plug out of sight", "001-first-plug", 1, {540, 960}, 1, "advance", "blunder; advance"},
             Case{"a restart", "002-two-phones", 1, {768, 1024}, 1, "advance", "drag 0 0; press Retry; advance"},
             Case{"a skip", "", 37, {800, 600}, 1, "advance; wait 8", "blunder; wait 2; press Skip; wait 4; advance"},
             Case{"a pan", "", 1, {540, 960}, 1, "advance", "solve; advance"},
         }) {
        SCOPED_TRACE(fmt::format("{} at level {} on {}x{}", how, level, window.x, window.y));
        const DriverOptions options{
            .game = {.width = window.x, .height = window.y, .seed = seed}, .level = level, .stage = stage};
        Launch(options);
        Play(before);
        const Shown first = Standing();
        const std::string firstStage = Text("stage");
        Play(attempt);
        const Shown next = Standing();
        const std::string nextStage = Text("stage");
        if (nextStage == firstStage) {
            ExpectAlike(next, first);
        }
        // On the same saves, a little later, so that a race still runs.
        Launch({.game = options.game, .now = DriverOptions().now + std::chrono::minutes(30), .stage = stage});
        Play("advance");
        ASSERT_EQ(Text("stage"), nextStage);
        ExpectAlike(Standing(), next);
    }
}

TEST_F(Framing, TheStageStandsClearOfTheRacesGauge) {
    struct Case {
        int level;
        glm::ivec2 window;
        std::uint32_t seed;
        int stages;  ///< Solved before the stage that is looked at, the first of a level, after the race has started.
    };
    for (const auto [level, window, seed, stages] :
         {Case{41, {540, 960}, 5, 7}, Case{33, {800, 600}, 3, 4}, Case{37, {800, 600}, 1, 4}}) {
        SCOPED_TRACE(fmt::format("level {} on {}x{}", level, window.x, window.y));
        Launch({.game = {.width = window.x, .height = window.y, .seed = seed}, .level = level});
        for (int stage = 0; stage < stages; ++stage) {
            Play("advance; solve");
        }
        Play("advance; wait 1.5");
        const Json state = driver->State();
        const auto gauge = std::ranges::find(state["buttons"].AsArray(), Json("RaceGauge"),
                                             [](const Json& button) { return button["name"]; });
        ASSERT_NE(gauge, state["buttons"].AsArray().end()) << "no race runs";
        for (const Json& thing : state["things"].AsArray()) {
            EXPECT_FALSE(RectOf(thing).Overlaps(RectOf(*gauge))) << thing.Dump() << " lies under the race's gauge";
        }
    }
}

}  // namespace
}  // namespace Cordial
