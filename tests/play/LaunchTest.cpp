#include "engine/assets/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "game/progress/VNDataManager.h"
#include "support/GameTest.h"

namespace Cordial {
namespace {

/// What a closed game can leave owed, laid out in its saves before a launch.
enum Owed : unsigned {
    Piece = 1,       ///< a piece whose reveal a close cut short
    WheelPrize = 2,  ///< a wheel's prize that was not taken
    FullGauge = 4,   ///< a full point gauge: a spin, or with the roulette off a skin
    ChestPhone = 8,  ///< a chest's phone that was neither taken nor declined
    RaceResult = 16  ///< a race whose time ran out while the game was closed
};

struct Case {
    unsigned owed;
    bool isRouletteOn;
    const char* button;  ///< tapped where it stands on the title,
    int tick;            ///< this many ticks after the launch;
    bool opens;          ///< whether that opens its window, as it does before any reward stands
};

std::string NameOf(const testing::TestParamInfo<Case>& info) {
    const Case& test = info.param;
    std::string owed;
    for (const auto& [bit, name] : {std::pair{Piece, "Piece"},
                                    {WheelPrize, "WheelPrize"},
                                    {FullGauge, "FullGauge"},
                                    {ChestPhone, "ChestPhone"},
                                    {RaceResult, "RaceResult"}}) {
        if ((test.owed & bit) != 0) {
            owed += name;
        }
    }
    return fmt::format("{}{}_{}AtTick{}", owed, test.isRouletteOn ? "" : "WithoutRoulette", test.button, test.tick);
}

/// The windows with which a launch offers what is owed, in the order in which they are to come.
constexpr std::array OwedWindows{"Reveal", "Roulette", "GaugeSkin", "ChestSkinGet", "RaceBackdrop"};
/// What the title's buttons open, and the island that one leaves for.
constexpr std::array PlayersWindows{"SettingsPanel", "Standings",   "Categories",
                                    "ViewerCamera",  "IslandCover", "ChallengeMenu"};

/// How opaque a window's contents are: its group's alpha, or 1 without one.
float AlphaOf(std::string_view window) {
    const SceneObject* found = Scene::Current().FindObject(window, Search::All);
    const SceneObject* contents = found ? found->Find("Container") : nullptr;
    const CanvasGroup* group = (contents ? contents : found)->GetComponent<CanvasGroup>();
    return group ? group->alpha : 1;
}

/// Notes, at every tick, the windows that stand: those that are up, and for the owed ones not fading away.
class Watch {
public:
    explicit Watch(Driver& driver) {
        driver.ticked.AddListener(listening, [this] { Look(); });
    }

    std::vector<std::string> order;  ///< Each owed window, when it first stood.
    std::set<std::string> together;  ///< Windows that stood in the same tick, of which one was owed.
    std::set<std::string> opened;    ///< The player's windows that came up.

private:
    void Look() {
        std::vector<std::string> up;
        for (const std::string_view window : OwedWindows) {
            const float alpha = IsUp(window) ? AlphaOf(window) : 0;
            if (alpha > 0 && alpha >= std::exchange(alphas[std::string(window)], alpha)) {
                up.emplace_back(window);
                if (std::ranges::find(order, window) == order.end()) {
                    order.emplace_back(window);
                }
            }
        }
        const bool isOwedUp = !up.empty();
        for (const std::string_view window : PlayersWindows) {
            if (IsUp(window)) {
                up.emplace_back(window);
                opened.emplace(window);
            }
        }
        if (Scene::Current().Name() != "Main") {
            up.emplace_back("Island");
            opened.emplace("Island");
        }
        if (isOwedUp && up.size() > 1) {
            together.insert(fmt::format("{}", fmt::join(up, " and ")));
        }
    }

    std::map<std::string, float> alphas;
    Object listening;
};

class ALaunchThatOwes : public GameTest, public testing::WithParamInterface<Case> {
protected:
    static constexpr int Level = 16;

