#include "engine/assets/Preferences.h"
#include "engine/render/Camera.h"
#include "framework/storage/Enc.h"
#include "framework/storage/KeyValueStore.h"
#include "framework/storage/ObjectStorage.h"
#include "framework/storage/PlayerPrefs.h"
#include "framework/storage/StorageSettings.h"
#include "island/ZarodivaManager.h"
#include "island/plots/ZarodivaSquare.h"
#include "platform/Strings.h"
#include "platform/WriteBehindFiles.h"
#include "support/GameTest.h"
#include "support/KilledDisk.h"

#include <sys/wait.h>
#include <unistd.h>

namespace Cordial {
namespace {

using namespace std::chrono_literals;

/// A saved value as it was before a deed, or as it is after; a value that is not there is empty.
using SavedValue = std::optional<std::string>;

/// How a deed must change one saved value, named by its file and key as ValuesIn names it.
struct Change {
    std::string name;
    std::string says;  ///< How it must change, in words.
    std::function<bool(const SavedValue& was, const SavedValue& is)> holds;
};

Change Becomes(std::string name, std::string value) {
    return {std::move(name), fmt::format("becomes {}", value),
            [value](const SavedValue&, const SavedValue& is) { return is == value; }};
}

/// A change of a value that holds a number, which is 0 while there is none.
Change OfNumber(std::string name, std::string says, std::function<bool(std::int64_t was, std::int64_t is)> holds) {
    return {std::move(name), std::move(says), [holds = std::move(holds)](const SavedValue& was, const SavedValue& is) {
                const auto number = [](const SavedValue& saved) {
                    return saved ? Strings::Parse<std::int64_t>(*saved) : std::optional<std::int64_t>(0);
                };
                return number(was) && number(is) && holds(*number(was), *number(is));
            }};
}

/// Goes up by this much or more.
Change Rises(std::string name, std::int64_t least = 1) {
    return OfNumber(std::move(name), fmt::format("rises by {} or more", least),
                    [least](std::int64_t was, std::int64_t is) { return is - was >= least; });
}

Change FallsBy(std::string name, std::int64_t amount) {
    return OfNumber(std::move(name), fmt::format("falls by {}", amount),
                    [amount](std::int64_t was, std::int64_t is) { return was - is == amount; });
}

Change Multiplies(std::string name, std::int64_t factor) {
    return OfNumber(std::move(name), fmt::format("is multiplied by {}", factor),
                    [factor](std::int64_t was, std::int64_t is) { return was > 0 && is == was * factor; });
}

/// Takes a value, other than the one before, such as a time.
Change IsNew(std::string name) {
    return {std::move(name), "takes a new value",
            [](const SavedValue& was, const SavedValue& is) { return is && is != was; }};
}

/// Of the collection's pieces, marked by ones, holds one more.
Change GainsAPiece(std::string name) {
    return {std::move(name), "gains a piece", [](const SavedValue& was, const SavedValue& is) {
                const auto ones = [](const SavedValue& saved) { return saved ? std::ranges::count(*saved, '1') : 0; };
                return ones(is) == ones(was) + 1;
            }};
}

/// What a player does, from a fresh install: how it is reached, the touches of the deed itself, and how long what
/// shows it lasts. A stage that it clears has been begun by a touch of the floor before, as that is a deed of its own.
/// What it must save is the test's own, and so is the tick by which all that it saves must be on the disk: `dueTicks`
/// after its last touch, the tick in which the game acts on it. A button of the shop acts once it has dipped, 0.2 s
/// after the tap, and a stand-in ad answers in the tick after its close.
struct Deed {
    const char* name;
    void (*reach)(class SavedWhole&);
    const char* act;
    float showingSeconds;
    std::vector<Change> changes;
    int dueTicks = 0;
};

void PrintTo(const Deed& deed, std::ostream* out) {
    *out << deed.name;
}

/// Every value that the saves hold, by its file and key, with what the encrypted preferences encipher deciphered.
using Values = std::map<std::string, std::string>;

/// The values that a deed changes, as the saves of a folder hold them; a value that is not there reads as empty.
using State = std::map<std::string, std::optional<std::string>>;

/// Values that change on their own while a deed shows, and are no part of it: the names of the analytics events sent
/// once, among them those of the ads that load meanwhile.
bool IsApart(std::string_view name) {
    return name.ends_with("/AnalyticsManagerEventLog");
}

Values ValuesIn(const Platform::Path& folder) {
    using namespace RoverAvizuv::Storages;
    Platform::Host host;
    host.assetFolder = Platform::FindAssetFolder();
    host.dataFolder = folder;
    const Runtime runtime(host);
    const Enc cipher(StorageSettings::Current().preferencesPassPhrase, StorageSettings::Current().preferencesSalt);
    const auto plain = [&](const std::string& text) { return cipher.DecryptString(text).value_or(text); };

    Values values;
    if (const auto text = Platform::Files().Read(folder / Preferences::FileName)) {
        const Json entries = Json::Parse(*text);
        for (const auto& [key, value] : entries.AsObject()) {
            values[fmt::format("{}/{}", Preferences::FileName, plain(key))] =
                value.IsString() ? plain(value.AsString()) : value.Dump();
        }
    }
    for (const Platform::Path& file : Platform::Files().List(folder / ObjectStorage::DefaultDirName)) {
        const std::string name = file.filename().string();
        ObjectStorage::Default().Read(name, [&](const Json& json) {
            if (!json["keys"].IsArray()) {
                values[name] = json.Dump();
                return;
            }
            for (size_t index = 0; index < json["keys"].AsArray().size(); ++index) {
                values[fmt::format("{}/{}", name, plain(json["keys"].AsArray()[index].AsString()))] =
                    plain(json["values"].AsArray().at(index).AsString());
            }
        });
    }
    return values;
}

/// The game's files, which wait for the disk at the end of every tick. The driver draws no tick, and the thread that
/// writes them would otherwise gather the changes of as many ticks as it lags behind, so that a cut after the same
/// number of operations fell at another moment in each run.
class TickByTickFiles final : public Platform::FilesOver {
public:
    using FilesOver::FilesOver;

