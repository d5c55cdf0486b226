/*
 * Drives the user interface the way a player does: a finger presses and strokes on a simulated
 * screen, the clock runs, and the tests read back texts, positions, colours and callbacks. Widgets
 * are built from JSON under one shared canvas, while dialogs, messages, fades and scene loads come
 * from their own singletons. Much of it concerns interruption, where something is shown, pressed
 * or started again before the last run has ended. An outdated callback is then passed as one that
 * fails the test, and a wanted one counts clicks. Waits are a little longer than the animation
 * they cover, so that its last tick is included.
 */
#include "engine/ui/UiSystem.h"
#include "platform/services/VibratorService.h"
#include "support/EngineTest.h"
#include "support/Finger.h"
#include "utility/dialogs/DialogDisplayer.h"
#include "utility/input/SwipeGetter.h"
#include "utility/messages/MessageDisplayer.h"
#include "utility/settings/ConfigMenu.h"
#include "utility/transitions/DisplayFader.h"
#include "utility/transitions/LoadSceneManager.h"
#include "utility/ui/ContinueButton.h"
#include "utility/ui/Panel.h"
#include "utility/ui/ProgressBar.h"
#include "utility/wicker/MapObject.h"
#include "utility/wicker/RewardButton.h"
#include "utility/wicker/Spawner.h"
#include "utility/widgets/AppealButton.h"
#include "utility/widgets/CounterUI.h"
#include "utility/widgets/GetCoinEffect.h"

namespace Cordial::QuarryUtilities {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A screen of the reference size, on which a canvas unit is a pixel.
class InterfaceTest : public EngineTest {
protected:
    static constexpr Vec2 Middle{540, 960};

    InterfaceTest() {
        // The size has to be in place before the canvas is built, as the canvas is laid out for
        // the screen.
        host.screen.width = 1080;
        host.screen.height = 1920;
        canvas = Build(R"({"Canvas": {}})");
    }

    template <class T>
    T& Add(std::string_view json) {
        // Takes T from the root of the JSON. A component deeper down has to be fetched through the
        // result.
        return *Ref<T>(Build(json, {canvas}).GetComponent<T>());
    }

    void Stroke(std::initializer_list<Vec2> points) { finger.Stroke(points); }
    void Press(std::string_view name) { finger.Press(name); }

    static std::vector<std::string> Texts() { return UiSystem::Current().Stack().ReadableTexts(); }

    Ref<SceneObject> canvas;
    int clicks = 0;
    const Action<> countClick = [this] { ++clicks; };
    // Ticks the world between its own steps, so a Stroke or Press takes time by itself and the
    // waits in the tests start after it.
    Finger finger{host.input, [this] { Tick(); }};
};

TEST_F(InterfaceTest, APanelShownAgainWhileItHidesStaysAndReturnsToItsAuthoredAlpha) {
    auto& panel = Add<Panel>(R"({"Panel": {"image": "Back", "container": "Body"}, "children": [
        {"name": "Back", "Image": {"color": [0, 0, 0, 0.6]}, "UGUIImage": {}}, {"name": "Body", "CanvasGroup": {}}]})");
    EXPECT_FALSE(panel.Container().IsActive());
    panel.Activate();
    RunFor(0.6f);
    panel.Deactivate();
    RunFor(0.1f);
    // Called 0.1 s into the hiding. Showing starts again from nearly transparent, and the hiding
    // that was under way must not switch the container off later, which the next 0.6 s would
    // reveal.
    panel.Activate();
    EXPECT_LT(panel.Alpha(), 0.1f);
    RunFor(0.6f);
    EXPECT_TRUE(panel.Container().IsActive());
    EXPECT_EQ(panel.Alpha(), 1);
    // The image fades on its own authored alpha of 0.6, not on 1. An interrupted fade must not
    // take a value from halfway as the new authored one.
    EXPECT_FLOAT_EQ(panel.GetColor().a, 0.6f);

    panel.Deactivate();
    RunFor(0.25f);
    EXPECT_FALSE(panel.Container().IsActive());
    EXPECT_FALSE(panel.Owner().Find("Back")->IsActive());
}

