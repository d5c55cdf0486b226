#pragma once

#include "drive/Driver.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

#include <fmt/ranges.h>

#include <array>
#include <set>

namespace Cordial {

/// The remote configuration that the assets ship, with these members laid over it.
inline std::string ShippedRemoteConfigWith(std::string_view members,
                                           const Platform::Path& assets = DriverOptions().game.assetFolder) {
    Json config = Json::Parse(Present(Platform::Files().Read(assets / "RemoteConfig.json")));
    config.Merge(Json::Parse(members));
    return config.Dump();
}

/// Every file of a folder, by its path, with its bytes.
using Saves = std::map<Platform::Path, std::string>;

inline Saves SavesIn(const Platform::Path& folder) {
    Platform::Files files;
    Saves saves;
    for (const Platform::Path& file : files.List(folder)) {
        saves[file] = Present(files.Read(file));
    }
    return saves;
}

/// Writes saves that SavesIn took from `source` into `folder`, each where it stood in the source.
inline void PutSaves(const Saves& saves, const Platform::Path& source, const Platform::Path& folder) {
    Platform::Files files;
    for (const auto& [file, bytes] : saves) {
        const Platform::Path copy = folder / file.lexically_relative(source);
        files.CreateFolder(copy.parent_path());
        files.Write(copy, bytes);
    }
}

/// How far from the window's edges, as a share of its shorter side, a finger can still be put down with ease.
constexpr float EdgeShare = 0.02f;

/// A point of the driver's answer, such as a plug's "at".
inline Vec2 PointOf(const Json& json) {
    Vec2 point;
    FromJson(json, point);
    return point;
}

/// The "rect" of a button, a label or a stage's thing in the driver's answer.
inline Rect RectOf(const Json& json) {
    Vec4 edges;
    FromJson(json["rect"], edges);
    return {{edges.x, edges.y}, {edges.z, edges.w}};
}

/// Whether a touch there reaches the stage, and no button or window over it.
inline bool TouchesTheStage(Vec2 point) {
    const Graphic* front = UiSystem::Current().Stack().HitTest(point);
    return front && front->Owner().name == "TouchPanel";
}

/// Whether the window of that name is up: its contents show, even while they fade in or out.
inline bool IsUp(std::string_view window) {
    const SceneObject* found = Scene::Current().FindObject(window, Search::All);
    const SceneObject* contents = found ? found->Find("Container") : nullptr;
    return found && (contents ? contents : found)->IsActiveInHierarchy();
}

/// Notes each tick in which a window that the player opens, the settings or the race's standings, is up together with
/// any other window.
class WindowWatch {
public:
    explicit WindowWatch(Driver& driver) {
        driver.ticked.AddListener(listening, [this] { Look(); });
    }

    std::set<std::string> overlaps;  ///< The windows that were up together.
    std::set<std::string> seen;      ///< Every window that was up.

private:
    void Look() {
        static constexpr std::array PlayersWindows{"SettingsPanel", "Standings"};
        static constexpr std::array GamesWindows{
            "StageClear", "ChestSkinGet",   "Roulette",        "GaugeSkin",          "PhoneSkin",
            "GameOver",   "ChallengeOffer", "ChallengeFailed", "ChallengeCompleted", "RaceBackdrop"};
        std::vector<std::string> up;
        for (const std::string_view window : PlayersWindows) {
            if (IsUp(window)) {
                up.emplace_back(window);
            }
        }
        const bool isPlayersUp = !up.empty();
        for (const std::string_view window : GamesWindows) {
            // The standings stand over the race's backdrop.
            if (IsUp(window) && !(window == "RaceBackdrop" && IsUp("Standings"))) {
                up.emplace_back(window);
            }
        }
        seen.insert(up.begin(), up.end());
        if (isPlayersUp && up.size() > 1) {
            overlaps.insert(fmt::format("{}", fmt::join(up, " and ")));
        }
    }

    Object listening;
};

/// The whole game under a driver, on saves that outlast a relaunch. An error in the log fails the test.
class GameTest : public testing::Test {
protected:
    /// Quits the game if it runs, and starts it on the same saves.
    void Launch(DriverOptions options = {}) {
        driver.reset();
        options.game.dataFolder = dataFolder.Location();
        driver.emplace(std::move(options));
    }

    /// Launches with the shipped remote configuration and these members laid over it.
    void LaunchTuned(std::string_view members, DriverOptions options = {}) {
        options.game.remoteConfig = dataFolder.Location() / "Served.json";
        Platform::Files().Write(options.game.remoteConfig, ShippedRemoteConfigWith(members, options.game.assetFolder));
        Launch(std::move(options));
    }

    /// Runs commands, separated by semicolons, and throws at the first that fails.
    void Play(const std::string& script) {
        std::istringstream lines(script);
        for (std::string line; std::getline(lines, line, ';');) {
            if (const Json answer = driver->Execute(line); !answer["ok"].AsBool()) {
                throw CommandError(answer["error"].AsString());
            }
        }
    }

    std::string Text(std::string_view field) const { return driver->State()[field].AsString(); }
    std::int64_t Number(std::string_view field) const { return driver->State()[field].AsInteger(); }
    bool Shows(std::string_view text) const {
        const Json texts = driver->State()["texts"];
        return std::ranges::count(texts.AsArray(), Json(text)) > 0;
    }

    bool CanPress(std::string_view name) const { return Finger::CanPress(name); }

    /// Plays on after a level's last clear until its own buttons show, past a chest or the wheel.
    void ToTheLevelsEnd() {
        for (int second = 0; second < 60 && !CanPress("Next"); ++second) {
            for (const char* button : {"Decline", "Claim", "Spin"}) {
                if (CanPress(button)) {
                    driver->Press(button);
                    break;
                }
            }
            Play("wait 1");
        }
    }

    LogRecord log;
    Platform::TemporaryFolder dataFolder;
    Later<Driver> driver;
    /// Touches through the driver's commands, so that the files settle after each, as after any command.
    Finger finger{{.down = [this](Vec2 point) { Play(fmt::format("down {} {}", point.x, point.y)); },
                   .move = [this](Vec2 point) { Play(fmt::format("move {} {}", point.x, point.y)); },
                   .up = [this] { Play("up"); }}};
};

/// A whole-game test in one language, such as "ja-JP", on a screen of one size in pixels.
class GameTestInEachLanguageAndShape
    : public GameTest,
      public testing::WithParamInterface<std::tuple<const char*, std::pair<int, int>>> {
public:
    /// Such as "jaJP_360x640".
    static std::string NameOf(const testing::TestParamInfo<ParamType>& info) {
        const auto [width, height] = std::get<1>(info.param);
        std::string name = fmt::format("{}_{}x{}", std::get<0>(info.param), width, height);
        std::erase(name, '-');
        return name;
    }

protected:
    /// The options in this test's language and on its screen.
    DriverOptions Here(DriverOptions options = {}) const {
        options.game.locale = std::get<0>(GetParam());
        std::tie(options.game.width, options.game.height) = std::get<1>(GetParam());
        return options;
    }
};

}  // namespace Cordial
