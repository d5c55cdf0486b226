/*
 * Adds the commands that play the puzzle, and describes the stage as JSON for the driver's state.
 * The commands act through the driver's touches and ticks, so a place in the world becomes a pixel
 * of the main camera before the finger goes there. Carry moves one plug, and `drag` and `drop` are
 * built on it; replays and fumbling send their moves back through Driver::Execute. Two watchers
 * hang on the driver's `ticked` event: one for the end of an attempt, one that counts stages built
 * while the view pans. Stage() throws when no stage stands, so code that must also work without
 * one asks HasStage first.
 */
#include "drive/PuzzleCommands.h"

#include "drive/Driver.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Preferences.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "game/camera/CameraSettings.h"
#include "game/loop/MyGameManager.h"
#include "game/loop/UIManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFacade.h"
#include "game/screens/TitlePanel.h"
#include "game/stage/NoBatteryObject.h"
#include "game/stage/Plug.h"
#include "game/stage/PlugSocket.h"
#include "game/stage/StageData.h"
#include "game/stage/StageGenerator.h"
#include "utility/coins/MyUserDataManager.h"
#include "utility/input/TouchPanel.h"

#include <set>

namespace Cordial {
namespace {

// For `drag`, the plug, the socket and "via" leave 32 words, which are 16 waypoints; for `drop`,
// the plug alone leaves 34, which are 17.
constexpr size_t MostDragArguments = 35;
constexpr float FingerSpeed = 40;      ///< Units of the floor in a second.
constexpr float RestingStep = 0.01f;   ///< A held plug that moves less in a tick has come as near as it can.
constexpr float CarrySeconds = 3;      ///< The longest that a finger waits for its plug.
constexpr float SettleSeconds = 0.3f;  ///< For a plug to sink in or land, or a panel to fade.
// How long an attempt may take to end after its last move, both in a replay and in `fumble`.
constexpr float OutcomeSeconds = 20;
constexpr float AdvanceSeconds = 60;
constexpr float StuckSeconds = 5;  ///< A stage that is still being played after so long is given up.
constexpr float GiftSeconds = 10;  ///< A skin that cannot be declined after so long is free, and is taken.

/// The buttons that lead back to a stage, the first of them most wanted.
constexpr std::array WaysOn{"Accept", "CloseAd",        "CloseSettings", "Decline", "Claim", "Spin",   "Restart",
                            "Next",   "StartBonusTime", "JoinRace",      "Collect", "Back",  "Dismiss"};

MyGameManager& Game() {
    return *MyGameManager::Instance();
}

bool HasStage() {
    // The generator is asked only once a game manager exists.
    return MyGameManager::Existing() && StageGenerator::Instance()->CurrentStage;
}

StageData& Stage() {
    if (!HasStage()) {
        throw CommandError("no stage stands");
    }
    return *StageGenerator::Instance()->CurrentStage;
}

SceneObject& StageRoot() {
    return StageGenerator::Instance()->CurrentStageParent();
}

/// Those of the powered objects, then those of the extension leads.
std::vector<Ref<Plug>> Plugs() {
    // Works on a copy, so the stage's own list stays as it is. The position in the result is the
    // number that `drag` and `drop` take, so the listed plugs keep their places, empty entries
    // included, and plugs found only in the hierarchy are added behind them.
    std::vector<Ref<Plug>> plugs = Stage().PlugList;
    for (Plug* plug : StageRoot().GetComponentsInChildren<Plug>(Search::All)) {
        if (std::ranges::count(plugs, plug, &Ref<Plug>::Get) == 0) {
            plugs.emplace_back(plug);
        }
    }
    return plugs;
}

template <class T>
Ref<T> Pick(const std::vector<Ref<T>>& list, int index) {
    // An entry inside the range may still be empty, and counts as missing.
    if (index < 0 || index >= std::ssize(list) || !list[index]) {
        throw CommandError(fmt::format("there is no {} {}", TypeName<T>(), index));
    }
    return list[index];
}

template <class T>
Json IndexOf(const std::vector<Ref<T>>& list, const Ref<T>& item) {
    const auto found = std::ranges::find(list, item.Get(), &Ref<T>::Get);
    // An empty item gives null even when the list has an empty entry that would compare equal to
    // it.
    return item && found != list.end() ? Json(found - list.begin()) : Json();
}

Vec2 OnScreen(Vec3 point) {
    return Ref(Camera::Main())->WorldToScreenPoint(point);
}

// Where the finger has to be on the floor for a held plug to be at the place, as the player's own
// controller reckons it. Carry steers by this, and the sockets' "aim" shows it.
Vec3 FingerFor(Vec3 place) {
    return Game().Player->Controller->FingerFor(place);
}

Json PixelJson(Vec3 point) {
    return ToJson(glm::round(OnScreen(point)));
}

Json PlaceJson(const Component& thing) {
    constexpr float Precision = 100;
    return ToJson(glm::round(thing.Owner().Position() * Precision) / Precision);
}

Json PlugsJson() {
    Json list = Json::Array();
    for (const Ref<Plug>& plug : Plugs()) {
        // An empty entry is written as null and not left out, so that positions in the list go on
        // matching the numbers of the commands. "socket" is null for a loose plug.
        list.Add(!plug ? Json()
                       : Json::Object{{"at", PixelJson(plug->Grip())},
                                      {"world", PlaceJson(*plug)},
                                      {"socket", IndexOf(Stage().sockets, plug->ConnectingSocket)}});
    }
    return list;
}

Json SocketsJson() {
    Json list = Json::Array();
    for (const Ref<PlugSocket>& socket : Stage().sockets) {
        // "at" is the pixel of the socket itself, "aim" the one where a finger brings a plug to
        // it. "plug" counts as Plugs() does, so it can go straight into a `drag`.
        list.Add(!socket ? Json()
                         : Json::Object{{"at", PixelJson(socket->Owner().Position())},
                                        {"aim", PixelJson(FingerFor(socket->Owner().Position()))},
                                        {"world", PlaceJson(*socket)},
                                        {"plug", IndexOf(Plugs(), socket->ConnectingPlug)}});
    }
    return list;
}

Json PoweredJson() {
    Json list = Json::Array();
    for (const Ref<NoBatteryObject>& object : Stage().objects) {
        list.Add(!object ? Json() : Json::Object{{"type", object->Type().Name()}, {"done", object->IsConnecting}});
    }
    return list;
}

/// The screen's box around an upright box of the world.
Rect OnScreen(const Bounds& bounds) {
    // Starts inside out, with the least corner at the largest number and the greatest at the
    // lowest, so that the first pixel sets both.
    Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3 corner : bounds.Corners()) {
        const Vec2 pixel = OnScreen(corner);
        box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
    }
    return box;
}

/// Each object of the stage that is in view, with the screen's box around what it draws there but its cable, which may
/// reach past the screen's edges.
Json ThingsJson() {
    const Camera& camera = *Ref(Camera::Main());
    Json list = Json::Array();
    for (const SceneObject* thing : StageRoot().Children()) {
        std::optional<Rect> box;
        for (const Renderer* renderer : thing->GetComponentsInChildren<Renderer>()) {
            const Bounds bounds = renderer->WorldBounds();
            // A renderer that is skipped adds nothing to the box, and an object whose renderers
            // are all skipped gets no entry.
            if (bounds.IsEmpty() || !renderer->IsVisibleTo(camera) || !CameraSettings::IsFramed(*renderer)) {
                continue;
            }
            const Rect part = OnScreen(bounds);
            // The first part starts the box and later ones widen it; starting from an empty
            // rectangle would pull the box towards the origin.
            box = box ? Rect{glm::min(box->min, part.min), glm::max(box->max, part.max)} : part;
        }
        if (box) {
            list.Add(Json::Object{{"name", thing->name}, {"rect", RectJson(*box)}});
        }
    }
    return list;
}

Json CameraJson() {
    constexpr float Precision = 1000;
    const Camera& camera = *Ref(Camera::Main());
    return Json::Object{{"fieldOfView", std::round(camera.fieldOfView * Precision) / Precision},
                        {"world", ToJson(glm::round(camera.Owner().Position() * Precision) / Precision)}};
}

Json ComponentsJson() {
    // The set sorts the names and drops repeats, so ten plugs give one entry and the order does
    // not hang on the hierarchy.
    std::set<std::string> names;
    for (const Component* component : StageRoot().GetComponentsInChildren<Component>(Search::All)) {
        names.insert(component->Type().Name());
    }
    return Json::Array(names.begin(), names.end());
}

/// A finger that holds a plug.
class Carry {
public:
    Carry(Driver& driver, int plugIndex) : driver(driver), plug(Pick(Plugs(), plugIndex)) {
        const Vec3 grip = plug->Grip();
        driver.Down(OnScreen(grip));
        // The touch may have met something else, or nothing, so the controller is asked whether it
        // holds this very plug. The finger is lifted before the throw; no Carry would exist
        // afterwards to do it.
        if (const PlayerController& player = *Game().Player->Controller;
            !player.isDraging || player.draggingPlug.Get() != plug.Get()) {
            driver.Up();
            throw CommandError(fmt::format("a touch on the plug {} did not pick it up", plugIndex));
        }
        // Read after the touch, whose tick may already have moved the plug.
        finger = FingerFor(plug->Owner().Position());
    }