TEST_F(InterfaceTest, AButtonDipsBeforeItClicksAndTintsItsPartsWhileDisabled) {
    auto& button = Add<UGUIButton>(R"({"Button": {"colors": {"disabled": [0.5, 0.5, 0.5, 1]}},
        "UGUIButton": {"useAnimation": true, "surfaceImage": "Face"},
        "children": [{"name": "Face", "Image": {"color": [1, 0.5, 0, 1]}, "UGUIImage": {}}]})");
    const SceneObject& face = button.Owner().Child(0);
    button.AddListener(button, countClick);
    Stroke({Middle});
    // The face is still down at this point and the click has not come yet. It follows once the
    // face is back at 0.
    Tick(5);
    EXPECT_LT(face.LocalPosition().y, -12);
    EXPECT_EQ(clicks, 0);
    RunFor(0.15f);
    EXPECT_EQ(face.LocalPosition().y, 0);
    EXPECT_EQ(clicks, 1);

    // Disabling twice must tint once: 1 * 0.5 and 0.5 * 0.5 give 0.5 and 0.25. A second tint on
    // top would give 0.25 and 0.125, and enabling could no longer restore the colour.
    button.SetInteractable(false);
    button.SetInteractable(false);
    EXPECT_EQ(button.GetColor(), (Color{0.5f, 0.25f, 0, 1}));
    button.SetInteractable(true);
    EXPECT_EQ(button.GetColor(), (Color{1, 0.5f, 0, 1}));
}

TEST_F(InterfaceTest, ASinkingButtonWorksWhilePausedAndIsNotLeftLockedWhenHiddenMidPress) {
    auto& button = Add<UGUIButton>(R"({"Button": {}, "UGUIButton3D": {"buttonImage": "Top", "shadowImage": "Shadow"},
        "children": [{"name": "Shadow", "RectTransform": {"position": [0, -20]}, "Image": {}, "UGUIImage": {}},
                     {"name": "Top", "Image": {}, "UGUIImage": {}}]})");
    button.AddListener(button, countClick);
    // With game time stopped the press has to run on real time. The second stroke falls into the
    // first press, while the button is locked, and so adds no click.
    Time::SetScale(0);
    Stroke({Middle});
    Stroke({Middle});
    Tick(20);
    EXPECT_EQ(clicks, 1);

    Stroke({Middle});
    // Hiding cuts the press off before it can unlock the button and lift its top, so both have to
    // be put right by the time the button is shown again.
    button.Owner().SetActive(false);
    button.Owner().SetActive(true);
    EXPECT_TRUE(button.Interactable());
    EXPECT_EQ(button.Owner().Find("Top")->LocalPosition(), Vec3(0));
}

TEST_F(InterfaceTest, ARestartedCountdownAnswersOnlyItsLatestCallerAndDecliningLetsItRun) {
    auto& offer = Add<ContinueButton>(R"({"Button": {}, "ContinueButton": {"timeLimit": 2, "timeLimitGauge": "Gauge",
        "noThanksButton": "No"}, "children": [{"name": "Gauge", "Image": {}, "UGUIImage": {}},
        {"name": "No", "RectTransform": {"position": [0, -400], "size": 200}, "Image": {}, "Button": {}, "UGUIButton": {}}]})");
    const Image& gauge = *offer.Owner().Find("Gauge")->GetComponent<Image>();
    int ends = 0;
    int declines = 0;
    // These callbacks belong to a countdown that is replaced after 1 s. Had it gone on, its end
    // would fall into the next wait and fail the test.
    offer.StartCountDown([] { FAIL(); }, [] { FAIL(); });
    RunFor(1);
    offer.StartCountDown([&] { ++ends; }, [&] { ++declines; });
    RunFor(1);
    // One of the two seconds has passed since the restart. The tolerance of 0.02 covers a tick or
    // two, each 1/120 of the limit.
    EXPECT_NEAR(gauge.FillAmount(), 0.5f, 0.02f);
    Press("No");
    EXPECT_EQ(declines, 1);
    // Declining reported back but did not stop the clock, so the end is still announced, and the
    // offer hides itself with it.
    RunFor(1.1f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(offer.Owner().IsActive());

    offer.Owner().SetActive(true);
    offer.StartCountDown([] { FAIL(); });
    offer.StopCountDown();
    EXPECT_FALSE(offer.Owner().IsActive());
    // Shown again and left for longer than the limit of 2 s, the stopped countdown must not resume
    // and reach its failing callback.
    offer.Owner().SetActive(true);
    RunFor(2.1f);
}

