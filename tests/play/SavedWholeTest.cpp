#include "engine/assets/Preferences.h"
#include "engine/render/Camera.h"
#include "island/ZarodivaManager.h"
#include "island/plots/ZarodivaSquare.h"
#include "platform/WriteBehindFiles.h"
#include "support/GameTest.h"
#include "support/KilledDisk.h"

namespace Cordial {
namespace {

using namespace std::chrono_literals;

/// What a player does, from a fresh install: how it is reached, the touches of the deed itself, and how long what
/// shows it lasts. It is reached at a quiet moment, once what the launch began (an ad's load, say) has saved what it
/// saves, so that the files that change are the deed's.
struct Deed {
    const char* name;
    void (*reach)(class SavedWhole&);
    const char* act;
    float showingSeconds;
};

/// The files that a deed changes, as the saves of a folder hold them; a file that is not there reads as empty.
using State = std::map<std::string, std::optional<std::string>>;

/// A deed, and the first of the ticks of its showing at which a run closes the game: so many ticks make a run too long
/// for one test.
struct Moment {
    Deed deed;
    int firstTick = 0;
};

constexpr int TicksInARun = 30;

/// Whatever moment the game is killed or closed at while a player does something, the next launch finds the saves of
/// the moment before or of the moment after it, never a part of it.
class SavedWhole : public GameTest, public testing::WithParamInterface<Moment> {
public:
    static std::string NameOf(const testing::TestParamInfo<Moment>& info) {
        return fmt::format("{}_{}", info.param.deed.name, info.param.firstTick);
    }

    /// A launch on the disk of this run.
    void LaunchHere(DriverOptions options = {}) {
        options.disk = disk;
        Launch(std::move(options));
    }
    using GameTest::Play;

    /// Plays on until the level's own buttons show, past a chest or the wheel.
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

    void TapPlot(int id) {
        const auto& plot = *Zarodiva::ZarodivaManager::Instance().GetZarodivaSquare(id);
        driver->Down(Camera::Main()->WorldToScreenPoint(plot.Owner().Position() + Vec3(-2, 1, 0)));
        Play("up; wait 0.6");
    }

protected:
    static const struct Deed& Deed() { return GetParam().deed; }
    static int ShowingTicks() { return static_cast<int>(std::lround(Deed().showingSeconds * Time::TicksPerSecond)); }

    /// Plays the deed on a fresh install, up to its act.
    void Reach() {
        driver.reset();
        Platform::Files().Remove(dataFolder.Location());
        Platform::Files().CreateFolder(dataFolder.Location());
        disk = std::make_shared<KilledDisk>();
        Deed().reach(*this);
    }

    /// The deed's files as they stand in the folder, once a launch has finished what a kill left unfinished.
    State Found() {
        driver.reset();
        Platform::WriteBehindFiles(std::make_shared<Platform::Files>(),
                                   dataFolder.Location() / Platform::WriteBehindFiles::JournalName);
        return Of(SavesIn(dataFolder.Location()));
    }

    State Of(const Saves& saves) const {
        State state;
        for (const std::string& name : changed) {
            const auto found = saves.find(dataFolder.Location() / name);
            state[name] = found == saves.end() ? std::nullopt : std::optional(found->second);
        }
        return state;
    }

    /// Learns the saves before the deed and after its showing, and what changes between them.
    void Learn() {
        Reach();
        const Saves saved = SavesIn(dataFolder.Location());
        Play(Deed().act);
        Play(fmt::format("wait {}", Deed().showingSeconds));
        const Saves done = SavesIn(dataFolder.Location());
        for (const Saves* saves : {&saved, &done}) {
            for (const auto& [file, bytes] : *saves) {
                const std::string name = file.lexically_relative(dataFolder.Location()).string();
                // The analytics log only grows, and is no state that the game reads.
                if (name != "analytics.jsonl" &&
                    (!saved.contains(file) || !done.contains(file) || saved.at(file) != done.at(file))) {
                    changed.insert(name);
                }
            }
        }
        ASSERT_FALSE(changed.empty()) << "the deed saved nothing";
        before = Of(saved);
        after = Of(done);
        driver.reset();
    }

    /// Fails unless the state is the one before or the one after, and, once a cut has found the after, every later.
    void ExpectBeforeOrAfter(const State& found, bool& isAfterSeen) {
        if (found == after) {
            isAfterSeen = true;
            return;
        }
        EXPECT_FALSE(isAfterSeen) << "went back to before";
        if (found != before) {
            std::vector<std::string> odd;
            for (const auto& [name, bytes] : found) {
                odd.push_back(fmt::format("{} is {}", name,
                                          bytes == before.at(name)  ? "as before"
                                          : bytes == after.at(name) ? "as after"
                                                                    : "neither"));
            }
            ADD_FAILURE() << "half of the deed: " << fmt::format("{}", fmt::join(odd, ", "));
        }
    }

