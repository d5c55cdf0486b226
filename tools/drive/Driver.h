#pragma once

#include "app/Application.h"
#include "engine/math/Math.h"
#include "engine/scene/Event.h"
#include "platform/Json.h"
#include "platform/Log.h"

#include <map>
#include <span>

namespace Cordial {

class SlowSyncDisk;

/// [left, bottom, right, top] in whole pixels.
Json RectJson(const Rect& rect);

/// A command that could not do what it was asked.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words after a command's name.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words(std::move(words)) {}

    size_t Count() const { return words.size(); }
    // Each of these throws for a word that is missing or of another kind.
    const std::string& Word(size_t index) const;
    int Integer(size_t index) const;
    float Number(size_t index) const;
    Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }
    const std::vector<std::string>& Words() const { return words; }

private:
    std::vector<std::string> words;
};

/// What a driven run has besides the game's own options.
struct DriverOptions {
    Options game;  ///< Without a data folder, the run gets a temporary one.
    DateTime now = std::chrono::local_days(std::chrono::year(2030) / 1 / 1) + std::chrono::hours(12);
    std::optional<int> level;  ///< Saved before the launch, as are the coins.
    std::optional<int> coins;
    std::string stage;  ///< Such as "001-first-plug": it is played at every level, whether or not a pack lists it.
    Action<> prepare;   ///< Runs before the launch: the place to lay out saves and stand-ins.
    std::shared_ptr<Platform::Files> disk;  ///< In place of the machine's, below the files that write behind.
    /// Every sync of the disk waits so long first, as a slow disk's would; and the syncs are counted.
    std::optional<std::chrono::milliseconds> syncDelay;
};

/// The whole game with a scripted finger and a virtual clock in place of a person. It changes the game only by touching
/// the screen.
class Driver {
public:
    /// Does its work and may add members to the answer; throws when it fails.
    using Command = std::function<void(const Arguments&, Json& answer)>;

    explicit Driver(DriverOptions options = {});

    /// Runs one line. The answer has "ok", and "error" when that is false; it is null for a blank line or a comment.
    Json Execute(std::string_view line);
    void Define(std::string name, size_t mostArguments, Command command);

    Json State() const;
    /// What the run costs the machine so far; only reads.
    Json Usage() const;
    /// Throws once the game has quit.
    void Tick();
    void Wait(float seconds);
    /// Throws, naming `what`, when the condition has not come true in time.
    void WaitUntil(const std::function<bool()>& condition, float seconds, std::string_view what);
    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up();
    void Press(std::string_view buttonName);

    /// What the last tick took, the driver's own work aside; within `frames`, with its drawing.
    double LastTickMilliseconds() const { return lastTickMs; }

    Event<> ticked;

private:
    struct Definition {
        size_t mostArguments;
        Command run;
    };

    void DefineBasicCommands();
    /// Runs a command, given by its name and arguments, without waiting for the disk after it.
    void Run(std::span<const std::string> words, Json& answer);
    /// A tick drawn as a window's frame is, in one.
    void DrawnTick(Runtime& runtime);
    void Until(const Arguments& arguments);
    void Suspend(float seconds);
    void Resize(glm::ivec2 size);
    void Draw();
    void Profile(float seconds, Json& answer);
    void Frames(const Arguments& arguments, Json& answer);

    double lastTickMs = 0;
    std::optional<double> launchMs;
    std::vector<double>* drawnFrames = nullptr;  ///< Each tick's wall time, while `frames` draws every tick.
    std::shared_ptr<SlowSyncDisk> slowDisk;
    std::atomic<int> errorCount = 0;
    Log::Tap errorCounter;
    Platform::TemporaryFolder temporaryFolder;
    std::shared_ptr<Platform::VirtualClock> clock;
    Application application;
    std::map<std::string, Definition> commands;
};

}  // namespace Cordial