TEST_F(InterfaceTest, AStageBarStopsAtItsEndAndIsFullWithoutALength) {
    auto& bar = Add<StageProgressBar>(R"({"Image": {}, "UGUIImage": {},
        "StageProgressBar": {"bar": ".", "nextStageCircle": ".", "currentLevel": "Now", "nextLevel": "Next"},
        "children": [{"name": "Now", "Text": {}, "UGUITextUnity": {}, "NumberText": {}},
                     {"name": "Next", "Text": {}, "UGUITextPro": {}, "ScoreText": {"maxDigit": 3}}]})");
    // Level 3 runs from 10 to 30. The next level is padded to its maxDigit of 3, hence 004, and a
    // value of 20 gives (20 - 10) / (30 - 10) = 0.5.
    bar.Init(3, 10, 30);
    EXPECT_THAT(Texts(), ElementsAre("3", "004"));
    bar.UpdateProgressBar(20);
    EXPECT_EQ(bar.Progress(), 0.5f);
    bar.UpdateProgressBar(30);
    // After the end has been reached a smaller value no longer moves the bar; 15 would otherwise
    // give 0.25.
    bar.UpdateProgressBar(15);
    EXPECT_EQ(bar.Progress(), 1);

    // Start and end are the same, so the share would be 0 / 0. The bar counts as full instead.
    bar.Init(3, 10, 10);
    bar.UpdateProgressBar(10);
    EXPECT_EQ(bar.Progress(), 1);
}

/// Writes a letter for each event: Start, Move, sWipe, Tap and End.
class SwipeTest : public InterfaceTest {
protected:
    SwipeTest() {
        swipe.onTouchStart.AddListener([this](Vec2) { heard += 'S'; });
        swipe.onTouching.AddListener([this](Vec2) { heard += 'M'; });
        swipe.onSwipe.AddListener([this](Vec2) { heard += 'W'; });
        swipe.onTap.AddListener([this](Vec2) { heard += 'T'; });
        swipe.onTouchEnd.AddListener([this](Vec2) { heard += 'E'; });
    }

    // The base class has built the canvas by the time this runs, and the listeners are added in
    // the constructor body, when heard exists too.
    SwipeGetter& swipe = Add<SwipeGetter>(
        R"({"tag": "GameController", "Graphic": {}, "TouchPanel": {}, "SwipeGetter": {"touchPanel": ".", "CanTouch": true}})");
    std::string heard;
};

TEST_F(SwipeTest, ATouchIsATapUntilItHasOnceGoneFarEnough) {
    // The farthest point is 9.9 from the start, so this is still a tap. A distance of 10 is no
    // longer a tap but not yet a swipe, and 12 is a swipe.
    Stroke({{100, 100}, {109.9f, 100}, {100, 100}});
    EXPECT_EQ(std::exchange(heard, {}), "SMMMTE");
    Stroke({{100, 100}, {110, 100}});
    EXPECT_EQ(std::exchange(heard, {}), "SMME");
    // The finger ends where it began, yet W is heard: the farthest distance decides, not the last
    // one.
    Stroke({{100, 100}, {112, 100}, {100, 100}});
    EXPECT_EQ(heard, "SMMMWE");
}

TEST_F(SwipeTest, SwitchingInputOffEndsATouchOnceAndRefusesNewOnes) {
    host.input.Press(Middle);
    Tick();
    // Switching off in the middle of a touch ends it at once. The later release must not send a
    // second E.
    swipe.CanTouch = false;
    Tick(3);
    host.input.Release();
    Tick();
    EXPECT_EQ(std::exchange(heard, {}), "SME");

    // This touch begins while input is off. Switching input on under a resting finger does not
    // adopt it, so not even its release is heard.
    host.input.Press(Middle);
    Tick();
    swipe.CanTouch = true;
    Tick();
    host.input.Release();
    Tick();
    EXPECT_EQ(heard, "");
}

TEST_F(InterfaceTest, AReusedDialogAnswersOnlyItsLatestCaller) {
    DialogDisplayer& displayer = *DialogDisplayer::Instance();
    const Dialog* first = displayer.ShowOkCancelDialog([] { FAIL(); }, countClick);
    // Lets the dialog finish appearing before a button is pressed. The shorter wait after the
    // press covers its closing.
    RunFor(0.6f);
    Press("Cancel");
    RunFor(0.3f);
    EXPECT_THAT(Texts(), IsEmpty());

    // The same dialog object comes back, so callbacks of the first use must be gone. Cancel gave 1
    // and the new Ok adds 10; a leftover Ok would fail the test.
    EXPECT_EQ(displayer.ShowOkCancelDialog([this] { clicks += 10; }), first);
    RunFor(0.6f);
    Press("Ok");
    EXPECT_EQ(clicks, 11);
}

