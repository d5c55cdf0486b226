/*
 * Plays the game with random touches from seeded dice, and checks that it can still be brought to
 * a stage. Each round relaunches with shuffled remote switches, level and coins, makes up to 79
 * gestures aimed with the help of the driver's state, and then asks the driver to advance. Rounds
 * follow until the ticks of the run are used up or a check fails.
 */
#include "engine/assets/Fields.h"
#include "support/GameTest.h"

namespace Cordial {
namespace {

constexpr int Runs = 8;

/// CORDIAL_SOAK_TICKS makes each run longer.
std::int64_t TicksPerRun() {
    const char* wanted = std::getenv("CORDIAL_SOAK_TICKS");
    return wanted ? ParseInt(wanted) : 6000;
}

/// A player who taps, drags and switches away without a plan, under a random set of remote switches.
class RandomFinger : public GameTest, public testing::WithParamInterface<int> {
protected:
    // From 0 to limit - 1, so the limit must be at least 1.
    int Below(int limit) { return std::uniform_int_distribution(0, limit - 1)(dice); }

    void Relaunch() {
        Json switches = Json::Parse(Present(Platform::Files().Read(Platform::FindAssetFolder() / "RemoteConfig.json")));
        // Walks a copy, as Set changes the object itself. About one switch in four is flipped.
        for (const auto& [key, value] : Json::Object(switches.AsObject())) {
            if (value.IsBool() && Below(4) == 0) {
                switches.Set(key, !value.AsBool());
            }
        }
        switches.Set("ad_interval", Below(2) * 300);
        LaunchTuned(
            switches.Dump(),
            {.game = {.seed = static_cast<std::uint32_t>(dice())}, .level = 1 + Below(110), .coins = Below(3000)});
    }

    /// Where one of the things in a list of the state is, or anywhere.
    Vec2 Aim(const char* list, const char* member = "at") {
        const Json things = driver->State()[list];
        Vec2 point{Below(540), Below(960)};
        if (!things.AsArray().empty()) {
            // The random point stands if the list is empty or the entry picked is no object.
            if (const Json& thing = things.AsArray()[Below(std::ssize(things.AsArray()))]; thing.IsObject()) {
                FromJson(thing[member], point);
            }
        }
        return point;
    }

    void Drag(Vec2 from, Vec2 to) {
        driver->Down(from);
        for (int tick = 1, ticks = 1 + Below(50); tick <= ticks; ++tick) {
            // A tenth of the way with each move: a drag of 3 ticks lets go at 0.3 of it, and one
            // of 10 reaches the end.
            driver->Move(Lerp(from, to, static_cast<float>(tick) / 10));
        }
        // One drag in ten is suspended with the finger still down.
        if (Below(10) == 0) {
            Play(fmt::format("suspend {}", Below(30000)));
        }
        driver->Up();
    }

    void Gesture() {
        const Vec2 anywhere{Below(540), Below(960)};
        const Vec2 button = Aim("buttons");
        const Vec2 plug = Aim("plugs");
        switch (Below(10)) {
        case 0: Drag(plug, anywhere); break;
        case 1: Drag(anywhere, plug); break;
        case 2: driver->Wait(static_cast<float>(Below(20)) / 10); break;
        case 3: driver->Execute("solve"); break;
        case 4:
        case 5:
        case 6: Drag(plug, Aim("sockets", "aim")); break;
        // The cases 7 to 9, so three gestures in ten are a tap or a double tap.
        default:
            for (int taps = 1 + Below(2); taps > 0; --taps) {
                driver->Down(button);
                driver->Up();
            }
        }
    }

    std::mt19937 dice{static_cast<std::uint32_t>(GetParam())};
};

TEST_P(RandomFinger, LogsNoErrorAndAlwaysFindsItsWayBackToAStage) {
    // The budget is checked between rounds only, so a round begun just below it is still played to
    // its end.
    for (std::int64_t played = 0; played < TicksPerRun() && !HasFailure(); played += Time::Tick()) {
        Relaunch();
        for (int gestures = Below(80); gestures > 0; --gestures) {
            Gesture();
        }
        const Json answer = driver->Execute("advance");
        EXPECT_TRUE(answer["ok"].AsBool()) << answer.Dump() << "\n" << driver->State().Dump();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeded, RandomFinger, testing::Range(0, Runs));

}  // namespace
}  // namespace Cordial