    /// Through the stage's own x and z, given in pairs from the argument `first` on.
    void Through(const Arguments& arguments, size_t first) {
        for (size_t index = first; index < arguments.Count(); index += 2) {
            const Vec2 point = arguments.Point(index);
            // The pair is a point on the stage's own floor, at height zero. It is turned into the
            // world anew for each step, so the finger follows a stage that moves.
            To([&] { return StageRoot().ToWorld({point.x, 0, point.y}); });
        }
    }

    /// Until the plug hovers over the place, which may move, or can get no nearer.
    void To(const std::function<Vec3()>& place) {
        // Each pass is one tick, made by Move. `waited` grows only while the finger is at its
        // goal, so the way there does not use up CarrySeconds: 20 units at 40 a second take half a
        // second before the count begins. The loop also ends if the plug goes away.
        for (float waited = 0; plug && waited < CarrySeconds;) {
            const Vec3 goal = FingerFor(place());
            const Vec3 before = FingerFor(plug->Owner().Position());
            finger = MoveTowards(finger, goal, FingerSpeed * Time::TickSeconds);
            driver.Move(OnScreen(finger));
            if (glm::distance(finger, goal) < RestingStep) {
                // The plug rests when its own place changed by less than RestingStep in this tick.
                // `waited > 0` asks for an earlier tick at the goal first, so that a plug is not
                // taken for resting on the tick in which the finger arrives.
                if (waited > 0 && plug && glm::distance(FingerFor(plug->Owner().Position()), before) < RestingStep) {
                    return;
                }
                waited += Time::TickSeconds;
            }
        }
    }