TEST_F(InterfaceTest, DialogsCloseOldestFirst) {
    DialogDisplayer& displayer = *DialogDisplayer::Instance();
    const Dialog* message = displayer.ShowMessageDialog("Hello", "World");
    RunFor(0.6f);
    EXPECT_THAT(Texts(), testing::UnorderedElementsAre("Hello", "World"));
    displayer.ShowOkDialog();
    // Closes the message, which was shown first, although the other dialog lies on top of it. That
    // one stays open and still takes its press.
    displayer.HideDialog();
    RunFor(0.6f);
    EXPECT_FALSE(message->Owner().IsActive());
    Press("Ok");
    RunFor(0.3f);
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(InterfaceTest, AMissingOrMistypedDialogIsLoggedAndNotShown) {
    // Empty text makes the lookup fail as if there were no such asset. The second call finds its
    // asset, but the dialog in it is of another type.
    Assets::Override("Dialogs/DefaultOkDialog.json", "");
    EXPECT_EQ(DialogDisplayer::Instance()->ShowOkDialog(), nullptr);
    EXPECT_EQ(DialogDisplayer::Instance()->ShowDialog<OKDialog>("DefaultMessageDialog"), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("can't loaded DefaultOkDialog"),
                                              HasSubstr("does not match the type \"OKDialog\".")));
    // Nothing may be left on the screen that would swallow touches after a dialog failed to
    // appear.
    EXPECT_EQ(UiSystem::Current().Stack().HitTest(Middle), nullptr);
}

TEST_F(InterfaceTest, ANewFadeDropsTheOldOneAndAFlashLeavesNoTrace) {
    DisplayFader& fader = *DisplayFader::Instance();
    // The search includes inactive objects, as the cover may be switched off while no fade runs.
    const Image& cover = *fader.GetComponentInChildren<Image>(Search::All);
    fader.FadeOut(0.5f, [] { FAIL(); });
    RunFor(0.2f);
    // Starts before the fade-out has ended, so the callback of that one is dropped and the click
    // count stays at one.
    fader.FadeIn(0.5f, countClick);
    RunFor(0.6f);
    EXPECT_EQ(clicks, 1);

    fader.Flash();
    // The flash borrows the cover in another colour. It has to put black back, or the next fade
    // would show the colour of the flash.
    EXPECT_EQ(cover.color.r, 1);
    RunFor(0.4f);
    EXPECT_FALSE(cover.Owner().IsActive());
    EXPECT_EQ(cover.color, Colors::Black);
}

TEST_F(InterfaceTest, TheScreenIsUncoveredAfterALoadWhetherOrNotItWorked) {
    Assets::Override("Scenes/Next.json", "{}");
    const Ref<LoadSceneManager> manager = LoadSceneManager::Instance();
    const SceneObject& cover = *manager->Owner().Find("Cover");
    // The screen is covered at once, before it is known whether the scene exists. A failed load
    // must lift the cover as well, or the player would be stuck behind it.
    manager->LoadSceneAsync("Nowhere", Colors::Black, {}, 0.1f);
    EXPECT_TRUE(cover.IsActive());
    RunFor(0.4f);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Nowhere is not found"));
    EXPECT_FALSE(cover.IsActive());

    std::vector<float> progress;
    manager->LoadSceneAsync("Next", Colors::Black, [&](float value) { progress.push_back(value); }, 0.1f);
    RunFor(0.4f);
    EXPECT_EQ(Scene::Current().Name(), "Next");
    EXPECT_THAT(progress, ElementsAre(0, SceneLoad::ReadyProgress, 1));
    // The manager has to outlive the change of scene. The cover belongs to it, so reading the
    // cover is valid only after this check.
    ASSERT_TRUE(manager);
    EXPECT_FALSE(cover.IsActive());
}