    void Commit() override { Settle(); }
};

/// Whatever moment the game is killed or closed at while a player does something, the next launch finds the saves of
/// the moment before or of the moment after it, never a part of it.
class SavedWhole : public GameTest, public testing::WithParamInterface<Deed> {
public:
    static std::string NameOf(const testing::TestParamInfo<Deed>& info) { return info.param.name; }

    /// A launch on the disk of this run.
    void LaunchHere(DriverOptions options = {}) {
        options.disk = disk;
        Launch(std::move(options));
    }
    /// The same, with these members over the shipped remote configuration.
    void LaunchTunedHere(std::string_view members, DriverOptions options = {}) {
        options.disk = disk;
        LaunchTuned(members, std::move(options));
    }
    using GameTest::Play;
    using GameTest::ToTheLevelsEnd;

    void TapPlot(int id) {
        const auto& plot = *Zarodiva::ZarodivaManager::Instance().GetZarodivaSquare(id);
        driver->Down(Camera::Main()->WorldToScreenPoint(plot.Owner().Position() + Vec3(-2, 1, 0)));
        Play("up; wait 0.6");
    }

protected:
    static const struct Deed& Deed() { return GetParam(); }
    static int ShowingTicks() { return static_cast<int>(std::lround(Deed().showingSeconds * Time::TicksPerSecond)); }

    /// Plays the deed on a fresh install, up to its act.
    void Reach() {
        driver.reset();
        Platform::Files().Remove(dataFolder.Location());
        Platform::Files().CreateFolder(dataFolder.Location());
        disk = std::make_shared<KilledDisk>();
        Deed().reach(*this);
        Runtime::Host().files = std::make_shared<TickByTickFiles>(Runtime::Host().files);
    }

    /// The deed's values as the saves hold them, once a launch has finished what a kill left unfinished.
    State Found() {
        driver.reset();
        {
            // As a launch begins, it takes up what a kill left unfinished, and writes it before it closes.
            const Platform::WriteBehindFiles launch(std::make_shared<Platform::Files>(),
                                                    dataFolder.Location() / Platform::WriteBehindFiles::JournalName);
        }
        return Of(ValuesIn(dataFolder.Location()));
    }

