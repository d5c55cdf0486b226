/*
 * Turns lines of text into actions on a running game and answers each of them as JSON. Execute
 * splits a line into words, Run looks up the first word in the map that the constructor filled,
 * and the function found there calls the driver's own methods. The game moves on through Tick,
 * which the touches and the waits all end in. A failure travels as an exception up to Execute,
 * which makes it an answer with "ok" false.
 */
#include "drive/Driver.h"

#include "drive/PuzzleCommands.h"
#include "drive/SlowSyncDisk.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Preferences.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiSystem.h"
#include "game/loop/MyGameManager.h"
#include "utility/coins/MyUserDataManager.h"

#include <charconv>
#include <fstream>
#include <iomanip>
#include <limits>
#include <sstream>

namespace Cordial {
namespace {

// How long `until` waits when its line gives no third word.
constexpr float DefaultPatienceSeconds = 10;

/// Taken as the program's globals are made, before its main runs.
const auto programStart = std::chrono::steady_clock::now();

// Real time, not the game's: the steady clock runs on while the virtual clock stands still, and it
// cannot step back, so no measurement is negative.
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Splits at spaces up to a '#'; a word in double quotes may hold both.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream stream{std::string(line)};
    // Skipping the blanks first lets peek see how the next word begins, so a '#' opens a comment
    // only there: `wait 1 # x` gives two words, while `a#b` stays one. At the end of the line the
    // extraction fails and ends the loop.
    for (std::string word; (stream >> std::ws).peek() != '#' && stream >> std::quoted(word);) {
        words.push_back(word);
    }
    return words;
}

int TicksIn(float seconds) {
    // At least one tick, so that a wait of zero or fewer seconds still moves the game. At 60 ticks
    // a second, say, 0.024 s is 1.44 ticks and gives 1, and 0.03 s is 1.8 and gives 2.
    return std::max(1, Saturate<int>(std::round(seconds * Time::TicksPerSecond)));
}

// An exception from the work passes through, so a tick that throws leaves no sample behind.
double MillisecondsOf(const Action<>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return MillisecondsSince(start);
}

// Needs at least one sample. Profile keeps to this because TicksIn never gives less than one, and
// Frames by throwing before it gets here. The samples come by value because they are sorted.
Json Summarise(std::vector<double> samples) {
    const auto rounded = [](double value) { return std::round(value * 1000) / 1000; };
    std::ranges::sort(samples);
    // The index of "p99" is cut to a whole number: 200 samples give 199 * 99 / 100 = 197, the
    // third largest, and 10 samples give 8, the second largest. A single sample is its own mean,
    // p99 and maximum.
    return Json::Object{
        {"mean", rounded(std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size()))},
        {"p99", rounded(samples[(samples.size() - 1) * 99 / 100])},
        {"max", rounded(samples.back())}};
}

/// A field of /proc/self/status, such as "VmRSS", in megabytes; zero where the system has none.
double StatusMegabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow at once, or a field whose name merely begins with this one would
        // match.
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            // The number is in kB; strtod skips the blanks before it and stops at the unit. So
            // 123456 kB is 120.5625 MB and is given as 120.6.
            return std::round(std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024 * 10) / 10;
        }
    }
    return 0;
}

Options WithDataFolder(Options options, const Platform::Path& fallback) {
    if (options.dataFolder.empty()) {
        options.dataFolder = fallback;
    }
    return options;
}

/// Serves patterns that hold nothing but the stage, as many times as the shortest pattern needs.
void PlayOnly(const std::string& stage) {
    const Json pack = Json::Object{{"Stages", Json::Array(MyGameManager::MaxStageIndex + 1, "Stages/" + stage)}};
    const Json pattern = Json::Object{{"Packs", Json::Array(1, pack)}};
    // Each pattern gets the same content under its own name, so it does not matter which of them a
    // level uses.
    for (const std::string& name : Assets::List("StagePatterns")) {
        Assets::Override(name + ".json", pattern.Dump());
    }
}

void Prepare(const DriverOptions& options) {
    if (!options.stage.empty()) {
        PlayOnly(options.stage);
    }
    if (options.level) {
        Preferences::Current().SetInt(MyGameManager::LevelKey, *options.level);
    }
    if (options.coins) {
        Preferences::Current().SetInt(QuarryUtilities::MyUserDataManager::CoinKey, *options.coins);
    }
    // Comes last, so that the caller's function can still change what the options above have set.
    if (options.prepare) {
        options.prepare();
    }
}

}  // namespace