TEST_F(InterfaceTest, MessagesShowSideBySideAndGoBackToTheirPoolsEvenIfOneIsDestroyed) {
    MessageDisplayer& displayer = *MessageDisplayer::Instance();
    SceneObject& doomed = Build("{}");
    displayer.ShowMessage(PositiveWords::GetWord(), Vec2(0, 200));
    displayer.ShowMessage(PositiveWords::GetWord(), Vec2(0, -200), Vec3(0, 0, 10));
    displayer.ShowMessage3D("here", Vec3(1, 2, 3));
    displayer.ShowMessage3D("gone", Vec3(0), NoRotation, doomed, {});
    // The last message hangs on this object and goes with it. The displayer must cope with the
    // loss when it later collects its messages.
    doomed.Destroy();
    RunFor(0.5f);
    EXPECT_THAT(Texts(), ElementsAre("gorgeous", "awesome"));
    EXPECT_EQ(displayer.GetComponentInChildren<Text3D>()->Alpha(), 1);
    RunFor(0.5f);
    // The search skips inactive objects, so messages resting in their pools are not counted.
    EXPECT_THAT(displayer.GetComponentsInChildren<UIParts>(), IsEmpty());
}

TEST_F(InterfaceTest, ACurveNeverOvershootsAndFinishesATickAfterItsEnd) {
    auto& part = Add<Wicker::uGUIParts>(
        R"({"CanvasGroup": {}, "Wicker.uGUIParts": {"movementCurve": [[0, 0], [0.5, 1.2], [1, 1]]}})");
    part.MovePosition({100, 0}, 1.0f);
    // Half-way the curve gives 1.2, which would be 120. The value is held at 1, so the part stands
    // at 100.
    RunFor(0.5f);
    EXPECT_EQ(part.MyAnchoredPos(), Vec2(100, 0));

    // A change without duration sets the alpha during the call but reports back on the next tick,
    // even while game time stands still.
    Time::SetScale(0);
    Tick();
    part.ChangeCanvasAlpha(1, 0.25f, 0, countClick);
    EXPECT_EQ(part.GetComponent<CanvasGroup>()->alpha, 0.25f);
    EXPECT_EQ(clicks, 0);
    Tick();
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, ASecondPressOfAnAnimatedButtonReplacesTheFirst) {
    auto& button = Add<Wicker::ButtonParts>(R"({"Image": {}, "ButtonParts": {"buttonImage": "Face"},
        "children": [{"name": "Face", "Image": {"raycastTarget": false}, "ImageParts": {}}]})");
    // This press comes before an event is registered, so it runs the animation and clicks nothing.
    Stroke({Middle});
    RunFor(0.3f);

    button.ResistEvent(countClick);
    Stroke({Middle});
    // Placed between two presses. The second press replaces the first one, which is still
    // animating, and uses up the single click that is allowed; the third then has no effect.
    button.EnableOnlyOnce();
    Stroke({Middle});
    RunFor(0.3f);
    Stroke({Middle});
    RunFor(0.3f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, AnAppealPulsesAfterAWaitAndStopsOnDeactivation) {
    auto& button = Add<AppealButton>(R"({"Image": {}, "AppealButton": {"kagayakiEffect": "."},
        "KagayakiEffect": {"kagayakiRectTrans": "Shine"}, "children": [{"name": "Shine", "RectTransform": {}}]})");
    const RectTransform& shine = *button.Owner().Child(0).GetComponent<RectTransform>();
    button.PlayAppeal();
    // The pulse has a wait before it, so after 1.4 s nothing has moved yet.
    RunFor(1.4f);
    EXPECT_EQ(button.LocalScale(), Vec3(1));
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(button.LocalScale().x, 1.1f);
    EXPECT_FLOAT_EQ(shine.AnchorMin().x, 1.7f);
    // Stops in the middle of a pulse, so scale and shine have to be set back here and not at the
    // end of the animation.
    button.Deactivate();
    EXPECT_EQ(button.LocalScale(), Vec3(1));
    EXPECT_EQ(shine.AnchorMin().x, -0.5f);
}