    /// The deed's values as the saves hold them once the game is closed at this tick. It is closed in a copy of this
    /// process, so that one run closes it at every tick, and this one goes on with its saves as they were.
    State FoundOnceClosed() {
        Runtime::Host().files->Settle();  // So that the thread that writes the saves has nothing left to do.
        const Saves saved = SavesIn(dataFolder.Location());
        const Platform::Path answer = answers.Location() / "found.json";
        if (const pid_t copy = fork(); copy == 0) {
            // The copy lacks that thread, and so closes on the disk itself, with nothing of it still to write.
            new std::shared_ptr<Platform::Files>(Runtime::Host().files);
            Runtime::Host().files = std::make_shared<Platform::Files>();
            driver.reset();
            Json found = Json::Object();
            for (const auto& [name, value] : Of(ValuesIn(dataFolder.Location()))) {
                found.Set(name, value ? Json(*value) : Json());
            }
            Platform::Files().Write(answer, found.Dump());
            _exit(0);
        } else {
            int status = 0;
            waitpid(copy, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the copy that closed failed";
        }
        Platform::Files files;
        files.Remove(dataFolder.Location());
        PutSaves(saved, dataFolder.Location(), dataFolder.Location());
        State state;
        const Json found = Json::Parse(Present(files.Read(answer)));
        for (const auto& [name, value] : found.AsObject()) {
            state[name] = value.IsNull() ? std::nullopt : std::optional(value.AsString());
        }
        files.Remove(answer);
        return state;
    }

    State Of(const Values& values) const {
        State state;
        for (const std::string& name : changed) {
            const auto found = values.find(name);
            state[name] = found == values.end() ? std::nullopt : std::optional(found->second);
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
        driver.reset();
        const Values old = ValuesOf(saved);
        const Values now = ValuesOf(done);
        for (const Values* values : {&old, &now}) {
            for (const auto& [name, value] : *values) {
                if (!IsApart(name) && (!old.contains(name) || !now.contains(name) || old.at(name) != now.at(name))) {
                    changed.insert(name);
                }
            }
        }
        ASSERT_FALSE(changed.empty()) << "the deed saved nothing";
        before = Of(old);
        after = Of(now);
        // So that a deed that saves less than it must, or saves it only after its showing, is not learned as a smaller
        // one.
        for (const Change& change : Deed().changes) {
            const auto valueIn = [&](const Values& values) {
                const auto found = values.find(change.name);
                return found == values.end() ? SavedValue() : SavedValue(found->second);
            };
            EXPECT_TRUE(change.holds(valueIn(old), valueIn(now)))
                << change.name << " " << change.says << ", and was " << valueIn(old).value_or("empty") << " and is "
                << valueIn(now).value_or("empty") << " after the showing";
        }
    }

    /// The values of saves that were taken from the data folder.
    Values ValuesOf(const Saves& saves) const {
        const Platform::TemporaryFolder folder;
        PutSaves(saves, dataFolder.Location(), folder.Location());
        return ValuesIn(folder.Location());
    }

    /// Fails unless the state is the one before or the one after, and unless it is the after once a cut has found the
    /// after, or once the deed is due.
    void ExpectBeforeOrAfter(const State& found, bool& isAfterSeen, bool isDue = false) {
        if (found == after) {
            isAfterSeen = true;
            return;
        }
        EXPECT_FALSE(isAfterSeen) << "went back to before";
        if (found != before || isDue) {
            std::vector<std::string> odd;
            for (const auto& [name, bytes] : found) {
                odd.push_back(fmt::format("{} is {}", name,
                                          bytes == before.at(name)  ? "as before"
                                          : bytes == after.at(name) ? "as after"
                                                                    : "neither"));
            }
            ADD_FAILURE() << (found == before ? "not saved by the tick of its act: " : "half of the deed: ")
                          << fmt::format("{}", fmt::join(odd, ", "));
        }
    }

    std::shared_ptr<KilledDisk> disk;
    Platform::TemporaryFolder answers;
    std::set<std::string> changed;
    State before;
    State after;
};

using Killed = SavedWhole;
using Closed = SavedWhole;

TEST_P(Killed, AtAnyStepOfItsWriting) {
    Learn();
    if (HasFailure()) {
        return;  // What it learned is not the deed.
    }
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

TEST_P(Closed, AtAnyTickOfItsShowing) {
    Learn();
    if (HasFailure()) {
        return;  // What it learned is not the deed.
    }
    Reach();
    Play(Deed().act);
    bool isAfterSeen = false;
    for (int tick = 0; tick <= ShowingTicks() && !HasFailure(); ++tick) {
        SCOPED_TRACE(fmt::format("closed {} ticks after the act", tick));
        ExpectBeforeOrAfter(FoundOnceClosed(), isAfterSeen, tick >= Deed().dueTicks);
        driver->Tick();
    }
    EXPECT_TRUE(isAfterSeen);
}

/// A gauge one point short of full, so that the next level's clear fills it.
void FillTheGauge() {
    Preferences::Current().SetInt("StageClearPoint", 99);
}

/// A building of level 20 and one of level 1 on the island, each with a payout that is long overdue.
void OverdueBuildings() {
    for (const auto [id, level] : {std::pair(1, 20), std::pair(2, 1)}) {
        RoverAvizuv::Storages::KeyValueStore::Get("DefaultKVS").Set(fmt::format("square_{}_building_level", id), level);
        RoverAvizuv::Storages::KeyValueStore::Get("DefaultKVS").Set(fmt::format("square_{}_bonus_level", id), 0);
        RoverAvizuv::IOUtility::PlayerPrefs::SaveEncryptedString(fmt::format("TimerManager_Zarodiva_{}", id), "1");
    }
}

/// A fresh install at the title, with the stage begun by a touch of the floor.
void Begin(SavedWhole& test, DriverOptions options) {
    test.LaunchHere(std::move(options));
    test.Play("advance; down 270 100; up; wait 1");
}

/// A value of the plain preferences, by its key.
std::string Pref(std::string_view key) {
    return fmt::format("{}/{}", Preferences::FileName, key);
}

/// What every clear of a level saves, on the way to the one after `level`.
std::vector<Change> LevelCleared(int level, std::vector<Change> more = {}) {
    more.push_back(Becomes(Pref("CurrentLevel"), std::to_string(level + 1)));
    more.push_back(Becomes("Normal.MetaData/MaxClearStageID", std::to_string(level)));
    return more;
}

const Deed Deeds[] = {
    {"BuyingASkin",
     [](SavedWhole& test) {
         test.LaunchHere({.level = 10, .coins = 5000});
         test.Play("advance; press Skins; wait 1");
     },
     "press Buy",
     2.5f,
     {FallsBy(Pref("CoinNum"), 500), Becomes(Pref("SkinState_0_1"), "1")},
     12},
    {"ClearingALevel", [](SavedWhole& test) { Begin(test, {.level = 4}); }, "solve", 5,
     LevelCleared(4, {Rises(Pref("CoinNum")), Rises(Pref("StageClearPoint"))})},
    {"FillingTheGauge", [](SavedWhole& test) { Begin(test, {.level = 4, .prepare = FillTheGauge}); }, "solve", 7,
     LevelCleared(4, {Rises(Pref("CoinNum")), Becomes(Pref("StageClearPoint"), "100")})},
    {"SpinningTheWheel",
     [](SavedWhole& test) {
         Begin(test, {.level = 4, .prepare = FillTheGauge});
         test.Play("solve; wait 7");
     },
     "press Spin",
     7,
     {Becomes(Pref("StageClearPoint"), "0"), Becomes(Pref("RuletOwedPrizeType"), "0"),
      Rises(Pref("RuletOwedPrizeNum"))}},
    {"ClaimingAPrize",
     [](SavedWhole& test) {
         Begin(test, {.level = 4, .prepare = FillTheGauge});
         test.Play("solve; wait 7; press Spin; wait 7");
     },
     "press Claim",
     3,
     {Rises(Pref("CoinNum")), Becomes(Pref("RuletOwedPrizeType"), "-1")}},
    {"WatchingForTenfoldCoins",
     [](SavedWhole& test) {
         Begin(test, {.level = 4});
         test.Play("solve; wait 3.5; press GetCoin; wait 2.5");
     },
     "press CloseAd",
     3,
     {Multiplies(Pref("CoinNum"), 10)},
     1},
    {"TakingTheGaugesSkin",
     [](SavedWhole& test) {
         test.LaunchTunedHere(R"({"is_available_rulet": false})", {.level = 4, .prepare = FillTheGauge});
         test.Play("advance; down 270 100; up; wait 1; solve; wait 6; press Next; wait 3");
     },
     "press Take",
     3,
     {Becomes(Pref("SkinState_0_1"), "1"), IsNew(Pref("SkinData_Plug")), Becomes(Pref("StageClearPoint"), "0")}},
    {"WinningAPiece", [](SavedWhole& test) { Begin(test, {.level = 11, .stage = "001-first-plug"}); }, "solve", 5,
     LevelCleared(11, {GainsAPiece(Pref("PuzzleFilledPos")), IsNew(Pref("PuzzleUnshownPiece"))})},
    {"WinningAChestsSkin", [](SavedWhole& test) { Begin(test, {.level = 10, .stage = "020-royal-chest"}); }, "solve", 3,
     LevelCleared(10, {Becomes(Pref("OwedChestSkin"), "1")})},
    {"CompletingAChallenge",
     [](SavedWhole& test) {
         test.LaunchHere({.level = 9});
         test.Play("advance; wait 3; press Challenges; wait 1; press Challenge1; wait 2.1; press CloseAd; wait 0.5");
         test.Play("advance; solve; advance; solve; advance; solve; advance; down 270 100; up; wait 1");
     },
     "solve",
     3,
     {Becomes(Pref("QuickChargeIsCompleted"), "1"), Rises(Pref("CoinNum"), 500), IsNew(Pref("QuickChargeClearTime"))}},
    {"StartingARace", [](SavedWhole& test) { Begin(test, {.level = 12, .stage = "001-first-plug"}); }, "solve", 7,
     LevelCleared(12, {Becomes(Pref("RaceStartLevel"), "13"), IsNew(Pref("RaceStartDateSec"))})},
    {"BuildingOnTheIsland",
     [](SavedWhole& test) {
         test.LaunchHere({.level = 5, .coins = 50});
         test.Play("advance; wait 1; press Island; until scene Zarodiva; wait 0.6");
         test.TapPlot(1);
     },
     "press Build",
     2.5f,
     {FallsBy(Pref("CoinNum"), 20), Becomes("DefaultKVS/square_1_building_level", "1")}},
    {"CollectingOnTheIsland",
     [](SavedWhole& test) {
         test.LaunchHere({.level = 5, .prepare = OverdueBuildings});
         test.Play("advance; wait 1; press Island; until scene Zarodiva; wait 0.6");
     },
     "press CollectAll",
     1.5f,
     {Rises(Pref("CoinNum")), IsNew(Pref("TimerManager_Zarodiva_1")), IsNew(Pref("TimerManager_Zarodiva_2"))}},
    {"DecoratingOnTheIsland",
     [](SavedWhole& test) {
         test.LaunchHere({.level = 5, .prepare = OverdueBuildings});
         test.Play("advance; wait 8; press Island; until scene Zarodiva; wait 0.6");
         test.TapPlot(1);
         test.Play("press Decorate; wait 2.1");
     },
     "press CloseAd",
     3,
     {Becomes("DefaultKVS/square_1_bonus_level", "1")},
     1},
    {"WinningARace",
     [](SavedWhole& test) {
         test.LaunchHere({.level = 12, .stage = "001-first-plug"});
         test.Play("advance; solve");
         test.ToTheLevelsEnd();
         test.Play("press Next; wait 5; advance");
         // On a stage without coins of its own to take, which would be a deed apart.
         Begin(test, {.now = DriverOptions().now + 90min, .level = 40, .stage = "001-first-plug"});
     },
     "solve", 5,
     // The first prize, with the level's own coins.
     LevelCleared(40, {Rises(Pref("CoinNum"), 1000), Becomes(Pref("RaceStartLevel"), "0"),
                       Becomes(Pref("RaceUncollectedPlace"), "0")})},
};

INSTANTIATE_TEST_SUITE_P(Each, Killed, testing::ValuesIn(Deeds), SavedWhole::NameOf);
INSTANTIATE_TEST_SUITE_P(Each, Closed, testing::ValuesIn(Deeds), SavedWhole::NameOf);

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