Json RectJson(const Rect& rect) {
    // The corners are rounded one by one, so a side may come out up to a pixel off: 10.4 to 20.6
    // becomes 10 to 21, which is 11 long and not 10.2.
    const Vec2 min = glm::round(rect.min);
    const Vec2 max = glm::round(rect.max);
    return Json::Array{Json(min.x), Json(min.y), Json(max.x), Json(max.y)};
}

const std::string& Arguments::Word(size_t index) const {
    if (index >= words.size()) {
        throw CommandError("too few arguments");
    }
    // The reference points into this object's own list and must not outlive it.
    return words[index];
}

int Arguments::Integer(size_t index) const {
    return ParseInt(Word(index));
}

float Arguments::Number(size_t index) const {
    const std::string_view word = Word(index);
    float value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // The whole word has to be a number, so "1.5s" is refused for what is left after 1.5. The last
    // test is needed because from_chars also reads "inf" and "nan".
    if (error != std::errc() || end != word.end() || !std::isfinite(value)) {
        throw CommandError(fmt::format("\"{}\" is not a number", word));
    }
    return value;
}

// The members are made in the order of the header. The tap on the log comes before the
// application, so errors logged while that is being made are counted, and the temporary folder and
// the clock exist before it needs them. Only `options.game` is moved from; the body still reads
// the rest.
Driver::Driver(DriverOptions options)
    : errorCounter([this](Log::Level level, std::string_view) { errorCount += level == Log::Level::Error ? 1 : 0; }),
      clock(std::make_shared<Platform::VirtualClock>(options.now)),
      application(WithDataFolder(std::move(options.game), temporaryFolder.Location())) {
    application.host.clock = clock;
    if (options.disk) {
        application.host.files = options.disk;
    }
    // Wraps whatever files the host holds by now, so a disk given in the options has to be in
    // place first. Otherwise the delay would sit on the machine's own files.
    if (options.syncDelay) {
        slowDisk = std::make_shared<SlowSyncDisk>(application.host.files, *options.syncDelay);
        application.host.files = slowDisk;
    }
    // The clock and the files are set by now, so the launch already runs on them.
    application.Launch([&options] { Prepare(options); });
    DefineBasicCommands();
    DefinePuzzleCommands(*this);
}

// Each number is the most arguments that a command takes. Too few show only when the command asks
// for a word that is missing. The functions hold `this`, so the driver has to stay where it was
// made.
void Driver::DefineBasicCommands() {
    Define("wait", 1, [this](const Arguments& arguments, Json&) { Wait(arguments.Number(0)); });
    Define("down", 2, [this](const Arguments& arguments, Json&) { Down(arguments.Point(0)); });
    Define("move", 2, [this](const Arguments& arguments, Json&) { Move(arguments.Point(0)); });
    Define("up", 0, [this](const Arguments&, Json&) { Up(); });
    Define("press", 1, [this](const Arguments& arguments, Json&) { Press(arguments.Word(0)); });
    Define("until", 3, [this](const Arguments& arguments, Json&) { Until(arguments); });
    Define("suspend", 1, [this](const Arguments& arguments, Json&) { Suspend(arguments.Number(0)); });
    Define("resize", 2,
           [this](const Arguments& arguments, Json&) { Resize({arguments.Integer(0), arguments.Integer(1)}); });
    Define("profile", 1, [this](const Arguments& arguments, Json& answer) { Profile(arguments.Number(0), answer); });
    // Takes any number of words, since they are another command with its own arguments; Run holds
    // that command to its own limit.
    Define("frames", std::numeric_limits<size_t>::max(),
           [this](const Arguments& arguments, Json& answer) { Frames(arguments, answer); });
    Define("state", 0, [this](const Arguments&, Json& answer) { answer.Merge(State()); });
    Define("usage", 0, [this](const Arguments&, Json& answer) { answer.Merge(Usage()); });
    Define("shot", 1, [this](const Arguments& arguments, Json&) {
        // Drawn afresh, so the picture shows the game as it stands after the last command.
        Draw();
        Runtime::Get<FrameRenderer>().SavePng(arguments.Word(0));
    });
    Define("where", 1, [](const Arguments& arguments, Json& answer) {
        const SceneObject* object = Scene::Current().FindObject(arguments.Word(0));
        if (!object) {
            throw CommandError(fmt::format("there is no active object \"{}\"", arguments.Word(0)));
        }
        answer.Set("world", ToJson(object->Position())).Set("angles", ToJson(object->EulerAngles()));
    });
}

void Driver::Define(std::string name, size_t mostArguments, Command command) {
    // A name that is defined again replaces the earlier command.
    commands[std::move(name)] = {mostArguments, std::move(command)};
}