    void Release() {
        driver.Up();
        driver.Wait(SettleSeconds);
    }

private:
    Driver& driver;
    Ref<Plug> plug;
    Vec3 finger{};  ///< On the floor.
};

void Drag(Driver& driver, const Arguments& arguments) {
    if (arguments.Count() > 2 && arguments.Word(2) != "via") {
        throw CommandError("expected \"via\" before the waypoints");
    }
    // Picked before the finger goes down, so a wrong number leaves no plug in the air.
    const Ref<PlugSocket> socket = Pick(Stage().sockets, arguments.Integer(1));
    Carry carry(driver, arguments.Integer(0));
    carry.Through(arguments, 3);
    // The position is read again for each step, because a socket may move.
    carry.To([socket] { return socket->Owner().Position(); });
    carry.Release();
}

void Drop(Driver& driver, const Arguments& arguments) {
    Carry carry(driver, arguments.Integer(0));
    // Without waypoints the plug is picked up and let go where it is.
    carry.Through(arguments, 1);
    carry.Release();
}

void Hold(Driver& driver, const Arguments& arguments) {
    const Vec2 point = arguments.Point(0);
    // Read before the touch, so that a missing number fails while no finger is down.
    const float seconds = arguments.Number(2);
    driver.Down(OnScreen(StageRoot().ToWorld({point.x, 0, point.y})));
    driver.Wait(seconds);
    driver.Up();
}

bool IsStageReady() {
    if (!HasStage() || Game().CurrentState != GameState::Ready || StageGenerator::Instance()->IsPanning() ||
        UIManager::Instance()->GetTitlePanel()->IsCovering()) {
        return false;
    }
    // The state alone is not enough, as a panel may still lie over the stage: what a touch at the
    // middle of the screen would hit has to be the stage's touch panel.
    const Graphic* front = UiSystem::Current().Stack().HitTest(UiSystem::ScreenRect().Center());
    return front && front->GetComponent<QuarryUtilities::TouchPanel>();
}

// Presses at most one button, the first of the names that can be pressed, so the order of the
// names is their rank. The wait afterwards lets a panel fade before the screen is judged again.
bool TryPress(Driver& driver, std::span<const char* const> names) {
    for (const char* name : names) {
        if (UiSystem::Current().Stack().PressPoint(name)) {
            driver.Press(name);
            driver.Wait(SettleSeconds);
            return true;
        }
    }
    return false;
}

void Advance(Driver& driver) {
    const double start = Time::RealNow();
    double lastPress = start;
    // The condition does the work itself: each time it is asked, it presses at most one button and
    // then says no, and WaitUntil adds a tick. The ticks of the presses come on top of those that
    // AdvanceSeconds allows.
    driver.WaitUntil(
        [&] {
            if (IsStageReady()) {
                return true;
            }
            // Counted from the start of the command, so a stage that was being played already gets
            // StuckSeconds before `Retry` is tried.
            const bool isStuck =
                HasStage() && Game().CurrentState == GameState::InGame && Time::RealNow() - start > StuckSeconds;
            if (TryPress(driver, WaysOn)) {
                lastPress = Time::RealNow();
            } else if (isStuck) {
                TryPress(driver, std::array{"Retry"});
            } else if (Time::RealNow() - lastPress > GiftSeconds) {
                // Only after GiftSeconds without any press from WaysOn, so a `Decline` that
                // appears later still goes first.
                TryPress(driver, std::array{"Take"});
            }
            return false;
        },
        AdvanceSeconds, "a stage to stand ready");
}

/// Watches every tick for the end of the attempt, because the game moves on by itself, perhaps within a command.
class Attempt {
public:
    explicit Attempt(Driver& driver) {
        // An outcome that already stands would otherwise be taken on the next tick for that of the
        // new attempt.
        if (HasEnded()) {
            throw CommandError("the attempt has already ended");
        }
        driver.ticked.AddListener(watching, [this] {
            // Keeps the first outcome only; by the end of a command the game may have moved on to
            // another state.
            if (!end && HasEnded()) {
                end = Game().CurrentState;
            }
        });
    }

