/*
 * Checks single screen parts on small scenes: panel switching, translated words and images, the
 * point gauge, the coin counter and the tutorial hand. Most tests build a shipped template on its
 * own canvas, let time run, and read texts, positions and active flags between the steps of an
 * animation. Saved values outlast Restart, while the scene has to be built again after it. The
 * times given to RunFor are tied to the lengths of the animations, so a change to one of those can
 * move a check into another phase.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/screens/LanguageTranslater.h"
#include "game/screens/PanelSwitcher.h"
#include "game/screens/StageClearPointGauge.h"
#include "support/EngineTest.h"
#include "utility/coins/MyUserDataManager.h"
#include "utility/tutorial/TutorialPanel.h"

namespace Cordial {
namespace {

using namespace QuarryUtilities;

class ScreenPartsTest : public EngineTest {
protected:
    /// Builds one of the shipped templates on a canvas of its own.
    static SceneObject& OnCanvas(const std::string& name) {
        // The raw string ends inside the JSON text, right after the folder, so that the name can
        // be added; the last piece closes the quote and the brackets. The child is returned, not
        // the canvas around it.
        return Build(R"({"Canvas": {}, "children": [{"name": "Part", "extends": "Templates/Screens/)" + name + "\"}]}")
            .Child(0);
    }

    static SceneObject& Named(std::string_view name) { return *Ref(Scene::Current().FindObject(name, Search::All)); }
    static const std::string& TextOf(std::string_view name) { return Named(name).GetComponent<Text>()->text; }
};

TEST_F(ScreenPartsTest, ASwitchHidesEveryScreenShownBefore) {
    SceneObject& root = Build(R"({"Canvas": {}, "PanelSwitcher": {}, "children": [
        {"name": "A", "extends": "Templates/Screens/Parts/Screen",
         "GameStatePanel": {"type": "Title", "image": "Background", "container": "Container"}},
        {"name": "B", "extends": "Templates/Screens/Parts/Screen",
         "GameStatePanel": {"type": "InGame", "image": "Background", "container": "Container"}}]})");
    PanelSwitcher& switcher = *root.GetComponent<PanelSwitcher>();
    const auto shown = [&] {
        // Gives a switch a second to take effect before the flags are read.
        RunFor(1);
        return std::pair(root.Find("A/Container")->IsActive(), root.Find("B/Container")->IsActive());
    };

    switcher.SwitchPanel(PanelType::Title);
    EXPECT_EQ(shown(), std::pair(true, false));
    switcher.SwitchPanel(PanelType::InGame);
    EXPECT_EQ(shown(), std::pair(false, true));
    // Adding leaves the shown screen in place, so both are up and the next switch has two to hide.
    switcher.AddPanel(PanelType::Title);
    EXPECT_EQ(shown(), std::pair(true, true));
    // No screen here has this type, so the switch hides both and shows none.
    switcher.SwitchPanel(PanelType::ChestSkinGet);
    EXPECT_EQ(shown(), std::pair(false, false));
}

TEST_F(ScreenPartsTest, OnlyJapaneseAndSimplifiedChineseDifferFromEnglish) {
    // Simplified Chinese is recognised by "zh-CN" or by the script "Hans", even with another
    // region. "zh" alone and "zh-TW" fall back to English.
    const std::pair<const char*, const char*> cases[] = {{"ja-JP", "設定"},      {"zh-CN", "设置"},
                                                         {"zh-Hans-HK", "设置"}, {"zh-TW", "SETTINGS"},
                                                         {"zh", "SETTINGS"},     {"ko-KR", "SETTINGS"}};
    for (const auto& [locale, expected] : cases) {
        // The locale is set before the restart and the build, so the translator starts with it.
        host.device.locale = locale;
        Restart();
        Build(R"({"tag": "GameController", "Canvas": {}, "LanguageTranslater": {}, "children": [
            {"name": "Word", "Text": {}, "MultLanguageText": {"wordId": "Settings"}},
            {"name": "Art", "extends": "Templates/Screens/Parts/Localized",
             "children": [{"name": "English"}, {"name": "Chinese"}, {"name": "Japanese"}]}]})");
        EXPECT_EQ(TextOf("Word"), expected) << locale;
        // The image must follow the same choice as the word.
        EXPECT_EQ(Named("English").IsActive(), TextOf("Word") == "SETTINGS") << locale;
    }
}

TEST_F(ScreenPartsTest, TheGaugeSavesAtOnceAndShowsItselfEmptiedWhenFullEvenAfterAnInterruption) {
    Ref gauge = OnCanvas("PointGauge").GetComponent<StageClearPointGauge>();
    gauge->AddPoint(53);
    RunFor(4);
    EXPECT_EQ(TextOf("Percent"), "53%");
    // 53 and 53 pass the limit, and the restart comes before time can run. Reading 100 afterwards
    // shows that the points are capped and saved with the call, not when the animation ends.
    gauge->AddPoint(53);

    Restart();
    gauge = OnCanvas("PointGauge").GetComponent<StageClearPointGauge>();
    EXPECT_EQ(gauge->CurrentPoint(), 100);
    int fullCount = 0;
    gauge->OnFullPointEvent.AddListener([&] { ++fullCount; });
    // Read before the animation moves the present, as the place to which it must return.
    const Vec3 home = Named("Present").Position();
    gauge->AddPoint(21);
    RunFor(2.4f);
    ASSERT_GT(Named("Present").Position().y, home.y + 100);
    // Switching the object off and on breaks the animation off with the present in mid-air. The
    // next points must show it again from the start, and the listener is called once over both
    // runs.
    gauge->Owner().SetActive(false);
    gauge->Owner().SetActive(true);
    gauge->AddPoint(21);
    RunFor(4);
    EXPECT_EQ(fullCount, 1);
    EXPECT_THAT(Named("Present").Position(), IsNear(home, 0.01f));
    // Full, and owing its reward, until that is settled.
    EXPECT_TRUE(gauge->IsFull());
    gauge->Empty();
    EXPECT_EQ(gauge->CurrentPoint(), 0);
}

TEST_F(ScreenPartsTest, GrantedCoinsAreCreditedAtOnceAndShownLater) {
    MyUserDataManager& user =
        *Build(R"({"tag": "GameController", "MyUserDataManager": {}})").GetComponent<MyUserDataManager>();
    // Links the balance to the counter on the canvas; the coins presented below are shown through
    // it.
    user.InitOnBackedMain(*OnCanvas("Coins").GetComponent<CoinPresenter>());
    const auto flying = [] { return std::ranges::count_if(Named("Flying").Children(), &SceneObject::IsActive); };

    // The images fit a tenth of the coins, with halves rounded to the even number: 0.5 gives 0,
    // 1.5 and 2.5 give 2, and 3.5 gives 4. A thousand coins stop at 15.
    for (const auto& [coins, images] : {std::pair(5, 0), {15, 2}, {25, 2}, {35, 4}, {1000, 15}}) {
        SCOPED_TRACE(coins);
        const int before = user.CurrentCoinNum();
        bool isDone = false;
        user.PresentCoin(coins, [&] { isDone = true; });
        EXPECT_EQ(user.CurrentCoinNum(), before + coins);
        // At 0.9 seconds the images are in flight, and the counter still shows the old balance
        // although the new one is already credited.
        RunFor(0.9f);
        EXPECT_EQ(flying(), images);
        EXPECT_EQ(TextOf("Balance"), std::to_string(before));
        EXPECT_FALSE(isDone);
        RunFor(1.5f);
        EXPECT_EQ(flying(), 0);
        EXPECT_EQ(TextOf("Balance"), std::to_string(before + coins));
        EXPECT_TRUE(isDone);
    }
}

TEST_F(ScreenPartsTest, TheCounterFollowsTheBalanceOnceItsCountsAndBankedPrizesAreShown) {
    MyUserDataManager& user =
        *Build(R"({"tag": "GameController", "MyUserDataManager": {}})").GetComponent<MyUserDataManager>();
    user.InitOnBackedMain(*OnCanvas("Coins").GetComponent<CoinPresenter>());
    user.EarnCoin(10);
    EXPECT_EQ(TextOf("Balance"), "10");

    user.BankCoin(300);
    RunFor(1);
    EXPECT_EQ(TextOf("Balance"), "10") << "a banked prize waits to fly in";
    // Presenting shows the banked 300 without crediting them again: the counter ends at 310, not
    // 610.
    user.PresentEarnedCoin(300);
    RunFor(0.9f);
    EXPECT_EQ(TextOf("Balance"), "10");
    RunFor(2.5f);
    EXPECT_EQ(TextOf("Balance"), "310");

    user.PresentCoin(100);
    // The count is under way when coins are earned and spent. It must end on the true balance: 310
    // + 100 + 10 - 5 = 415.
    RunFor(1.1f);
    user.EarnCoin(10);
    user.SpendCoin(5, false);
    RunFor(2);
    EXPECT_EQ(TextOf("Balance"), "415") << "what changed during the count shows once it ends";
}

TEST_F(ScreenPartsTest, TheHandDragsBetweenItsTargetsAndGoesWithThem) {
    const Camera& camera =
        *Build(R"({"tag": "MainCamera", "position": [0, 0, -10], "Camera": {}})").GetComponent<Camera>();
    SceneObject& from = Build(R"({"position": [0, -2, 0]})");
    SceneObject& to = Build(R"({"position": [1, 2, 0]})");
    const auto handIsOver = [&](const SceneObject& target) {
        // Compares screen positions, with one pixel of tolerance.
        return glm::distance(Vec2(Named("Hand").Position()), Vec2(camera.WorldToScreenPoint(target.Position()))) < 1;
    };
    OnCanvas("Tutorial");

    TutorialPanel::Instance()->ShowDragTutorial(from, to);
    RunFor(0.5f);
    EXPECT_TRUE(handIsOver(from));
    // 1.75 seconds after the start the hand has reached the second target, and a second later it
    // is still showing.
    RunFor(1.25f);
    EXPECT_TRUE(handIsOver(to));
    RunFor(1);
    EXPECT_TRUE(Named("Hand").IsActiveInHierarchy());

    // The hand depends on both targets, so losing one hides it within two ticks, and no later
    // stroke brings it back.
    to.Destroy();
    Tick(2);
    EXPECT_FALSE(Named("Hand").IsActive());
    RunFor(5);
    EXPECT_FALSE(Named("Hand").IsActive());
}

TEST_F(ScreenPartsTest, TheHandFindsItsPointsAnewOnAWindowThatChangesItsShape) {
    const Camera& camera =
        *Build(R"({"tag": "MainCamera", "position": [0, 0, -10], "Camera": {}})").GetComponent<Camera>();
    const Vec3 from(-1, -2, 0);
    const Vec3 to(1, 2, 0);
    const auto handIsOver = [&](Vec3 point) {
        // The camera converts the point anew at each call, so the expected place follows the
        // window's current shape.
        return glm::distance(Vec2(Named("Hand").Position()), Vec2(camera.WorldToScreenPoint(point))) < 1;
    };
    OnCanvas("Tutorial");
    TutorialPanel::Instance()->ShowDragTutorial(from, to);
    RunFor(0.5f);
    ASSERT_TRUE(handIsOver(from));

    // The shape changes in the middle of a stroke. The hand must still end over the world point,
    // not over the pixel computed at the start.
    std::swap(host.screen.width, host.screen.height);
    RunFor(1.25f);
    EXPECT_TRUE(handIsOver(to));
    RunFor(1);
    EXPECT_TRUE(handIsOver(from)) << "and on the next stroke";
}

}  // namespace
}  // namespace Cordial