    std::shared_ptr<KilledDisk> disk;
    std::set<std::string> changed;
    State before;
    State after;
};

TEST_P(SavedWhole, KilledAtAnyStepOfItsWriting) {
    if (GetParam().firstTick > 0) {
        GTEST_SKIP() << "the first run of the deed kills";
    }
    Learn();
    bool isAfterSeen = false;
    for (int budget = 0;; ++budget) {
        SCOPED_TRACE(fmt::format("killed after {} operations", budget));
        Reach();
        disk->CutAfter(budget);
        Play(Deed().act);
        Play(fmt::format("wait {}", Deed().showingSeconds));
        const bool isWhole = disk->Taken() == disk->Offered();
        ExpectBeforeOrAfter(Found(), isAfterSeen);
        if (isWhole || HasFailure()) {
            break;
        }
    }
    EXPECT_TRUE(isAfterSeen);
}

TEST_P(SavedWhole, ClosedAtAnyTickOfItsShowing) {
    Learn();
    const int lastTick = std::min(GetParam().firstTick + TicksInARun - 1, ShowingTicks());
    bool isAfterSeen = false;
    for (int tick = GetParam().firstTick; tick <= lastTick && !HasFailure(); ++tick) {
        SCOPED_TRACE(fmt::format("closed {} ticks after the act", tick));
        Reach();
        Play(Deed().act);
        for (int left = tick; left > 0; --left) {
            driver->Tick();
        }
        ExpectBeforeOrAfter(Found(), isAfterSeen);
    }
    if (lastTick == ShowingTicks()) {
        EXPECT_TRUE(isAfterSeen);
    }
}

const Deed Deeds[] = {
    {"BuyingASkin",
     [](SavedWhole& test) {
         test.LaunchHere({.level = 10, .coins = 5000});
         test.Play("advance; press Skins; wait 1");
     },
     "press Buy", 2.5f},
    {"ClearingALevel",
     [](SavedWhole& test) {
         test.LaunchHere({.level = 4});
         test.Play("advance");
     },
     "solve", 5},
    {"BuildingOnTheIsland",
     [](SavedWhole& test) {
         test.LaunchHere({.level = 5, .coins = 50});
         test.Play("advance; wait 8; press Island; until scene Zarodiva; wait 0.6");
         test.TapPlot(1);
     },
     "press Build", 2.5f},
    {"WinningARace",
     [](SavedWhole& test) {
         test.LaunchHere({.level = 12});
         test.Play("advance; solve");
         test.ToTheLevelsEnd();
         test.Play("press Next; wait 5; advance");
         test.LaunchHere({.now = DriverOptions().now + 90min, .level = 40});
         test.Play("wait 5; advance; solve");
         test.ToTheLevelsEnd();
     },
     "press Next", 5},
};

std::vector<Moment> Moments() {
    std::vector<Moment> moments;
    for (const struct Deed& deed : Deeds) {
        for (int first = 0; first <= std::lround(deed.showingSeconds * Time::TicksPerSecond); first += TicksInARun) {
            moments.push_back({deed, first});
        }
    }
    return moments;
}

INSTANTIATE_TEST_SUITE_P(Each, SavedWhole, testing::ValuesIn(Moments()), SavedWhole::NameOf);

using SavedBefore = GameTest;

/// Saves that an earlier build made at level 7, with 252 coins, a plug bought, and a level's points in the gauge.
TEST_F(SavedBefore, LoadAsTheyWereMadeAndOweNothing) {
    const Platform::Path made = Platform::FindAssetFolder().parent_path() / "tests/play/saves/level-7";
    Platform::Files files;
    for (const auto& [file, bytes] : SavesIn(made)) {
        const Platform::Path copy = dataFolder.Location() / file.lexically_relative(made);
        files.CreateFolder(copy.parent_path());
        files.Write(copy, bytes);
    }
    Launch();
    Play("wait 2");
    EXPECT_EQ(Text("gameState"), "Ready");
    EXPECT_EQ(Number("level"), 7);
    EXPECT_EQ(Number("coins"), 252);
    EXPECT_EQ(Preferences::Current().GetInt("StageClearPoint"), 51);
    Play("advance; press Skins; wait 1");
    EXPECT_EQ(std::ranges::count(driver->State()["texts"].AsArray(), Json("?")), 7);
}

}  // namespace
}  // namespace Cordial