    std::optional<GameState> end;

private:
    static bool HasEnded() {
        return HasStage() &&
               (Game().CurrentState == GameState::StageClear || Game().CurrentState == GameState::GameOver);
    }

    Object watching;
};

/// The argument, if given, is how many seconds to hesitate before each move of a plug.
void PlayRecord(Driver& driver, const Arguments& arguments, std::vector<std::string> StageData::* record,
                GameState outcome) {
    // `record` picks which of the stage's lists is played: `solve` passes the solution and
    // `blunder` the blunder.
    const StageData& stage = Stage();
    if ((stage.*record).empty()) {
        throw CommandError(fmt::format("{} has none recorded", stage.Name()));
    }
    const Attempt attempt(driver);
    for (const std::string& line : stage.*record) {
        // Only moves of a plug are held back; other lines run at once.
        if (arguments.Count() > 0 && !attempt.end && (line.starts_with("drag") || line.starts_with("drop"))) {
            driver.Wait(arguments.Number(0));
        }
        // Asked after the hesitation, because the attempt can end during it. The lines that are
        // left are then dropped, as they were meant for this attempt.
        if (attempt.end) {
            break;
        }
        // Blank lines and comments answer null, which has no error text, so a record may hold
        // them.
        if (const Json answer = driver.Execute(line); answer["error"].IsString()) {
            throw CommandError(fmt::format("{}: {}", stage.Name(), answer["error"].AsString()));
        }
    }
    driver.WaitUntil([&] { return attempt.end.has_value(); }, OutcomeSeconds, stage.Name() + " to end");
    // The wait ends on either outcome, so the wanted one is checked here: a `solve` that ends in
    // GameOver is a failure.
    if (attempt.end != outcome) {
        const std::string_view ended = attempt.end ? EnumName(*attempt.end) : "nothing";
        throw CommandError(fmt::format("{} ended in {}", stage.Name(), ended));
    }
}

std::optional<int> NearestFreeSocket(const Plug& plug) {
    const auto& sockets = Stage().sockets;
    const auto distanceTo = [&](int index) {
        return glm::distance(sockets[index]->Owner().Position(), plug.Owner().Position());
    };
    std::optional<int> nearest;
    for (int index = 0; index < std::ssize(sockets); ++index) {
        // A lead's own socket stands in the same template as its plug.
        const SceneObject* home = plug.Owner().Parent();
        // The first test on `home` lets a plug that hangs directly from the stage's root use every
        // free socket; without it, each socket below the root would count as the plug's own. For a
        // lead, those under the same parent are left out.
        const bool isFree = sockets[index] && !sockets[index]->IsConnecting &&
                            (home == &StageRoot() || !sockets[index]->Owner().IsWithin(*home));
        // A strict comparison, so of two sockets equally far away the lower number wins.
        if (isFree && (!nearest || distanceTo(index) < distanceTo(*nearest))) {
            nearest = index;
        }
    }
    return nearest;
}

/// Plays without thinking: each loose plug once, in a random order, straight to its nearest free socket.
void Fumble(Driver& driver, Json& answer) {
    const Attempt attempt(driver);
    const std::vector<Ref<Plug>> plugs = Plugs();
    std::vector<int> order(plugs.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::shuffle(order, Random("fumble").Generator());
    for (const int index : order) {
        // Judged when the plug's turn comes, because an earlier move may have joined this one or
        // ended the attempt.
        const bool isLoose = !attempt.end && plugs[index] && !plugs[index]->ConnectingSocket;
        if (const auto socket = isLoose ? NearestFreeSocket(*plugs[index]) : std::nullopt) {
            // The answer is not looked at: a drag that fails is simply a move that did not work,
            // and the next plug follows.
            driver.Execute(fmt::format("drag {} {}", index, *socket));
            driver.Wait(1);
        }
    }
    // A plain loop and not WaitUntil, because an attempt that never ends is no failure here;
    // "cleared" is then false.
    for (float waited = 0; !attempt.end && waited < OutcomeSeconds; waited += Time::TickSeconds) {
        driver.Tick();
    }
    answer.Set("cleared", attempt.end == GameState::StageClear);
}

/// The stages built ahead of the camera, each timed by the tick that built it.
struct StageBuilds {
    // The stage seen last. It is only compared and never followed, since the object it points to
    // may be gone.
    const SceneObject* parent = nullptr;
    int count = 0;
    double lastMs = 0;
};

// One record for the whole program, started afresh when a driver defines its commands.
StageBuilds stageBuilds;

void WatchStageBuilds(const Driver& driver) {
    const SceneObject* parent = HasStage() ? &StageRoot() : nullptr;
    // A new parent counts only while the view pans, so a stage that appears without panning is not
    // counted. The last tick's time is the right one, as Tick stores it before it calls its
    // listeners.
    if (parent && parent != stageBuilds.parent && StageGenerator::Instance()->IsPanning()) {
        ++stageBuilds.count;
        stageBuilds.lastMs = driver.LastTickMilliseconds();
    }
    // Updated on every tick, also to null, so each stage is new only once.
    stageBuilds.parent = parent;
}

}  // namespace

void DefinePuzzleCommands(Driver& driver) {
    stageBuilds = {};
    // The functions refer to the driver that stores them and so must not outlive it.
    driver.ticked.AddListener([&driver] { WatchStageBuilds(driver); });
    driver.Define("drag", MostDragArguments, [&](const Arguments& arguments, Json&) { Drag(driver, arguments); });
    driver.Define("drop", MostDragArguments, [&](const Arguments& arguments, Json&) { Drop(driver, arguments); });
    driver.Define("hold", 3, [&](const Arguments& arguments, Json&) { Hold(driver, arguments); });
    driver.Define("fumble", 0, [&](const Arguments&, Json& answer) { Fumble(driver, answer); });
    driver.Define("advance", 0, [&](const Arguments&, Json&) { Advance(driver); });
    // The one argument is the hesitation: `solve 0.5` waits half a second before each drag or
    // drop.
    driver.Define("solve", 1, [&](const Arguments& arguments, Json&) {
        PlayRecord(driver, arguments, &StageData::solution, GameState::StageClear);
    });
    driver.Define("blunder", 1, [&](const Arguments& arguments, Json&) {
        PlayRecord(driver, arguments, &StageData::blunder, GameState::GameOver);
    });
}

Json PuzzleUsage() {
    return Json::Object{
        {"stageBuilds", stageBuilds.count},
        {"stageBuildMs", stageBuilds.count > 0 ? Json(std::round(stageBuilds.lastMs * 1000) / 1000) : Json()}};
}

Json PuzzleState() {
    const bool hasStage = HasStage();
    // Calls a maker only while a stage stands, since most of them go through Stage(), which would
    // throw. Without one the lists are empty and the single values null, so every field is there
    // for `until` to find.
    const auto listOf = [hasStage](Json (*make)()) { return hasStage ? make() : Json::Array(); };
    // The level and the coins come from the saved preferences, so they are known without a stage;
    // a level never saved reads as 1.
    const Preferences& saved = Preferences::Current();
    return Json::Object{{"gameState", hasStage ? Json(EnumName(Game().CurrentState)) : Json()},
                        {"level", saved.GetInt(MyGameManager::LevelKey, 1)},
                        {"stage", hasStage ? Json(Stage().ShortName()) : Json()},
                        {"coins", saved.GetInt(QuarryUtilities::MyUserDataManager::CoinKey)},
                        {"plugs", listOf(PlugsJson)},
                        {"sockets", listOf(SocketsJson)},
                        {"powered", listOf(PoweredJson)},
                        {"components", listOf(ComponentsJson)},
                        {"things", listOf(ThingsJson)},
                        {"camera", hasStage ? CameraJson() : Json()}};
}

}  // namespace Cordial