Json Driver::Execute(std::string_view line) {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) {
        return {};
    }
    Json answer = Json::Object{{"ok", true}};
    try {
        Run(words, answer);
    } catch (const std::exception& error) {
        // Replaces the whole answer, so members that the command added before it failed are
        // dropped. `wait x` gives the error `wait: "x" is not a number`.
        answer = Json::Object{{"ok", false}, {"error", fmt::format("{}: {}", words.front(), error.what())}};
    }
    application.host.files->Settle();  // What the answer tells is on the disk.
    return answer;
}

void Driver::Run(std::span<const std::string> words, Json& answer) {
    // Execute has turned back empty lines already; this is for a bare `frames`, which passes on no
    // words.
    if (words.empty()) {
        throw CommandError("too few arguments");
    }
    const auto command = commands.find(words.front());
    if (command == commands.end()) {
        throw CommandError("there is no such command");
    }
    // The name itself does not count: `down 10 20 30` has three arguments where two are the most.
    if (words.size() - 1 > command->second.mostArguments) {
        throw CommandError("too many arguments");
    }
    command->second.run(Arguments({words.begin() + 1, words.end()}), answer);
}

Json Driver::State() const {
    Json state = Json::Object{{"tick", Time::Tick()},
                              {"scene", Scene::Current().Name()},
                              {"errors", errorCount.load()},
                              {"objects", Scene::Current().ObjectCount()}};
    state.Merge(PuzzleState());
    const UiStack stack = UiSystem::Current().Stack();
    Json buttons = Json::Array();
    for (const ReachableButton& button : stack.ReachableButtons()) {
        Json labels = Json::Array();
        for (const ButtonLabel& label : button.labels) {
            labels.Add(Json::Object{{"text", label.text}, {"lines", label.lineCount}});
        }
        buttons.Add(Json::Object{{"name", button.name},
                                 {"at", ToJson(glm::round(button.point))},
                                 {"enabled", button.isEnabled},
                                 {"rect", RectJson(button.box)},
                                 {"labels", labels}});
    }
    Json texts = Json::Array();
    Json textBoxes = Json::Array();
    for (const ReadableText& label : stack.ReadableLabels()) {
        texts.Add(label.text);
        textBoxes.Add(Json::Object{{"text", label.text}, {"rect", RectJson(label.box)}});
    }
    return state.Set("buttons", buttons).Set("texts", texts).Set("textBoxes", textBoxes);
}

Json Driver::Usage() const {
    // "launchMs" is null until a first frame has been drawn, and "syncs" is null unless the run
    // was given a sync delay.
    Json usage = Json::Object{{"residentMb", StatusMegabytes("VmRSS")},
                              {"peakMb", StatusMegabytes("VmHWM")},
                              {"objects", Scene::Current().ObjectCount()},
                              {"launchMs", launchMs ? Json(std::round(*launchMs * 10) / 10) : Json()},
                              {"syncs", slowDisk ? Json(slowDisk->SyncCount()) : Json()}};
    usage.Merge(PuzzleUsage());
    return usage;
}

// Asks twice whether the game is quitting: before the tick, so that a game that has quit is not
// run again, and after it, because the tick itself may have ended the game.
void Driver::Tick() {
    Runtime& runtime = Runtime::Current();
    if (!runtime.IsQuitting() && drawnFrames) {
        lastTickMs = MillisecondsOf([this, &runtime] { DrawnTick(runtime); });
        drawnFrames->push_back(lastTickMs);
    } else if (!runtime.IsQuitting()) {
        lastTickMs = MillisecondsOf([&runtime] { runtime.Tick(); });
    }
    if (runtime.IsQuitting()) {
        throw CommandError(runtime.Failure().value_or("the game has quit"));
    }
    // The time of the tick is stored by now, so listeners can read it; WatchStageBuilds does.
    // After a quit they are not called, as the throw comes first.
    ticked.Invoke();
}

void Driver::DrawnTick(Runtime& runtime) {
    application.OpenWindow(Platform::Window::Kind::Offscreen);
    runtime.Tick(true);
    Runtime::Get<FrameRenderer>().Finish();
    // Whichever draws first, this or Draw, sets the time; later frames leave it alone.
    if (!launchMs) {
        launchMs = MillisecondsSince(programStart);
    }
}

void Driver::Wait(float seconds) {
    for (int left = TicksIn(seconds); left > 0; --left) {
        Tick();
    }
}

void Driver::WaitUntil(const std::function<bool()>& condition, float seconds, std::string_view what) {
    // The condition is asked before the first tick and once more after the last: three ticks allow
    // four questions, and a condition that already holds costs no tick.
    for (int left = TicksIn(seconds); !condition(); --left) {
        if (left == 0) {
            throw CommandError(fmt::format("waited {} s for {}", seconds, what));
        }
        Tick();
    }
}