TEST_F(InterfaceTest, BurstCoinsFlyToTheIconAndAreReused) {
    Assets::Override("Coin.json", R"({"RectTransform": {"size": 40}, "Image": {}, "ImageParts": {}})");
    auto& effect = Add<GetCoinEffect>(
        R"({"Spawner": {"prefab": "Coin"}, "GetCoinEffect": {"gatherToIcon": true, "gatherPoint": "Icon"},
        "children": [{"name": "Icon", "active": false, "RectTransform": {"position": [400, 800]}, "Wicker.uGUIParts": {}}]})");
    const auto& spawner = *effect.GetComponent<Wicker::Spawner>();
    effect.PlayEffect(5);
    // Copied while the coins are in flight, because the active list is empty once they have
    // arrived. The pointers stay valid, as the coins are kept for reuse.
    const std::vector<SceneObject*> coins = spawner.GetCurrentActiveObjList();
    RunFor(1.1f);
    EXPECT_EQ(spawner.GetCountOfCurrentActivateObj(), 0);
    for (const SceneObject* coin : coins) {
        // The icon is inactive, yet its place still counts: Middle plus its own offset of (400,
        // 800).
        EXPECT_THAT(Vec2(coin->Position()), IsNear(Middle + Vec2(400, 800), 0.01f));
    }
    effect.PlayEffect(5);
    EXPECT_EQ(spawner.GetCurrentActiveObjList(), coins);
    EXPECT_EQ(coins.size(), 5U);
}

TEST_F(InterfaceTest, ACounterEndsExactlyOnItsTargetAndCountsOnFromThere) {
    auto& counter = Add<CounterUI>(R"({"Text": {}, "CounterUI": {"texts": ["."]}})");
    counter.StartCount(100, 1, 0);
    RunFor(1.05f);
    EXPECT_THAT(Texts(), ElementsAre("100"));
    // Without a start value it counts on from the 100 it shows. A tick is worth 100 / 60, about
    // 1.7, so a tolerance of 3 allows for one tick more or less.
    counter.StartCount(0, 1);
    RunFor(0.5f);
    EXPECT_NEAR(std::stoi(Texts().at(0)), 50, 3);
}

TEST_F(InterfaceTest, AWorldObjectMovesAndTurnsOnSeparateChannels) {
    auto& object = Build("{}").AddComponent<Wicker::MapObject>();
    object.MoveLocalPos(Vec3(0, 50, 0), 1.0f, [] { FAIL(); });
    // Local and world moves share one channel, so this replaces the move above and its failing
    // callback. Turning runs beside it and ends facing along x, from (4, 0, 0) towards (9, 0, 0).
    object.MoveWorldPos(Vec3(0), Vec3(4, 0, 0), 0.5f, countClick);
    object.Looking(Build(R"({"position": [9, 0, 0]})"), 0.5f);
    RunFor(1.2f);
    EXPECT_EQ(object.MyWorldPos(), Vec3(4, 0, 0));
    EXPECT_THAT(object.MyForward(), IsNear(Axis::Right, 0.001f));
    EXPECT_EQ(clicks, 1);
}

TEST_F(InterfaceTest, EachPropertyOfAWorldObjectChangesInEachForm) {
    using Wicker::MapObject;
    using enum MapObject::Property;
    // The parent is moved, turned and scaled so that world and local values differ. Under a plain
    // parent a mix-up of the two would go unnoticed.
    SceneObject& parent = Build("{}");
    parent.SetPosition({1, 2, 3});
    parent.SetEulerAngles({0, 30, 0});
    parent.SetLocalScale(Vec3(2));
    const std::pair<MapObject::Property, Vec3 (MapObject::*)() const> properties[] = {
        {WorldPos, &MapObject::MyWorldPos},
        {LocalPos, &MapObject::MyLocalPos},
        {Scale, &MapObject::MyScale},
        {WorldRotation, &MapObject::MyWorldRotation},
        {LocalRotation, &MapObject::MyLocalRotation}};
    for (const auto& [property, read] : properties) {
        SCOPED_TRACE(static_cast<int>(property));
        auto& object = Build("{}", {&parent}).AddComponent<MapObject>();
        object.Change(property, Vec3(10, 20, 30));
        EXPECT_THAT((object.*read)(), IsNear(Vec3(10, 20, 30), 0.01f));
        object.Change(property, Vec3(40, 50, 60), 0.5f, countClick);
        RunFor(0.6f);
        EXPECT_THAT((object.*read)(), IsNear(Vec3(40, 50, 60), 0.01f));
        object.Change(property, Vec3(5, 6, 7), Vec3(8, 9, 10), 0.5f);
        // The first step is taken during the call: 0.5 s is 30 ticks, so a way of 3 advances by
        // 0.1 from the start value.
        EXPECT_THAT((object.*read)(), IsNear(Vec3(5.1f, 6.1f, 7.1f), 0.01f)) << "from the start, a tick on at once";
        RunFor(0.6f);
        EXPECT_THAT((object.*read)(), IsNear(Vec3(8, 9, 10), 0.01f));
    }
    // Of the three forms used, the second was given the callback, which makes one click for each
    // of the five properties.
    EXPECT_EQ(clicks, 5);
}