    /// Where each of the title's buttons stands once it has come in.
    std::map<std::string, Vec2> LearnButtons() {
        Launch({.level = Level});
        Play("advance");
        driver->WaitUntil([&] { return CanPress("Challenges"); }, 10, "the title's buttons");
        std::map<std::string, Vec2> places;
        for (const char* button : {"Settings", "Skins", "Island", "Puzzles", "Challenges"}) {
            places[button] = Present(UiSystem::Current().Stack().PressPoint(button), button);
        }
        return places;
    }

    void LaunchOwing(const Case& test) {
        DriverOptions options;
        options.level = Level;
        options.prepare = [owed = test.owed] {
            Preferences& saves = Preferences::Current();
            if ((owed & Piece) != 0) {
                VNDataManager::Instance().SaveData(VNDataManager::DataType::PuzzleFilledPos, "100000000");
                saves.SetString("PuzzleUnshownPiece", "0.0.0");
            }
            if ((owed & WheelPrize) != 0) {
                saves.SetInt("RuletOwedPrizeType", 0);
                saves.SetInt("RuletOwedPrizeNum", 75);
            }
            if ((owed & FullGauge) != 0) {
                saves.SetInt("StageClearPoint", 100);
            }
            if ((owed & ChestPhone) != 0) {
                saves.SetInt("OwedChestSkin", 3);
            }
            if ((owed & RaceResult) != 0) {
                // Begun at the level before, seven hours before the launch.
                VNDataManager::Instance().SaveData(VNDataManager::DataType::RaceStartDateSec, "20300101050000");
                VNDataManager::Instance().SaveData(VNDataManager::DataType::RaceStartLevel, Level - 1);
            }
        };
        LaunchTuned(test.isRouletteOn ? "{}" : R"({"is_available_rulet": false})", std::move(options));
    }
};

TEST_P(ALaunchThatOwes, OffersItOneWindowAtATimeInTheClearsOrderAndTheTitleTakesNoTapMeanwhile) {
    const Case& test = GetParam();
    const std::map<std::string, Vec2> buttons = LearnButtons();
    LaunchOwing(test);
    const Watch watch(*driver);
    for (int tick = 0; tick < test.tick; ++tick) {
        Play("wait 0");
    }
    finger.Tap(buttons.at(test.button));
    Play("wait 3; advance");

    std::vector<std::string> expected;
    for (const auto& [bits, window] : {std::pair<unsigned, const char*>{Piece, "Reveal"},
                                       {WheelPrize | (test.isRouletteOn ? FullGauge : 0U), "Roulette"},
                                       {test.isRouletteOn ? 0U : FullGauge, "GaugeSkin"},
                                       {ChestPhone, "ChestSkinGet"},
                                       {RaceResult, "RaceBackdrop"}}) {
        if ((test.owed & bits) != 0) {
            expected.emplace_back(window);
        }
    }
    EXPECT_EQ(watch.order, expected);
    EXPECT_THAT(watch.together, testing::IsEmpty());
    EXPECT_EQ(!watch.opened.empty(), test.opens) << fmt::format("{}", fmt::join(watch.opened, ", "));
    EXPECT_EQ(Text("gameState"), "Ready");
}

INSTANTIATE_TEST_SUITE_P(
    Launch, ALaunchThatOwes,
    testing::Values(Case{WheelPrize, true, "Settings", 6, true}, Case{FullGauge, true, "Settings", 6, true},
                    Case{FullGauge, false, "Settings", 6, true}, Case{FullGauge, false, "Skins", 80, false},
                    Case{FullGauge, false, "Island", 80, false}, Case{Piece, true, "Settings", 6, true},
                    Case{WheelPrize | RaceResult, true, "Settings", 6, true},
                    Case{Piece | WheelPrize | ChestPhone | RaceResult, true, "Settings", 30, true},
                    Case{Piece | FullGauge | ChestPhone | RaceResult, false, "Puzzles", 90, false}),
    NameOf);

}  // namespace
}  // namespace Cordial