// Each touch event gets a tick of its own, so the game sees the finger go down, move and lift one
// after the other.
void Driver::Down(Vec2 position) {
    application.host.input.Press(position);
    Tick();
}

void Driver::Move(Vec2 position) {
    application.host.input.Move(position);
    Tick();
}

void Driver::Up() {
    application.host.input.Release();
    Tick();
}

void Driver::Press(std::string_view buttonName) {
    if (const std::optional<Vec2> point = UiSystem::Current().Stack().PressPoint(buttonName)) {
        Down(*point);
        Up();
        return;
    }
    throw CommandError(fmt::format("no enabled button \"{}\" is within reach", buttonName));
}

void Driver::Until(const Arguments& arguments) {
    const std::string& field = arguments.Word(0);
    const std::string& wanted = arguments.Word(1);
    // Checked first, so that a misspelt field fails at once and does not use up the whole wait.
    if (!State().Find(field)) {
        throw CommandError(fmt::format("the state has no field \"{}\"", field));
    }
    const auto hasValue = [&] {
        const Json value = State()[field];
        // Strings are compared without their quotes and the rest as JSON text, so `until gameState
        // Ready` and `until level 3` both work as typed, and `null` matches an empty field.
        return (value.IsString() ? value.AsString() : value.Dump()) == wanted;
    };
    WaitUntil(hasValue, arguments.Count() > 2 ? arguments.Number(2) : DefaultPatienceSeconds,
              fmt::format("{} to be {}", field, wanted));
}

void Driver::Suspend(float seconds) {
    // The clock advances only between the two calls and no tick runs, so the game finds the time
    // gone when it resumes. Negative seconds count as zero, which keeps the clock from going back.
    Runtime::Current().SetSuspended(true);
    clock->Advance(FromSeconds(std::max(seconds, 0.0f)));
    Runtime::Current().SetSuspended(false);
}

void Driver::Resize(glm::ivec2 size) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > LongestScreenSide) {
        throw CommandError(fmt::format("a side is 1 to {} pixels long", LongestScreenSide));
    }
    // The offscreen window knows no points apart from its pixels.
    Platform::Window& window = application.OpenWindow(Platform::Window::Kind::Offscreen);
    window.Resize(size);
    window.Poll();
    Tick();
}

void Driver::Draw() {
    application.OpenWindow(Platform::Window::Kind::Offscreen);
    auto& renderer = Runtime::Get<FrameRenderer>();
    renderer.Draw();
    renderer.Finish();
    if (!launchMs) {
        launchMs = MillisecondsSince(programStart);
    }
}

void Driver::Profile(float seconds, Json& answer) {
    Draw();  // The first frame compiles the shaders.
    std::vector<double> ticks;
    std::vector<double> draws;
    for (int left = TicksIn(seconds); left > 0; --left) {
        // Times the whole call with the listeners of `ticked`, unlike LastTickMilliseconds.
        // Drawing is measured apart.
        ticks.push_back(MillisecondsOf([this] { Tick(); }));
        draws.push_back(MillisecondsOf([this] { Draw(); }));
    }
    answer.Set("tickMs", Summarise(std::move(ticks))).Set("drawMs", Summarise(std::move(draws)));
}

// Points `drawnFrames` at a local list and runs the inner command; while the pointer is set, Tick
// draws and records every tick, also those of lines that `solve` sends through Execute.
void Driver::Frames(const Arguments& arguments, Json& answer) {
    // An inner `frames` would turn the pointer to its own list and clear it on leaving, and the
    // outer one would lose the rest of its frames.
    if (drawnFrames) {
        throw CommandError("frames cannot hold frames");
    }
    const int syncsBefore = slowDisk ? slowDisk->SyncCount() : 0;
    std::vector<double> frames;
    drawnFrames = &frames;
    try {
        Run(arguments.Words(), answer);
    } catch (...) {
        // The list dies with this call, so the pointer must be cleared on a failure too, or the
        // next tick would write to memory that is gone.
        drawnFrames = nullptr;
        throw;
    }
    drawnFrames = nullptr;
    if (frames.empty()) {
        throw CommandError("the command drew no frame");
    }
    // The count is read before the samples are moved away, as chained calls are evaluated from
    // left to right.
    answer.Set("frames", Json(frames.size())).Set("frameMs", Summarise(std::move(frames)));
    if (slowDisk) {
        application.host.files->Settle();  // So that the syncs that the command caused are all counted.
        answer.Set("syncs", Json(slowDisk->SyncCount() - syncsBefore));
    }
}

}  // namespace Cordial