class LateRewardButton : public Wicker::RewardButton {
public:
    bool IsVideoLoaded() const override { return isLoaded; }

    // Set by the test in place of a real video, to choose the moment at which loading is done.
    bool isLoaded = false;
};

REGISTER_COMPONENT(LateRewardButton);

TEST_F(InterfaceTest, ARewardButtonSpinsUntilItsVideoIsLoaded) {
    auto& button = Add<LateRewardButton>(R"({"Image": {}, "LateRewardButton": {"buttonImage": "Face",
        "loadingIndicatorIcon": "Spinner", "movieIcon": "Movie"},
        "children": [{"name": "Face", "Image": {}, "ImageParts": {}},
                     {"name": "Spinner", "active": false, "RectTransform": {}}, {"name": "Movie", "RectTransform": {}}]})");
    const SceneObject& spinner = *button.Owner().Find("Spinner");
    button.Activate();
    RunFor(0.5f);
    // Without a video the button offers no reward and shows the spinner, which was authored
    // inactive.
    EXPECT_FALSE(button.CanShowReward);
    EXPECT_TRUE(spinner.IsActive());
    EXPECT_NEAR(spinner.LocalEulerAngles().z, 100, 5);

    button.isLoaded = true;
    // The button has to notice the change by itself, as nothing but the flag was touched.
    Tick(2);
    EXPECT_TRUE(button.CanShowReward);
    EXPECT_FALSE(spinner.IsActive());
    EXPECT_TRUE(button.Owner().Find("Movie")->IsActive());
}

TEST_F(InterfaceTest, TheSettingsShowTheStoredSwitchAndConfirmVibrationOnce) {
    auto& motor = host.Provide<Platform::VibratorService>(std::make_shared<Platform::RecordingVibrator>());
    // Stored before the menu is built, so that the switch has a value to show other than its
    // authored place: the knob stands at 50 in the JSON and has to move to -50, the place of Off.
    GameConfig::Instance().SetVibration(false);
    Assets::Override(
        "Key.json",
        R"({"RectTransform": {"size": 200}, "Image": {}, "UGUIImage": {}, "Button": {}, "UGUIButton": {}})");
    const auto& toggle = *Add<ConfigMenu>(R"({"Panel": {"image": "Back", "container": "Body"},
        "ConfigMenu": {"showButton": "Open", "configPanel": ".", "configButtons": ["Switch"]}, "children": [
        {"name": "Open", "extends": "Key", "RectTransform": {"position": [0, 500]}},
        {"name": "Back", "Image": {"raycastTarget": false}, "UGUIImage": {}},
        {"name": "Body", "CanvasGroup": {}, "children": [{"name": "Switch", "extends": "Key",
            "ConfigButton": {"valueName": "UseVibration", "toggleSwitch": "."},
            "ToggleSwitch": {"button": ".", "bg": ".", "circle": "Knob", "unselectCirclePositionTransform": "Off"},
            "children": [{"name": "Knob", "RectTransform": {"position": [50, 0]}, "Image": {}, "UGUIImage": {}},
                         {"name": "Off", "RectTransform": {"position": [-50, 0]}}]}]}]})")
                              .GetComponentInChildren<ToggleSwitch>(Search::All);
    // The knob sits inside the panel's container, which is hidden at first; hence the switch above
    // it was searched for among inactive objects too.
    const SceneObject& knob = *toggle.Owner().Find("Knob");
    Tick();
    Press("Open");
    // Whatever a second press of Open does, the menu must stay usable, as Switch is pressed next.
    Press("Open");
    EXPECT_EQ(knob.LocalPosition().x, -50);

    Press("Switch");
    RunFor(0.2f);
    EXPECT_EQ(knob.LocalPosition().x, 50);
    EXPECT_TRUE(GameConfig::Instance().GetValue(ConfigValueName::UseVibration));
    Press("Switch");
    // Of the two presses of Switch, one turned vibration on and one turned it off. Only turning it
    // on is confirmed with a vibration.
    EXPECT_EQ(motor.vibrations.size(), 1U);
}

}  // namespace

}  // namespace Cordial::QuarryUtilities
